#pragma once

#include <QDialog>

class QLineEdit;

// "Free Space Text": one line for the text of the card's centre cell, offered with the text in
// use, taking at most `limit` characters as the user sees them and no control characters. OK keeps
// what is typed, Cancel changes nothing.
class FreeSpaceDialog : public QDialog
{
    Q_OBJECT

public:
    FreeSpaceDialog(const QString& current, int limit, QWidget* parent = nullptr);

    // The text as typed.
    QString text() const;
    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field = nullptr;
};
