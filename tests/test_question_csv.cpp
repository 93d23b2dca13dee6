/*
 * Tests QuestionCsv's reading and writing of question-and-answer lists, with QtTest tables of
 * bytes or text and the results expected from them. Most `_data` slots fill a table that QtTest
 * hands row by row to the slot of the same name, which takes each column back with QFETCH. The
 * checked results are the entries, the separator found, whether a first row of headings was
 * skipped, and the counts of rows without an answer, without a question or too long. Round trips
 * send entries through write() and back through read(). The last tests feed StreamDecoder in
 * pieces and measure how far readFileText() reads into a large sparse file.
 */
#include "core/card/QuestionEntry.h"
#include "core/documents/ChosenFile.h"
#include "core/documents/QuestionCsv.h"
#include "core/documents/StreamDecoder.h"
#include "support/BytesRead.h"
#include "support/OddFiles.h"

#include <QTemporaryDir>
#include <QtTest>

using Entries = std::vector<QuestionEntry>;
using Failure = QuestionCsv::ReadResult::Failure;
// Registering these types lets QTest::addColumn and QFETCH carry them through a test table;
// without it those templates do not compile for these types.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(QuestionEntry)

namespace {

// Builds UTF-16 test bytes by hand: a byte-order mark for the chosen order, then each QChar's code
// unit. Characters outside the basic plane are already two surrogate code units in a QString, so
// an emoji comes out as four bytes.
QByteArray utf16(const QString& text, bool littleEndian)
{
    // These two marks are the ones a UTF-16 reader uses to tell little-endian from big-endian;
    // callers drop them with mid(2) to test text without a mark.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        // Splits the 16-bit code unit into its low and high byte, for example 0x00C9 into 0xC9 and
        // 0x00.
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        // Little-endian puts the low byte first and big-endian puts the high byte first, so the
        // same pair is appended in one of two orders.
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// Concatenates piece `times` times; zero or a negative count gives an empty string.
QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Turns a Failure into a fixed name, so that QCOMPARE and QVERIFY2 print a readable word instead
// of an enum value when a check fails.
const char* failureName(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return "None";
    case Failure::Binary:
        return "Binary";
    case Failure::NoRows:
        return "NoRows";
    case Failure::UnterminatedQuote:
        return "UnterminatedQuote";
    }
    // Reached only for a value outside the four listed cases.
    return "?";
}

} // namespace

// Each private slot is one test run by QTEST_GUILESS_MAIN. QtTest calls a `_data` slot first, then
// runs its partner once per table row.
class TestQuestionCsv : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void failures_data();
    void failures();
    void roundTrip_data();
    void roundTrip();
    void writesSpreadsheetCsv();
    void readsPastedRowsWithTheSeparatorGiven();
    void previewCountsEveryRowButKeepsTheFirst();
    void separators_data();
    void separators();
    void headingsInEveryLanguage_data();
    void headingsInEveryLanguage();
    void firstRowTurnsRoundAsIfReadAgain_data();
    void firstRowTurnsRoundAsIfReadAgain();
    void decodesInPieces_data();
    void decodesInPieces();
    void fileWithANulByteIsReadNoFurther_data();
    void fileWithANulByteIsReadNoFurther();
};

