/*
 * Qt tests for moving questions between the program and spreadsheet text: importing a file,
 * pasting rows and exporting as CSV. Each test drives the real window through menu items and keys,
 * while a scripted platform gives answers to the open, save and preview dialogs in advance and
 * records every dialog and message it was asked for. Tests then compare the recorded dialogs and
 * messages, the session's entries and the window's count fields against what a user should see.
 * The preview dialog is also built directly from a read result, so its table, summary lines,
 * headings box and buttons can be checked without a window.
 */
#include "core/card/QuestionList.h"
#include "core/documents/QuestionCsv.h"
#include "gui/platform/ImportPreviewDialog.h"
#include "gui/windows/Window1.h"
#include "support/BytesRead.h"
#include "support/OddFiles.h"
#include "support/PipeReader.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Registers QuestionEntry with the meta-type system so it can be a QFETCH column, as firstShown
// and lastShown are, and so a list of them can be one too.
Q_DECLARE_METATYPE(QuestionEntry)

namespace {

// A failed QVERIFY or QCOMPARE here returns from this helper only; the calling test carries on,
// but it is already marked as failed. Truncate makes a rewrite of an existing file leave no tail
// of the older bytes.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unopenable file yields a marker instead of an empty array, so a comparison with expected
// contents fails and shows why, rather than matching an expected empty file.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Wraps the path in curly quotes, with the platform's native separators, which is how the
// program's messages name files. On Windows, for example, C:/tmp/a.csv is shown as “C:\tmp\a.csv”.
QString quoted(const QString& path)
{
    return QStringLiteral("\u201c%1\u201d").arg(QDir::toNativeSeparators(path));
}

// Builds the preview's summary line with the singular for one row: rowsAdded(1, p) gives "1 row
// will be added…", and rowsAdded(3, p) gives "3 rows will be added…".
QString rowsAdded(int rows, const QString& path)
{
    return QStringLiteral("%1 will be added to the end of the list from %2.")
        .arg(rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rows), quoted(path));
}

using Entries = QList<QuestionEntry>;

} // namespace

// Questions from and to spreadsheets: File ▸ Import Questions..., Export Questions as CSV..., and
// rows pasted into the list.
class TestSpreadsheets : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importAddsTheRowsAfterThePreview();
    void cancelledPreviewChangesNothing();
    void previewTellsOfSkippedAndLongRows();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void whatIsNotARegularFileIsRefused_data();
    void whatIsNotARegularFileIsRefused();
    void largeFileThatIsNoTextIsReadNoFurther();
    void pastedRowsGoThroughThePreview();
    void pasteIntoATextFieldStaysTheField();
    void exportThenImportGivesTheListBack();
    void exportFailures();
    void previewDialogShowsTheFirstRows();
    void previewDialogByKeyboard_data();
    void previewDialogByKeyboard();
    void headingsInEveryLanguage_data();
    void headingsInEveryLanguage();
    void headingsBoxShiftsTheFirstRowsOfALargeFile_data();
    void headingsBoxShiftsTheFirstRowsOfALargeFile();
    void importIsOffWhileNoRowIsLeft();

private:
    // Every file a test writes or chooses lives in the temporary folder, so nothing outside it is
    // touched.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Copies the session's entries into a QList, so one QCOMPARE against an expected list checks
    // every field and the order.
    QList<QuestionEntry> entries() const
    {
        const auto& all = m_window->session().questions().entries();
        return QList<QuestionEntry>(all.begin(), all.end());
    }
    // The state that an import must leave alone or move as typed rows would: the list, the
    // "Questions:" field, the entry count and the current document.
    QStringList counts() const
    {
        // Index 0 and index 1 are the two counts (both "2" after openTwoRows), index 2 ends with
        // the name of the opened document, and index 3 is "loaded" or "not loaded".
        return {child<QLineEdit>(m_window.get(), "EditField3")->text(),
                child<QLabel>(m_window.get(), "StaticText31")->text(),
                child<QLineEdit>(m_window.get(), "EditField2")->text(),
                child<QCheckBox>(m_window.get(), "CheckBox2")->isChecked() ? QStringLiteral("loaded")
                                                                           : QStringLiteral("not loaded")};
    }
    // A list of two rows from a document, as a user has it before importing.
    void openTwoRows();

    // Made fresh in init and reset in cleanup, which removes the folder and everything a test
    // wrote into it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each test starts with a new folder, and then a new platform whose documents folder is that
