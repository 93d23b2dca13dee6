#pragma once

class QWidget;
class WindowCapture;

// "Print Card...": the window as it shows, on one landscape page chosen in the print dialog, its
// top-left corner at the corner of the printable area, cut where US Letter landscape ends.
class CardPrint
{
public:
    // Shows the print dialog and prints the capture; messages go to parent. Cancelling the dialog
    // ends it silently.
    static void print(const WindowCapture& capture, QWidget* parent);
};
