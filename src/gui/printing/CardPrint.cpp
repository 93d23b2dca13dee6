/*
 * Prints one card. It prepares a high-resolution printer on its default paper and lets the user
 * confirm in the print dialog, then checks that the printer takes jobs. It then draws the card
 * with SheetLayout::around inside the part of the printable area that a Letter landscape sheet
 * covers.
 */
#include "gui/printing/CardPrint.h"

#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/page/SheetLayout.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

void CardPrint::print(const WindowPage& window, const CardPage& card, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the default printer with its own paper.
    PageSetup::prepareCardPrinter(printer);
    if (printer.pageLayout().orientation() != QPageLayout::Landscape)
        return;
    // The dialog gets no parent; cancelling it ends printing without a message.
    if (!Platform::instance().runPrintDialog(nullptr, printer))
        return;
    if (!PageSetup::printerTakesJobs(printer, parent))
        return;

    QPainter painter;
    // A painter that cannot begin on the printer gets a message naming the file or the printer.
    if (!PageSetup::begin(painter, &printer)) {
        Platform::instance().showMessage(
            parent, QCoreApplication::translate("CardPrint", "The card could not be sent to %1.")
                        .arg(PageSetup::destination(printer)));
        return;
    }
    CardDrawing drawing;
    SheetLayout::around(window, QPointF(0, 0), PageSetup::cardPageRect(printer))
        .draw(painter, drawing, {card});
    // Ending the painter finishes the job.
    painter.end();
}
