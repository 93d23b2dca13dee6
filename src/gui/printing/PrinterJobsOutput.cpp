#include "gui/printing/PrinterJobsOutput.h"

#include "core/card/NumberText.h"
#include "gui/page/SheetLayout.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"

#include <QCoreApplication>
#include <QPainter>

PrinterJobsOutput::PrinterJobsOutput(const WindowPage& window, const PrintLayout& layout, QWidget* parent)
    : m_window(window)
    , m_layout(layout)
    , m_parent(parent)
{}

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
    // The large card keeps its margin to the paper's edges, whatever the printer's.
    m_sheet = SheetLayout::forBatch(m_layout, m_window, PageSetup::cardPageRect(m_printer),
                                    m_layout.perSheet == PrintLayout::PerSheet::Large
                                        ? PageSetup::pageRectInside(m_printer, SheetLayout::LargeMargin)
                                        : PageSetup::pageRect(m_printer));
    // Checked before any card is dealt, so that a refusing printer changes nothing; it says why.
    m_error.clear();
    return PageSetup::printerTakesJobs(m_printer, m_parent);
}

bool PrinterJobsOutput::writeSheet(const QList<CardPage>& cards)
{
    // Every sheet is a job of its own: the job goes out when the painter ends.
    QPainter painter;
    bool sent = false;
    if (PageSetup::begin(painter, &m_printer)) {
        m_sheet.draw(painter, m_drawing, cards);
        sent = painter.end();
    }
    if (!sent)
        m_failed += cards.size();
    return true;
}

bool PrinterJobsOutput::finish()
{
    if (m_failed == 0)
        return true;
    m_error = QCoreApplication::translate("CardBatch", "%1 of the %2 cards could not be sent to %3.")
                  .arg(NumberText::fromCount(m_failed), NumberText::fromCount(m_count),
                       PageSetup::destination(m_printer));
    return false;
}
