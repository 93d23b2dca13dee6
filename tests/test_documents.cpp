/*
 * End-to-end tests of opening and saving question documents from the main window and the entry
 * window, driven through menu items and buttons. WindowFixture supplies the window and a scripted
 * platform. The platform is told in advance what each open, save or close dialog answers, and it
 * records every dialog and message. Each test scripts the answers, triggers a command, then takes
 * the recorded dialogs and messages and checks the session and the widgets. init gives every test
 * a fresh temporary folder as the platform's documents folder, and support helpers build odd
 * files, size limits, read-only folders and sparse files to reach the failure paths.
 */
#include "core/card/QuestionList.h"
#include "gui/windows/Window1.h"
#include "gui/windows/editwindow.h"
#include "support/BytesRead.h"
#include "support/FileSizeLimit.h"
#include "support/OddFiles.h"
#include "support/PipeReader.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The expected message texts are compared whole, so any change to the wording shown by the window
// must be made here as well.
const QString kAlreadyStarted = QStringLiteral(
    "You have already started entering questions. You need to press Reset to clear the existing questions "
    "before opening a new document.");
const QString kWrongType =
    QStringLiteral("This file is not the correct type of document. Tessaline cannot read it.");
const QString kNoQuestions = QStringLiteral("You have not entered any questions into Tessaline yet.");
const QString kFileGone = QStringLiteral("The file nolonger exists or has been moved.");

// Returns a marker string instead of failing, so a missing or unreadable file shows up as a
// mismatched comparison with the expected bytes.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Truncates any existing file and checks that every byte was written. A failed check marks the
// test as failed but only returns from this helper.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Opening and saving question documents from both windows, and the question before closing.
class TestDocuments : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openFillsTheEmptyList();
    void openIsRefusedWhileTheListHasRows();
    void cancelledOpenChangesNothing();
    void rejectedDocument_data();
    void rejectedDocument();
    void shortDocumentKeepsCompleteEntriesWithAWarning();
    void longTitleIsKeptWhole();
    void unreadableChoices_data();
    void unreadableChoices();
    void whatIsNotARegularFileIsRefused_data();
    void whatIsNotARegularFileIsRefused();
    void openExistingFromTheEntryWindow();
    void hostileDocumentsLoadWhole_data();
    void hostileDocumentsLoadWhole();
    void documentNamedOnTheCommandLine();
    void namedDocumentThatCannotBeRead_data();
    void namedDocumentThatCannotBeRead();
    void namedDocumentWhileTheListHasRows();
    void largeFileThatIsNoDocumentIsReadNoFurther_data();
    void largeFileThatIsNoDocumentIsReadNoFurther();

    void saveAsksOnceThenRewritesTheCurrentDocument();
    void saveAfterTheFileWasDeleted();
    void saveAsAlwaysAsksAndMakesTheFileCurrent();
    void entryWindowSaveDialogs();
    void saveWithAnEmptyListShowsNoDialog_data();
    void saveWithAnEmptyListShowsNoDialog();
    void failedSaveLeavesTheOldDocument();
    void saveIntoAMissingFolderIsReported();
    void currentDocumentReplacedByAFolder();
    void saveOntoAFullDevice();
    void saveOntoANamedPipeIsRefused();
    void saveIntoAReadOnlyFolder();

    void closeWithoutEntriesAsksNothing();
    void closePrompt_data();
    void closePrompt();

private:
    // Joins the name onto the temporary folder with forward slashes. Checks against paths the
    // window displays therefore wrap it in QDir::toNativeSeparators.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Appends numbered pairs "Question i" and "Answer i", starting at 1, straight into the
    // session's list without using the entry window.
    void fill(int count);
    QStringList answers() const;
    // Finds a child of the main window by object name, as a QWidget unless another type is given.
    template<typename T = QWidget>
    T* main(const char* name) const
    {
        return child<T>(m_window.get(), name);
    }

    // Replaced in every init and released in cleanup, so each test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The folder is created and checked before the platform points its documents folder at it. Only
// then is the window made and shown active.
void TestDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makePlatform();
    m_platform->documents = m_dir->path();
    makeWindow(Shown::Active);
}

// The window is closed before the temporary folder is deleted.
void TestDocuments::cleanup()
{
    closeWindow();
    m_dir.reset();
}

