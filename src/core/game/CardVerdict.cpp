#include "core/game/CardVerdict.h"

#include <QCoreApplication>
#include <QStringList>

CardVerdict CardVerdict::of(const std::array<bool, 25>& marked)
{
    CardVerdict verdict;
    verdict.missing = 6;
    for (const CardLines::Line& line : CardLines::all()) {
        int missing = 0;
        for (int cell : line.cells)
            missing += marked[size_t(cell - 1)] ? 0 : 1;
        if (missing == 0)
            verdict.complete.append(line);
        if (missing < verdict.missing) {
            verdict.missing = missing;
            verdict.closest = line;
        }
    }
    return verdict;
}

QString CardVerdict::text() const
{
    if (bingo()) {
        QStringList names;
        for (const CardLines::Line& line : complete)
            names << CardLines::name(line);
        return QCoreApplication::translate("CardVerdict", "Bingo: %1").arg(names.join(QStringLiteral(", ")));
    }
    return QCoreApplication::translate("CardVerdict", "No bingo: %1 more for %2")
        .arg(missing)
        .arg(CardLines::name(closest));
}
