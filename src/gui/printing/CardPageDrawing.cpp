#include "gui/printing/CardPageDrawing.h"

#include "gui/printing/CardPage.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

CardPageDrawing::CardPageDrawing(const WindowCapture& look)
    : m_look(look)
{}

QList<PlacedGlyphs> CardPageDrawing::numberLineGlyphs(const QString& text)
{
    QList<PlacedGlyphs> runs;
    if (text.isEmpty())
        return runs;
    QFont font = QGuiApplication::font();
    font.setPixelSize(8); // page units are points
    // Placed as the font designs it, the same on every printer and in the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return runs;
    line.setPosition(QPointF(NumberLineRight - line.naturalTextWidth(), NumberLineBaseline - line.ascent()));
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    for (const QGlyphRun& run : glyphRuns)
        runs << PlacedGlyphs{
            run.rawFont(), QColor(0x40, 0x40, 0x40), run.glyphIndexes(), run.positions(), text, {}};
    return runs;
}

void CardPageDrawing::draw(QPainter& painter, const CardPage& card, const QPointF& at,
                           const QRectF& page) const
{
    m_look.draw(painter, at, page, &card);
    if (card.numberLine.isEmpty())
        return;
    painter.save();
    for (const PlacedGlyphs& run : numberLineGlyphs(card.numberLine))
        run.paint(painter);
    painter.restore();
}

bool CardPageDrawing::hasScene(const QPointF& at, const QRectF& page) const
{
    return m_look.hasScene(at, page);
}

PageScene CardPageDrawing::scene(const CardPage& card, const QPointF& at, const QRectF& page) const
{
    PageScene scene = m_look.scene(at, page, &card);
    scene.texts += numberLineGlyphs(card.numberLine);
    return scene;
}