void TestDocuments::fill(int count)
{
    for (int i = 1; i <= count; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
}

// Collects the answers in list order. Most open tests compare this list to what the file held.
QStringList TestDocuments::answers() const
{
    QStringList result;
    for (const QuestionEntry& e : m_window->session().questions().entries())
        result << e.answer;
    return result;
}

// The open dialog must start in the documents folder and carry its fixed title. After loading, the
// title label, the path field (with native separators), the checkbox and both count widgets
// reflect the document. QTRY_VERIFY lets the entry window go away once events have run.
void TestDocuments::openFillsTheEmptyList()
{
    writeBytes(path("space.txt"), "3\nSpace\nRed planet?\nMars\nOur star?\nSun\nRinged?\nSaturn\n");
    m_window->showEntryWindow();
    m_platform->answerOpenDialog(path("space.txt"));
    chooseMenuItem("FileOpen");

    const auto asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::OpenDialog);
    QCOMPARE(asked[0].folder, m_dir->path());
    QCOMPARE(asked[0].title, QStringLiteral("Select a Tessaline Document"));

    QCOMPARE(answers(), (QStringList{"Mars", "Sun", "Saturn"}));
    QCOMPARE(m_window->session().questions().entryAt(1).question, QStringLiteral("Our star?"));
    QCOMPARE(m_window->session().title(), QStringLiteral("Space"));
    QCOMPARE(main<QLabel>("StaticText26")->text(), QStringLiteral("Space"));
    QCOMPARE(main<QLineEdit>("EditField2")->text(), QDir::toNativeSeparators(path("space.txt")));
    QVERIFY(main<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("3"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("3"));
    QTRY_VERIFY(!m_window->entryWindow());
}

// The message is the only effect: the existing rows and the current document path are unchanged.
void TestDocuments::openIsRefusedWhileTheListHasRows()
{
    fill(2);
    m_window->session().setCurrentDocument(QStringLiteral("/somewhere/list.txt"));
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeMessages(), QStringList{kAlreadyStarted});
    QCOMPARE(answers(), (QStringList{"Answer 1", "Answer 2"}));
    QCOMPARE(m_window->session().documentPath(), QStringLiteral("/somewhere/list.txt"));
}

// An empty answer to the open dialog stands for Cancel.
void TestDocuments::cancelledOpenChangesNothing()
{
    m_window->session().setTitle(QStringLiteral("Typed"));
    m_platform->answerOpenDialog(QString());
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QCOMPARE(m_window->session().title(), QStringLiteral("Typed"));
    QVERIFY(!m_window->session().documentLoaded());
    // The title label still catches up with the field, as after every Open.
    QCOMPARE(main<QLabel>("StaticText26")->text(), QStringLiteral("Typed"));
}

// questionsField is what EditField3 shows after the refusal: the count the file announces, or 0
// when the first line holds none. A count of 1 or more is still refused here when no complete
// entry follows, because the window needs at least one entry.
void TestDocuments::rejectedDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("questionsField");
    QTest::newRow("count 0") << QByteArray("0\nT\nq\na\n") << "0";
    QTest::newRow("count -3") << QByteArray("-3\nT\nq\na\n") << "-3";
    QTest::newRow("empty first line") << QByteArray("\nT\nq\na\n") << "0";
    QTest::newRow("a word") << QByteArray("Bingo\nT\nq\na\n") << "0";
    QTest::newRow("empty file") << QByteArray() << "0";
    QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "0";
    QTest::newRow("count but no complete entry") << QByteArray("2\nT\nq\n") << "2";
    QTest::newRow("only a count") << QByteArray("5\n") << "5";
    QTest::newRow("count of 10^18 and two lines")
        << QByteArray("1000000000000000000\nT\nq\n") << "1000000000000000000";
}

// Opens through the entry window's PushButton2. After a refusal, the typed title "Mine" and the
// entry window both stay, and the file on disk is left byte for byte as written.
void TestDocuments::rejectedDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, questionsField);
    writeBytes(path("other.txt"), bytes);
    m_window->session().setTitle(QStringLiteral("Mine"));
    editwindow* entry = m_window->showEntryWindow();
    m_platform->answerOpenDialog(path("other.txt"));
    QTest::mouseClick(child(entry, "PushButton2"), Qt::LeftButton);
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(), QStringList{kWrongType});
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QCOMPARE(m_window->session().title(), QStringLiteral("Mine"));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), questionsField);
    // A rejected file is not current, so a later Save cannot overwrite it without asking.
    QVERIFY(!m_window->session().documentLoaded());
    QVERIFY(m_window->session().documentPath().isEmpty());
    QVERIFY(m_window->entryWindow());
    QCOMPARE(readBytes(path("other.txt")), bytes);
}