// folder. The window is made and shown active only after that, so the import dialog's starting
// folder is already known.
void TestSpreadsheets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makePlatform();
    m_platform->documents = m_dir->path();
    makeWindow(Shown::Active);
}

// The clipboard is cleared so that rows pasted in one test cannot reach the next. The window is
// closed before its folder is removed.
void TestSpreadsheets::cleanup()
{
    QGuiApplication::clipboard()->clear();
    closeWindow();
    m_dir.reset();
}

// The later checks expect this document to give exactly two entries, "First question?"/"One" and
// "Second question?"/"Two". Only the open dialog is asked for along the way.
void TestSpreadsheets::openTwoRows()
{
    writeBytes(path("quiz.txt"), "2\nQuiz\nFirst question?\nOne\nSecond question?\nTwo\n");
    m_platform->answerOpenDialog(path("quiz.txt"));
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().questions().count(), qint64(2));
}

// The CSV uses CRLF line ends, a quoted field that holds a comma, and doubled quotes inside a
// quoted field. For example, "Say ""hi""" becomes Say "hi". The heading row is not counted, so the
// preview reports 3 rows.
void TestSpreadsheets::importAddsTheRowsAfterThePreview()
{
    openTwoRows();
    const QStringList before = counts();
    QCOMPARE(before.mid(0, 2), (QStringList{"2", "2"}));
    writeBytes(path("more.csv"),
               "Question,Answer\r\n\"Capital of France, in short?\",Paris\r\nRed planet?,Mars\r\n"
               "\"Say \"\"hi\"\"\",Hi\r\n");
    m_platform->answerOpenDialog(path("more.csv"));
    m_platform->answerImportPreview(true);
    chooseMenuItem("FileImport");

    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    // CSV and text files first, then all files, from the documents folder.
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::OpenDialog);
    // This is the folder that init set as the platform's documents folder.
    QCOMPARE(asked[0].folder, m_dir->path());
    QCOMPARE(asked[0].nameFilters.size(), 2);
    QVERIFY(asked[0].nameFilters[0].contains(QLatin1String("*.csv")));
    QVERIFY(asked[0].nameFilters[0].contains(QLatin1String("*.txt")));
    QVERIFY(asked[0].nameFilters[1].contains(QLatin1String("(*)")));
    // The preview names the file and the number of rows, and holds the rows as they will be added.
    QCOMPARE(asked[1].kind, ScriptedPlatform::Kind::ImportPreview);
    QCOMPARE(asked[1].title, QStringLiteral("Import Questions"));
    QCOMPARE(
        asked[1].text,
        QStringLiteral("3 rows will be added to the end of the list from %1.").arg(quoted(path("more.csv"))));
    QCOMPARE(asked[1].skipped, QString());
    QCOMPARE(asked[1].note, QString());

    // Added after the rows there were, as if typed: the counts follow, the document stays current.
    const QList<QuestionEntry> expected{{"First question?", "One"},
                                        {"Second question?", "Two"},
                                        {"Capital of France, in short?", "Paris"},
                                        {"Red planet?", "Mars"},
                                        {"Say \"hi\"", "Hi"}};
    // The two opened rows come first and keep their order; the imported rows follow in file order.
    QCOMPARE(entries(), expected);
    // The counts go from "2" to "5", while the document field and its loaded state are the same as
    // before the import.
    QCOMPARE(counts(), (QStringList{"5", "5", before[2], before[3]}));
    QVERIFY(before[2].endsWith(QLatin1String("quiz.txt")));
}

// Both the open dialog and the preview are asked for, and only the preview is cancelled. The list
// and every count must still be as they were.
void TestSpreadsheets::cancelledPreviewChangesNothing()
{
    openTwoRows();
    const QList<QuestionEntry> list = entries();
    const QStringList before = counts();
    writeBytes(path("more.csv"), "Red planet?,Mars\n");
    m_platform->answerOpenDialog(path("more.csv"));
    m_platform->answerImportPreview(false);
    chooseMenuItem("FileImport");
    QCOMPARE(m_platform->takeDialogs().size(), 2);
    QCOMPARE(entries(), list);
    QCOMPARE(counts(), before);

    // A cancelled file dialog asks nothing more.
    m_platform->answerOpenDialog(QString());
    chooseMenuItem("FileImport");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(entries(), list);
}

