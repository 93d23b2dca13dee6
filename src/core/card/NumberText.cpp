#include "core/card/NumberText.h"

#include <cmath>
#include <limits>

namespace NumberText {

double toNumber(const QString& text)
{
    const int size = int(text.size());
    int i = 0;
    while (i < size && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    int digits = 0;
    while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
        ++i;
        ++digits;
    }
    if (i < size && text.at(i) == u'.') {
        ++i;
        while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when it has digits of its own: "3e" reads as 3.
    if (i < size && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int j = i + 1;
        if (j < size && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        const int exponentStart = j;
        while (j < size && text.at(j) >= u'0' && text.at(j) <= u'9')
            ++j;
        if (j > exponentStart)
            i = j;
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    if (ok)
        return value;
    // Out of range for a double: the sign says which infinity it is.
    return text.at(start) == u'-' ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
}

qint64 toCount(const QString& text)
{
    const double value = std::trunc(toNumber(text));
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString fromCount(qint64 value)
{
    return QString::number(value);
}

} // namespace NumberText
