#pragma once

#include <QHash>
#include <QLabel>

#include <memory>

class QTextLayout;

// A one-line label of the card: a cell or the title. It shows its text as a QLabel does, centred
// both ways and cut at its edges, but keeps the layout of the texts it has shown, so that showing
// the same answer again (the next card, the next page of a batch) costs no new text layout.
class CardLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CardLabel(QWidget* parent = nullptr);
    ~CardLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QTextLayout& laidOut(const QString& text);

    // Layouts by text, for the label's present font and size.
    QHash<QString, std::shared_ptr<QTextLayout>> m_layouts;
};
