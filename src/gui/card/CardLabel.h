#pragma once

#include "gui/card/FittedText.h"
#include "gui/card/PlacedGlyphs.h"

#include <QLabel>
#include <QList>
#include <QPointF>

class QPainter;

// A one-line label that always shows its whole text: a cell or the title of the card, or a number
// beside the list. A text that fits is drawn in the label's font; a wider one is drawn in a smaller
// size of it, just small enough to fit. The text is placed by the label's alignment (centred both
// ways unless set otherwise) and is cut at the label's edges only if it is too wide even at the
// smallest size (see FittedText, which keeps the layouts of the texts shown).
class CardLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CardLabel(QWidget* parent = nullptr);
    ~CardLabel() override;

    // A label on a page: where its top-left corner lies in the painter's coordinates, and the text
    // it shows there, which need not be the text it shows on screen.
    struct OnPage
    {
        CardLabel* label;
        QPointF origin;
        QString text;
    };

    // Draws `text` as the paint event draws the label's text, with the label's top-left corner at
    // `origin` in the painter's coordinates, without a transform of its own: a page draws the
    // card's labels one after another this way. Leaves the painter's pen set to the label's text
    // colour.
    void drawOnto(QPainter& painter, const QPointF& origin, const QString& text);
    // Draws the labels' texts, each label's top-left corner at the point given, as drawOnto does one by
    // one; the texts of one font and colour go out as one run of glyphs, which a page writes with
    // far less state around it than one text per label.
    static void drawTogether(QPainter& painter, const QList<OnPage>& labels);
    // The glyphs drawTogether() draws, gathered by font and colour, at the labels' origins; a text
    // cut at its label's edges keeps a run of its own, clipped to the label. A label whose text
    // only drawOnto() can draw (see drawsAsGlyphs()) is put in `alone` if given, and left out.
    static QList<PlacedGlyphs> glyphsOf(const QList<OnPage>& labels, QList<OnPage>* alone);
    // Whether every text of the label can go out as plain glyphs: its colour is plain and opaque,
    // and its font neither underlines, overlines nor strikes out.
    bool drawsAsGlyphs() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The label's fitted text, set to its present font, contents and alignment.
    FittedText& fitted();

    FittedText m_fitted;
};
