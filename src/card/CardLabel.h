#pragma once

#include <QLabel>

// A one-line label of the card: a cell or the title. It shows its text as a QLabel does, centred
// and cut at its edges, but keeps the shaped glyphs of the texts it has shown, so that drawing the
// same answer again (the next card, the next page of a batch) costs no new text layout.
class CardLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CardLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