// The warning names the file between curly quotes and gives both numbers. The count widgets then
// show the 2 entries actually loaded, not the 5 announced, and the file becomes the current
// document.
void TestDocuments::shortDocumentKeepsCompleteEntriesWithAWarning()
{
    writeBytes(path("short.txt"), "5\nCut\nq1\na1\nq2\na2\nq3\n");
    m_platform->answerOpenDialog(path("short.txt"));
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(),
             QStringList{
                 QStringLiteral("\u201c%1\u201d ends after 2 of the 5 questions it announces. The 2 complete "
                                "questions have been loaded.")
                     .arg(QDir::toNativeSeparators(path("short.txt")))});
    QCOMPARE(answers(), (QStringList{"a1", "a2"}));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("2"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("2"));
    QVERIFY(m_window->session().documentLoaded());
}

// FileSave2 is Save, which rewrites the current document without a dialog. Saving right after
// opening must reproduce the same bytes, so the 40-character title is neither shortened nor
// altered.
void TestDocuments::longTitleIsKeptWhole()
{
    const QString longTitle(40, u'T');
    writeBytes(path("long.txt"), "1\n" + longTitle.toUtf8() + "\nq\na\n");
    m_platform->answerOpenDialog(path("long.txt"));
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().title(), longTitle);
    // Saved again unchanged, the document is the same.
    chooseMenuItem("FileSave2");
    QCOMPARE(readBytes(path("long.txt")), "1\n" + longTitle.toUtf8() + "\nq\na\n");
}

void TestDocuments::unreadableChoices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file without read permission") << "unreadable";
    // Neither branch of the test creates anything for "gone", so the chosen path does not exist.
    QTest::newRow("a file that is gone") << "gone";
}

// Only the start of the message is compared, because the text after the colon comes from the
// system. When the process can read the file despite having only write permission, the test is
// skipped.
void TestDocuments::unreadableChoices()
{
    QFETCH(QString, kind);
    QString chosen = path("chosen");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(chosen));
    } else if (kind == QLatin1String("unreadable")) {
        writeBytes(chosen, "1\nT\nq\na\n");
        QFile::setPermissions(chosen, QFileDevice::WriteOwner);
        QFile probe(chosen);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP(
                "running with the right to read any file (root): a missing read permission cannot be tested");
    }
    m_platform->answerOpenDialog(chosen);
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("Tessaline could not open \u201c%1\u201d: ")
                                        .arg(QDir::toNativeSeparators(chosen))),
             qPrintable(messages[0]));
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QVERIFY(!m_window->session().documentLoaded());
}

void TestDocuments::whatIsNotARegularFileIsRefused_data()
{
    // Supplies the kind and reason columns: one row for each non-regular file type the helper can
    // make.
    addOddFileRows();
}

void TestDocuments::whatIsNotARegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString chosen = makeOddFile(m_dir->path(), kind);
    QVERIFY(!chosen.isEmpty());
    m_platform->answerOpenDialog(chosen);
    // Nothing ever writes into the pipe: were it opened to be read, Open would wait here.
    QElapsedTimer timer;
    timer.start();
    chooseMenuItem("FileOpen");
    // Allows ten seconds before treating Open as blocked on the pipe.
    QVERIFY2(timer.elapsed() < 10000, "Open waited many seconds");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(),
             QStringList{QStringLiteral("Tessaline could not open \u201c%1\u201d: %2.")
                             .arg(QDir::toNativeSeparators(chosen), reason)});
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QVERIFY(!m_window->session().documentLoaded());
}

void TestDocuments::openExistingFromTheEntryWindow()
{
    writeBytes(path("list.txt"), "1\nT\nq\na\n");
    // Refused while the list has rows: no dialog, the window stays.
    m_window->session().questions().append({"Q", "A"});
    editwindow* entry = m_window->showEntryWindow();
    QTest::mouseClick(child(entry, "PushButton2"), Qt::LeftButton);
    QCOMPARE(m_platform->takeMessages(), QStringList{kAlreadyStarted});
    QVERIFY(m_window->entryWindow());

    // Cancelled: the window stays.
    m_window->session().questions().clear();
    m_platform->answerOpenDialog(QString());
    QTest::mouseClick(child(entry, "PushButton2"), Qt::LeftButton);
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QVERIFY(m_window->entryWindow());

    // Accepted: the window closes and the main window shows the document.
    m_platform->answerOpenDialog(path("list.txt"));
    QTest::mouseClick(child(entry, "PushButton2"), Qt::LeftButton);
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QTRY_VERIFY(!m_window->entryWindow());
    QCOMPARE(answers(), QStringList{"a"});
    QVERIFY(m_window->session().documentLoaded());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("1"));
}