// Each fixture: the bytes of a file and everything read() must make of them.
void TestQuestionCsv::reading_data()
{
    // Separator is a QString so that one-character strings such as "\t" can be written straight
    // into each row. The three counts are ints here and are compared against the qint64 fields of
    // ReadResult.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("headerSkipped");
    QTest::addColumn<int>("noAnswer");
    QTest::addColumn<int>("noQuestion");
    QTest::addColumn<int>("tooLong");

    QTest::newRow("plain comma rows")
        << QByteArray("Capital of France?,Paris\n2 + 2,4\n")
        << Entries{{"Capital of France?", "Paris"}, {"2 + 2", "4"}} << "," << false << 0 << 0 << 0;
    QTest::newRow("no line end after the last row")
        << QByteArray("q1,a1\nq2,a2") << Entries{{"q1", "a1"}, {"q2", "a2"}} << "," << false << 0 << 0 << 0;
    // Inside quotes a separator is text and a doubled quote stands for one quote, so the quoted
    // field made of four quotes reads as a single quote.
    QTest::newRow("quoted commas and doubled quotes")
        << QByteArray("\"Paris, France?\",Yes\n\"He said \"\"hi\"\"\",\"\"\"\"\n")
        << Entries{{"Paris, France?", "Yes"}, {"He said \"hi\"", "\""}} << "," << false << 0 << 0 << 0;
    // Each line end inside a quoted field counts once, whether it is LF, CRLF or a lone CR, so
    // "p\n\nq" gives two spaces.
    QTest::newRow("line breaks inside fields become one space each")
        << QByteArray("\"one\ntwo\",a\r\n\"x\r\ny\",\"b\rc\"\r\n\"p\n\nq\",d\r\n")
        << Entries{{"one two", "a"}, {"x y", "b c"}, {"p  q", "d"}} << "," << false << 0 << 0 << 0;
    QTest::newRow("CRLF line ends") << QByteArray("q1,a1\r\nq2,a2\r\n") << Entries{{"q1", "a1"}, {"q2", "a2"}}
                                    << "," << false << 0 << 0 << 0;
    QTest::newRow("CR line ends") << QByteArray("q1,a1\rq2,a2\r") << Entries{{"q1", "a1"}, {"q2", "a2"}}
                                  << "," << false << 0 << 0 << 0;
    // The first row matches the English headings and is dropped, so headerSkipped is true. The
    // unquoted comma in "Paris, France" stays in the answer because the separator is the
    // semicolon.
    QTest::newRow("semicolons, as European spreadsheets write")
        << QByteArray(
               "Question;Answer\r\n\"Capital of France\";Paris\r\nWhere is the Louvre?;Paris, France\r\n")
        << Entries{{"Capital of France", "Paris"}, {"Where is the Louvre?", "Paris, France"}} << ";" << true
        << 0 << 0 << 0;
    // tooLong is 1 here: "Paris, Lyon, Nice" is 17 characters long and "Seine, Loire" is 12. In
    // the "lengths" fixture below, 17 answer characters count as too long and 16 do not.
    QTest::newRow("semicolons, answers with a varying number of commas")
        << QByteArray("Rivers of France;Seine, Loire\nCities;Paris, Lyon, Nice\n")
        << Entries{{"Rivers of France", "Seine, Loire"}, {"Cities", "Paris, Lyon, Nice"}} << ";" << false << 0
        << 0 << 1;
    QTest::newRow("semicolons with every field quoted")
        << QByteArray("\"Pi\";\"3,14\"\n\"e\";\"2,72\"\n") << Entries{{"Pi", "3,14"}, {"e", "2,72"}} << ";"
        << false << 0 << 0 << 0;
    QTest::newRow("commas with semicolons inside quoted questions")
        << QByteArray("\"a;b;c\",d\n\"e;f;g\",h\n") << Entries{{"a;b;c", "d"}, {"e;f;g", "h"}} << "," << false
        << 0 << 0 << 0;
    // With commas, the unquoted "Country?,Paris, France" splits into three fields. The third field
    // is an ignored extra column, so the answer is just "Paris".
    QTest::newRow("commas with an unquoted comma in one answer")
        << QByteArray("Question,Answer\nCity?,\"Paris, France\"\nRiver?,Seine\nCountry?,Paris, France\n")
        << Entries{{"City?", "Paris, France"}, {"River?", "Seine"}, {"Country?", "Paris"}} << "," << true << 0
        << 0 << 0;
    // Both rows split into two fields with either character. The expected separator shows that
    // such a tie goes to the semicolon.
    QTest::newRow("commas and semicolons both split evenly: semicolon")
        << QByteArray("a;b,c\nd;e,f\n") << Entries{{"a", "b,c"}, {"d", "e,f"}} << ";" << false << 0 << 0 << 0;
    // Tabs win even though commas appear in the texts. "Pacific, the largest" is 20 characters,
    // which is why tooLong is 1.
    QTest::newRow("tab-separated, commas in the texts")
        << QByteArray("1,5 + 1,5?\t3\nOcean\tPacific, the largest\n")
        << Entries{{"1,5 + 1,5?", "3"}, {"Ocean", "Pacific, the largest"}} << "\t" << false << 0 << 0 << 1;
    // A line with no separator at all still counts as a row without an answer; it does not make
    // the file unreadable.
    QTest::newRow("tab lines, one without an answer")
        << QByteArray("q1\ta1\nq2\nq3\ta3\n") << Entries{{"q1", "a1"}, {"q3", "a3"}} << "\t" << false << 1
        << 0 << 0;
    QTest::newRow("semicolon lines, one without an answer")
        << QByteArray("q1;a1, b1\nq2\nq3;a3\n") << Entries{{"q1", "a1, b1"}, {"q3", "a3"}} << ";" << false
        << 1 << 0 << 0;
    // The UTF-8 byte-order mark is removed before the header test, since the first heading is
    // still recognised.
    QTest::newRow("UTF-8 with a byte-order mark and a header")
        << QByteArray("\xEF\xBB\xBFQuestion,Answer\r\n\xC3\x89t\xC3\xA9?,Sommer\r\n")
        << Entries{{QStringLiteral("Été?"), "Sommer"}} << "," << true << 0 << 0 << 0;
    QTest::newRow("UTF-16 LE with a mark")
        << utf16(QStringLiteral("Question;Answer\r\nÉté;🌞\r\n日本;東京\r\n"), true)
        << Entries{{QStringLiteral("Été"), QStringLiteral("🌞")},
                   {QStringLiteral("日本"), QStringLiteral("東京")}}
        << ";" << true << 0 << 0 << 0;
    QTest::newRow("UTF-16 BE with a mark")
        << utf16(QStringLiteral("Ωμέγα\t\"a\"\"b\"\n"), false) << Entries{{QStringLiteral("Ωμέγα"), "a\"b"}}
        << "\t" << false << 0 << 0 << 0;
    // The length is given because the literal holds NUL bytes, at which QByteArray's plain char*
    // constructor would stop. Each unpaired surrogate comes out as U+FFFD, as the expected entries
    // show.
    QTest::newRow("UTF-16 surrogates without a partner")
        << QByteArray("\xFF\xFEq\0\0\xD8,\0a\0\0\xDC\n\0", 14)
        << Entries{{QStringLiteral("q\uFFFD"), QStringLiteral("a\uFFFD")}} << "," << false << 0 << 0 << 0;
    QTest::newRow("UTF-8 without a mark")
        << QByteArray("\xE2\x82\xAC,\xF0\x9F\x8E\xB2\n")
        << Entries{{QStringLiteral("€"), QStringLiteral("🎲")}} << "," << false << 0 << 0 << 0;
    QTest::newRow("Latin-1") << QByteArray("Caf\xE9,cr\xE8me\n")
                             << Entries{{QStringLiteral("Café"), QStringLiteral("crème")}} << "," << false
                             << 0 << 0 << 0;
    // The first row alone is valid UTF-8, but the lone 0xE9 on the second row is not. The expected
    // entries show the whole file then decoded as Latin-1, so the first row's two bytes become two
    // characters.
    QTest::newRow("UTF-8 spoiled late is Latin-1 throughout")
        << QByteArray("\xC3\xA9,x\nt\xE9,y\n")
        << Entries{{QStringLiteral("Ã©"), "x"}, {QStringLiteral("té"), "y"}} << "," << false << 0 << 0 << 0;
    QTest::newRow("header in any letter case, spaces around")
        << QByteArray("  QUESTION ,\tanswer \nq,a\n") << Entries{{"q", "a"}} << "," << true << 0 << 0 << 0;
    // Blank lines and rows of empty fields before the headings do not stop the first real row from
    // being taken as headings, and the third heading "Notes" does not matter.
    QTest::newRow("header after blank lines") << QByteArray("\n,,\nQuestion,Answer,Notes\nq,a\n")
                                              << Entries{{"q", "a"}} << "," << true << 0 << 0 << 0;
    // A second row that spells the headings is kept as an entry.
    QTest::newRow("only the first row can be a header")
        << QByteArray("q,a\nQuestion,Answer\n") << Entries{{"q", "a"}, {"Question", "Answer"}} << "," << false
        << 0 << 0 << 0;
    QTest::newRow("a first row with one of the two words is kept")
        << QByteArray("Question,Reply\nq,a\n") << Entries{{"Question", "Reply"}, {"q", "a"}} << "," << false
        << 0 << 0 << 0;
    QTest::newRow("empty fields and blank rows")
        << QByteArray("q1,\n,a2\nq3,a3\n\n,,,\n\"\",\"\"\n,,note\n\"q4\"\n") << Entries{{"q3", "a3"}} << ","
        << false << 3 << 1 << 0;
    // The quoted fourth column spans a line break and is still parsed so that the row ends in the
    // right place, but its content is dropped.
    QTest::newRow("extra columns ignored")
        << QByteArray("q1,a1,notes,\"x,\ny\"\nq2,a2,,\n") << Entries{{"q1", "a1"}, {"q2", "a2"}} << ","
        << false << 0 << 0 << 0;
    QTest::newRow("a quote inside an unquoted field is text")
        << QByteArray("He said \"hi\",ok\n5\" nails,x\"y\n")
        << Entries{{"He said \"hi\"", "ok"}, {"5\" nails", "x\"y"}} << "," << false << 0 << 0 << 0;
    // Text after a closing quote joins the same field, so `"a"b` reads as "ab" and the trailing
    // space after `"c"` is kept.
    QTest::newRow("text after a closing quote is kept")
        << QByteArray("\"a\"b,\"c\" \n") << Entries{{"ab", "c "}} << "," << false << 0 << 0 << 0;
    QTest::newRow("spaces kept, quoted or not")
        << QByteArray(" q , a \n\" q2 \",\"\ta2\t\"\n") << Entries{{" q ", " a "}, {" q2 ", "\ta2\t"}} << ","
        << false << 0 << 0 << 0;
    // A quote counts as opening only at the very start of a field. Here `"a` is text and `b"`
    // becomes an ignored third column.
    QTest::newRow("a space before a quote makes it text")
        << QByteArray("q, \"a,b\"\n") << Entries{{"q", " \"a"}} << "," << false << 0 << 0 << 0;
    // Lengths count whole characters, so an emoji counts once, not as its two UTF-16 units. The
    // expected tooLong of 3 comes from the 66-character question, the 17-emoji answer and the
    // 17-letter answer, while 65 and 16 pass. Rows that are too long are still kept as entries.
    QTest::newRow("lengths in whole characters")
        << (QString(65, u'q') + ",a\n" + QString(66, u'q') + ",a\nq," + repeated(QStringLiteral("😀"), 16) +
            "\nq," + repeated(QStringLiteral("😀"), 17) + "\nq," + QString(17, u'a') + "\n")
               .toUtf8()
        << Entries{{QString(65, u'q'), "a"},
                   {QString(66, u'q'), "a"},
                   {"q", repeated(QStringLiteral("😀"), 16)},
                   {"q", repeated(QStringLiteral("😀"), 17)},
                   {"q", QString(17, u'a')}}
        << "," << false << 0 << 0 << 3;
    // The control character counts in the answer's length and is kept as it is. One control in 104
    // characters is below the share that makes a file binary. tooLong is 1 because of the
    // 100-character question.
    QTest::newRow("a stray control character among text")
        << (QByteArray(100, 'x') + ",\x1B" + "a\n")
        << Entries{{QString(100, u'x'), QString(QChar(0x1B)) + u'a'}} << "," << false << 0 << 0 << 1;
}

