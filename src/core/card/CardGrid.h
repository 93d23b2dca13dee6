#pragma once

#include <QObject>
#include <QString>

#include <array>

// The 25 cell texts of the card, numbered 1 to 25 row by row; cell 13 is the centre.
class CardGrid : public QObject
{
    Q_OBJECT

public:
    static constexpr int CellCount = 25;
    static constexpr int CentreCell = 13;

    explicit CardGrid(QObject* parent = nullptr);

    // The text a cell carries before the first deal: "Entry 1" ... "Entry 25".
    static QString initialText(int cell);

    QString cell(int cell) const;
    void setCell(int cell, const QString& text);

signals:
    void cellChanged(int cell, const QString& text);

private:
    std::array<QString, CellCount> m_cells;
};
