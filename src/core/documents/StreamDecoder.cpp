#include "core/documents/StreamDecoder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A surrogate without its partner (UTF-16 decoding lets them through) becomes U+FFFD, so that every
// text read can be written as UTF-8 and read back unchanged.
void replaceLoneSurrogates(QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        text[i] = QChar(QChar::ReplacementCharacter);
    }
}

// How many bytes the UTF-8 sequence that starts with `lead` takes; 1 for anything that cannot start
// a longer one.
int sequenceLength(uchar lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

StreamDecoder::StreamDecoder(qint64 expectedBytes, Start start)
    : m_expected(std::max<qint64>(expectedBytes, 0))
    , m_latin1(start == Start::Latin1)
{}

bool StreamDecoder::marksUtf16(QByteArrayView firstBytes)
{
    return firstBytes.startsWith("\xFF\xFE") || firstBytes.startsWith("\xFE\xFF");
}

bool StreamDecoder::add(QByteArrayView piece)
{
    if (m_failed)
        return false;
    if (m_encoding == Encoding::Unknown) {
        m_carry.append(piece);
        return m_carry.size() < 3 || begin();
    }
    if (!m_carry.isEmpty()) {
        // The last piece ended inside a character: decode on from its first byte.
        QByteArray joined = std::exchange(m_carry, QByteArray());
        joined.append(piece);
        return decodeWhole(joined);
    }
    return decodeWhole(piece);
}

bool StreamDecoder::finish()
{
    if (m_failed)
        return false;
    if (m_encoding == Encoding::Unknown && !begin())
        return false;
    // What waits is the start of a character that never ends: not UTF-8, or in UTF-16 a lone byte,
    // one U+FFFD (as decoding all the bytes at once makes it; decoded alone, it would be dropped).
    if (!m_carry.isEmpty()) {
        m_carry.clear();
        if (m_encoding != Encoding::Utf16) {
            m_failed = true;
            m_text = QString();
            return false;
        }
        if (m_used == m_text.size())
            m_text.resize(m_used + 1);
        m_text[m_used++] = QChar(QChar::ReplacementCharacter);
    }
    m_text.resize(m_used);
    if (m_encoding == Encoding::Utf16)
        replaceLoneSurrogates(m_text);
    return true;
}

bool StreamDecoder::begin()
{
    const QByteArray head = std::exchange(m_carry, QByteArray());
    QByteArrayView body(head);
    qint64 expectedChars = m_expected;
    if (!m_latin1 && marksUtf16(body)) {
        m_encoding = Encoding::Utf16;
        m_utf16 = body.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        body = body.sliced(2);
        expectedChars = m_expected / 2;
    } else {
        m_encoding = m_latin1 ? Encoding::Latin1 : Encoding::Utf8;
        if (body.startsWith("\xEF\xBB\xBF"))
            body = body.sliced(3);
    }
    m_decoder = QStringDecoder(encoding(), QStringDecoder::Flag::Stateless);
    // Never more characters than bytes (UTF-8, Latin-1) or than byte pairs (UTF-16), and a little
    // over for what the decoder asks room for, so that the text is made room for only once.
    m_text.resize(
        qsizetype(std::min<qint64>(expectedChars + 16, qint64(std::numeric_limits<qsizetype>::max() / 4))));
    m_used = 0;
    return decodeWhole(body);
}

QStringDecoder::Encoding StreamDecoder::encoding() const
{
    switch (m_encoding) {
    case Encoding::Utf16:
        return m_utf16;
    case Encoding::Latin1:
        return QStringDecoder::Latin1;
    case Encoding::Utf8:
    case Encoding::Unknown:
        break;
    }
    return QStringDecoder::Utf8;
}

bool StreamDecoder::decodeWhole(QByteArrayView bytes)
{
    const qsizetype whole = wholeLength(bytes);
    if (!decode(bytes.first(whole)))
        return false;
    m_carry = bytes.sliced(whole).toByteArray();
    return true;
}

qsizetype StreamDecoder::wholeLength(QByteArrayView bytes) const
{
    switch (m_encoding) {
    case Encoding::Utf16:
        return bytes.size() & ~qsizetype(1);
    case Encoding::Utf8: {
        // Look back at most three bytes for the lead of a sequence that the bytes end inside.
        const qsizetype size = bytes.size();
        for (qsizetype at = size - 1; at >= 0 && at >= size - 3; --at) {
            const uchar c = uchar(bytes[at]);
            if ((c & 0xC0) == 0x80)
                continue; // a continuation byte
            return at + sequenceLength(c) > size ? at : size;
        }
        return size;
    }
    case Encoding::Latin1:
    case Encoding::Unknown:
        break;
    }
    return bytes.size();
}

bool StreamDecoder::decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    // A file that grew since its size was taken makes more room.
    const qsizetype needed = m_used + m_decoder.requiredSpace(bytes.size());
    if (needed > m_text.size())
        m_text.resize(std::max(needed, m_text.size() + m_text.size() / 2));
    QChar* start = m_text.data();
    m_used = m_decoder.appendToBuffer(start + m_used, bytes) - start;
    if (m_encoding == Encoding::Utf8 && m_decoder.hasError()) {
        m_failed = true;
        m_text = QString();
        return false;
    }
    if (!m_bomKept) {
        // Only the very start of the text may drop a byte-order mark (a second one right after
        // the first, as decoding the whole body at once does); one that starts a later piece is
        // text.
        m_bomKept = true;
        m_decoder = QStringDecoder(encoding(),
                                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    }
    return true;
}