void TestQuestionCsv::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Entries, entries);
    QFETCH(QString, separator);
    QFETCH(bool, headerSkipped);
    QFETCH(int, noAnswer);
    QFETCH(int, noQuestion);
    QFETCH(int, tooLong);

    // read() takes raw file bytes and does its own encoding detection, separator finding and
    // header test.
    const QuestionCsv::ReadResult result = QuestionCsv::read(bytes);
    // The failure name is printed only if ok() is false, so a wrong failure shows up by name.
    QVERIFY2(result.ok(), failureName(result.failure));
    QCOMPARE(QString(result.separator), separator);
    QCOMPARE(result.entries.size(), entries.size());
    // Question and answer are compared one by one so that a mismatch reports which field differs.
    for (size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(result.entries[i].question, entries[i].question);
        QCOMPARE(result.entries[i].answer, entries[i].answer);
    }
    QCOMPARE(result.headerSkipped, headerSkipped);
    QCOMPARE(result.noAnswer, qint64(noAnswer));
    QCOMPARE(result.noQuestion, qint64(noQuestion));
    QCOMPARE(result.tooLong, qint64(tooLong));
}

void TestQuestionCsv::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("line");

    // For every failure row other than UnterminatedQuote, the expected failureLine is 0.
    QTest::newRow("empty file") << QByteArray() << Failure::NoRows << 0;
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << Failure::NoRows << 0;
    QTest::newRow("only a header") << QByteArray("Question,Answer\r\n") << Failure::NoRows << 0;
    QTest::newRow("only blank rows") << QByteArray("\n\r\n,,\n;;\n\t\n") << Failure::NoRows << 0;
    // Rows that have only a question or only an answer make no entries, so this file counts as
    // having no rows rather than as a partial list.
    QTest::newRow("questions without answers") << QByteArray("What?\nWho?,\n,Him\n") << Failure::NoRows << 0;

    // The explicit size keeps the NUL byte inside the array. One NUL makes the whole file Binary,
    // even after a valid row.
    QTest::newRow("a NUL byte") << QByteArray("q,a\n\0\n", 6) << Failure::Binary << 0;
    // The NUL comes after 200000 bytes of valid rows and is still found, so the check covers the
    // whole input and not just its beginning.
    QTest::newRow("a NUL far into the file")
        << (QByteArray("q,a\n").repeated(50000) + QByteArray(1, '\0')) << Failure::Binary << 0;
    // Without a mark, UTF-16 ASCII text is half NUL bytes, so it is taken as binary.
    QTest::newRow("UTF-16 without a mark")
        << utf16(QStringLiteral("q,a\n"), true).mid(2) << Failure::Binary << 0;
    QTest::newRow("PNG header") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << Failure::Binary << 0;
    // 2 of 200 characters are controls: 1% is still text, more is not.
    QTest::newRow("1% control characters")
        << (QByteArray(195, 'q') + ",\x01\x02" + "a\n") << Failure::None << 0;
    QTest::newRow("over 1% control characters")
        << (QByteArray(194, 'q') + ",\x01\x02\x03\n") << Failure::Binary << 0;

    // Lines are counted from 1 and each CRLF ends one line. The quote that never closes opens on
    // the third line.
    QTest::newRow("quote opened on line 3, CRLF ends")
        << QByteArray("q,a\r\n\"x\",y\r\n\"open,z\r\nmore\r\n") << Failure::UnterminatedQuote << 3;
    // The line reported is the physical line where the quote opens, so a quoted field that spans
    // two lines moves the count on by two.
    QTest::newRow("quote opened after a field of two lines")
        << QByteArray("\"a\nb\",c\n\"open\n") << Failure::UnterminatedQuote << 3;
    QTest::newRow("quote opened in an answer, CR ends")
        << QByteArray("q,a\rq2,a2\r\rq3,\"open\rrest") << Failure::UnterminatedQuote << 4;
    // A quote left open in an ignored column still fails the file.
    QTest::newRow("quote opened in an ignored column")
        << QByteArray("q,a,\"note\nq2,a2\n") << Failure::UnterminatedQuote << 1;
    // The doubled quote is read as one literal quote, so the field stays open to the end of the
    // input.
    QTest::newRow("closing quote doubled away")
        << QByteArray("q,\"a\"\"\n") << Failure::UnterminatedQuote << 1;
}

