#pragma once

class CardPageDrawing;
class QWidget;
struct CardPage;

// "Print Card...": the card page in the window's look, on one landscape page chosen in the print dialog, its
// top-left corner at the corner of the printable area, cut where US Letter landscape ends.
class CardPrint
{
public:
    // Shows the print dialog and prints the card; messages go to parent. Cancelling the dialog
    // ends it silently.
    static void print(const CardPageDrawing& drawing, const CardPage& card, QWidget* parent);
};
