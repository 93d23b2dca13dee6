/*
 * Tests the plain-text question document format: a count line, a title line, then one question
 * line and one answer line for each entry. Two helpers route every test through an in-memory
 * QBuffer, one for WriteDocument and one for ReadDocumentContents, so no file system is involved.
 * The round-trip rows check that written text comes back unchanged. The reading rows pin down how
 * odd counts, encodings, line ends and short files are read. StartsWithoutCount is checked against
 * the full reader so that an early refusal never rejects a file the reader would accept, and a
 * FailingDevice covers a write that stops partway.
 */
#include "core/card/QuestionEntry.h"
#include "core/documents/QuestionDocument.h"
#include "support/FailingDevice.h"

#include <QBuffer>
#include <QtTest>

#include <limits>

using Entries = std::vector<QuestionEntry>;
// Registers the vector type with the meta-type system so that QTest::addColumn<Entries> and QFETCH
// can carry it in data rows.
Q_DECLARE_METATYPE(Entries)

namespace {

// Writes into a fresh write-only QBuffer. A failed write returns an empty array, so a failure
// shows up as a mismatch against any expected non-empty output rather than as partial bytes.
QByteArray written(const QString& title, const Entries& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteDocument(buffer, title, entries))
        return {};
    return buffer.data();
}

// Copies the bytes into a QBuffer opened read-only and returns the reader's DocumentContents by
// value.
DocumentContents read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDocumentContents(buffer);
}

} // namespace

class TestDocumentFormat : public QObject
{
    Q_OBJECT

private slots:
    void writesOneValueALine();
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void hugeCountInAShortFileCostsNothing();
    void startWithoutACountIsNoDocument_data();
    void startWithoutACountIsNoDocument();
    void writeThatFailsMidwayIsReported();
};

// The second case shows that an empty title and an empty answer still take a line each. The output
// "1\n\nq\n\n" is the count, an empty title line, the question, and an empty answer line, all
// ending in a line end.
void TestDocumentFormat::writesOneValueALine()
{
    const Entries entries = {{"Capital of France?", "Paris"}, {"2 + 2", "4"}};
    QCOMPARE(written("Bingo", entries), QByteArray("2\nBingo\nCapital of France?\nParis\n2 + 2\n4\n"));
    QCOMPARE(written(QString(), {{"q", ""}}), QByteArray("1\n\nq\n\n"));
}

// The rows stress what must survive unchanged. Blanks at both ends show that nothing is trimmed. A
// title of "3" and a question of "12" show that position, not content, decides what a line is. A
// NUL, a tab and a lone carriage return show that only a line feed ends a line.
void TestDocumentFormat::roundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Entries>("entries");
    QTest::newRow("plain") << "Bingo" << Entries{{"Capital of France?", "Paris"}};
    QTest::newRow("empty title") << "" << Entries{{"Q", "A"}, {"Q", "A"}};
    QTest::newRow("blanks at both ends") << "  Spaced title " << Entries{{"  lead", "trail  "}, {" ", "  "}};
    QTest::newRow("non-Latin text") << QStringLiteral("Викторина 🎲")
                                    << Entries{{QStringLiteral("日本の首都は？"), QStringLiteral("東京")},
                                               {QStringLiteral("Ελληνικά;"), QStringLiteral("Ναι")},
                                               {QStringLiteral("Emoji?"), QStringLiteral("👍🏽")}};
    QTest::newRow("long texts") << QString(300, u't') << Entries{{QString(10000, u'q'), QString(5000, u'a')}};
    QTest::newRow("empty values") << "T" << Entries{{"", ""}, {"", "a"}};
    QTest::newRow("a count-like question") << "3" << Entries{{"12", "-1"}};
    QTest::newRow("NUL and tab inside a line") << "T" << Entries{{QString(u'x') + QChar(0) + u'y', "\t"}};
    QTest::newRow("lone carriage return inside") << "T" << Entries{{"a\rb", "c"}};
}

