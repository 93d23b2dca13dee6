/*
 * Tests that the window's "Print List..." button (PushButton4) prints the question sheet, by
 * reading the printed PDF back with PdfReader and checking its words and their positions in
 * points, offset by the platform's file margins. Each test function gets a fresh scripted platform
 * and window from init, which cleanup closes, while initTestCase skips the whole case when the PDF
 * tools are missing. A typical test fills the list, scripts the print dialog's answer, clicks the
 * button and then inspects what the platform was asked. printSheet checks that the print dialog
 * came first and hands back only the messages shown after it.
 */
#include "core/card/QuestionList.h"
#include "gui/windows/Window1.h"
#include "support/CardWindow.h"
#include "support/PdfReader.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CardWindow;

namespace {

// Where the page's origin lies on the paper: the sheet is drawn inside the printer's margins.
const qreal kLeft = ScriptedPlatform::fileMargins().left();
const qreal kTop = ScriptedPlatform::fileMargins().top();

// Shown with no dialog at all when the list is empty, as emptyListAsksForNoDialog expects.
const QString kNoData = QStringLiteral("There is currently no data to send to the printer.");
// Shown only after an accepted print dialog, when the list holds more than 85 entries; a cancelled
// dialog shows no message.
const QString kTooLong =
    QStringLiteral("Tessaline will only print the first 85 entries. Please contact the maker "
                   "of Tessaline if you need to print longer lists.");

} // namespace

// "Print List...": the question sheet, drawn line by line at fixed places in points.
class TestQuestionSheet : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyListAsksForNoDialog();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void rowsLieAtTheirPlaces_data();
    void rowsLieAtTheirPlaces();
    void topicIsTheTitleField_data();
    void topicIsTheTitleField();
    void emptyQuestionKeepsItsSpaces();

private:
    // Prints the sheet to a PDF file through the print dialog; the messages shown, in order
    // after the dialog.
    QStringList printSheet(const QString& path);
    // Turns a word's box into its baseline, using the descent measured from the heading; e.g. a
    // box bottom at kTop + 98 with descent 3 gives kTop + 95, the baseline of row 1.
    static qreal baseline(const PdfReader::Word& word, qreal descent) { return word.box.bottom() - descent; }

    // One directory for the whole case; the entry count in each file name keeps the data rows of
    // rowsLieAtTheirPlaces from writing the same file.
    QTemporaryDir m_dir;
};

void TestQuestionSheet::initTestCase()
{
    QString why;
    // Without the tools no PDF can be read back, so every test is skipped with the reason the
    // reader gives.
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_dir.isValid());
}

void TestQuestionSheet::init()
{
    makePlatform();
    makeWindow();
}

void TestQuestionSheet::cleanup()
{
    closeWindow();
}

QStringList TestQuestionSheet::printSheet(const QString& path)
{
    // The dialog's answer is scripted before the click, since the dialog is asked during the
    // click.
    m_platform->answerPrintDialogToFile(path);
    QTest::mouseClick(child(m_window.get(), "PushButton4"), Qt::LeftButton);
    // takeAsked returns everything asked during the click in order, so index 0 must be the dialog
    // and mid(1) leaves the messages.
    QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    if (asked.isEmpty() || asked.constFirst().kind != ScriptedPlatform::Kind::PrintDialog)
        return {QStringLiteral("no print dialog came first")};
    // The sheet keeps the platform's own orientation.
    if (asked.constFirst().landscape)
        return {QStringLiteral("the dialog was set to landscape")};
    QStringList messages;
    for (const ScriptedPlatform::Asked& question : asked.mid(1))
        messages << question.text;
    return messages;
}

void TestQuestionSheet::emptyListAsksForNoDialog()
{
    QTest::mouseClick(child(m_window.get(), "PushButton4"), Qt::LeftButton);
    QCOMPARE(m_platform->takeMessages(), QStringList{kNoData});
}

void TestQuestionSheet::cancelPrintsNothing_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("10 entries") << 10;
    QTest::newRow("86 entries: no message either") << 86;
}

void TestQuestionSheet::cancelPrintsNothing()
{
    QFETCH(int, entries);
    fill(*m_window, entries);
    // Cancelling the dialog must end the command before any message, even the too-long one for 86
    // entries.
    m_platform->answerPrintDialog(false);
    QTest::mouseClick(child(m_window.get(), "PushButton4"), Qt::LeftButton);
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::PrintDialog);
}

void TestQuestionSheet::rowsLieAtTheirPlaces_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("tooLong");
    // Rows 1 to 40 fill page 1 and rows 41 to 85 page 2; past 85 the list is cut, so the page
    // count stays 2.
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("40: one page") << 40 << 1 << false;
    QTest::newRow("41: row 41 alone on page 2") << 41 << 2 << false;
    QTest::newRow("85: two full pages") << 85 << 2 << false;
    QTest::newRow("86: cut at 85 after the message") << 86 << 2 << true;
    QTest::newRow("300") << 300 << 2 << true;
}

