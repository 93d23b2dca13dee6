#pragma once

#include <QString>

// Texts as a user types them: counted in characters as the user sees them (grapheme clusters: a
// letter with its accents, an emoji with its modifiers and joiners), and free of control characters
// (line breaks, tabs, NULs), which a one-line field cannot show.
namespace TypedText {

// How many characters the text shows.
qsizetype characterCount(const QString& text);
// The text's first `count` characters, never a character cut in half.
QString firstCharacters(const QString& text, qsizetype count);
// The text without its control characters.
QString withoutControls(const QString& text);

} // namespace TypedText