// Checks the raw bytes before reading them back. The count of line feeds must be 2 + 2n: one for
// the count, one for the title and two for each entry, so 3 entries give 8. This proves no value
// carried a line feed of its own and that the last line is terminated too.
void TestDocumentFormat::roundTrip()
{
    QFETCH(QString, title);
    QFETCH(Entries, entries);
    const QByteArray bytes = written(title, entries);
    QCOMPARE(bytes.count('\n'), qsizetype(2 + 2 * entries.size()));
    QVERIFY(bytes.endsWith('\n'));
    // The first line is exactly the entry count in decimal, followed by a line feed.
    QVERIFY(bytes.startsWith(QByteArray::number(qulonglong(entries.size())) + '\n'));

    const DocumentContents contents = read(bytes);
    QVERIFY(contents.accepted());
    QVERIFY(!contents.endedEarly);
    QCOMPARE(contents.count, qint64(entries.size()));
    QCOMPARE(contents.title, title);
    QCOMPARE(contents.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(contents.entries[i], entries[i]);
}

// The count column is what the reader reports for the first line. Whenever it is below 1, the
// title and the entries stay empty, because reading stops after the count. The endedEarly column
// is true only when the file holds fewer complete entries than it announces.
void TestDocumentFormat::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("endedEarly");
    // Used where the count's digits run past the range of qint64; the reader then reports this
    // largest value.
    const qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("count 0") << QByteArray("0\nT\nq\na\n") << qint64(0) << "" << QStringList() << false;
    QTest::newRow("count -3") << QByteArray("-3\nT\nq\na\n") << qint64(-3) << "" << QStringList() << false;
    QTest::newRow("empty first line")
        << QByteArray("\nT\nq\na\n") << qint64(0) << "" << QStringList() << false;
    QTest::newRow("a word") << QByteArray("Questions\nT\nq\na\n") << qint64(0) << "" << QStringList()
                            << false;
    QTest::newRow("empty file") << QByteArray() << qint64(0) << "" << QStringList() << false;
    // A count of "2.9" is reported as 2, and only two of the three entries in the file are loaded:
    // entries beyond the count are ignored without a warning.
    QTest::newRow("2.9 reads two") << QByteArray("2.9\nT\nq1\na1\nq2\na2\nq3\na3\n") << qint64(2) << "T"
                                   << QStringList{"a1", "a2"} << false;
    QTest::newRow("lines after the last answer")
        << QByteArray("1\nT\nq\na\nmore\nlines\n") << qint64(1) << "T" << QStringList{"a"} << false;
    QTest::newRow("no line end at the end")
        << QByteArray("1\nT\nq\na") << qint64(1) << "T" << QStringList{"a"} << false;
    // The byte-order mark is skipped and each carriage return before a line feed is dropped, so
    // the title and answers come out without them.
    QTest::newRow("byte-order mark and CRLF") << QByteArray("\xEF\xBB\xBF"
                                                            "2\r\nT\r\nq1\r\na1\r\nq2\r\na2\r\n")
                                              << qint64(2) << "T" << QStringList{"a1", "a2"} << false;
    QTest::newRow("empty answer at the very end")
        << QByteArray("1\nT\nq\n\n") << qint64(1) << "T" << QStringList{""} << false;
    // The third question has no answer line, so it is dropped. Only the two complete entries are
    // kept, and endedEarly is set.
    QTest::newRow("short file keeps complete entries")
        << QByteArray("5\nT\nq1\na1\nq2\na2\nq3\n") << qint64(5) << "T" << QStringList{"a1", "a2"} << true;
    QTest::newRow("only a count") << QByteArray("4\n") << qint64(4) << "" << QStringList() << true;
    QTest::newRow("count of 10^18") << QByteArray("1000000000000000000\nT\nq\n")
                                    << qint64(1000000000000000000) << "T" << QStringList() << true;
    QTest::newRow("count of 10,000 digits") << QByteArray(10000, '9') + "\nT\nq\na\n"
                                            << max << "T" << QStringList{"a"} << true;
    // The title and answer bytes are not valid UTF-8, so the whole text is decoded as Latin-1
    // instead of being refused.
    QTest::newRow("Latin-1 text is kept")
        << QByteArray("1\nCaf\xE9\nq\n\xE0 la carte\n") << qint64(1) << QStringLiteral("Café")
        << QStringList{QStringLiteral("à la carte")} << false;
}

// Checks that accepted() matches count >= 1 in every row. Acceptance therefore depends on the
// count alone: "only a count" is accepted with no entries at all. readFailed must stay false
// because every row is a format oddity, not a device error.
void TestDocumentFormat::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, count);
    QFETCH(QString, title);
    QFETCH(QStringList, answers);
    QFETCH(bool, endedEarly);
    const DocumentContents contents = read(bytes);
    QCOMPARE(contents.count, count);
    QCOMPARE(contents.accepted(), count >= 1);
    QCOMPARE(contents.title, title);
    QStringList got;
    for (const QuestionEntry& entry : contents.entries)
        got << entry.answer;
    QCOMPARE(got, answers);
    QCOMPARE(contents.endedEarly, endedEarly);
    QVERIFY(!contents.readFailed);
}

// The announced count is near the top of the qint64 range, but the file holds one entry. A
// capacity below 100 shows that the reader does not reserve storage by the announced count, so
// memory follows what is actually read.
void TestDocumentFormat::hugeCountInAShortFileCostsNothing()
{
    const DocumentContents contents = read("9000000000000000000\nT\nq\na\n");
    QCOMPARE(contents.entries.size(), size_t(1));
    QVERIFY(contents.entries.capacity() < 100);
}