// Allows ten seconds before treating Open as blocked on the pipe.
void TestDocuments::hostileDocumentsLoadWhole_data()
{
    // Odd but readable documents: each loads exactly what it holds, or says what it left out.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("warned");
    // One mebibyte of the same letter, used for both the question line and the answer line.
    const QByteArray mega(1 << 20, 'm');
    QTest::newRow("1 MB lines") << "1\nT\n" + mega + "\n" + mega + "\n"
                                << "T" << QStringList{QString::fromLatin1(mega)} << false;
    QTest::newRow("NUL inside a line")
        << QByteArray("1\nT\nnul\0inside\na\n", 18) << "T"
        << QStringList{QStringLiteral("nul") + QChar(0) + QStringLiteral("inside")} << false;
    // Both the title byte and the question byte fall outside valid UTF-8, so the whole document is
    // decoded as Latin-1.
    QTest::newRow("invalid UTF-8 read as Latin-1")
        << QByteArray("1\nCaf\xe9\nq\xff\na\n") << QStringLiteral("Café") << QStringList{QStringLiteral("qÿ")}
        << false;
    QTest::newRow("CRLF and byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                            "1\r\nT\r\nq\r\na\r\n")
                                              << "T" << QStringList{"q"} << false;
    // These last two rows announce more entries than the file holds. They load the one complete
    // entry and show the short-document warning.
    QTest::newRow("count of 10,000 digits") << QByteArray(10000, '7') + "\nT\nq\na\n"
                                            << "T" << QStringList{"q"} << true;
    QTest::newRow("count of 10^18, one entry")
        << QByteArray("1000000000000000000\nT\nq\na\n") << "T" << QStringList{"q"} << true;
}

void TestDocuments::hostileDocumentsLoadWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QStringList, questions);
    QFETCH(bool, warned);
    writeBytes(path("odd.txt"), bytes);
    m_platform->answerOpenDialog(path("odd.txt"));
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    // Only the key phrase of the warning is checked, because the full text depends on the path and
    // the counts.
    QCOMPARE(messages.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(messages[0].contains(QLatin1String("complete questions have been loaded")));
    QCOMPARE(m_window->session().title(), title);
    QStringList loaded;
    for (const QuestionEntry& e : m_window->session().questions().entries())
        loaded << e.question;
    QCOMPARE(loaded, questions);
    QVERIFY(m_window->session().documentLoaded());
}

// openDocument is the entry point used for a path given on the command line. It returns true on
// success and asks nothing of the platform, yet it updates the widgets and closes the entry window
// exactly as File > Open does.
void TestDocuments::documentNamedOnTheCommandLine()
{
    writeBytes(path("space.txt"), "2\nSpace\nRed planet?\nMars\nOur star?\nSun\n");
    m_window->showEntryWindow();
    QVERIFY(m_window->openDocument(path("space.txt")));
    QVERIFY(m_platform->takeAsked().isEmpty());
    QCOMPARE(answers(), (QStringList{"Mars", "Sun"}));
    QCOMPARE(main<QLabel>("StaticText26")->text(), QStringLiteral("Space"));
    QCOMPARE(main<QLineEdit>("EditField2")->text(), QDir::toNativeSeparators(path("space.txt")));
    QVERIFY(m_window->session().documentLoaded());
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("2"));
    QTRY_VERIFY(!m_window->entryWindow());
}

void TestDocuments::namedDocumentThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file that is gone") << "gone";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("not a question document") << "wrong type";
}