// Tracing the rows: "Red planet?,Mars" is added. "No answer here," has no answer and ",Lonely
// answer" has no question, so both are skipped. The blank line is counted neither as added nor as
// skipped. The 70-character question is added whole, with a note. "Our star?,Sun" is added. That
// gives 3 added and 2 skipped.
void TestSpreadsheets::previewTellsOfSkippedAndLongRows()
{
    const QString longQuestion = QString(70, QLatin1Char('q'));
    writeBytes(path("rough.csv"), "Red planet?,Mars\nNo answer here,\n,Lonely answer\n\n" +
                                      longQuestion.toUtf8() + ",Long\nOur star?,Sun\n");
    m_platform->answerOpenDialog(path("rough.csv"));
    m_platform->answerImportPreview(true);
    chooseMenuItem("FileImport");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].text, QStringLiteral("3 rows will be added to the end of the list from %1.")
                                .arg(quoted(path("rough.csv"))));
    QCOMPARE(asked[1].skipped,
             QStringLiteral("2 rows skipped: 1 row with no answer, 1 row with no question."));
    QCOMPARE(asked[1].note,
             QStringLiteral("Note: 1 row is longer than the entry window allows. They are added "
                            "as they are, as documents keep them."));
    // The long row is kept whole.
    QCOMPARE(entries(),
             (QList<QuestionEntry>{{"Red planet?", "Mars"}, {longQuestion, "Long"}, {"Our star?", "Sun"}}));
    // The file has no heading row, so all three rows count: the list was empty in this fresh
    // window and now holds 3.
    QCOMPARE(counts().mid(0, 2), (QStringList{"3", "3"}));
}

void TestSpreadsheets::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // These bytes are not text, and the reason given must be the one that any file that is not
    // text gets.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)
                            << "it is not a text file of questions and answers";
    QTest::newRow("no row with both fields") << QByteArray("Question,Answer\nOnly a question,\n,\n")
                                             << "no row in it has both a question and an answer";
    QTest::newRow("empty") << QByteArray() << "no row in it has both a question and an answer";
    QTest::newRow("unterminated quote")
        << QByteArray("Red planet?,Mars\r\n\"Open quote,Never\r\nclosed,At all\r\n")
        << "the quote that opens on line 2 is never closed";
    QTest::newRow("unreadable") << QByteArray() << "";
}

// Every failure must show one message and no preview, and must leave the list and all counts
// untouched.
void TestSpreadsheets::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    openTwoRows();
    const QList<QuestionEntry> list = entries();
    const QStringList before = counts();
    QString file = path("bad.csv");
    if (reason.isEmpty()) {
        // A folder cannot be read as a file, even by root.
        file = path("folder.csv");
        QVERIFY(QDir().mkpath(file));
    } else {
        writeBytes(file, bytes);
    }
    m_platform->answerOpenDialog(file);
    chooseMenuItem("FileImport");
    // Only the open dialog was asked for; the preview never appeared.
    QCOMPARE(m_platform->takeDialogs().size(), 1); // no preview
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    const QString start = QStringLiteral("Tessaline could not import %1: ").arg(quoted(file));
    QVERIFY2(messages[0].startsWith(start), qPrintable(messages[0]));
    // In the folder case the reason wording comes from the system, so the check asks only for at
    // least three more characters after the fixed start.
    if (!reason.isEmpty())
        QCOMPARE(messages[0], start + reason + QLatin1Char('.'));
    else
        QVERIFY2(messages[0].size() > start.size() + 2, qPrintable(messages[0]));
    QCOMPARE(entries(), list);
    QCOMPARE(counts(), before);
}

// addOddFileRows supplies the kind and reason columns read below. makeOddFile returns an empty
// path when it cannot make that kind.
void TestSpreadsheets::whatIsNotARegularFileIsRefused_data()
{
    addOddFileRows();
}

