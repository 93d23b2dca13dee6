#pragma once

#include <QAbstractButton>

// A disclosure triangle: points right while closed, down while open. Each click flips its state
// before the click is reported. It takes no keyboard focus.
class DisclosureTriangle : public QAbstractButton
{
    Q_OBJECT

public:
    explicit DisclosureTriangle(QWidget* parent = nullptr);

    bool isOpen() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