void TestDocumentFormat::startWithoutACountIsNoDocument_data()
{
    // The first bytes of a file; whether they already show it is no document; and when they do
    // not, a rest that makes them one, so that a file that reads today is never refused early.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("rest");
    // The tail that follows a count's digits: it ends the count line, then gives a title, a
    // question and an answer, which makes a readable document.
    const QByteArray entry = "\nT\nq\na\n";
    // The rows from here to the empty line are prefixes that already decide the matter. Their rest
    // column is empty, because the test body tries its own continuations for refused rows.
    QTest::newRow("NUL bytes") << QByteArray(16, '\0') << true << QByteArray();
    QTest::newRow("a word") << QByteArray("Bingo\nT\nq\na\n") << true << QByteArray();
    QTest::newRow("a PNG signature") << QByteArray("\x89PNG\r\n\x1a\n") << true << QByteArray();
    QTest::newRow("an empty first line") << QByteArray("\n") << true << QByteArray();
    QTest::newRow("blanks, then the line ends") << QByteArray(" \t\r\n") << true << QByteArray();
    QTest::newRow("a byte-order mark, then a word") << QByteArray("\xEF\xBB\xBFword") << true << QByteArray();
    QTest::newRow("a letter of two bytes") << QByteArray("\xC3\xA9") << true << QByteArray();
    QTest::newRow("a control character") << QByteArray("\x1F") << true << QByteArray();

    // From here on, the prefixes cannot be judged yet. Each one is paired with a rest that turns
    // it into a readable document.
    QTest::newRow("nothing yet") << QByteArray() << false << "1" + entry;
    QTest::newRow("a count") << QByteArray("3") << false << entry;
    QTest::newRow("blanks, then a count") << QByteArray(" \t\v\f12") << false << entry;
    QTest::newRow("blanks only so far") << QByteArray(1000, ' ') << false << "4" + entry;
    QTest::newRow("a sign") << QByteArray("+") << false << "2" + entry;
    QTest::newRow("a point") << QByteArray(".") << false << "5e1" + entry;
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF") << false << "1" + entry;
    // Incomplete multi-byte sequences must wait for their remaining bytes. The rest completes the
    // sequence and then supplies a count.
    QTest::newRow("part of a byte-order mark")
        << QByteArray("\xEF\xBB") << false << QByteArray("\xBF") + "1" + entry;
    QTest::newRow("part of a UTF-8 no-break space")
        << QByteArray("\xC2") << false << QByteArray("\xA0") + "1" + entry;
    // Multi-byte blanks before the count are accepted, just as ASCII blanks are.
    QTest::newRow("an Ogham space mark") << QByteArray("\xE1\x9A\x80") << false << "1" + entry;
    QTest::newRow("an en space") << QByteArray("\xE2\x80\x82") << false << "1" + entry;
    QTest::newRow("an ideographic space") << QByteArray("\xE3\x80\x80") << false << "1" + entry;
    // Not UTF-8 (the lone bytes), so Latin-1, where both are blanks.
    QTest::newRow("a Latin-1 no-break space") << QByteArray("\xA0") << false << "1" + entry;
    QTest::newRow("a Latin-1 next line") << QByteArray("\x85") << false << "1" + entry;
}

// A file counts as readable only when it is accepted and yields at least one entry. A prefix that
// is not refused must become readable with its rest, which proves the refusal is never premature.
// A prefix that is refused must stay unreadable under six different continuations.
void TestDocumentFormat::startWithoutACountIsNoDocument()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, refused);
    QFETCH(QByteArray, rest);
    QCOMPARE(StartsWithoutCount(start), refused);
    const auto readable = [](const QByteArray& bytes) {
        // This call passes the byte array straight to the reader, without going through the
        // QBuffer helper.
        const DocumentContents contents = ReadDocumentContents(bytes);
        return contents.accepted() && !contents.entries.empty();
    };
    if (!refused) {
        QVERIFY(readable(start + rest));
        return;
    }
    // Whatever follows, the reader refuses it.
    const QByteArray entry = "\nT\nq\na\n";
    for (const QByteArray& after : {QByteArray(), "1" + entry, "\n1" + entry, " 9" + entry,
                                    QByteArray("\xC2\xA0") + "1" + entry, QByteArray(100, '7') + entry})
        QVERIFY2(!readable(start + after), after.constData());
}

// Each entry is 20 + 1 + 10 + 1 = 32 bytes, so the 60000 entries come to 1,920,000 bytes. Together
// with the "60000" and "Title" lines, the document is 1,920,012 bytes. The first device fails
// before it has taken all of that, and the second takes every byte.
void TestDocumentFormat::writeThatFailsMidwayIsReported()
{
    // Larger than one write chunk, so the failure comes in the middle of the document.
    Entries entries(60000, QuestionEntry{QString(20, u'q'), QString(10, u'a')});
    FailingDevice device(1000000);
    device.open(QIODevice::WriteOnly);
    QVERIFY(!WriteDocument(device, "Title", entries));
    // The reason for the failure is left on the device's errorString, where callers of
    // WriteDocument can read it.
    QCOMPARE(device.errorString(), QStringLiteral("No space left on device"));

    FailingDevice roomy(10000000);
    roomy.open(QIODevice::WriteOnly);
    QVERIFY(WriteDocument(roomy, "Title", entries));
    // The roomy device kept the whole document: 2 + 2 × 60000 line feeds.
    QCOMPARE(roomy.written.count('\n'), qsizetype(2 + 2 * entries.size()));
}

// The format tests need no widgets, so a QCoreApplication is enough to drive them.
QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "test_document_format.moc"