void TestSpreadsheets::whatIsNotARegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    openTwoRows();
    const QList<QuestionEntry> list = entries();
    const QStringList before = counts();
    const QString chosen = makeOddFile(m_dir->path(), kind);
    QVERIFY(!chosen.isEmpty());
    m_platform->answerOpenDialog(chosen);
    // Nothing ever writes into the pipe: were it opened to be read, the import would wait here.
    QElapsedTimer timer;
    timer.start();
    chooseMenuItem("FileImport");
    // The 10-second bound turns a blocking open into a test failure instead of a hang.
    QVERIFY2(timer.elapsed() < 10000, "the import waited many seconds");
    QCOMPARE(m_platform->takeDialogs().size(), 1); // no preview
    QCOMPARE(m_platform->takeMessages(),
             QStringList{QStringLiteral("Tessaline could not import %1: %2.").arg(quoted(chosen), reason)});
    QCOMPARE(entries(), list);
    QCOMPARE(counts(), before);
}

// A large file of NUL bytes is refused as not text from its first piece, with the message any
// file that is not text gets.
void TestSpreadsheets::largeFileThatIsNoTextIsReadNoFurther()
{
    openTwoRows();
    const QList<QuestionEntry> list = entries();
    const QStringList before = counts();
    // 256 MiB that cost the disk nothing.
    const QString large = path("large.csv");
    // qint64(256) << 20 is 268,435,456 bytes. The file is created with an empty first argument,
    // and its whole length is left as a hole.
    QVERIFY(makeSparseFile(large, QByteArray(), qint64(256) << 20));
    m_platform->answerOpenDialog(large);
    const qint64 readBefore = bytesReadSoFar();
    chooseMenuItem("FileImport");
    const qint64 read = bytesReadSoFar() - readBefore;
    QCOMPARE(m_platform->takeDialogs().size(), 1); // no preview
    QCOMPARE(
        m_platform->takeMessages(),
        QStringList{QStringLiteral("Tessaline could not import %1: it is not a text file of questions and "
                                   "answers.")
                        .arg(quoted(large))});
    QCOMPARE(entries(), list);
    QCOMPARE(counts(), before);
    // A negative reading from bytesReadSoFar skips the bound. Otherwise the import may have read
    // at most four pieces of ChosenFile::PieceSize, far below the file's size.
    if (readBefore >= 0)
        QVERIFY2(read <= 4 * ChosenFile::PieceSize, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
}

// The list must have the keyboard focus, so that Ctrl+V reaches the list's paste and not a text
// field.
void TestSpreadsheets::pastedRowsGoThroughThePreview()
{
    openTwoRows();
    auto* list = child<QAbstractItemView>(m_window.get(), "ListBox1");
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    // Rows as a spreadsheet copies them: tab between the cells, a cell with a line break quoted.
    QGuiApplication::clipboard()->setText(QStringLiteral("Red planet?\tMars\n\"Two\nlines?\"\tYes\n"));
    m_platform->answerImportPreview(true);
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::ImportPreview);
    QCOMPARE(asked[0].text,
             QStringLiteral("2 rows will be added to the end of the list from the clipboard."));
    // The quoted cell's line break comes through as a space: "Two\nlines?" is added as "Two
    // lines?". The new rows follow the two opened ones, so the counts reach 4.
    QCOMPARE(entries().mid(2), (QList<QuestionEntry>{{"Red planet?", "Mars"}, {"Two lines?", "Yes"}}));
    QCOMPARE(counts().mid(0, 2), (QStringList{"4", "4"}));

    // Edit ▸ Paste does the same; cancelled, it adds nothing.
    m_platform->answerImportPreview(false);
    // The menu's enabled states are brought up to date before the Paste item is read and
    // triggered.
    MenuBar1::instance().refresh();
    QVERIFY(MenuBar1::instance().item(QStringLiteral("EditPaste"))->isEnabled());
    MenuBar1::instance().item(QStringLiteral("EditPaste"))->trigger();
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().questions().count(), qint64(4));

    // Text that is not rows says so and adds nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("just some words"));
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_platform->takeMessages().size(), 1);
    QCOMPARE(m_window->session().questions().count(), qint64(4));
}

// When a line edit has the focus, Ctrl+V must go into that field. No dialog or message is asked
// for, and no row is added. Only the start of the field's text is checked.
void TestSpreadsheets::pasteIntoATextFieldStaysTheField()
{
    auto* title = child<QLineEdit>(m_window.get(), "EditField1");
    title->setFocus();
    title->clear();
    QTRY_VERIFY(title->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("Red planet?\tMars"));
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_platform->takeAsked().size(), 0);
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QVERIFY2(title->text().startsWith(QLatin1String("Red planet?")), qPrintable(title->text()));
}

