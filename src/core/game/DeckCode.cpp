#include "core/game/DeckCode.h"

#include "core/card/QuestionList.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadLength = 7;
constexpr int kBits = 5;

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
// always changes it.
int checkValue(const std::array<int, kPayloadLength>& values)
{
    int check = 0;
    int weight = 1;
    for (int i = 0; i < kPayloadLength; ++i) {
        weight = fieldTimes(weight, 2);
        check ^= fieldTimes(weight, values[size_t(i)]);
    }
    return check;
}

} // namespace

DeckCode::DeckCode(quint32 seed, quint32 listCheck)
    : m_seed(seed & (SeedLimit - 1))
    , m_listCheck(listCheck & ((1u << ListCheckBits) - 1))
{}

QString DeckCode::text() const
{
    quint64 payload = (quint64(m_seed) << ListCheckBits) | m_listCheck;
    std::array<int, kPayloadLength> values{};
    for (int i = kPayloadLength - 1; i >= 0; --i) {
        values[size_t(i)] = int(payload & 31);
        payload >>= kBits;
    }
    QString text;
    for (int i = 0; i < kPayloadLength; ++i) {
        if (i == 4)
            text += QLatin1Char('-');
        text += QLatin1Char(kAlphabet[values[size_t(i)]]);
    }
    text += QLatin1Char(kAlphabet[checkValue(values)]);
    return text;
}

std::optional<DeckCode> DeckCode::parse(const QString& typed)
{
    std::array<int, kPayloadLength + 1> values{};
    int length = 0;
    for (QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        const int v = valueOf(c);
        if (v < 0 || length == kPayloadLength + 1)
            return std::nullopt;
        values[size_t(length++)] = v;
    }
    if (length != kPayloadLength + 1)
        return std::nullopt;
    std::array<int, kPayloadLength> payloadValues{};
    quint64 payload = 0;
    for (int i = 0; i < kPayloadLength; ++i) {
        payloadValues[size_t(i)] = values[size_t(i)];
        payload = (payload << kBits) | quint64(values[size_t(i)]);
    }
    if (checkValue(payloadValues) != values[kPayloadLength])
        return std::nullopt;
    return DeckCode(quint32(payload >> ListCheckBits), quint32(payload & ((1u << ListCheckBits) - 1)));
}

quint32 DeckCode::listCheckOf(const QuestionList& list, bool centreOption)
{
    // FNV-1a over the answers' UTF-16 units, each answer ended by a unit no text holds, so that
    // moving a letter from one answer to the next changes the check.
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
    take(centreOption ? 1 : 0);
    // Folded, so that every bit of the hash reaches the short check.
    hash ^= hash >> 32;
    hash ^= hash >> 16;
    return quint32(hash) & ((1u << ListCheckBits) - 1);
}
