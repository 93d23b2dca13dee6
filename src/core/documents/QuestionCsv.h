#pragma once

#include "core/card/QuestionEntry.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

class ChosenFile;

// Questions kept in a spreadsheet: rows of CSV as spreadsheets write it (RFC 4180), read into
// entries of the question list and written from them.
namespace QuestionCsv {

// The entry window's limits, in whole characters: a row over them is kept, with a note.
constexpr int QuestionLimit = 65;
constexpr int AnswerLimit = 16;

struct ReadResult
{
    enum class Failure {
        None,
        Binary,            // not text: a NUL, or over 1% control characters (other than tab, CR, LF)
                           // in the first 65,536 characters
        NoRows,            // no row has both a question and an answer
        UnterminatedQuote, // a quoted field never closes; failureLine is the line it opened on
    };

    // The rows to add, in file order: column 1 the question, column 2 the answer, further columns
    // ignored; a line break inside a field is one space. A preview keeps only the first rows.
    std::vector<QuestionEntry> entries;
    // How many rows there are to add, when entries holds only the first of them (a preview); -1
    // when entries holds them all.
    qint64 rowCount = -1;
    // The separator found: ',', ';' or '\t'.
    QChar separator = QLatin1Char(',');
    // Whether the first row reads like headings (isHeadings()), whatever was done with it.
    bool headingsFound = false;
    // Whether the first row was taken as headings and skipped.
    bool headerSkipped = false;
    // Rows skipped: an empty answer, or an empty question (with an answer). Rows with every field
    // empty (blank lines) are not rows and are not counted.
    qint64 noAnswer = 0;
    qint64 noQuestion = 0;
    // Rows kept that are longer than the entry window allows (question over QuestionLimit or answer
    // over AnswerLimit whole characters).
    qint64 tooLong = 0;

    // The first row (the first with a field filled) as a row of questions reads it, whether it was
    // taken as headings or not, so that the choice can be turned round afterwards.
    struct FirstRow
    {
        enum class Kind {
            None,       // the text has no row
            Entry,      // a question and an answer
            NoAnswer,   // skipped as a row: no answer
            NoQuestion, // skipped as a row: an answer without a question
        };
        Kind kind = Kind::None;
        QuestionEntry entry;
        bool tooLong = false;
    };
    FirstRow firstRow;

    Failure failure = Failure::None;
    qint64 failureLine = 0; // 1-based; for UnterminatedQuote

    bool ok() const { return failure == Failure::None; }
    // How many rows there are to add.
    qint64 rows() const { return rowCount < 0 ? qint64(entries.size()) : rowCount; }

    // Takes the first row as headings (skipped) or as a row like any other, moving the entries and
    // the counts by that one row, without reading the text again.
    void takeFirstRowAsHeadings(bool headings);
};

// What to make of the first row.
enum class Headings {
    Detect, // skipped when it reads like headings (isHeadings())
    Skip,   // always skipped
    Keep,   // always a row like any other
};

// Whether two fields read like the headings of a question column and an answer column in English,
// German, French, Spanish, Italian, Dutch or Portuguese ("Question" and "Answer", "Frage" and
// "Antwort", "Pregunta" and "Respuesta", ...): singular or plural, any letter case, blanks and a
// colon at the end aside. The two words need not be of the same language.
bool isHeadings(QStringView question, QStringView answer);

// Reads a whole file's bytes. The encoding is found as documents find theirs: UTF-8 with or without
// a byte-order mark, UTF-16 (either byte order) with a mark, and otherwise Latin-1. Line ends
// "\n", "\r\n" or "\r". The separator is the one of comma, semicolon and tab that splits the first
// rows most consistently (outside quotes); plain "question<TAB>answer" lines read as tab-separated,
// and a semicolon outside quotes on most rows makes them semicolon-separated ("Pi;3,14").
ReadResult read(const QByteArray& bytes);

// Reads text already decoded, with the separator given (a spreadsheet's copied rows: tab). Given
// anything but ',', ';' or '\t' (QChar() for one), the separator is found as read() finds it.
ReadResult readText(const QString& text, QChar separator, Headings headings = Headings::Detect);

// Reads as readText() does, and counts every row as it does, but keeps only the first `kept`
// entries after the first row, and the first row when it is an entry: what the preview shows,
// without the memory of every row, still enough when the first row is taken as headings after all.
ReadResult previewText(const QString& text, QChar separator, qsizetype kept,
                       Headings headings = Headings::Detect);

// A file's text, decoded as read() decodes bytes, read piece by piece so that its bytes are never
// all held at once. False when the file could not be read; file.errorString() then says why. False
// too, with `*notText` set, when a piece shows that the file is not text as read() would find
// (Failure::Binary): a NUL byte, in a file that does not begin with a UTF-16 byte-order mark. The
// rest of the file is then not read.
bool readFileText(ChosenFile& file, QString* text, bool* notText);

// The separator read() would choose for this text: ',', ';' or '\t' (the rule is beside the code).
QChar findSeparator(QStringView text);

// The whole file for a list: UTF-8 with a byte-order mark, "\r\n" after every row, the header
// "Question,Answer" first, a field quoted (its quotes doubled) when it holds a comma, a quote, a
// line break, or a space or tab at either end. read() of it gives the same entries back, field for
// field, except what reading never gives: an empty question or answer (its row is skipped) and a
// line break (read as a space).
QByteArray write(const std::vector<QuestionEntry>& entries);

} // namespace QuestionCsv
