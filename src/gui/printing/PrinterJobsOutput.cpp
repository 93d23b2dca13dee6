#include "gui/printing/PrinterJobsOutput.h"

#include "core/card/NumberText.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardBatch.h"
#include "gui/printing/PageSetup.h"

#include <QCoreApplication>
#include <QPainter>

PrinterJobsOutput::PrinterJobsOutput(const CardPageDrawing& drawing, QWidget* parent)
    : m_drawing(drawing)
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
    PageSetup::prepareCardPrinter(m_printer);
    // Checked before any card is dealt, so that a refusing printer changes nothing; it says why.
    m_error.clear();
    return PageSetup::printerTakesJobs(m_printer, m_parent);
}

bool PrinterJobsOutput::write(const CardPage& page)
{
    // Every card is a job of its own: the job goes out when the painter ends.
    QPainter painter;
    if (PageSetup::begin(painter, &m_printer)) {
        m_drawing.draw(painter, page, CardBatch::cardPosition(), PageSetup::cardPageRect(m_printer));
        if (!painter.end())
            ++m_failed;
    } else {
        ++m_failed;
    }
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
