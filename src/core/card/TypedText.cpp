/*
 * Counts and cuts text by grapheme clusters using QTextBoundaryFinder, and strips control
 * characters one UTF-16 unit at a time.
 */
#include "core/card/TypedText.h"

#include <QTextBoundaryFinder>

namespace TypedText {

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder starts at position 0, so each step reaches the end of one cluster; -1 past the
    // end stops it, which gives 0 for empty text.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        // When the text has fewer clusters than asked for, all of it is returned.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

QString withoutControls(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            kept += c;
    }
    return kept;
}

} // namespace TypedText