// A document named on the command line that cannot be read gets the message File > Open gives
// for the same file, and the window stays empty.
void TestDocuments::namedDocumentThatCannotBeRead()
{
    // The default name is never written, which gives the "gone" case. Folders and pipes come from
    // the odd-file helper, and the wrong-type case writes the same binary bytes used in
    // rejectedDocument.
    QFETCH(QString, kind);
    QString named = path("gone.txt");
    if (kind == QLatin1String("folder") || kind == QLatin1String("pipe")) {
        named = makeOddFile(m_dir->path(), kind);
        QVERIFY(!named.isEmpty());
    } else if (kind == QLatin1String("wrong type")) {
        named = path("picture.png");
        writeBytes(named, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    m_platform->answerOpenDialog(named);
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList fromOpen = m_platform->takeMessages();
    QCOMPARE(fromOpen.size(), 1);
    // The wrong-type message does not name the file, so the path check applies only to the other
    // kinds.
    if (kind != QLatin1String("wrong type"))
        QVERIFY2(fromOpen[0].contains(QDir::toNativeSeparators(named)), qPrintable(fromOpen[0]));

    // The command-line path must produce exactly the message File > Open gave for the same file,
    // and no dialog.
    QVERIFY(!m_window->openDocument(named));
    QVERIFY(m_platform->takeDialogs().isEmpty());
    QCOMPARE(m_platform->takeMessages(), fromOpen);
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QVERIFY(!m_window->session().documentLoaded());
    QVERIFY(m_window->isVisible());
}

// openDocument refuses a file while the list has rows, with the same message as File > Open, and
// leaves both the rows and the loaded state alone.
void TestDocuments::namedDocumentWhileTheListHasRows()
{
    writeBytes(path("list.txt"), "1\nT\nq\na\n");
    fill(2);
    QVERIFY(!m_window->openDocument(path("list.txt")));
    QCOMPARE(m_platform->takeMessages(), QStringList{kAlreadyStarted});
    QCOMPARE(answers(), (QStringList{"Answer 1", "Answer 2"}));
    QVERIFY(!m_window->session().documentLoaded());
}

void TestDocuments::largeFileThatIsNoDocumentIsReadNoFurther_data()
{
    QTest::addColumn<QByteArray>("start");
    // The empty start makes the whole file NUL bytes. The second row begins with a word line and
    // then runs into NUL bytes.
    QTest::newRow("NUL bytes") << QByteArray();
    QTest::newRow("a word, then NUL bytes") << QByteArray("Questions\nT\nq\na\n");
}

// A large file whose first line holds no count is refused from its first piece, through File >
// Open as from the command line, with the message any file that is no document gets.
void TestDocuments::largeFileThatIsNoDocumentIsReadNoFurther()
{
    QFETCH(QByteArray, start);
    // 256 MiB, most of them NUL bytes that cost the disk nothing.
    const QString large = path("large.txt");
    // 256 MiB, built by the sparse-file helper.
    QVERIFY(makeSparseFile(large, start, qint64(256) << 20));
    for (const bool fromTheCommandLine : {false, true}) {
        const qint64 before = bytesReadSoFar();
        if (fromTheCommandLine) {
            QVERIFY(!m_window->openDocument(large));
        } else {
            m_platform->answerOpenDialog(large);
            chooseMenuItem("FileOpen");
            QCOMPARE(m_platform->takeDialogs().size(), 1);
        }
        const qint64 read = bytesReadSoFar() - before;
        QCOMPARE(m_platform->takeMessages(), QStringList{kWrongType});
        QCOMPARE(m_window->session().questions().count(), qint64(0));
        QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("0"));
        QVERIFY(!m_window->session().documentLoaded());
        // A negative reading means the byte count is not available, so the bound of four pieces is
        // enforced only when it is.
        if (before >= 0)
            QVERIFY2(read <= 4 * ChosenFile::PieceSize,
                     qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    }
}

// FileSave2 is Save and FileSave is Save As. With no current document, Save asks once and suggests
// the title plus ".txt". From the main window, the dialog has no folder, title or prompt. The
// second Save must rewrite the same file without asking, and must leave no other file behind.
void TestDocuments::saveAsksOnceThenRewritesTheCurrentDocument()
{
    fill(2);
    m_platform->answerSaveDialog(path("Bingo.txt"));
    chooseMenuItem("FileSave2");
    const auto asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::SaveDialog);
    QCOMPARE(asked[0].suggestedName, QStringLiteral("Bingo.txt"));
    QVERIFY(asked[0].folder.isEmpty());
    QVERIFY(asked[0].title.isEmpty());
    QVERIFY(asked[0].prompt.isEmpty());
    QCOMPARE(readBytes(path("Bingo.txt")),
             QByteArray("2\nBingo\nQuestion 1\nAnswer 1\nQuestion 2\nAnswer 2\n"));
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("Bingo.txt")));
    QVERIFY(m_window->session().documentLoaded());

    // The next Save writes to the same file without asking.
    m_window->session().questions().append({"Question 3", "Answer 3"});
    chooseMenuItem("FileSave2");
    QCOMPARE(readBytes(path("Bingo.txt")).left(2), QByteArray("3\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Bingo.txt"});
}

