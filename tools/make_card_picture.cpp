// Draws the card picture: a title band and a 5 by 5 grid of cells whose centres lie under the
// title label and the 25 cell labels of the card view. Coordinates are card points (the canvas is
// 710 by 511 points). The picture has one pixel a point: a PDF page embeds it once per document
// and a printer job once per card, and at this size a job stays well under 100 KB.
//
//   make_card_picture OUTPUT.jpg [SCALE [QUALITY]]     (defaults: 1 pixel a point, quality 95)

#include "core/card/CardGeometry.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = CardGeometry::CanvasSize.width();
constexpr int kHeight = CardGeometry::CanvasSize.height();
double kScale = 1;

// Label rectangles in canvas points, as the card view places them.
constexpr std::array<double, 5> inCanvas(const std::array<int, 5>& windowPoints, int canvasOrigin)
{
    std::array<double, 5> result{};
    for (size_t i = 0; i < 5; ++i)
        result[i] = windowPoints[i] - canvasOrigin;
    return result;
}
constexpr std::array<double, 5> kColumnLeft =
    inCanvas(CardGeometry::CellColumnLeft, CardGeometry::CanvasOrigin.x());
constexpr std::array<double, 5> kRowTop = inCanvas(CardGeometry::CellRowTop, CardGeometry::CanvasOrigin.y());
constexpr double kLabelWidth = CardGeometry::CellSize.width();
constexpr double kLabelHeight = CardGeometry::CellSize.height();

// Cell borders half way between neighbouring label centres; the outer ones mirror the inner.
std::array<double, 6> borders(const std::array<double, 5>& starts, double size, double firstOverride = -1)
{
    std::array<double, 5> centres{};
    for (size_t i = 0; i < 5; ++i)
        centres[i] = starts[i] + size / 2;
    std::array<double, 6> result{};
    for (size_t i = 1; i < 5; ++i)
        result[i] = (centres[i - 1] + centres[i]) / 2;
    result[0] = firstOverride >= 0 ? firstOverride : centres[0] - (result[1] - centres[0]);
    result[5] = centres[4] + (centres[4] - result[4]);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_card_picture OUTPUT.jpg [SCALE [QUALITY]]\n");
        return 2;
    }
    if (argc > 2)
        kScale = std::atof(argv[2]);
    const int quality = argc > 3 ? std::atoi(argv[3]) : 95;

    QImage image(qRound(kWidth * kScale), qRound(kHeight * kScale), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);

    const QColor ink(31, 58, 95);
    const QColor paper(253, 248, 236);
    const QColor band(243, 217, 139);
    const QColor cell(255, 255, 255);
    const QColor centre(250, 232, 178);

    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0, paper);
    background.setColorAt(1, QColor(246, 234, 206));
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), background);

    // Frame around the whole card.
    painter.setPen(QPen(ink, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(5, 5, kWidth - 10, kHeight - 10), 14, 14);
    painter.setPen(QPen(ink, 1));
    painter.drawRoundedRect(QRectF(10, 10, kWidth - 20, kHeight - 20), 10, 10);

    // Title band behind the title label, a little larger.
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(CardGeometry::onCanvas(CardGeometry::TitleRect)).adjusted(-8, -3, 8, 1),
                            12, 12);

    const auto xs = borders(kColumnLeft, kLabelWidth);
    const auto ys = borders(kRowTop, kLabelHeight, 88);

    // Grid: the cells as rounded boxes on an ink backing.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(xs[0] - 3, ys[0] - 3, xs[5] - xs[0] + 6, ys[5] - ys[0] + 6), 8, 8);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QRectF box(xs[size_t(column)] + 2, ys[size_t(row)] + 2,
                             xs[size_t(column) + 1] - xs[size_t(column)] - 4,
                             ys[size_t(row) + 1] - ys[size_t(row)] - 4);
            painter.setBrush(row == 2 && column == 2 ? centre : cell);
            painter.drawRoundedRect(box, 6, 6);
        }
    }

    // A small star in each corner of the centre cell marks it.
    const QRectF centreBox(xs[2] + 2, ys[2] + 2, xs[3] - xs[2] - 4, ys[3] - ys[2] - 4);
    painter.setBrush(ink);
    for (const QPointF corner :
         {centreBox.topLeft() + QPointF(10, 10), centreBox.topRight() + QPointF(-10, 10),
          centreBox.bottomLeft() + QPointF(10, -10), centreBox.bottomRight() + QPointF(-10, -10)}) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 5.0 : 2.2;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point = corner + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.drawPath(star);
    }
    painter.end();

    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_card_picture: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
