/*
 * Prepares printers and PDF writers and measures their pages in points. begin() scales a painter
 * so that one unit is one point on any device. pageRect, pageRectInside and cardPageRect then give
 * rectangles in those units, with the origin at the printable area's corner. destination and
 * printerTakesJobs word a printer's messages and check its queue before a job is sent.
 */
#include "gui/printing/PageSetup.h"

#include "gui/platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

void PageSetup::takeDefaultPaper(QPrinter& printer)
{
    // Printing to a file keeps the page size already set; only a real printer takes its own
    // default paper.
    if (!printer.outputFileName().isEmpty())
        return;
    const QPageSize paper = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
    // An invalid size, such as one for an unknown printer, leaves the paper as it was.
    if (paper.isValid())
        printer.setPageSize(paper);
}

namespace {

QPageSize pageSizeOf(PrintLayout::Paper paper)
{
    // Any paper other than A4 becomes Letter.
    return QPageSize(paper == PrintLayout::Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

} // namespace

void PageSetup::prepareCardPrinter(QPrinter& printer, QPageLayout::Orientation orientation)
{
    takeDefaultPaper(printer);
    printer.setDocName(QStringLiteral("Tessaline card"));
    printer.setPageOrientation(orientation);
}

void PageSetup::prepareLetterLandscape(QPdfWriter& writer)
{
    preparePdf(writer, PrintLayout::Paper::Letter, QPageLayout::Landscape);
}

void PageSetup::preparePdf(QPdfWriter& writer, PrintLayout::Paper paper, QPageLayout::Orientation orientation)
{
    // Zero margins in points make the whole sheet paintable in the PDF.
    writer.setPageLayout(
        QPageLayout(pageSizeOf(paper), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

QRectF PageSetup::paperRect(PrintLayout::Paper paper, QPageLayout::Orientation orientation)
{
    return QPageLayout(pageSizeOf(paper), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
        .fullRect(QPageLayout::Point);
}

bool PageSetup::begin(QPainter& painter, QPagedPaintDevice* device)
{
    if (!painter.begin(device))
        return false;
    // A device at 1200 dpi gets 1200 / PointsPerInch device units per painter unit.
    const qreal scaleX = device->logicalDpiX() / PointsPerInch;
    const qreal scaleY = device->logicalDpiY() / PointsPerInch;
    painter.scale(scaleX, scaleY);
    // A font given in points is sized for the device's resolution and would grow with the scale;
    // pixel sizes are painter units, which are points now.
    QFont font = painter.font();
    // pointSizeF() is -1 for a font given in pixels, which needs no change. A font in points is
    // divided by the scale so it comes out at its own size in page points.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() / scaleY);
        painter.setFont(font);
    }
    return true;
}

QRectF PageSetup::pageRect(const QPagedPaintDevice& device)
{
    // The printable area's size, with its top-left corner as the origin.
    return QRectF(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());
}

QRectF PageSetup::pageRectInside(const QPagedPaintDevice& device, qreal margin)
{
    const QPageLayout layout = device.pageLayout();
    // The whole paper in painter coordinates starts at minus the printable area's offset. With the
    // printable area at (18,18) and a margin of 36, the paper starts at (-18,-18), the inset
    // starts at (18,18), and so does the intersection.
    const QRectF paper =
        layout.fullRect(QPageLayout::Point).translated(-layout.paintRect(QPageLayout::Point).topLeft());
    return pageRect(device) & paper.adjusted(margin, margin, -margin, -margin);
}

QRectF PageSetup::cardPageRect(const QPagedPaintDevice& device)
{
    // The Letter paper's edges measured on this paper, from the corner of the printable area.
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Point).topLeft();
    // On a sheet larger than Letter, anything past the Letter landscape edges is cut off.
    return pageRect(device) & letterLandscape().translated(-origin);
}

QString PageSetup::destination(const QPrinter& printer)
{
    // A file destination is named by its native path.
    if (!printer.outputFileName().isEmpty())
        return QCoreApplication::translate("PageSetup", "the file \"%1\"")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return QCoreApplication::translate("PageSetup", "the printer \"%1\"").arg(printer.printerName());
}

bool PageSetup::printerTakesJobs(const QPrinter& printer, QWidget* parent)
{
    // A file has no queue to check.
    if (!printer.outputFileName().isEmpty())
        return true;
    Platform& platform = Platform::instance();
    switch (platform.printerState(printer.printerName())) {
    case Platform::PrinterState::Ready:
        return true;
    case Platform::PrinterState::Stopped:
        platform.showMessage(
            parent, QCoreApplication::translate("PageSetup",
                                                "The printer \"%1\" is stopped. What you print waits in its "
                                                "queue and comes out once the printer is started again.")
                        .arg(printer.printerName()));
        // A stopped printer still takes the job, which waits in its queue.
        return true;
    case Platform::PrinterState::Refusing:
        platform.showMessage(
            parent, QCoreApplication::translate("PageSetup",
                                                "The printer \"%1\" is not accepting jobs, so nothing was "
                                                "printed. Let it accept jobs again in the system's printer "
                                                "settings, then try again.")
                        .arg(printer.printerName()));
        return false;
    }
    // A state not handled by the cases above lets the job go.
    return true;
}