// Once the current file is deleted, each Save reports that it is gone and does not recreate it.
// The document stays marked as loaded, and only Save As, through its dialog, moves the current
// document to a new file.
void TestDocuments::saveAfterTheFileWasDeleted()
{
    fill(1);
    m_platform->answerSaveDialog(path("gone.txt"));
    chooseMenuItem("FileSave2");
    m_platform->takeDialogs();
    QVERIFY(QFile::remove(path("gone.txt")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        chooseMenuItem("FileSave2");
        QCOMPARE(m_platform->takeMessages(), QStringList{kFileGone});
    }
    QVERIFY(!QFile::exists(path("gone.txt")));
    QVERIFY(m_window->session().documentLoaded());

    m_platform->answerSaveDialog(path("new.txt"));
    chooseMenuItem("FileSave");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("new.txt")));
}

// Save As asks even when there is a current document. It suggests the session title plus ".txt",
// writes only the newly chosen file, and leaves the old current file with its own bytes.
void TestDocuments::saveAsAlwaysAsksAndMakesTheFileCurrent()
{
    fill(1);
    m_window->session().setTitle(QStringLiteral("Quiz"));
    m_window->session().setCurrentDocument(QDir::toNativeSeparators(path("first.txt")));
    writeBytes(path("first.txt"), "old");
    m_platform->answerSaveDialog(path("second.txt"));
    chooseMenuItem("FileSave");
    QCOMPARE(m_platform->takeDialogs()[0].suggestedName, QStringLiteral("Quiz.txt"));
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("second.txt")));
    QCOMPARE(readBytes(path("first.txt")), QByteArray("old"));
    QCOMPARE(readBytes(path("second.txt")), QByteArray("1\nQuiz\nQuestion 1\nAnswer 1\n"));

    // A cancelled Save As changes nothing.
    m_platform->answerSaveDialog(QString());
    chooseMenuItem("FileSave");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("second.txt")));
}

// The entry window's dialogs start in the documents folder and carry their own title and prompt.
// Its Save suggests the text typed in the question field, while its Save As suggests nothing. A
// name without an extension is used exactly as chosen.
void TestDocuments::entryWindowSaveDialogs()
{
    fill(1);
    editwindow* entry = m_window->showEntryWindow();
    child<QLineEdit>(entry, "EditField1")->setText(QStringLiteral("half typed question"));

    m_platform->answerSaveDialog(QString());
    chooseMenuItem(entry, "FileSave2");
    auto asked = m_platform->takeDialogs();
    QCOMPARE(asked[0].suggestedName, QStringLiteral("half typed question"));
    QCOMPARE(asked[0].folder, m_dir->path());
    QCOMPARE(asked[0].title, QStringLiteral("Save your file"));
    QCOMPARE(asked[0].prompt, QStringLiteral("Enter a filename"));
    QVERIFY(!m_window->session().documentLoaded());

    m_platform->answerSaveDialog(path("from entry"));
    chooseMenuItem(entry, "FileSave");
    asked = m_platform->takeDialogs();
    QCOMPARE(asked[0].suggestedName, QString());
    QCOMPARE(asked[0].title, QStringLiteral("Save your file"));
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("from entry")));
    QCOMPARE(readBytes(path("from entry")), QByteArray("1\nBingo\nQuestion 1\nAnswer 1\n"));

    // With a current document the entry window's Save writes it without asking.
    m_window->session().questions().append({"Question 2", "Answer 2"});
    chooseMenuItem(entry, "FileSave2");
    QCOMPARE(readBytes(path("from entry")).left(2), QByteArray("2\n"));
}

// Each integer selects one branch of the switch in the test.
void TestDocuments::saveWithAnEmptyListShowsNoDialog_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("main window Save") << 0;
    QTest::newRow("main window Save As") << 1;
    QTest::newRow("entry window Save") << 2;
    QTest::newRow("entry window Save As") << 3;
    QTest::newRow("Save with a current document") << 4;
}

