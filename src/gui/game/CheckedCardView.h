#pragma once

#include "core/card/CardGrid.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"

#include <QRectF>
#include <QTransform>
#include <QWidget>

#include <array>

// The card Check Card shows: drawn from its page as the batch printed it (title, picture, cells,
// number line), scaled evenly to the view, with a round dab over every called cell (its text
// still readable) and the cells that win outlined.
class CheckedCardView : public QWidget
{
    Q_OBJECT

public:
    explicit CheckedCardView(QWidget* parent = nullptr);

    // Shows a card; called and winning: whether each cell (index 0 is cell 1) is called, or wins.
    void showCard(const CardPage& page);
    void showMarks(const std::array<bool, CardGrid::CellCount>& called,
                   const std::array<bool, CardGrid::CellCount>& winning);
    // No card.
    void clear();

    bool hasCard() const { return m_shown; }
    const CardPage& page() const { return m_page; }
    // Maps card points to the view's coordinates, the card (its number line on it) fitted in.
    QTransform place() const;
    // Where cell k's text lies in the view.
    QRectF cellRect(int k) const;
    // The round dab over cell k, and the outline of a winning cell k, in the view's coordinates.
    QRectF dabRect(int k) const;
    QRectF cellBox(int k) const;

    static QColor dabColour() { return QColor(230, 40, 40, 90); }
    static QColor winningColour() { return QColor(0, 120, 40); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardDrawing m_drawing;
    CardPage m_page;
    bool m_shown = false;
    std::array<bool, CardGrid::CellCount> m_called{};
    std::array<bool, CardGrid::CellCount> m_winning{};
};