// The first row is the same as the heading row that the export writes. It must still come back as
// a row, which shows that the importer drops only the one heading line the export added.
void TestSpreadsheets::exportThenImportGivesTheListBack()
{
    // Texts a spreadsheet could mangle: quotes, separators, spaces at the ends, long and non-ASCII.
    const QList<QuestionEntry> hostile{
        {"Question", "Answer"},
        {"\"Quoted\" at the start", "a,b"},
        {"  leading spaces", "trailing  "},
        {"Semi;colon\tand tab", "\"\""},
        {QString(200, QLatin1Char('x')), QStringLiteral("Ünïcødé \U0001F600")},
    };
    for (const QuestionEntry& entry : hostile)
        m_window->session().questions().append(entry);
    m_window->session().setTitle(QStringLiteral("Hostile"));
    m_platform->answerSaveDialog(path("out.csv"));
    chooseMenuItem("FileExport");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 1);
    // The suggested name is the session's title followed by ".csv".
    QCOMPARE(asked[0].suggestedName, QStringLiteral("Hostile.csv"));
    const QByteArray bytes = readBytes(path("out.csv"));
    // The file starts with a UTF-8 byte order mark and the heading line. Each line ends in CRLF,
    // so there are 6 of them: the heading plus 5 rows. Line breaks inside fields would raise this
    // count.
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBFQuestion,Answer\r\n"), bytes.left(40).constData());
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), qsizetype(hostile.size() + 1));

    // Into a fresh list: the same rows, field for field.
    closeWindow();
    makePlatform();
    m_platform->documents = m_dir->path();
    makeWindow(Shown::Active);
    m_platform->answerOpenDialog(path("out.csv"));
    m_platform->answerImportPreview(true);
    chooseMenuItem("FileImport");
    QCOMPARE(m_platform->takeDialogs().size(), 2);
    QCOMPARE(entries(), hostile);
}

// Each case must refuse or cancel the export without leaving a file behind or changing one that
// was already there.
void TestSpreadsheets::exportFailures()
{
    // Nothing to export: said, no dialog.
    chooseMenuItem("FileExport");
    QCOMPARE(m_platform->takeMessages(), QStringList{QStringLiteral("The list has no questions to export.")});

    // A folder that does not exist: the message names the file, nothing is written.
    m_window->session().questions().append({QStringLiteral("Red planet?"), QStringLiteral("Mars")});
    const QString missing = path("no such folder/out.csv");
    m_platform->answerSaveDialog(missing);
    chooseMenuItem("FileExport");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(
                 QStringLiteral("Tessaline could not export the questions to %1: ").arg(quoted(missing))),
             qPrintable(messages[0]));
    // The export must not create the file, or the folder it would be in.
    QVERIFY(!QFile::exists(missing));

    // A named pipe, which the save dialog asked about as any taken name: refused with a message
    // naming it, and nothing goes into it. Were it opened to be written, this reader would take
    // the rows rather than let the export wait for one.
    const QString pipe = path("pipe.csv");
    QVERIFY(makeOddNameAt(pipe, QStringLiteral("pipe")));
    // The reader opens the pipe before the export is tried, so an open for writing could not block
    // waiting for a reader.
    PipeReader reader(pipe);
    QVERIFY(reader.isOpen());
    m_platform->answerSaveDialog(pipe);
    chooseMenuItem("FileExport");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(),
             QStringList{
                 QStringLiteral("Tessaline could not export the questions to %1: it is not a regular file.")
                     .arg(quoted(pipe))});
    // Nothing reached the reader, and the name is still a FIFO, not replaced by a regular file.
    QCOMPARE(reader.received(), qint64(0));
    QCOMPARE(nameKind(pipe), unsigned(S_IFIFO));

    // An earlier export survives a cancelled dialog untouched.
    writeBytes(path("old.csv"), "earlier");
    m_platform->answerSaveDialog(QString());
    chooseMenuItem("FileExport");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(readBytes(path("old.csv")), QByteArray("earlier"));
}

