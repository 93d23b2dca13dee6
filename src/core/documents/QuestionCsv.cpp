#include "core/documents/QuestionCsv.h"

#include "core/documents/ChosenFile.h"
#include "core/documents/StreamDecoder.h"

#include <QStringEncoder>

#include <algorithm>

namespace QuestionCsv {

namespace {

constexpr char16_t kQuote = u'"';
// How many records of the start of a file decide its separator.
constexpr int kSampleRecords = 20;
// How much of the start of a text is looked at for control characters.
constexpr qsizetype kBinarySample = 65536;

enum class FieldEnd {
    Separator,    // a separator follows: another field of the same record
    RecordEnd,    // a line break ended the record
    TextEnd,      // the text ended the record
    Unterminated, // a quoted field ran to the end of the text
};

// What reading one record found.
struct Record
{
    int fields = 0;
    bool any = false;   // some field holds text
    bool loose = false; // text follows a closing quote somewhere in it
    FieldEnd end = FieldEnd::TextEnd;
};

// Walks a text field by field in a single pass. A field that starts with a quote is quoted: it runs
// to the next lone quote, "" inside it is one quote, and separators and line breaks inside it are
// text (each line break, "\r\n" included, one space). Whatever follows the closing quote up to the
// separator is kept as it stands, as a quote inside an unquoted field is. Line ends are "\n",
// "\r\n" or "\r".
class Scanner
{
public:
    Scanner(QStringView text, char16_t separator)
        : m_begin(text.utf16())
        , m_end(text.utf16() + text.size())
        , m_at(m_begin)
        , m_separator(separator)
    {}

    bool atEnd() const { return m_at == m_end; }
    // Reads one record, its first two fields into question and answer when they are given.
    Record record(QString* question, QString* answer)
    {
        Record read;
        do {
            bool filled = false;
            QString* into = read.fields == 0 ? question : read.fields == 1 ? answer : nullptr;
            read.end = field(into, &filled, &read.loose);
            read.any = read.any || filled;
            ++read.fields;
        } while (read.end == FieldEnd::Separator);
        return read;
    }
    // The physical line (1-based) the scanner stands on.
    qint64 line() const { return m_line; }
    // The line the last quoted field opened on.
    qint64 quoteLine() const { return m_quoteLine; }