// With an empty list, every save command shows only the no-questions message. In the case with a
// current document, the file on disk keeps its old content, which is why the final count of files
// allows one.
void TestDocuments::saveWithAnEmptyListShowsNoDialog()
{
    QFETCH(int, command);
    editwindow* entry = m_window->showEntryWindow();
    switch (command) {
    case 0:
        chooseMenuItem("FileSave2");
        break;
    case 1:
        chooseMenuItem("FileSave");
        break;
    case 2:
        chooseMenuItem(entry, "FileSave2");
        break;
    case 3:
        chooseMenuItem(entry, "FileSave");
        break;
    case 4:
        writeBytes(path("kept.txt"), "1\nT\nq\na\n");
        m_window->session().setCurrentDocument(path("kept.txt"));
        chooseMenuItem("FileSave2");
        QCOMPARE(readBytes(path("kept.txt")), QByteArray("1\nT\nq\na\n"));
        break;
    }
    QCOMPARE(m_platform->takeMessages(), QStringList{kNoQuestions});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), command == 4 ? 1 : 0);
}

// The 5000 added entries take about 78 bytes each, so the document is far larger than 64 KiB. The
// scope ends the limit before the file is read back. The old bytes must be intact with no stray
// file beside them, and the session must keep all 5003 entries.
void TestDocuments::failedSaveLeavesTheOldDocument()
{
    fill(3);
    m_platform->answerSaveDialog(path("precious.txt"));
    chooseMenuItem("FileSave2");
    m_platform->takeDialogs();
    const QByteArray before = readBytes(path("precious.txt"));

    for (int i = 0; i < 5000; ++i)
        m_window->session().questions().append({QString(60, u'q'), QString(16, u'a')});
    {
        FileSizeLimit full(64 * 1024);
        chooseMenuItem("FileSave2");
    }
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("Tessaline could not save \u201c%1\u201d: ")
                                        .arg(QDir::toNativeSeparators(path("precious.txt")))),
             qPrintable(messages[0]));
    QCOMPARE(readBytes(path("precious.txt")), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"precious.txt"});
    QCOMPARE(m_window->session().questions().count(), qint64(5003));
}

// A path inside a folder that does not exist gives a could-not-save message, and the session gets
// no current document.
void TestDocuments::saveIntoAMissingFolderIsReported()
{
    fill(1);
    m_platform->answerSaveDialog(path("no such folder/list.txt"));
    chooseMenuItem("FileSave2");
    m_platform->takeDialogs();
    const auto messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith(QStringLiteral("Tessaline could not save")));
    QVERIFY(!m_window->session().documentLoaded());
}

// The current document's path now names a folder. Save must report the failure and leave the
// folder in place.
void TestDocuments::currentDocumentReplacedByAFolder()
{
    fill(1);
    m_window->session().setCurrentDocument(QDir::toNativeSeparators(path("list.txt")));
    QVERIFY(QDir().mkpath(path("list.txt")));
    chooseMenuItem("FileSave2");
    const auto messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith(QStringLiteral("Tessaline could not save")));
    QVERIFY(QFileInfo(path("list.txt")).isDir());
}

// The save is refused with the fixed not-a-regular-file reason. The device must still be a
// character device, and no sibling "full.*" entry may have been created in /dev.
void TestDocuments::saveOntoAFullDevice()
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("this system has no /dev/full");
    fill(3);
    m_platform->answerSaveDialog(QStringLiteral("/dev/full"));
    chooseMenuItem("FileSave2");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("Tessaline could not save \u201c/dev/full\u201d: ")),
             qPrintable(messages[0]));
    // Refused before anything is opened: a device is not a file to replace, nor one to write into.
    QCOMPARE(messages[0],
             QStringLiteral("Tessaline could not save \u201c/dev/full\u201d: it is not a regular file."));
    QVERIFY(!m_window->session().documentLoaded());
    // The device is still a device, and nothing was made beside it.
    QCOMPARE(nameKind(QStringLiteral("/dev/full")), unsigned(S_IFCHR));
    QVERIFY(QDir(QStringLiteral("/dev"))
                .entryList({QStringLiteral("full.*")}, QDir::AllEntries | QDir::System)
                .isEmpty());
    QCOMPARE(m_window->session().questions().count(), qint64(3));
}

