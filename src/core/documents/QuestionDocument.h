#pragma once

#include "core/card/QuestionEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class QIODevice;
class QuestionList;

// The question document: plain text, one value a line. Line 1 holds the number of entries N,
// line 2 the card title, then each entry's question and answer on lines of their own: 2 + 2N
// lines in all. Written as UTF-8 with "\n" after every line; read as UTF-8 with or without a
// byte-order mark and with "\n" or "\r\n" line ends. Nothing is trimmed, quoted or escaped.

// Writes the whole document to an open device. False when the device refused a write; its
// errorString() then tells why.
bool WriteDocument(QIODevice& device, const QString& title, const std::vector<QuestionEntry>& entries);
bool WriteDocument(QIODevice& device, const QString& title, const QuestionList& list);

// What a device holds, read as a question document. The count line is never trusted: reading
// stops at the end of the data, so a huge count in a short file costs nothing.
struct DocumentContents
{
    qint64 count = 0; // line 1 read as a number, truncated toward zero
    QString title;
    std::vector<QuestionEntry> entries; // complete entries only, at most `count`
    bool endedEarly = false;            // the data ended before `count` entries were complete
    bool readFailed = false;            // the device reported an error; see errorString
    QString errorString;

    bool accepted() const { return count >= 1; }
};

// Reads the document from an open device. Reading stops after the count's entries; lines after
// them are ignored. A count below 1 reads nothing further.
DocumentContents ReadDocumentContents(QIODevice& device);
// The same, from a document's bytes already read.
DocumentContents ReadDocumentContents(const QByteArray& data);

// True when data that begins with `start` is refused by ReadDocumentContents whatever follows: its
// first line holds no count, for after any blanks it ends, or goes on with a character that cannot
// begin a number (a NUL byte, a letter). So a file can be judged from its first piece, before the
// rest is read. False when what follows may still make a document: the first line may hold a count,
// or `start` holds only blanks of it.
bool StartsWithoutCount(QByteArrayView start);
