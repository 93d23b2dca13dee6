/*
 * Turns a winning pattern into the title the menu shows and the key the settings keep, and turns a
 * kept key back into its pattern. fromKey goes through key itself, so a key reads back as the
 * pattern that wrote it.
 */
#include "core/game/WinningPattern.h"

#include <QCoreApplication>

namespace WinningPatterns {

namespace {

// The patterns fromKey tries, in order; a pattern missing here could be written to the settings
// but never read back.
constexpr WinningPattern kPatterns[] = {WinningPattern::Line, WinningPattern::TwoLines,
                                        WinningPattern::Corners, WinningPattern::BothDiagonals,
                                        WinningPattern::FullCard};

} // namespace

QString title(WinningPattern pattern)
{
    switch (pattern) {
    case WinningPattern::Line:
        // Line leaves the switch for the return after it, so that title also answers any value
        // outside the enum.
        break;
    case WinningPattern::TwoLines:
        return QCoreApplication::translate("WinningPattern", "Two Lines");
    case WinningPattern::Corners:
        return QCoreApplication::translate("WinningPattern", "Four Corners");
    case WinningPattern::BothDiagonals:
        return QCoreApplication::translate("WinningPattern", "Both Diagonals");
    case WinningPattern::FullCard:
        return QCoreApplication::translate("WinningPattern", "Full Card");
    }
    return QCoreApplication::translate("WinningPattern", "Any Line");
}

QString key(WinningPattern pattern)
{
    switch (pattern) {
    case WinningPattern::Line:
        // As in title, Line falls through to "line", which also answers any value outside the
        // enum.
        break;
    case WinningPattern::TwoLines:
        return QStringLiteral("two-lines");
    case WinningPattern::Corners:
        return QStringLiteral("corners");
    case WinningPattern::BothDiagonals:
        return QStringLiteral("both-diagonals");
    case WinningPattern::FullCard:
        return QStringLiteral("full-card");
    }
    return QStringLiteral("line");
}

std::optional<WinningPattern> fromKey(const QString& text)
{
    for (WinningPattern pattern : kPatterns) {
        if (key(pattern) == text)
            return pattern;
    }
    // For example "Line" or "" names no pattern; the caller picks its own default.
    return std::nullopt;
}

} // namespace WinningPatterns