void TestQuestionSheet::rowsLieAtTheirPlaces()
{
    QFETCH(int, entries);
    QFETCH(int, pages);
    QFETCH(bool, tooLong);
    fill(*m_window, entries);
    const QString path = m_dir.filePath(QStringLiteral("sheet-%1.pdf").arg(entries));
    QCOMPARE(printSheet(path), tooLong ? QStringList{kTooLong} : QStringList());

    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), pages);

    // The heading: its baseline at y 25 tells where a baseline lies in a word's box.
    const PdfReader::Word heading = pdf.find(0, QStringLiteral("Questions"));
    // The heading's box must straddle y 25, so the gap from there to the box bottom is the font's
    // descent.
    QVERIFY(heading.box.top() < kTop + 25 && heading.box.bottom() > kTop + 25);
    QVERIFY(qAbs(heading.box.left() - kLeft - 25) < 0.5);
    // This descent is applied to every word below, so the check assumes the rows share the
    // heading's descent.
    const qreal descent = heading.box.bottom() - kTop - 25;
    // The band from kTop + 10 to kTop + 30 holds the whole heading line and nothing else.
    QCOMPARE(pdf.textIn(0, QRectF(0, kTop + 10, 600, 20)), QStringLiteral("Questions from Tessaline"));
    const PdfReader::Word topic = pdf.find(0, QStringLiteral("Topic"));
    QVERIFY(qAbs(baseline(topic, descent) - kTop - 55) < 0.5);
    QVERIFY(qAbs(topic.box.left() - kLeft - 25) < 0.5);

    // Every row: its number at x 25 on its baseline, question and answer on the same line.
    const int rows = qMin(entries, 85);
    for (int k = 1; k <= rows; ++k) {
        const int page = k <= 40 ? 0 : 1;
        // Row 1 lies at 95 and row 40 at 680 on page 1; row 41 starts page 2 at 40 and row 85 lies
        // at 700.
        const qreal y = kTop + (k <= 40 ? 80 + 15 * k : 25 + 15 * (k - 40));
        // A band from 10 above the baseline to 2 below it holds one line only, since rows lie 15
        // points apart.
        const QString line = pdf.textIn(page, QRectF(0, y - 10, 600, 12));
        QCOMPARE(line, QStringLiteral("%1 Question %1 Answer %1").arg(k));
        const PdfReader::Word number = pdf.find(page, QString::number(k));
        QVERIFY2(qAbs(baseline(number, descent) - y) < 0.5, qPrintable(QStringLiteral("row %1").arg(k)));
        QVERIFY(qAbs(number.box.left() - kLeft - 25) < 0.5);
    }
    // Nothing else: no heading on page 2, no row past 85, no page number.
    int words = 0;
    for (int page = 0; page < pages; ++page)
        words += int(pdf.words(page).size());
    // For 85 rows this is 6 + 425 = 431 words; any extra word, such as a page number or a repeated
    // heading, breaks the count.
    QCOMPARE(words, 6 + 5 * rows); // "Questions from Tessaline", "Topic : Bingo", five words a row
    // An empty box means the word was not found.
    QVERIFY(pdf.find(1, QStringLiteral("Questions")).box.isEmpty());
}

void TestQuestionSheet::topicIsTheTitleField_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");
    QTest::newRow("title") << QStringLiteral("World History") << QStringLiteral("Topic : World History");
    QTest::newRow("empty title") << QString() << QStringLiteral("Topic :");
}

void TestQuestionSheet::topicIsTheTitleField()
{
    QFETCH(QString, title);
    QFETCH(QString, line);
    fill(*m_window, 3);
    // The title label still shows the older title.
    m_window->session().setTitle(title);
    // Setting the title does not redraw the label, so this checks that the sheet takes the typed
    // title and not the label.
    QCOMPARE(titleLabel(*m_window), QStringLiteral("Bingo"));
    const QString path = m_dir.filePath(QStringLiteral("topic.pdf"));
    QCOMPARE(printSheet(path), QStringList());
    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    // The band from kTop + 45 to kTop + 57 holds the topic line, whose baseline lies at 55.
    QCOMPARE(pdf.textIn(0, QRectF(0, kTop + 45, 600, 12)), line);
}

void TestQuestionSheet::emptyQuestionKeepsItsSpaces()
{
    // Between the number and the answer lie the two runs of six spaces, with nothing between.
    m_window->session().questions().append({QStringLiteral("Longer question"), QStringLiteral("First")});
    m_window->session().questions().append({QString(), QStringLiteral("Second")});
    m_window->session().questions().append({QStringLiteral("Third question"), QString()});
    const QString path = m_dir.filePath(QStringLiteral("spaces.pdf"));
    QCOMPARE(printSheet(path), QStringList());
    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    // One run of spaces separates row 1's number from its question.
    const qreal gap =
        pdf.find(0, QStringLiteral("Longer")).box.left() - pdf.find(0, QStringLiteral("1")).box.right();
    const qreal doubleGap =
        pdf.find(0, QStringLiteral("Second")).box.left() - pdf.find(0, QStringLiteral("2")).box.right();
    QVERIFY2(gap > 10, qPrintable(QString::number(gap)));
    // Row 2 has no question, so its two runs meet and the gap should be about twice as wide,
    // within 1.5 points.
    QVERIFY2(qAbs(doubleGap - 2 * gap) < 1.5,
             qPrintable(QStringLiteral("%1 against %2").arg(doubleGap).arg(gap)));
    // Row 3's baseline lies at 80 + 45 = 125; with no answer its line ends after the question.
    QCOMPARE(pdf.textIn(0, QRectF(0, kTop + 115, 600, 12)), QStringLiteral("3 Third question"));
}

QTEST_MAIN(TestQuestionSheet)
#include "test_question_sheet.moc"