// The dialog is built from a read result with 30 rows and 2 skipped for no answer. Its summary
// counts all 30 rows, even though the table holds only ShownRows of them.
void TestSpreadsheets::previewDialogShowsTheFirstRows()
{
    // The real dialog: its title, the first rows in a table, Import as the default button.
    QuestionCsv::ReadResult rows;
    for (int i = 1; i <= 30; ++i)
        rows.entries.push_back({QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    rows.noAnswer = 2;
    ImportPreviewDialog dialog(QStringLiteral("\u201cbig.csv\u201d"), rows);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Questions"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("Rows"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), ImportPreviewDialog::ShownRows);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Question 1"));
    // Row 19 is the twentieth row, so the table holds at least 20. The expectations in
    // headingsBoxShiftsTheFirstRowsOfALargeFile make ShownRows exactly 20.
    QCOMPARE(table->item(19, 1)->text(), QStringLiteral("Answer 20"));
    QCOMPARE(dialog.summary(),
             QStringLiteral("30 rows will be added to the end of the list from \u201cbig.csv\u201d."));
    QCOMPARE(dialog.skipped(), QStringLiteral("2 rows skipped: 2 rows with no answer."));
    QVERIFY(dialog.note().isEmpty());
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("Import"));
    QVERIFY(import && import->isDefault());
    import->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Return in the table reaches Import, the default button. Return on a focused Cancel cancels
// instead, and Space presses whichever button has the focus.
void TestSpreadsheets::previewDialogByKeyboard_data()
{
    QTest::addColumn<QString>("focused"); // the control that has the focus when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return in the table imports") << "Rows" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Escape in the table cancels") << "Rows" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Space on Cancel") << "Cancel" << int(Qt::Key_Space) << int(QDialog::Rejected);
    QTest::newRow("Return on Cancel") << "Cancel" << int(Qt::Key_Return) << int(QDialog::Rejected);
    QTest::newRow("Space on Import") << "Import" << int(Qt::Key_Space) << int(QDialog::Accepted);
}

