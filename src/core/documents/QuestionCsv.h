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
    // Whether the first row read like a header ("Question" and "Answer", any letter case) and was
    // skipped.
    bool headerSkipped = false;
    // Rows skipped: an empty answer, or an empty question (with an answer). Rows with every field
    // empty (blank lines) are not rows and are not counted.
    qint64 noAnswer = 0;
    qint64 noQuestion = 0;
    // Rows kept that are longer than the entry window allows (question over QuestionLimit or answer
    // over AnswerLimit whole characters).
    qint64 tooLong = 0;

    Failure failure = Failure::None;
    qint64 failureLine = 0; // 1-based; for UnterminatedQuote

    bool ok() const { return failure == Failure::None; }
    // How many rows there are to add.
    qint64 rows() const { return rowCount < 0 ? qint64(entries.size()) : rowCount; }
};

// Reads a whole file's bytes. The encoding is found as documents find theirs: UTF-8 with or without
// a byte-order mark, UTF-16 (either byte order) with a mark, and otherwise Latin-1. Line ends
// "\n", "\r\n" or "\r". The separator is the one of comma, semicolon and tab that splits the first
// rows most consistently (outside quotes); plain "question<TAB>answer" lines read as tab-separated.
ReadResult read(const QByteArray& bytes);

// Reads text already decoded, with the separator given (a spreadsheet's copied rows: tab). Given
// anything but ',', ';' or '\t' (QChar() for one), the separator is found as read() finds it.
ReadResult readText(const QString& text, QChar separator);

// Reads as readText() does, and counts every row as it does, but keeps only the first `kept`
// entries: what the preview shows, without the memory of every row.
ReadResult previewText(const QString& text, QChar separator, qsizetype kept);

// A file's text, decoded as read() decodes bytes, read piece by piece so that its bytes are never
// all held at once. False when the file could not be read; file.errorString() then says why.
bool readFileText(ChosenFile& file, QString* text);

// The separator read() would choose for this text: ',', ';' or '\t' (the rule is beside the code).
QChar findSeparator(QStringView text);

// The whole file for a list: UTF-8 with a byte-order mark, "\r\n" after every row, the header
// "Question,Answer" first, a field quoted (its quotes doubled) when it holds a comma, a quote, a
// line break, or a space or tab at either end. read() of it gives the same entries back, field for
// field, except what reading never gives: an empty question or answer (its row is skipped) and a
// line break (read as a space).
QByteArray write(const std::vector<QuestionEntry>& entries);

} // namespace QuestionCsv