void TestQuestionCsv::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Failure, failure);
    QFETCH(int, line);

    const QuestionCsv::ReadResult result = QuestionCsv::read(bytes);
    // Names are compared instead of the enum values so that a mismatch prints readable words.
    QCOMPARE(failureName(result.failure), failureName(failure));
    // The "1%" row expects success. It only checks that entries were made and does not look at
    // failureLine.
    if (failure == Failure::None) {
        QVERIFY(!result.entries.empty());
        return;
    }
    QVERIFY(!result.ok());
    QVERIFY(result.entries.empty());
    // On failure, no entries are returned and failureLine says where the open quote began, or 0
    // for the other failures.
    QCOMPARE(result.failureLine, qint64(line));
}

void TestQuestionCsv::roundTrip_data()
{
    QTest::addColumn<Entries>("entries");

    QTest::newRow("quotes") << Entries{
        {"\"", "\"\""}, {"\"quoted\"", "a\"b"}, {"\"open", "close\""}, {"He said \"hi, there\"", "\"\"\"\""}};
    QTest::newRow("separators") << Entries{{",", ";"}, {"a,b,c", "a;b;c"}, {"\t", "a\tb"}, {";;", ",,"}};
    QTest::newRow("every question with tabs and semicolons")
        << Entries{{"a;b\tc", "x"}, {"d;e\tf", "y"}, {"g;h\ti", "z"}};
    QTest::newRow("spaces and tabs at the ends")
        << Entries{{" lead", "trail "}, {"\tq\t", " "}, {"  ", "\t"}, {" \" ", " , "}};
    // Only the first row written is the heading row, so entries spelled like headings, even in
    // other cases and with spaces, come back as ordinary rows.
    QTest::newRow("the header's words as the first row")
        << Entries{{"Question", "Answer"}, {" question ", "ANSWER"}, {"Question", "Answer"}};
    QTest::newRow("non-ASCII") << Entries{
        {QStringLiteral("日本の首都は？"), QStringLiteral("東京")},
        {QStringLiteral("Ελληνικά; «ναι»"), QStringLiteral("Ναι")},
        {QStringLiteral("Emoji, \"👍🏽\"?"), QStringLiteral("👍🏽🎲")},
        {QStringLiteral("Ünïcödé"), QStringLiteral("ÿ")}};
    // A 70000-character answer would count as too long, but the round trip only checks the texts
    // and not tooLong.
    QTest::newRow("long texts") << Entries{{QString(10000, u'q'), repeated(QStringLiteral("a,\"b\" "), 2000)},
                                           {"short", QString(70000, u'z')}};
    // A U+FEFF at the start of the first question must survive, so it must not be taken for a
    // byte-order mark after the heading row.
    QTest::newRow("looks like a byte-order mark")
        << Entries{{QStringLiteral("\uFEFFq"), QStringLiteral("\uFEFF")}, {"q2", "a2"}};
}

void TestQuestionCsv::roundTrip()
{
    QFETCH(Entries, entries);
    // write() always starts with a heading row, which read() is expected to recognise and skip.
    const QByteArray bytes = QuestionCsv::write(entries);
    const QuestionCsv::ReadResult result = QuestionCsv::read(bytes);
    QVERIFY2(result.ok(), failureName(result.failure));
    // Whatever the texts contain, reading back must find the comma, which means write() quotes
    // enough to keep commas inside fields from looking like separators.
    QCOMPARE(QString(result.separator), QStringLiteral(","));
    QVERIFY(result.headerSkipped);
    // A written entry must never come back missing its question or its answer.
    QCOMPARE(result.noAnswer + result.noQuestion, qint64(0));
    QCOMPARE(result.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(result.entries[i].question, entries[i].question);
        QCOMPARE(result.entries[i].answer, entries[i].answer);
    }
}

