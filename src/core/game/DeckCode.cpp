#include "core/game/DeckCode.h"

#include "core/card/QuestionList.h"
#include "core/game/Mix64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBits = 5;
// Characters before the check character, of a code of today and of a short one.
constexpr int kPayloadLength = DeckCode::Length - 1;
constexpr int kShortPayloadLength = DeckCode::ShortLength - 1;

int valueOf(QChar c)
{
    const char letter = c.toUpper().toLatin1();
    switch (letter) {
    case 'O':
        return 0;
    case 'I':
    case 'L':
        return 1;
    default:
        break;
    }
    for (int v = 0; v < 32; ++v) {
        if (kAlphabet[v] == letter && letter != 0)
            return v;
    }
    return -1;
}

// Multiplication in the field of 32 elements (polynomials over GF(2) modulo x^5 + x^2 + 1).
int fieldTimes(int a, int b)
{
    int product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        if (a & 32)
            a ^= 0x25;
    }
    return product;
}

// The check character: the characters weighted by successive powers of a generator of the field,
// added up. One character typed wrong, or two neighbours swapped (the check character included),
// always changes it: the weights differ from each other and from the check character's own (1).
int checkValue(const int* values, int count)
{
    int check = 0;
    int weight = 1;
    for (int i = 0; i < count; ++i) {
        weight = fieldTimes(weight, 2);
        check ^= fieldTimes(weight, values[i]);
    }
    return check;
}

// FNV-1a over the answers' UTF-16 units, each answer ended by a unit no text holds, so that moving
// a letter from one answer to the next changes the check; then `last`, if any.
quint64 answersHash(const QuestionList& list, std::optional<quint16> last)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    const auto take = [&hash](quint16 unit) {
        hash ^= unit;
        hash *= 0x100000001b3ULL;
    };
    for (const QuestionEntry& entry : list.entries()) {
        for (QChar c : entry.answer)
            take(c.unicode());
        take(0xffff);
    }
    if (last)
        take(*last);
    return hash;
}

} // namespace

DeckCode::DeckCode(bool isShort, quint32 seed, quint32 listCheck, bool centreOption)
    : m_short(isShort)
    , m_seed(seed & ((isShort ? ShortSeedLimit : SeedLimit) - 1))
    , m_listCheck(isShort ? listCheck & ((1u << ShortListCheckBits) - 1) : listCheck)
    , m_centreOption(!isShort && centreOption)
{}

DeckCode::DeckCode(quint32 seed, quint32 listCheck, bool centreOption)
    : DeckCode(false, seed, listCheck, centreOption)
{}

DeckCode DeckCode::shortCode(quint32 seed, quint32 listCheck)
{
    return DeckCode(true, seed, listCheck, false);
}

QString DeckCode::text() const
{
    // Short: seed, 12-bit check. Today's: seed, centre option, 32-bit check.
    const int length = m_short ? kShortPayloadLength : kPayloadLength;
    quint64 payload = m_short
                          ? (quint64(m_seed) << ShortListCheckBits) | m_listCheck
                          : (quint64(m_seed) << 33) | (quint64(m_centreOption ? 1 : 0) << 32) | m_listCheck;
    std::array<int, kPayloadLength + 1> values{};
    for (int i = length - 1; i >= 0; --i) {
        values[size_t(i)] = int(payload & 31);
        payload >>= kBits;
    }
    values[size_t(length)] = checkValue(values.data(), length);
    QString text;
    for (int i = 0; i <= length; ++i) {
        if (i > 0 && i % 4 == 0)
            text += QLatin1Char('-');
        text += QLatin1Char(kAlphabet[values[size_t(i)]]);
    }
    return text;
}

std::optional<DeckCode> DeckCode::parse(const QString& typed)
{
    std::array<int, Length> values{};
    int length = 0;
    for (QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        const int v = valueOf(c);
        if (v < 0 || length == Length)
            return std::nullopt;
        values[size_t(length++)] = v;
    }
    if (length != Length && length != ShortLength)
        return std::nullopt;
    const int payloadLength = length - 1;
    if (checkValue(values.data(), payloadLength) != values[size_t(payloadLength)])
        return std::nullopt;
    quint64 payload = 0;
    for (int i = 0; i < payloadLength; ++i)
        payload = (payload << kBits) | quint64(values[size_t(i)]);
    if (length == ShortLength)
        return shortCode(quint32(payload >> ShortListCheckBits),
                         quint32(payload & ((1u << ShortListCheckBits) - 1)));
    return DeckCode(quint32(payload >> 33), quint32(payload & 0xffffffffU), ((payload >> 32) & 1) != 0);
}

quint32 DeckCode::listCheckOf(const QuestionList& list)
{
    // Mixed, so that a change anywhere reaches every bit, then folded to 32 bits.
    const quint64 hash = mix64(answersHash(list, std::nullopt));
    return quint32(hash ^ (hash >> 32));
}

quint32 DeckCode::shortListCheckOf(const QuestionList& list, bool centreOption)
{
    quint64 hash = answersHash(list, quint16(centreOption ? 1 : 0));
    // Folded, so that every bit of the hash reaches the short check.
    hash ^= hash >> 32;
    hash ^= hash >> 16;
    return quint32(hash) & ((1u << ShortListCheckBits) - 1);
}

std::optional<bool> DeckCode::centreOptionFor(const QuestionList& list) const
{
    if (!m_short) {
        if (listCheckOf(list) != m_listCheck)
            return std::nullopt;
        return m_centreOption;
    }
    // Should both options match, the centre option is taken, as it always was.
    if (shortListCheckOf(list, true) == m_listCheck)
        return true;
    if (shortListCheckOf(list, false) == m_listCheck)
        return false;
    return std::nullopt;
}
