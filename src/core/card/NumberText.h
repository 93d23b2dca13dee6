#pragma once

#include <QString>

// Counts shown on screen are plain decimal text; arithmetic on them reads the text as a number.
namespace NumberText {

// The number at the start of the text, after any blanks: an optional sign, digits with an
// optional fraction and exponent ("2.9", "-3", "1e3", "12 cards"). Text that starts with no
// number reads as 0.
double toNumber(const QString& text);

// toNumber truncated toward zero and held within the range of a 64-bit signed integer.
qint64 toCount(const QString& text);

// A whole number as decimal text.
QString fromCount(qint64 value);

} // namespace NumberText