void TestQuestionCsv::writesSpreadsheetCsv()
{
    const Entries entries = {{"Capital of France?", "Paris"},
                             {"Paris, France", "Yes"},
                             {"He said \"hi\"", " spaced"},
                             {"tab\t", "two\nlines"},
                             {QStringLiteral("Été"), "a;b"}};
    // The expected output shows the format: a UTF-8 mark, CRLF row ends, and fields quoted only
    // when they hold a comma, a quote, a line break, or a space or tab at an end. A semicolon or a
    // non-ASCII character alone does not force quotes.
    QCOMPARE(QuestionCsv::write(entries), QByteArray("\xEF\xBB\xBFQuestion,Answer\r\n"
                                                     "Capital of France?,Paris\r\n"
                                                     "\"Paris, France\",Yes\r\n"
                                                     "\"He said \"\"hi\"\"\",\" spaced\"\r\n"
                                                     "\"tab\t\",\"two\nlines\"\r\n"
                                                     "\xC3\x89t\xC3\xA9,a;b\r\n"));
    // An empty list still writes the mark and the heading row.
    QCOMPARE(QuestionCsv::write({}), QByteArray("\xEF\xBB\xBFQuestion,Answer\r\n"));
}

void TestQuestionCsv::readsPastedRowsWithTheSeparatorGiven()
{
    // Rows copied from a spreadsheet: tabs between cells, a cell of two lines quoted.
    const QString pasted = QStringLiteral("Capital, France\tParis\n\"two\nlines\"\tA;B\n");
    // readText() takes text that is already decoded, and a separator passed here overrides
    // detection. The cell quoted over two lines becomes "two lines", as it does in a file.
    QuestionCsv::ReadResult tabs = QuestionCsv::readText(pasted, QLatin1Char('\t'));
    QVERIFY(tabs.ok());
    QCOMPARE(tabs.entries, (Entries{{"Capital, France", "Paris"}, {"two lines", "A;B"}}));

    // With the separator given, it is not second-guessed.
    QuestionCsv::ReadResult commas = QuestionCsv::readText(pasted, QLatin1Char(','));
    QVERIFY(commas.ok());
    // Traced with commas: the first line splits at its only comma. The second line is one quoted
    // field followed by "\tA;B", which joins it as text after a closing quote, so that row has no
    // answer.
    QCOMPARE(commas.entries, (Entries{{"Capital", " France\tParis"}}));
    QCOMPARE(commas.noAnswer, qint64(1));

    // Without one, it is found as in a file.
    QuestionCsv::ReadResult found = QuestionCsv::readText(QStringLiteral("q;a\nq2;a2, b\n"), QChar());
    // A null QChar asks readText() to find the separator, just as read() does.
    QCOMPARE(QString(found.separator), QStringLiteral(";"));
    QCOMPARE(found.entries, (Entries{{"q", "a"}, {"q2", "a2, b"}}));

    // An open quote fails the same way with a separator given.
    QCOMPARE(failureName(QuestionCsv::readText(QStringLiteral("\"open\tx\n"), QLatin1Char('\t')).failure),
             failureName(Failure::UnterminatedQuote));
}

void TestQuestionCsv::previewCountsEveryRowButKeepsTheFirst()
{
    // Rows traced: the heading row, q1, a row without an answer, q2, a row without a question, q3
    // with a 20-character answer that counts as too long, and q4. That leaves four entries,
    // including the long one.
    const QString text = QStringLiteral("Question,Answer\nq1,a1\nno answer,\nq2,a2\n,lonely\nq3,") +
                         QString(20, QLatin1Char('a')) + QStringLiteral("\nq4,a4\n");
    const QuestionCsv::ReadResult all = QuestionCsv::readText(text, QChar());
    // The last argument is how many entries the preview keeps. All counts still cover the whole
    // text.
    const QuestionCsv::ReadResult preview = QuestionCsv::previewText(text, QChar(), 2);
    QVERIFY(preview.ok());
    QCOMPARE(all.rows(), qint64(4));
    QCOMPARE(preview.rows(), all.rows());
    // The preview's entries must be exactly the first two of the full read, in order.
    QCOMPARE(preview.entries, Entries(all.entries.begin(), all.entries.begin() + 2));
    QCOMPARE(preview.headerSkipped, all.headerSkipped);
    QCOMPARE(preview.noAnswer, all.noAnswer);
    QCOMPARE(preview.noQuestion, all.noQuestion);
    QCOMPARE(preview.tooLong, all.tooLong);
    QCOMPARE(preview.tooLong, qint64(1));

    // A failure anywhere is found by the preview too.
    const QuestionCsv::ReadResult open =
        QuestionCsv::previewText(text + QStringLiteral("\"never closed,x\n"), QChar(), 2);
    QCOMPARE(failureName(open.failure), failureName(Failure::UnterminatedQuote));
    // The appended line is the eighth: seven lines of text come before it.
    QCOMPARE(open.failureLine, qint64(8));
}