    // Reads the next field into `text` (when given) and says what ended it. `filled` tells whether
    // the field holds anything; `loose` whether text followed its closing quote.
    FieldEnd field(QString* text, bool* filled, bool* loose)
    {
        const char16_t* at = m_at;
        if (at != m_end && *at == kQuote) {
            m_quoteLine = m_line;
            ++at;
            if (text)
                text->clear();
            *filled = false;
            for (;;) {
                const char16_t* start = at;
                while (at != m_end && *at != kQuote && *at != u'\r' && *at != u'\n')
                    ++at;
                if (at == m_end) {
                    m_at = m_end;
                    return FieldEnd::Unterminated;
                }
                if (at != start) {
                    *filled = true;
                    if (text)
                        text->append(QStringView(start, at));
                }
                if (*at == kQuote) {
                    if (at + 1 != m_end && at[1] == kQuote) {
                        *filled = true;
                        if (text)
                            text->append(QChar(kQuote));
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                // A line break inside the quotes.
                if (*at == u'\r' && at + 1 != m_end && at[1] == u'\n')
                    ++at;
                ++at;
                ++m_line;
                *filled = true;
                if (text)
                    text->append(QChar(u' '));
            }
            const char16_t* rest = at;
            at = plainEnd(at);
            if (at != rest) {
                *filled = true;
                *loose = true;
                if (text)
                    text->append(QStringView(rest, at));
            }
        } else {
            const char16_t* start = at;
            at = plainEnd(at);
            *filled = at != start;
            if (text)
                *text = QStringView(start, at).toString();
        }
        return finish(at);
    }

private:
    const char16_t* plainEnd(const char16_t* at) const
    {
        while (at != m_end && *at != m_separator && *at != u'\n' && *at != u'\r')
            ++at;
        return at;
    }

    FieldEnd finish(const char16_t* at)
    {
        if (at == m_end) {
            m_at = at;
            return FieldEnd::TextEnd;
        }
        if (*at == m_separator) {
            m_at = at + 1;
            return FieldEnd::Separator;
        }
        if (*at == u'\r' && at + 1 != m_end && at[1] == u'\n')
            ++at;
        m_at = at + 1;
        ++m_line;
        return FieldEnd::RecordEnd;
    }

    const char16_t* m_begin;
    const char16_t* m_end;
    const char16_t* m_at;
    char16_t m_separator;
    qint64 m_line = 1;
    qint64 m_quoteLine = 0;
};

// How one separator splits the first records of a text (records whose every field is empty left
// out).
struct Split
{
    int records = 0;
    int splitRecords = 0;   // records of two fields or more, each quoted field closed cleanly
    bool sameWidth = false; // every record split, all into the same number of fields

    bool splitsAll() const { return records > 0 && splitRecords == records; }
};

Split sampleSplit(QStringView text, char16_t separator)
{
    Split split;
    Scanner scanner(text, separator);
    int width = -1;
    bool sameWidth = true;
    while (!scanner.atEnd() && split.records < kSampleRecords) {
        const Record read = scanner.record(nullptr, nullptr);
        const bool unterminated = read.end == FieldEnd::Unterminated;
        if (!read.any && !unterminated)
            continue;
        ++split.records;
        // Text after a closing quote, or a quote that never closes, says that this separator
        // does not match how the file was written.
        const bool clean = read.fields >= 2 && !read.loose && !unterminated;
        if (clean)
            ++split.splitRecords;
        if (!clean || (width >= 0 && read.fields != width))
            sameWidth = false;
        width = read.fields;
        if (unterminated)
            break;
    }
    split.sameWidth = sameWidth && split.splitsAll();
    return split;
}

// Whether the first record (the first with a field filled) read with this separator is a row of
// headings.
bool headingsSplit(QStringView text, char16_t separator)
{
    Scanner scanner(text, separator);
    while (!scanner.atEnd()) {
        QString question;
        QString answer;
        const Record read = scanner.record(&question, &answer);
        if (read.end == FieldEnd::Unterminated)
            return false;
        if (read.any)
            return read.fields >= 2 && isHeadings(question, answer);
    }
    return false;
}

// Text with a NUL, or with more than 1% of its first 65,536 characters control characters other
// than tab, line feed and carriage return, is not a text file. (Any real binary format is full of
// NULs; the share catches the rest without refusing a text file for a stray escape.)
bool looksBinary(QStringView text)
{
    if (text.contains(QChar(u'\0')))
        return true;
    const QStringView head = text.first(std::min(text.size(), kBinarySample));
    qsizetype controls = 0;
    for (const QChar c : head) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            ++controls;
    }
    return controls * 100 > head.size();
}

// Characters as the entry window counts them: a surrogate pair is one.
qsizetype wholeCharacters(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}

bool tooLong(QStringView text, int limit)
{
    // A text of no more UTF-16 units than the limit has no more characters either.
    return text.size() > limit && wholeCharacters(text) > limit;
}

// The words a spreadsheet's first row puts over each column, singular and plural, in English,
// German, French, Spanish, Italian, Dutch and Portuguese.
constexpr const char16_t* kQuestionWords[] = {
    u"question", u"questions", // English, French
    u"frage",    u"fragen",    // German
    u"pregunta", u"preguntas", // Spanish
    u"domanda",  u"domande",   // Italian
    u"vraag",    u"vragen",    // Dutch
    u"pergunta", u"perguntas", // Portuguese
};
constexpr const char16_t* kAnswerWords[] = {
    u"answer",       u"answers",       // English
    u"antwort",      u"antworten",     // German
    u"r\u00E9ponse", u"r\u00E9ponses", // French
    u"respuesta",    u"respuestas",    // Spanish
    u"risposta",     u"risposte",      // Italian
    u"antwoord",     u"antwoorden",    // Dutch
    u"resposta",     u"respostas",     // Portuguese
};

// A heading without the blanks around it and a colon after it ("Question :", "Antwort:").
QStringView headingWord(QStringView field)
{
    field = field.trimmed();
    if (field.endsWith(u':'))
        field = field.chopped(1).trimmed();
    return field;
}

template<size_t N>
bool isOneOf(QStringView field, const char16_t* const (&words)[N])
{
    const QStringView word = headingWord(field);
    return std::any_of(std::begin(words), std::end(words), [word](const char16_t* heading) {
        return word.compare(QStringView(heading), Qt::CaseInsensitive) == 0;
    });
}

// Decodes the bytes as one piece, as a file is decoded piece by piece.
QString decode(const QByteArray& bytes)
{
    StreamDecoder decoder(bytes.size());
    if (decoder.add(bytes) && decoder.finish())
        return decoder.takeText();
    StreamDecoder latin1(bytes.size(), StreamDecoder::Start::Latin1);
    latin1.add(bytes);
    latin1.finish();
    return latin1.takeText();
}

ReadResult failed(QChar separator, ReadResult::Failure failure, qint64 line = 0)
{
    ReadResult result;
    result.separator = separator;
    result.failure = failure;
    result.failureLine = line;
    return result;
}

// Reads every row; keeps the first `kept` entries after the first row, and the first row when it is
// an entry (all of them when `kept` is negative).
ReadResult parse(QStringView text, QChar separator, Headings headings, qsizetype kept = -1)
{
    ReadResult result;
    result.separator = separator;

    if (kept < 0) {
        // One entry a line is the most a text can give.
        qsizetype lines = std::count(text.begin(), text.end(), QChar(u'\n'));
        if (lines == 0)
            lines = std::count(text.begin(), text.end(), QChar(u'\r'));
        result.entries.reserve(size_t(lines) + 1);
    } else {
        result.rowCount = 0;
    }

    using Kind = ReadResult::FirstRow::Kind;
    Scanner scanner(text, separator.unicode());
    bool firstRow = true;
    qsizetype keptAfterFirst = 0;
    while (!scanner.atEnd()) {
        QString question;
        QString answer;
        const Record read = scanner.record(&question, &answer);
        if (read.end == FieldEnd::Unterminated)
            return failed(separator, ReadResult::Failure::UnterminatedQuote, scanner.quoteLine());
        if (!read.any)
            continue;
        const bool first = firstRow;
        firstRow = false;
        const Kind kind = answer.isEmpty()     ? Kind::NoAnswer
                          : question.isEmpty() ? Kind::NoQuestion
                                               : Kind::Entry;
        const bool overLimit =
            kind == Kind::Entry && (tooLong(question, QuestionLimit) || tooLong(answer, AnswerLimit));
        bool skipped = false;
        if (first) {
            result.headingsFound = isHeadings(question, answer);
            result.firstRow = {kind, QuestionEntry{question, answer}, overLimit};
            skipped = headings == Headings::Skip || (headings == Headings::Detect && result.headingsFound);
            result.headerSkipped = skipped;
        }
        if (skipped)
            continue;
        if (kind == Kind::NoAnswer) {
            ++result.noAnswer;
            continue;
        }
        if (kind == Kind::NoQuestion) {
            ++result.noQuestion;
            continue;
        }
        if (overLimit)
            ++result.tooLong;
        if (kept < 0 || first || keptAfterFirst < kept) {
            if (!first)
                ++keptAfterFirst;
            result.entries.push_back(QuestionEntry{std::move(question), std::move(answer)});
        }
        if (kept >= 0)
            ++result.rowCount;
    }
    if (result.rows() == 0)
        return failed(separator, ReadResult::Failure::NoRows);
    return result;
}

// The text of one field as it is written: quoted (its quotes doubled) when it holds a separator, a
// quote or a line break, or starts or ends with a space or a tab that another reader might trim.
bool needsQuotes(QStringView text)
{
    if (text.isEmpty())
        return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    if (blank(text.front()) || blank(text.back()))
        return true;
    for (const QChar c : text) {
        if (c == u',' || c == kQuote || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

// Writes UTF-8 straight into one growing buffer, without a QByteArray per field.
class Utf8Buffer
{
public:
    explicit Utf8Buffer(qsizetype expected) { m_bytes.resize(expected); }

    // Makes room for a field of `length` UTF-16 units written quoted, plus `extra` bytes.
    void makeRoom(qsizetype length, qsizetype extra)
    {
        // At most three bytes a unit (a doubled quote takes two), and the two quotes around.
        const qsizetype needed = m_used + m_encoder.requiredSpace(length) + 2 + extra;
        if (needed > m_bytes.size())
            m_bytes.resize(std::max(needed, m_bytes.size() * 2));
    }

    void append(char c) { m_bytes.data()[m_used++] = c; }

    void append(QStringView text)
    {
        char* start = m_bytes.data() + m_used;
        m_used += m_encoder.appendToBuffer(start, text) - start;
    }

    void appendField(QStringView text)
    {
        if (!needsQuotes(text)) {
            append(text);
            return;
        }
        append('"');
        qsizetype from = 0;
        for (qsizetype quote; (quote = text.indexOf(QChar(kQuote), from)) >= 0; from = quote + 1) {
            append(text.sliced(from, quote - from));
            append('"');
            append('"');
        }
        append(text.sliced(from));
        append('"');
    }

    QByteArray take()
    {
        m_bytes.resize(m_used);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_used = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

} // namespace

// The separator is chosen from how each of tab, semicolon and comma splits the first 20 records
// (read with that separator, so that quoted fields are honoured; records whose every field is empty
// left out). A record splits cleanly when it gives two fields or more and every quoted field in it
// closes right before a separator or the line end. Then:
// 0. the one of tab, semicolon and comma that splits the first record into headings (isHeadings()):
//    a file that names its columns says how it is written, whatever its rows hold (an export of
//    this program writes "Question,Answer", then answers that may hold unquoted semicolons);
// 1. tab, when it splits every sampled record cleanly (plain "question<TAB>answer" lines);
// 2. semicolon, when it splits most sampled records (more than half) cleanly: a spreadsheet that
//    writes semicolons writes decimal commas too ("Pi;3,14" splits evenly with commas as well),
//    while a comma file rarely has a semicolon outside quotes on most rows;
// 3. semicolon or comma, whichever alone splits every sampled record cleanly into the same number
//    of fields ("Capital of France";Paris is a semicolon row: read with commas, text follows the
//    closing quote; Paris, France,Answer splits into three fields with commas and one with
//    semicolons); when both do, comma;
// 4. otherwise the one of comma, semicolon and tab that splits the most sampled records cleanly,
//    in that order on a tie (a hand-written file with some answers missing).
QChar findSeparator(QStringView text)
{
    for (const char16_t separator : {u'\t', u';', u','}) {
        if (headingsSplit(text, separator))
            return QChar(separator);
    }
    const Split tab = sampleSplit(text, u'\t');
    if (tab.splitsAll())
        return QLatin1Char('\t');
    const Split semicolon = sampleSplit(text, u';');
    if (semicolon.splitRecords * 2 > semicolon.records)
        return QLatin1Char(';');
    const Split comma = sampleSplit(text, u',');
    if (semicolon.sameWidth && !comma.sameWidth)
        return QLatin1Char(';');
    if (comma.sameWidth)
        return QLatin1Char(',');
    QChar best = QLatin1Char(',');
    int most = comma.splitRecords;
    if (semicolon.splitRecords > most) {
        best = QLatin1Char(';');
        most = semicolon.splitRecords;
    }
    if (tab.splitRecords > most)
        best = QLatin1Char('\t');
    return best;
}

ReadResult read(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    if (looksBinary(text))
        return failed(QLatin1Char(','), ReadResult::Failure::Binary);
    return parse(text, findSeparator(text), Headings::Detect);
}

ReadResult readText(const QString& text, QChar separator, Headings headings)
{
    return previewText(text, separator, -1, headings);
}

ReadResult previewText(const QString& text, QChar separator, qsizetype kept, Headings headings)
{
    if (separator != u',' && separator != u';' && separator != u'\t')
        separator = findSeparator(text);
    if (looksBinary(text))
        return failed(separator, ReadResult::Failure::Binary);
    return parse(text, separator, headings, kept);
}

bool isHeadings(QStringView question, QStringView answer)
{
    return isOneOf(question, kQuestionWords) && isOneOf(answer, kAnswerWords);
}

void ReadResult::takeFirstRowAsHeadings(bool headings)
{
    if (!ok() || headings == headerSkipped || firstRow.kind == FirstRow::Kind::None)
        return;
    headerSkipped = headings;
    const qint64 step = headings ? -1 : 1;
    switch (firstRow.kind) {
    case FirstRow::Kind::None:
        break;
    case FirstRow::Kind::NoAnswer:
        noAnswer += step;
        break;
    case FirstRow::Kind::NoQuestion:
        noQuestion += step;
        break;
    case FirstRow::Kind::Entry:
        if (headings)
            entries.erase(entries.begin());
        else
            entries.insert(entries.begin(), firstRow.entry);
        if (rowCount >= 0)
            rowCount += step;
        if (firstRow.tooLong)
            tooLong += step;
        break;
    }
}

bool readFileText(ChosenFile& file, QString* text, bool* notText)
{
    *notText = false;
    // The bytes are decoded as they arrive. Bytes that turn out not to be UTF-8 are read again
    // from the start as Latin-1, rather than kept in case they are not.
    for (const StreamDecoder::Start start : {StreamDecoder::Start::Detect, StreamDecoder::Start::Latin1}) {
        StreamDecoder decoder(file.size(), start);
        bool decoded = true;
        // Unless the file is UTF-16, a NUL byte is a NUL character, which looksBinary() refuses
        // wherever it is: a piece that holds one ends the reading, before it is decoded.
        QByteArray head; // the file's first two bytes, which tell whether it is UTF-16
        if (!file.readPieces([&](QByteArrayView piece) {
                if (head.size() < 2)
                    head.append(piece.first(std::min(piece.size(), 2 - head.size())));
                if (head.size() == 2 && !StreamDecoder::marksUtf16(head) && piece.contains('\0')) {
                    *notText = true;
                    return false;
                }
                decoded = decoder.add(piece);
                return decoded;
            }))
            return false;
        if (*notText)
            return false;
        if (decoded && decoder.finish()) {
            *text = decoder.takeText();
            return true;
        }
    }
    return false; // never: Latin-1 takes any byte
}

QByteArray write(const std::vector<QuestionEntry>& entries)
{
    // ASCII text takes about one byte a character, and a row a comma and "\r\n" more; anything else
    // makes room as it goes.
    qsizetype expected = 64;
    for (const QuestionEntry& entry : entries)
        expected += entry.question.size() + entry.answer.size() + 3;
    Utf8Buffer out(expected + expected / 16);
    out.makeRoom(0, 32);
    for (const char c : QByteArrayView("\xEF\xBB\xBFQuestion,Answer\r\n"))
        out.append(c);
    for (const QuestionEntry& entry : entries) {
        out.makeRoom(entry.question.size() + entry.answer.size(), 2 + 3);
        out.appendField(entry.question);
        out.append(',');
        out.appendField(entry.answer);
        out.append('\r');
        out.append('\n');
    }
    return out.take();
}

} // namespace QuestionCsv
