#include "gui/printing/PrinterJobsOutput.h"

#include "core/card/NumberText.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardBatch.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/SheetLayout.h"

#include <QCoreApplication>
#include <QPainter>

PrinterJobsOutput::PrinterJobsOutput(const CardPageDrawing& drawing, const PrintLayout& layout,
                                     QWidget* parent)
    : m_drawing(drawing)
    , m_layout(layout)
    , m_parent(parent)
{}

QString PrinterJobsOutput::progressText() const
{
    return QCoreApplication::translate("CardBatch", "Printing cards: %1 of %2 done");
}

bool PrinterJobsOutput::open(const CardPage&, qint64 count)
{
    m_count = count;
    if (!Platform::instance().useDefaultPrinter(m_printer)) {
        m_error = QCoreApplication::translate(
            "CardBatch", "There is no default printer to print the cards on. Choose a default printer in "
                         "the system's printer settings, then try again.");
        return false;
    }
    PageSetup::prepareCardPrinter(m_printer, SheetLayout::orientation(m_layout.perSheet));
    // Checked before any card is dealt, so that a refusing printer changes nothing; it says why.
    m_error.clear();
    return PageSetup::printerTakesJobs(m_printer, m_parent);
}

bool PrinterJobsOutput::write(const CardPage& page)
{
    m_gathered << page;
    if (m_gathered.size() == m_layout.cardsPerSheet())
        sendSheet();
    return true;
}

void PrinterJobsOutput::sendSheet()
{
    if (m_gathered.isEmpty())
        return;
    // Every sheet is a job of its own: the job goes out when the painter ends.
    QPainter painter;
    bool sent = false;
    if (PageSetup::begin(painter, &m_printer)) {
        if (m_layout.perSheet == PrintLayout::PerSheet::One) {
            m_drawing.draw(painter, m_gathered.constFirst(), CardBatch::cardPosition(),
                           PageSetup::cardPageRect(m_printer));
        } else {
            // The large card keeps its margin to the paper's edges, whatever the printer's.
            const QRectF area = m_layout.perSheet == PrintLayout::PerSheet::Large
                                    ? PageSetup::pageRectInside(m_printer, SheetLayout::LargeMargin)
                                    : PageSetup::pageRect(m_printer);
            SheetLayout::of(m_layout.perSheet, area, m_layout.cutMarks).draw(painter, m_cards, m_gathered);
        }
        sent = painter.end();
    }
    if (!sent)
        m_failed += m_gathered.size();
    m_sent += m_gathered.size();
    m_gathered.clear();
}

bool PrinterJobsOutput::finish()
{
    sendSheet();
    if (m_failed == 0)
        return true;
    m_error = QCoreApplication::translate("CardBatch", "%1 of the %2 cards could not be sent to %3.")
                  .arg(NumberText::fromCount(m_failed), NumberText::fromCount(m_count),
                       PageSetup::destination(m_printer));
    return false;
}