// The separator found, and the first row read with it.
void TestQuestionCsv::separators_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QuestionEntry>("first");

    // The first row "Pi;3,14" splits either way, but semicolons split every row evenly and commas
    // do not.
    QTest::newRow("semicolons with decimal commas on every row")
        << QByteArray("Pi;3,14\ne;2,72\nSquare root of 2;1,41\n") << ";" << QuestionEntry{"Pi", "3,14"};
    QTest::newRow("semicolons, decimal commas on some rows")
        << QByteArray(
               "Frage;Antwort\nPi;3,14\nSeiten eines W\xC3\xBCrfels;6\nFl\xC3\xBCsse;Rhein, Main, Elbe\n")
        << ";" << QuestionEntry{"Pi", "3,14"};
    // One row with commas and no semicolon does not outweigh the rows that split on semicolons.
    QTest::newRow("semicolons on most rows, one row without")
        << QByteArray("Pi;3,14\ne;2,72\nno separator at all, 1,5\nPhi;1,62\n") << ";"
        << QuestionEntry{"Pi", "3,14"};
    QTest::newRow("semicolons with every field quoted, separators inside")
        << QByteArray("\"a;b\";\"1,5\"\n\"c,d\";\"2,5\"\n") << ";" << QuestionEntry{"a;b", "1,5"};
    // The stray semicolon stays inside the question because the comma is chosen.
    QTest::newRow("commas with a stray semicolon in one row")
        << QByteArray("Question,Answer\nTwo halves;one whole?,1\nRed planet?,Mars\nOur star?,Sun\n") << ","
        << QuestionEntry{"Two halves;one whole?", "1"};
    QTest::newRow("comma headings, semicolons in every answer")
        << QByteArray("Question,Answer\nPrimary colours?,red;green;blue\nPi?,3;14\n") << ","
        << QuestionEntry{"Primary colours?", "red;green;blue"};
    // Every row splits on commas, but only half split on semicolons, so the comma wins and the
    // first row's question keeps "a;b".
    QTest::newRow("commas with semicolons on half the rows")
        << QByteArray("a;b,c\nd,e\nf;g,h\ni,j\n") << "," << QuestionEntry{"a;b", "c"};
    // Separators inside quotes are not counted as splitting a row, so only the commas between the
    // quoted fields count.
    QTest::newRow("commas with semicolons inside quotes on every row")
        << QByteArray("\"Pi; to two places\",\"3,14\"\n\"e; to two places\",\"2,72\"\n") << ","
        << QuestionEntry{"Pi; to two places", "3,14"};
    // The tab is chosen, so the first row has three fields and the third, "3,14", is an ignored
    // column.
    QTest::newRow("tabs with semicolons and commas in the texts")
        << QByteArray("Pi;\ttwo places\t3,14\ne;\ttwo places\t2,72\n") << "\t"
        << QuestionEntry{"Pi;", "two places"};
    QTest::newRow("tabs with a quoted tab")
        << QByteArray("\"a\tb\"\tc;d\ne\tf,g\n") << "\t" << QuestionEntry{"a\tb", "c;d"};
}

void TestQuestionCsv::separators()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QuestionEntry, first);
    // findSeparator() is checked on its own with UTF-8 text first, and then read() must agree with
    // it.
    QCOMPARE(QString(QuestionCsv::findSeparator(QString::fromUtf8(bytes))), separator);
    const QuestionCsv::ReadResult result = QuestionCsv::read(bytes);
    QVERIFY2(result.ok(), failureName(result.failure));
    QCOMPARE(QString(result.separator), separator);
    QCOMPARE(result.entries.front(), first);
}

// A first row of headings, as spreadsheets in each language write them, is skipped; anything else
// in the first row is a row of the list.
void TestQuestionCsv::headingsInEveryLanguage_data()
{
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<bool>("headings");

    // Each heading row is joined to two real rows with semicolons, so a true row must be
    // recognised as headings whatever its letter case, spaces, colons or quotes.
    QTest::newRow("English") << "Question;Answer" << true;
    QTest::newRow("English, plural") << "Questions;Answers" << true;
    QTest::newRow("German") << "Frage;Antwort" << true;
    QTest::newRow("German, plural") << "FRAGEN;ANTWORTEN" << true;
    QTest::newRow("French") << QStringLiteral("Question;R\u00E9ponse") << true;
    QTest::newRow("French, capitals, plural") << QStringLiteral("QUESTIONS;R\u00C9PONSES") << true;
    QTest::newRow("French, spaced colons") << QStringLiteral("Question :;R\u00E9ponse :") << true;
    QTest::newRow("Spanish") << "Pregunta;Respuesta" << true;
    QTest::newRow("Spanish, plural") << "preguntas;respuestas" << true;
    QTest::newRow("Italian") << "Domanda;Risposta" << true;
    QTest::newRow("Italian, plural") << "Domande;Risposte" << true;
    QTest::newRow("Dutch") << "Vraag;Antwoord" << true;
    QTest::newRow("Dutch, plural, colons") << "Vragen:;Antwoorden:" << true;
    QTest::newRow("Portuguese") << "Pergunta;Resposta" << true;
    QTest::newRow("Portuguese, plural, blanks") << "  Perguntas ;\tRespostas " << true;
    QTest::newRow("two languages") << "Frage;Answer" << true;
    QTest::newRow("quoted headings") << "\"Question\";\"Answer\"" << true;

    // The question heading has to be in the first column and the answer heading in the second, so
    // the same words in the other order are data.
    QTest::newRow("columns the wrong way round") << "Antwort;Frage" << false;
    QTest::newRow("a question word twice") << "Question;Question" << false;
    QTest::newRow("another word") << "Question;Reply" << false;
    QTest::newRow("a longer word") << "Questionnaire;Answer" << false;
    // Headings are matched by their exact spelling, accent included, not by a looser comparison.
    QTest::newRow("French without its accent") << "Question;Reponse" << false;
    QTest::newRow("two colons") << "Frage::;Antwort" << false;
    QTest::newRow("a question mark") << "Question?;Answer" << false;
    // "Question;" has an empty second field, so when kept as data it counts as a row without an
    // answer.
    QTest::newRow("no answer column") << "Question;" << false;
}

