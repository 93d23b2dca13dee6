#include "core/documents/QuestionDocument.h"

#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qsizetype kFlushSize = 1 << 20;

// Collects lines as UTF-8 and hands them to the device in large pieces.
class LineWriter
{
public:
    explicit LineWriter(QIODevice& device)
        : m_device(device)
    {
        m_buffer.reserve(kFlushSize + 4096);
    }

    bool line(const QString& text)
    {
        m_buffer += text.toUtf8();
        m_buffer += '\n';
        return m_buffer.size() < kFlushSize || flush();
    }

    bool flush()
    {
        if (m_buffer.isEmpty())
            return true;
        const qint64 written = m_device.write(m_buffer);
        const bool ok = written == m_buffer.size();
        m_buffer.clear();
        return ok;
    }

private:
    QIODevice& m_device;
    QByteArray m_buffer;
};

// Splits the data into lines: "\n" ends a line, carriage returns before it are dropped, and the
// text after the last "\n" (if any) is a last line of its own.
class LineReader
{
public:
    LineReader(const QByteArray& data, bool utf8)
        : m_data(data)
        , m_utf8(utf8)
    {
        if (m_data.startsWith("\xEF\xBB\xBF"))
            m_position = 3;
    }

    bool next(QString* line)
    {
        if (m_position >= m_data.size())
            return false;
        qsizetype end = m_data.indexOf('\n', m_position);
        qsizetype next = end + 1;
        if (end < 0) {
            end = m_data.size();
            next = end;
        }
        // Carriage returns before the line end belong to the line end ("\r\n", or worse).
        qsizetype stop = end;
        while (stop > m_position && m_data.at(stop - 1) == '\r')
            --stop;
        const QByteArrayView bytes(m_data.constData() + m_position, stop - m_position);
        *line = m_utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        m_position = next;
        return true;
    }

private:
    const QByteArray& m_data;
    bool m_utf8;
    qsizetype m_position = 0;
};

bool isValidUtf8(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding in pieces keeps the memory of the check small.
    constexpr qsizetype piece = 1 << 20;
    for (qsizetype at = 0; at < data.size(); at += piece) {
        const QString decoded =
            decoder.decode(QByteArrayView(data).sliced(at, std::min(piece, data.size() - at)));
        Q_UNUSED(decoded);
        if (decoder.hasError())
            return false;
    }
    return true;
}

} // namespace

bool WriteDocument(QIODevice& device, const QString& title, const std::vector<QuestionEntry>& entries)
{
    LineWriter writer(device);
    if (!writer.line(NumberText::fromCount(qint64(entries.size()))) || !writer.line(title))
        return false;
    for (const QuestionEntry& entry : entries) {
        if (!writer.line(entry.question) || !writer.line(entry.answer))
            return false;
    }
    return writer.flush();
}

bool WriteDocument(QIODevice& device, const QString& title, const QuestionList& list)
{
    return WriteDocument(device, title, list.entries());
}

bool StartsWithoutCount(QByteArrayView start)
{
    // The first line is read as LineReader reads it (after a UTF-8 byte-order mark, if any) and its
    // count as NumberText::toNumber reads it: blanks (QChar::isSpace), then a sign, a digit or a
    // point, or no number at all. Bytes are judged in either reading, UTF-8 or Latin-1: an ASCII
    // byte is the same character in both, and any other byte that can begin a blank in one of them
    // (U+0085 and U+00A0 in Latin-1, the lead byte of a blank of two or three bytes in UTF-8)
    // leaves the question open.
    const QByteArrayView mark("\xEF\xBB\xBF");
    if (start.size() < mark.size() && mark.startsWith(start))
        return false; // perhaps the start of a mark
    if (start.startsWith(mark))
        start = start.sliced(mark.size());
    for (const char c : start) {
        switch (uchar(c)) {
        case '\t':
        case '\v':
        case '\f':
        case '\r':
        case ' ':
            continue;
        case '\n':
            return true;
        case '+':
        case '-':
        case '.':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
        case 0x85:
        case 0xA0:
        case 0xC2:
        case 0xE1:
        case 0xE2:
        case 0xE3:
            return false;
        default:
            return true;
        }
    }
    return false;
}

DocumentContents ReadDocumentContents(QIODevice& device)
{
    DocumentContents contents;
    const QByteArray data = device.readAll();
    if (const auto* file = qobject_cast<const QFileDevice*>(&device);
        file && file->error() != QFileDevice::NoError) {
        contents.readFailed = true;
        contents.errorString = file->errorString();
        return contents;
    }
    return ReadDocumentContents(data);
}

DocumentContents ReadDocumentContents(const QByteArray& data)
{
    DocumentContents contents;
    // Text that is not UTF-8 is taken byte for byte as Latin-1, so that no character is lost.
    LineReader lines(data, isValidUtf8(data));

    QString line;
    if (lines.next(&line))
        contents.count = NumberText::toCount(line);
    if (!contents.accepted())
        return contents;
    if (!lines.next(&contents.title)) {
        contents.endedEarly = true;
        return contents;
    }
    // Reserve only what the data can hold: two lines per entry at one byte each at least.
    contents.entries.reserve(size_t(std::min<qint64>(contents.count, data.size() / 2 + 1)));
    for (qint64 i = 0; i < contents.count; ++i) {
        QuestionEntry entry;
        if (!lines.next(&entry.question) || !lines.next(&entry.answer)) {
            contents.endedEarly = true;
            break;
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}