// The reader holds the pipe open, so a save that opened the pipe for writing would deliver bytes
// instead of blocking. Zero bytes received, the pipe still being a FIFO, and no other entry in the
// folder prove that nothing was written or created.
void TestDocuments::saveOntoANamedPipeIsRefused()
{
    fill(2);
    const QString pipe = path("list.txt");
    QVERIFY(makeOddNameAt(pipe, QStringLiteral("pipe")));
    // Were the pipe opened to be written, this reader would take the document rather than let the
    // save wait for one.
    PipeReader reader(pipe);
    QVERIFY(reader.isOpen());
    m_platform->answerSaveDialog(pipe);
    chooseMenuItem("FileSave2");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(),
             QStringList{QStringLiteral("Tessaline could not save \u201c%1\u201d: it is not a regular file.")
                             .arg(QDir::toNativeSeparators(pipe))});
    QCOMPARE(reader.received(), qint64(0));
    QCOMPARE(nameKind(pipe), unsigned(S_IFIFO));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("list.txt")});
    QVERIFY(!m_window->session().documentLoaded());
}

// Save to the current file in the folder and Save As to a new name there both fail, giving two
// messages but only one dialog, since Save asks nothing with a current document. The old file
// keeps its bytes, and the failed Save As does not change the current document.
void TestDocuments::saveIntoAReadOnlyFolder()
{
    const QByteArray old("1\nOld\nq\na\n");
    ReadOnlyFolder folder(path("locked"), QStringLiteral("list.txt"), old);
    if (!folder.ready())
        QSKIP(qPrintable(folder.why()));
    fill(2);
    m_window->session().setCurrentDocument(QDir::toNativeSeparators(path("locked/list.txt")));
    chooseMenuItem("FileSave2");
    m_platform->answerSaveDialog(path("locked/new.txt"));
    chooseMenuItem("FileSave");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 2);
    for (const QString& message : messages)
        QVERIFY2(message.startsWith(QStringLiteral("Tessaline could not save")), qPrintable(message));
    QCOMPARE(readBytes(path("locked/list.txt")), old);
    QVERIFY(!QFile::exists(path("locked/new.txt")));
    QCOMPARE(m_window->session().documentPath(), QDir::toNativeSeparators(path("locked/list.txt")));
    QCOMPARE(m_window->session().questions().count(), qint64(2));
}

// With no entries, closing asks no question, returns true and also takes the entry window down.
void TestDocuments::closeWithoutEntriesAsksNothing()
{
    m_window->showEntryWindow();
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QTRY_VERIFY(!m_window->entryWindow());
}

void TestDocuments::closePrompt_data()
{
    // Close choices travel through the data rows as ints and are turned back into
    // Platform::CloseChoice in the test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("saveTo"); // the save dialog's answer when Save is chosen
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel keeps the window") << int(Platform::CloseChoice::Cancel) << "" << false;
    QTest::newRow("don't save closes") << int(Platform::CloseChoice::DontSave) << "" << true;
    QTest::newRow("save that writes closes") << int(Platform::CloseChoice::Save) << "closing.txt" << true;
    QTest::newRow("save with the dialog cancelled keeps the window")
        << int(Platform::CloseChoice::Save) << "" << false;
}

// Choosing Save adds the save dialog after the close question, so two dialogs are recorded. A
// cancelled save dialog keeps the window open, as Cancel does. In every case the two entries stay
// in the session, and a completed save writes a file that starts with the count and the default
// title "Bingo".
void TestDocuments::closePrompt()
{
    QFETCH(int, choice);
    QFETCH(QString, saveTo);
    QFETCH(bool, closes);
    fill(2);
    m_window->showEntryWindow();
    m_platform->answerCloseQuestion(Platform::CloseChoice(choice));
    if (choice == int(Platform::CloseChoice::Save))
        m_platform->answerSaveDialog(saveTo.isEmpty() ? QString() : path(saveTo));

    QCOMPARE(m_window->close(), closes);
    const auto asked = m_platform->takeDialogs();
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::CloseQuestion);
    QCOMPARE(asked[0].text, QStringLiteral("Do you want to save changes to this document before closing?"));
    QCOMPARE(asked[0].explanation, QStringLiteral("If you don't save, your changes will be lost. "));
    QCOMPARE(asked.size(), choice == int(Platform::CloseChoice::Save) ? 2 : 1);
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(m_window->session().questions().count(), qint64(2));
    if (closes)
        QTRY_VERIFY(!m_window->entryWindow());
    else
        QVERIFY(m_window->entryWindow());
    if (!saveTo.isEmpty())
        QCOMPARE(readBytes(path(saveTo)).left(8), QByteArray("2\nBingo\n"));
}

// These tests build real windows, so QTEST_MAIN is used to create a full QApplication.
QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