void TestQuestionCsv::headingsInEveryLanguage()
{
    QFETCH(QString, firstRow);
    QFETCH(bool, headings);
    const QString text = firstRow + QStringLiteral("\nRed planet?;Mars\nOur star?;Sun\n");
    const QuestionCsv::ReadResult result = QuestionCsv::readText(text, QChar());
    QVERIFY2(result.ok(), failureName(result.failure));
    QCOMPARE(QString(result.separator), QStringLiteral(";"));
    QCOMPARE(result.headingsFound, headings);
    QCOMPARE(result.headerSkipped, headings);
    // Expected count: with headings, the two real rows. Otherwise, the first row is added as a
    // third entry, unless it ends in ';' and has no answer.
    QCOMPARE(result.entries.size(), size_t(headings ? 2 : firstRow.endsWith(u';') ? 2 : 3));
    QCOMPARE(result.entries.back(), (QuestionEntry{"Our star?", "Sun"}));
    // The heading row that ends in ';' counts as missing an answer only when it is not taken as
    // headings.
    QCOMPARE(result.noAnswer, qint64(firstRow.endsWith(u';') ? 1 : 0));

    // Whatever is found, the first row can be skipped or kept as asked.
    const QuestionCsv::ReadResult kept = QuestionCsv::readText(text, QChar(), QuestionCsv::Headings::Keep);
    // headingsFound reports what the first row looks like, whatever Headings choice the caller
    // passes. headerSkipped reports what was actually done with it.
    QCOMPARE(kept.headingsFound, headings);
    QVERIFY(!kept.headerSkipped);
    // With Keep, the first row becomes either an entry or a row without an answer, so the two
    // numbers always add up to three here.
    QCOMPARE(kept.rows() + kept.noAnswer, qint64(3));
    const QuestionCsv::ReadResult skipped = QuestionCsv::readText(text, QChar(), QuestionCsv::Headings::Skip);
    QVERIFY(skipped.headerSkipped);
    // With Skip, even a row that was not headings is dropped, and it is not counted as missing an
    // answer.
    QCOMPARE(skipped.entries, (Entries{{"Red planet?", "Mars"}, {"Our star?", "Sun"}}));
    QCOMPARE(skipped.noAnswer, qint64(0));
}

// A preview's first row taken the other way gives what reading the text again that way gives: the
// counts, and the first rows shown.
void TestQuestionCsv::firstRowTurnsRoundAsIfReadAgain_data()
{
    QTest::addColumn<QString>("text");
    const QString rest = QStringLiteral("q1,a1\nno answer,\nq2,a2\n,lonely\nq3,a3\nq4,a4\n");
    QTest::newRow("headings") << QStringLiteral("Question,Answer\n") + rest;
    QTest::newRow("headings after blank lines") << QStringLiteral("\n,,\nVraag,Antwoord\n") + rest;
    QTest::newRow("a row") << QStringLiteral("Red planet?,Mars\n") + rest;
    QTest::newRow("a row too long") << QString(70, u'q') + QStringLiteral(",Long\n") + rest;
    QTest::newRow("a row without an answer") << QStringLiteral("Heading,\n") + rest;
    QTest::newRow("a row without a question") << QStringLiteral(",Heading\n") + rest;
    QTest::newRow("a row with quoted fields") << QStringLiteral("\"Pi, roughly\",\"3.14\"\n") + rest;
}

void TestQuestionCsv::firstRowTurnsRoundAsIfReadAgain()
{
    QFETCH(QString, text);
    // Each fixture has seven or more rows after any headings, so two kept entries leave most rows
    // only counted.
    constexpr qsizetype kept = 2;
    const QuestionCsv::ReadResult found = QuestionCsv::previewText(text, QChar(), kept);
    QVERIFY2(found.ok(), failureName(found.failure));
    for (const bool headings : {true, false}) {
        // The preview is copied so that each way of reading starts from the result as found.
        QuestionCsv::ReadResult turned = found;
        // Switching the first row between headings and data must update the entries and every
        // count to match a fresh read made that way.
        turned.takeFirstRowAsHeadings(headings);
        const QuestionCsv::ReadResult again = QuestionCsv::previewText(
            text, QChar(), kept, headings ? QuestionCsv::Headings::Skip : QuestionCsv::Headings::Keep);
        const QuestionCsv::ReadResult all = QuestionCsv::readText(
            text, QChar(), headings ? QuestionCsv::Headings::Skip : QuestionCsv::Headings::Keep);
        const QByteArray way = headings ? "as headings" : "as a row";
        // The copy is compared with a full readText() with Skip or Keep, and `again`, a fresh
        // preview with the same choice, is checked against the full read too.
        QVERIFY2(turned.headerSkipped == headings, way);
        QVERIFY2(turned.rows() == all.rows(), way);
        QVERIFY2(turned.noAnswer == all.noAnswer, way);
        QVERIFY2(turned.noQuestion == all.noQuestion, way);
        QVERIFY2(turned.tooLong == all.tooLong, way);
        // At least as many first rows as asked for, the same as every row's first.
        QVERIFY2(turned.entries.size() >= size_t(kept), way);
        // The entries are taken from the beginning so that only the first `kept` entries are
        // compared; the copy may hold more than a fresh preview.
        QVERIFY2(Entries(turned.entries.begin(), turned.entries.begin() + kept) ==
                     Entries(all.entries.begin(), all.entries.begin() + kept),
                 way);
        QVERIFY2(Entries(again.entries.begin(), again.entries.begin() + kept) ==
                     Entries(all.entries.begin(), all.entries.begin() + kept),
                 way);

        // Back again, it is as found.
        turned.takeFirstRowAsHeadings(found.headerSkipped);
        // Turning the first row back the way it was found must give back the original counts and
        // entries exactly.
        QVERIFY2(turned.rows() == found.rows() && turned.noAnswer == found.noAnswer &&
                     turned.noQuestion == found.noQuestion && turned.tooLong == found.tooLong,
                 way);
        QVERIFY2(turned.entries == found.entries, way);
    }
}

