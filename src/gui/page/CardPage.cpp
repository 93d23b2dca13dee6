/*
 * Builds a CardPage from a Session: fromSession copies the shown title, the session card's cells,
 * the centre option, the sharp card picture and the given number line; fromRows starts from that
 * and replaces only the cells.
 */
#include "gui/page/CardPage.h"

#include "core/model/Session.h"
#include "gui/card/CardPicture.h"

CardPage CardPage::fromSession(const Session& session, const QString& numberLine)
{
    CardPage page;
    page.title = session.shownTitle();
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        page.cells[size_t(k - 1)] = session.card().cell(k);
    page.centreFixed = session.centreOption();
    page.picture = CardPicture::sharpPixmap();
    page.numberLine = numberLine;
    return page;
}

CardPage CardPage::fromRows(const Session& session, const std::array<qint64, CardGrid::CellCount>& rows,
                            const QString& numberLine)
{
    CardPage page = fromSession(session, numberLine);
    // The title, centre option, picture and number line stay as fromSession set them; only the
    // cells come from the rows.
    page.cells = session.cellsOf(rows);
    return page;
}