void TestSpreadsheets::previewDialogByKeyboard()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, result);
    QuestionCsv::ReadResult rows;
    for (int i = 1; i <= 5; ++i)
        rows.entries.push_back({QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    ImportPreviewDialog dialog(QStringLiteral("\u201crows.csv\u201d"), rows);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("Rows"));
    table->setFocus();
    // The tab chain is checked from the table, and the focus must be back on the table before the
    // control under test is focused.
    QTRY_VERIFY(table->hasFocus());
    // Tab leaves the table for the buttons, and comes round to it again.
    QCOMPARE(namesOf(tabChain()), (QStringList{"Rows", "Import", "Cancel"}));
    QTRY_VERIFY(table->hasFocus());

    QWidget* target = dialog.findChild<QWidget*>(focused);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // The dialog must close whichever way it ends. Its result tells Import (Accepted) apart from
    // Cancel (Rejected).
    QTest::keyClick(target, Qt::Key(key));
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

// Spreadsheets whose first row holds headings in each language the program speaks: the preview
// ticks its box, and the user may untick it (or tick it for a first row it did not take as
// headings); the counts, the rows shown and the rows added follow the box.
void TestSpreadsheets::headingsInEveryLanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ticked");   // the box as the preview opens
    QTest::addColumn<bool>("headings"); // the box as the user leaves it
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<Entries>("added");

    // Each file gets two rows. In "as found", the ticked box stays ticked and the headings are
    // dropped. In "unticked", the same headings become the first row added.
    const auto both = [](const char* name, const QByteArray& bytes, const QuestionEntry& heading,
                         const Entries& rows) {
        QTest::addRow("%s, as found", name) << bytes << true << true << QString() << rows;
        QTest::addRow("%s, unticked", name) << bytes << true << false << QString() << Entries{heading} + rows;
    };
    both("English", "Question,Answer\r\nRed planet?,Mars\r\nOur star?,Sun\r\n", {"Question", "Answer"},
         {{"Red planet?", "Mars"}, {"Our star?", "Sun"}});
    // The separator is a semicolon, so "3,14" and "2,72" stay whole answers instead of being split
    // at their commas.
    both("German, decimal commas", "Frage;Antwort\nHauptstadt von Frankreich?;Paris\nPi;3,14\ne;2,72\n",
         {"Frage", "Antwort"}, {{"Hauptstadt von Frankreich?", "Paris"}, {"Pi", "3,14"}, {"e", "2,72"}});
    // The file starts with a UTF-8 byte order mark, which must not end up in the first heading.
    both("French",
         "\xEF\xBB\xBFQuestion,R\xC3\xA9ponse\nCapitale de la France ?,Paris\nPlan\xC3\xA8te rouge ?,Mars\n",
         {"Question", QStringLiteral("R\u00E9ponse")},
         {{"Capitale de la France ?", "Paris"}, {QStringLiteral("Plan\u00E8te rouge ?"), "Mars"}});
    // Here the accented characters are single bytes, not UTF-8 sequences. The expected rows
    // require the reader to decode them to the same characters.
    both("Spanish, tabs",
         "Pregunta\tRespuesta\n\xBF"
         "Capital de Espa\xF1"
         "a?\tMadrid\n\xBFPlaneta rojo?\tMarte\n",
         {"Pregunta", "Respuesta"},
         {{QStringLiteral("\u00BF"
                          "Capital de Espa\u00F1"
                          "a?"),
           "Madrid"},
          {QStringLiteral("\u00BFPlaneta rojo?"), "Marte"}});
    both("Italian", "Domanda;Risposta\nCapitale d'Italia?;Roma\nPianeta rosso?;Marte\n",
         {"Domanda", "Risposta"}, {{"Capitale d'Italia?", "Roma"}, {"Pianeta rosso?", "Marte"}});
    both("Dutch, plural", "Vragen;Antwoorden\nHoofdstad van Nederland?;Amsterdam\nRode planeet?;Mars\n",
         {"Vragen", "Antwoorden"}, {{"Hoofdstad van Nederland?", "Amsterdam"}, {"Rode planeet?", "Mars"}});
    // Upper-case headings that end in colons must still be taken as headings.
    both("Portuguese, colons",
         "PERGUNTA:;RESPOSTA:\nCapital do Brasil?;Bras\xC3\xADlia\nPlaneta vermelho?;Marte\n",
         {"PERGUNTA:", "RESPOSTA:"},
         {{"Capital do Brasil?", QStringLiteral("Bras\u00EDlia")}, {"Planeta vermelho?", "Marte"}});

    // A first row not taken as headings is a row like any other, whichever way the box is set.
    QTest::newRow("a first row of questions, ticked")
        << QByteArray("Red planet?,Mars\nOur star?,Sun\n") << false << true << QString()
        << Entries{{"Our star?", "Sun"}};
    // "Planets" has one cell and no answer. Left as a row it is counted as skipped; ticked as
    // headings, it is dropped without being counted.
    QTest::newRow("a first row without an answer, as found")
        << QByteArray("Planets\nRed planet?;Mars\nOur star?;Sun\n") << false << false
        << QStringLiteral("1 row skipped: 1 row with no answer.")
        << Entries{{"Red planet?", "Mars"}, {"Our star?", "Sun"}};
    QTest::newRow("a first row without an answer, ticked")
        << QByteArray("Planets\nRed planet?;Mars\nOur star?;Sun\n") << false << true << QString()
        << Entries{{"Red planet?", "Mars"}, {"Our star?", "Sun"}};
    // "Question," has an empty answer cell and is not taken as headings. Left unticked, it is
    // skipped for no answer and ",Sun" for no question, so only one row remains.
    QTest::newRow("headings without an answer column, unticked")
        << QByteArray("Question,\nRed planet?,Mars\n,Sun\n") << false << false
        << QStringLiteral("2 rows skipped: 1 row with no answer, 1 row with no question.")
        << Entries{{"Red planet?", "Mars"}};
}

void TestSpreadsheets::headingsInEveryLanguage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ticked);
    QFETCH(bool, headings);
    QFETCH(QString, skipped);
    QFETCH(Entries, added);
    writeBytes(path("quiz.csv"), bytes);
    m_platform->answerOpenDialog(path("quiz.csv"));
    // The second argument sets the box as the user leaves it before accepting. ticked is what the
    // preview showed when it opened.
    m_platform->answerImportPreview(true, headings);
    chooseMenuItem("FileImport");

    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].kind, ScriptedPlatform::Kind::ImportPreview);
    QCOMPARE(asked[1].headingsTicked, ticked);
    QCOMPARE(asked[1].text, rowsAdded(int(added.size()), path("quiz.csv")));
    QCOMPARE(asked[1].skipped, skipped);
    // The rows the preview showed are the rows added: these files are shorter than the table.
    QCOMPARE(Entries(asked[1].rows.begin(), asked[1].rows.end()), added);
    QCOMPARE(entries(), added);
    // The window was empty, so its count field equals the number of rows added.
    QCOMPARE(child<QLineEdit>(m_window.get(), "EditField3")->text(), QString::number(added.size()));
}

