#pragma once

#include "core/model/PrintLayout.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

// Every page is drawn in points (1/72 inch): US Letter landscape is 792 by 612. This is the one
// place that sets that up, for printers and PDF writers alike. A printer keeps the platform's page
// set-up, margins included, so (0, 0) is the corner of its printable area; the PDF export draws on
// the whole paper.
class PageSetup
{
public:
    static constexpr qreal PointsPerInch = 72.0;

    // US Letter landscape, in points. A card page never shows more than such a page would,
    // whatever paper the printer takes: nothing right of x 792 or below y 612.
    static QRectF letterLandscape() { return QRectF(0, 0, 792, 612); }

    // Gives the printer its own default paper, which a printer set up without a dialog does not
    // otherwise get (Qt starts every printer on A4). Leaves the paper as it is when the printer
    // does not say.
    static void takeDefaultPaper(QPrinter& printer);
    // A printer for card pages: its own default paper, landscape unless told, the job named as a
    // card. Everything else, margins included, keeps the platform's set-up.
    static void prepareCardPrinter(QPrinter& printer,
                                   QPageLayout::Orientation orientation = QPageLayout::Landscape);
    // US Letter, landscape, without margins.
    static void prepareLetterLandscape(QPdfWriter& writer);
    // The paper, in this orientation, without margins.
    static void preparePdf(QPdfWriter& writer, PrintLayout::Paper paper,
                           QPageLayout::Orientation orientation);
    // The whole paper in this orientation, in points.
    static QRectF paperRect(PrintLayout::Paper paper, QPageLayout::Orientation orientation);

    // Begins painting on the device and scales the painter to points. The painter's default font
    // keeps its size in points on paper. False when the device cannot be painted on.
    static bool begin(QPainter& painter, QPagedPaintDevice* device);

    // The area a painter set up by begin() can draw on, in points from its origin: a printer's
    // printable area, or the whole paper of a PDF writer.
    static QRectF pageRect(const QPagedPaintDevice& device);
    // The printable area, no nearer than `margin` points to any edge of the paper, in points
    // from the painter's origin (see begin()).
    static QRectF pageRectInside(const QPagedPaintDevice& device, qreal margin);
    // Where a card page draws: the page, but no more than US Letter landscape shows: nothing
    // right of x 792 or below y 612 of the paper, whatever the paper and its margins.
    static QRectF cardPageRect(const QPagedPaintDevice& device);

    // Where a printer's jobs go, for messages: the printer "name", or the file "path".
    static QString destination(const QPrinter& printer);

    // Whether to send jobs to the printer. A printer that refuses jobs would lose them: that is
    // said, and the answer is no. A stopped one keeps them until it is started: that is said too,
    // and the answer is yes. Output to a file is always taken.
    static bool printerTakesJobs(const QPrinter& printer, QWidget* parent);
};
