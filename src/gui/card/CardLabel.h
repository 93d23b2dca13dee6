#pragma once

#include "gui/card/FittedText.h"

#include <QLabel>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The label's fitted text, set to its present font, contents and alignment.
    FittedText& fitted();

    FittedText m_fitted;
};
