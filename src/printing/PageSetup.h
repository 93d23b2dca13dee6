#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

// Every page is drawn in points (1/72 inch) from the paper's top-left corner: US Letter landscape
// is 792 by 612. This is the one place that sets that up, for printers and PDF writers alike: the
// whole paper as the page with zero margins, and a painter scaled from the device's resolution to
// points.
class PageSetup
{
public:
    static constexpr qreal PointsPerInch = 72.0;

    // The printer draws on the whole paper, without margins; every other setting keeps the
    // printer's defaults.
    static void preparePrinter(QPrinter& printer);
    // US Letter, landscape, without margins.
    static void prepareLetterLandscape(QPdfWriter& writer);

    // Begins painting on the device and scales the painter to points. The painter's default font
    // keeps its size in points on paper. False when the device cannot be painted on.
    static bool begin(QPainter& painter, QPagedPaintDevice* device);

    // The whole paper in points, in the coordinates of a painter set up by begin().
    static QRectF paperRect(const QPagedPaintDevice& device);

    // Where a printer's jobs go, for messages: the printer "name", or the file "path".
    static QString destination(const QPrinter& printer);

    // Whether to send jobs to the printer. A printer that refuses jobs would lose them: that is
    // said, and the answer is no. A stopped one keeps them until it is started: that is said too,
    // and the answer is yes. Output to a file is always taken.
    static bool printerTakesJobs(const QPrinter& printer, QWidget* parent);
};