// A file of more rows than the preview shows: the box moves the count by one and the rows shown
// by one, and the rows added follow it.
void TestSpreadsheets::headingsBoxShiftsTheFirstRowsOfALargeFile_data()
{
    // Unticking found headings makes 41 rows, and the table shows "Domanda" through "Question 19".
    // Ticking a plain first row makes 40 rows, and the table shows "Question 1" through "Question
    // 20".
    QTest::addColumn<QByteArray>("firstRow");
    QTest::addColumn<bool>("headings"); // the box as the user leaves it, the other way from found
    QTest::addColumn<QuestionEntry>("firstShown");
    QTest::addColumn<QuestionEntry>("lastShown");

    QTest::newRow("headings, unticked")
        << QByteArray("Domanda;Risposta\n") << false << QuestionEntry{"Domanda", "Risposta"}
        << QuestionEntry{"Question 19", "19"};
    QTest::newRow("a row, ticked") << QByteArray("Red planet?;Mars\n") << true
                                   << QuestionEntry{"Question 1", "1"} << QuestionEntry{"Question 20", "20"};
}

void TestSpreadsheets::headingsBoxShiftsTheFirstRowsOfALargeFile()
{
    QFETCH(QByteArray, firstRow);
    QFETCH(bool, headings);
    QFETCH(QuestionEntry, firstShown);
    QFETCH(QuestionEntry, lastShown);
    // The file holds the first row plus 40 rows "Question i;i", more than the preview's table
    // shows.
    constexpr int rows = 40;
    QByteArray bytes = firstRow;
    for (int i = 1; i <= rows; ++i)
        bytes += QStringLiteral("Question %1;%1\n").arg(i).toUtf8();
    writeBytes(path("large.csv"), bytes);
    m_platform->answerOpenDialog(path("large.csv"));
    m_platform->answerImportPreview(true, headings);
    chooseMenuItem("FileImport");

    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    // headings is always the opposite of what the preview found, so the box the preview opened
    // with is its negation.
    QCOMPARE(asked[1].headingsTicked, !headings);
    QCOMPARE(asked[1].text, rowsAdded(headings ? rows : rows + 1, path("large.csv")));
    QCOMPARE(asked[1].rows.size(), size_t(ImportPreviewDialog::ShownRows));
    QCOMPARE(asked[1].rows.front(), firstShown);
    QCOMPARE(asked[1].rows.back(), lastShown);
    const Entries list = entries();
    QCOMPARE(list.size(), qsizetype(headings ? rows : rows + 1));
    QCOMPARE(list.front(), firstShown);
    // The last row added is "Question 40" either way; only the front of the list moves.
    QCOMPARE(list.back(), (QuestionEntry{QStringLiteral("Question %1").arg(rows), QString::number(rows)}));
}

// previewText is called with a null QChar and a limit of ShownRows. With one row, the result has
// no rows left once that row is taken as headings.
void TestSpreadsheets::importIsOffWhileNoRowIsLeft()
{
    // One row, taken as headings by the user: nothing would be added, so Import is off until the
    // box is unticked again.
    const QuestionCsv::ReadResult rows = QuestionCsv::previewText(QStringLiteral("Red planet?,Mars\n"),
                                                                  QChar(), ImportPreviewDialog::ShownRows);
    QVERIFY(rows.ok());
    ImportPreviewDialog dialog(QStringLiteral("\u201cone.csv\u201d"), rows);
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Headings"));
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("Import"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("Rows"));
    QVERIFY(box && import && table);
    QCOMPARE(box->text(), QStringLiteral("The first row holds headings"));
    QVERIFY(!box->isChecked());
    QVERIFY(import->isEnabled());
    // Ticking the box drops the only row, so the summary says 0 rows, the table empties and Import
    // is disabled.
    box->click();
    QVERIFY(dialog.firstRowHeadings());
    QCOMPARE(dialog.summary(),
             QStringLiteral("0 rows will be added to the end of the list from \u201cone.csv\u201d."));
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!import->isEnabled());
    import->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Unticking brings the row back into the table, and Import is enabled again.
    box->click();
    QVERIFY(import->isEnabled());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Mars"));
    import->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.firstRowHeadings());
}

// QTEST_MAIN makes the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSpreadsheets)
#include "test_spreadsheets.moc"