// The bytes of a file given in pieces of any size decode as the whole does.
void TestQuestionCsv::decodesInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // fromUtf16 of a char16_t literal makes the emoji a surrogate pair, matching what the decoder
    // produces for it.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ASCII") << QByteArray("q,a\r\n") << QStringLiteral("q,a\r\n");
    QTest::newRow("UTF-8 with a mark, characters of two to four bytes")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")
        << QString::fromUtf16(u"caf\u00E9 \u20AC ") + emoji;
    QTest::newRow("a mark inside the text is text") << QByteArray("a\xEF\xBB\xBF"
                                                                  "b")
                                                    << QString::fromUtf16(u"a\uFEFFb");
    QTest::newRow("not UTF-8: Latin-1")
        << QByteArray("caf\xE9 \xC3\xA9") << QString::fromUtf16(u"caf\u00E9 \u00C3\u00A9");
    // A four-byte UTF-8 sequence cut off at the end cannot be completed, so the whole input comes
    // out as Latin-1, one character per byte.
    QTest::newRow("UTF-8 cut short at the end: Latin-1")
        << QByteArray("ab\xF0\x9F\x98") << QString::fromUtf16(u"ab\u00F0\u009F\u0098");
    // The expected text starts with "caf", so the mark is not in the output even though the rest
    // of the bytes are read as Latin-1.
    QTest::newRow("a mark, then not UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                          "caf\xE9")
                                            << QString::fromUtf16(u"caf\u00E9");
    // The size is explicit because of the NUL bytes. The expected text shows a surrogate pair
    // joined into one emoji and a lone one turned into U+FFFD.
    QTest::newRow("UTF-16LE, a pair and a lone surrogate")
        << QByteArray("\xFF\xFEh\0\x3D\xD8\x00\xDE\x00\xD8!\0", 12)
        << QString::fromUtf16(u"h") + emoji + QString::fromUtf16(u"\uFFFD!");
    // A trailing odd byte cannot make a full UTF-16 unit and ends as U+FFFD.
    QTest::newRow("UTF-16BE, an odd byte at the end")
        << QByteArray("\xFE\xFF\0h\0i\0", 7) << QString::fromUtf16(u"hi\uFFFD");
}

void TestQuestionCsv::decodesInPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Piece sizes 1, 2, 3 and 5 split marks and multi-byte characters at every point. The last
    // size is larger than the whole input, so everything arrives in one call.
    for (const qsizetype size : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), bytes.size() + 1}) {
        // This placeholder can never equal an expected text, so a case in which both attempts fail
        // shows up as a mismatch.
        QString decoded = QStringLiteral("<not decoded>");
        // Detection is tried first. If add() or finish() rejects the bytes, decoding starts over
        // with Latin-1, the way the fixtures expect for text that is not UTF-8.
        for (const auto start : {StreamDecoder::Start::Detect, StreamDecoder::Start::Latin1}) {
            // The decoder is told the total byte count before any piece arrives.
            StreamDecoder decoder(bytes.size(), start);
            bool ok = true;
            // The loop stops at the first piece add() rejects, and the last piece is cut to what
            // remains so that sliced() stays inside the array.
            for (qsizetype at = 0; ok && at < bytes.size(); at += size)
                ok = decoder.add(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
            // The text is taken only when every piece was accepted and finish() also succeeds, and
            // that ends the search.
            if (ok && decoder.finish()) {
                decoded = decoder.takeText();
                break;
            }
        }
        QVERIFY2(decoded == text, qPrintable(QStringLiteral("pieces of %1").arg(size)));
    }
}

// A file of text is read whole; one that holds a NUL byte, which no text file does unless it is
// UTF-16, is read only as far as the piece that shows the byte, however large it is.
void TestQuestionCsv::fileWithANulByteIsReadNoFurther_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("text");
    // How far it is read at most, in pieces.
    QTest::addColumn<int>("pieces");
    // The fixtures are sized in units of the reader's own piece size, so the expected limits
    // follow it if it changes.
    const qint64 piece = ChosenFile::PieceSize;
    // The row is 18 bytes, so piece × 3 / 2 / 18 rows fill about one and a half pieces, which puts
    // the first NUL in the second piece.
    const QByteArray rows = QByteArray("Red planet?,Mars\r\n").repeated(int(piece * 3 / 2 / 18));
    // Here the second column is false, as the file is not text, and at most one piece is read.
    QTest::newRow("NUL bytes from the start") << QByteArray() << false << 1;
    // At most two pieces are read: the first, all rows, and the second, where the NUL appears.
    QTest::newRow("rows, then NUL bytes in the second piece") << rows << false << 2;
    // Read once as UTF-8 as far as the first byte that is not, then again as Latin-1.
    QTest::newRow("Latin-1 rows, then NUL bytes") << "Caf\xE9,Tea\r\n" + rows << false << 1 + 2;
    // With a UTF-16 mark, NUL bytes are part of the text. The 0 pieces is unused, because the text
    // case returns before the byte count is checked.
    QTest::newRow("UTF-16 rows: NUL bytes are text")
        << utf16(QStringLiteral("Red planet?,Mars\r\n").repeated(1000), true) << true << 0;
}

void TestQuestionCsv::fileWithANulByteIsReadNoFurther()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, text);
    QFETCH(int, pieces);
    // The directory and the large file in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.csv"));
    // A file of 256 MiB, most of it NUL bytes that cost the disk nothing; the UTF-16 one as long as
    // its text.
    QVERIFY(makeSparseFile(path, start, text ? start.size() : qint64(256) << 20));
    // The file must open before readFileText() can read from it.
    ChosenFile file(path);
    QVERIFY(file.open());
    // The reading is taken just before the read so that only readFileText()'s own reads fall
    // between the two readings.
    const qint64 before = bytesReadSoFar();
    QString read;
    bool notText = false;
    // readFileText() returns true only for text, and sets notText when it gave up because of
    // binary content.
    QCOMPARE(QuestionCsv::readFileText(file, &read, &notText), text);
    const qint64 after = bytesReadSoFar();
    QCOMPARE(notText, !text);
    if (text) {
        QCOMPARE(read, QStringLiteral("Red planet?,Mars\r\n").repeated(1000));
        return;
    }
    // A negative reading means the system gives no count, so the size limit cannot be checked
    // there.
    if (before < 0 || after < 0)
        QSKIP("this system does not count the bytes a process reads");
    // The limit is whole pieces plus 65536 bytes. For the Latin-1 fixture that is three pieces:
    // one read as UTF-8 up to the byte that is not, then two read again as Latin-1 up to the NUL.
    QVERIFY2(after - before <= pieces * ChosenFile::PieceSize + 65536,
             qPrintable(QStringLiteral("%1 bytes read").arg(after - before)));
}

// Makes a main() that runs every private slot without a GUI application. The .moc include provides
// the meta-object code that Q_OBJECT needs to find the slots.
QTEST_GUILESS_MAIN(TestQuestionCsv)
#include "test_question_csv.moc"
