#pragma once

class QWidget;
struct CardPage;
struct WindowPage;

// "Print Card...": the window's one-card page, on one landscape page chosen in the print dialog,
// the content's top-left corner at the corner of the printable area, cut where US Letter landscape ends.
class CardPrint
{
public:
    // Shows the print dialog and prints the card; messages go to parent. Cancelling the dialog
    // ends it silently.
    static void print(const WindowPage& window, const CardPage& card, QWidget* parent);
};
