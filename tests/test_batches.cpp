#include "core/card/Dealing.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "gui/card/CardPicture.h"
#include "gui/page/CardPage.h"
#include "gui/page/WindowPage.h"
#include "gui/platform/QtPlatform.h"
#include "gui/printing/CardBatch.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/CardLayout.h"
#include "support/CardWindow.h"
#include "support/FileSizeLimit.h"
#include "support/OddFiles.h"
#include "support/PdfReader.h"
#include "support/PipeReader.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace CardWindow;

namespace {

const QString kNoQuestions =
    QStringLiteral("You have not added any questions yet. Click the button labeled Add "
                   "Questions to create the content for your bingo card.");
const QString kNoCount =
    QStringLiteral("To use this feature, you must first enter the number of random bingo "
                   "cards you would like.");
const QString kNoPrinter =
    QStringLiteral("There is no default printer to print the cards on. Choose a default "
                   "printer in the system's printer settings, then try again.");
const QByteArray kEarlierExport = "an earlier export\n";
const QPointF kCardOnPage(15, 25);
const QPointF kCardOnPrinterPage =
    kCardOnPage + QPointF(ScriptedPlatform::fileMargins().left(), ScriptedPlatform::fileMargins().top());

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A count no one waits for: at a few milliseconds a card it runs for thousands of years.
const QString kHugeCount = QStringLiteral("1000000000000");
constexpr qint64 kHuge = 1000000000000LL;

// Files this process holds open inside `folder`, a temporary file without a name included (Linux
// shows one as "#inode (deleted)").
QStringList openFilesIn(const QString& folder)
{
    const QString prefix = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length =
            readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        const QString path = length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
        if (path.startsWith(prefix))
            open << path;
    }
    return open;
}

// The real dialogs (messages, the close question, the progress), with the Desktop folder and a
// default printer that writes a PDF file set by the test. Installed for its lifetime in place of
// the scripted platform, which comes back afterwards.
class RealDialogs final : public Platform
{
public:
    RealDialogs(Platform* restore, const QString& desktop, const QString& printerFile)
        : m_restore(restore)
        , m_desktop(desktop)
        , m_printerFile(printerFile)
    {
        Platform::install(this);
    }
    ~RealDialogs() override { Platform::install(m_restore); }

    void showMessage(QWidget* parent, const QString& text) override { m_real.showMessage(parent, text); }
    CloseChoice askSaveBeforeClosing(QWidget* parent, const QString& text,
                                     const QString& explanation) override
    {
        return m_real.askSaveBeforeClosing(parent, text, explanation);
    }
    QString chooseFileToOpen(QWidget* parent, const OpenRequest& request) override
    {
        return m_real.chooseFileToOpen(parent, request);
    }
    QString chooseFileToSave(QWidget* parent, const SaveRequest& request) override
    {
        return m_real.chooseFileToSave(parent, request);
    }
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override
    {
        return m_real.runPrintDialog(parent, printer);
    }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    PrinterState printerState(const QString&) override { return PrinterState::Ready; }
    bool useDefaultPrinter(QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printerFile);
        return true;
    }
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& label, qint64 total) override
    {
        return m_real.startProgress(parent, label, total);
    }
    QString desktopFolder() override { return m_desktop; }
    QString documentsFolder() override { return m_real.documentsFolder(); }
    bool openWebAddress(const QUrl&) override { return false; }

private:
    Platform* m_restore;
    QString m_desktop;
    QString m_printerFile;
    QtPlatform m_real;
};

// Hands each modal widget that comes up to `answer`, once, from a timer, for as long as it lives.
class EveryModal
{
public:
    explicit EveryModal(std::function<void(QWidget*)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || m_seen.contains(modal))
                return;
            m_seen << modal;
            // Answered from the event loop rather than from the timer, which does not fire again
            // while its own slot runs: an answer that opens the next modal must not shut this out.
            QMetaObject::invokeMethod(
                &m_timer,
                [this, modal = QPointer<QWidget>(modal)] {
                    if (modal)
                        m_answer(modal);
                },
                Qt::QueuedConnection);
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
};

// A file system of `size` (mount's notation) mounted on a folder while it lives.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString& folder, const QString& size)
        : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_why = QStringLiteral("mounting a small file system needs root");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            m_why = QStringLiteral("cannot mount a tmpfs here: ") +
                    QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() + mount.errorString();
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};

} // namespace

// "Print" and "Save PDF": batches of freshly dealt cards.
class TestBatches : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checksComeFirst_data();
    void checksComeFirst();
    void noDefaultPrinterStopsBeforeAnyDeal();
    void printerBatchCountsDown();
    void printerBatchCancelStopsBeforeTheNextCard();
    void printerJobsThatCannotStartAreReported();

    void cardOnScreenFollowsOnce_data();
    void cardOnScreenFollowsOnce();
    void labelsTakeOnlyTheLastCard_data();
    void labelsTakeOnlyTheLastCard();
    void pdfHasOnePagePerCard_data();
    void pdfHasOnePagePerCard();
    void pdfShowsTheStatusRowWhenShown_data();
    void pdfShowsTheStatusRowWhenShown();
    void pdfShowsWideAnswersAndTitlesWhole_data();
    void pdfShowsWideAnswersAndTitlesWhole();
    void pdfReplacesAnEarlierExport();
    void earlierExportSurvives_data();
    void earlierExportSurvives();
    void pdfNeedsADesktopFolder_data();
    void pdfNeedsADesktopFolder();
    void pdfReplacesALinkNotWhatItPointsTo_data();
    void pdfReplacesALinkNotWhatItPointsTo();

    // Batches too long to wait for stay in the user's hands.
    void hugeBatchStopsFromItsProgress_data();
    void hugeBatchStopsFromItsProgress();
    void closeDuringABatch_data();
    void closeDuringABatch();
    void fullDiskEndsThePdfBatch();

    void numberedPagesCarryCardAndDeck_data();
    void numberedPagesCarryCardAndDeck();
    void numberingIsRememberedAndOffByDefault();
    void shortListSaysHowManyCardsShareALine_data();
    void shortListSaysHowManyCardsShareALine();
    void pdfKeepsRightToLeftAnswersInReadingOrder();
    void batchRunsWithoutAWindow_data();
    void batchRunsWithoutAWindow();

private:
    QString exportPath() const
    {
        return QDir(m_platform->desktop).filePath(QStringLiteral("Tessaline_PDF_Export.pdf"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBatches::initTestCase()
{
    QString why;
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
}

void TestBatches::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makePlatform();
    m_platform->desktop = m_dir->filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(m_platform->desktop));
    m_platform->defaultPrinter = QStringLiteral("Office");
    m_platform->defaultPrinterFile = m_dir->filePath(QStringLiteral("job.pdf"));
    // Numbered decks are a setting kept between runs: every case starts from none.
    QSettings().clear();
    makeWindow();
}

void TestBatches::cleanup()
{
    closeWindow();
    m_dir.reset();
}

void TestBatches::checksComeFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    for (const char* button : {"PushButton7", "PushButton8"}) {
        const auto row = [button](const char* name, int entries, const QString& count,
                                  const QString& message) {
            QTest::addRow("%s, %s", button, name)
                << QString::fromLatin1(button) << entries << count << message;
        };
        row("empty list, count 3", 0, QStringLiteral("3"), kNoQuestions);
        row("empty list, count empty", 0, QString(), kNoQuestions);
        row("count empty", 5, QString(), kNoCount);
        row("count 0", 5, QStringLiteral("0"), kNoCount);
        row("count -3", 5, QStringLiteral("-3"), kNoCount);
        row("count 0.5", 5, QStringLiteral("0.5"), kNoCount);
        row("count a word", 5, QStringLiteral("many"), kNoCount);
    }
}

void TestBatches::checksComeFirst()
{
    // Either message stops the batch with nothing dealt, printed, written or changed.
    QFETCH(QString, button);
    QFETCH(int, entries);
    QFETCH(QString, count);
    QFETCH(QString, message);
    fill(*m_window, entries);
    m_window->session().setBatchCountText(count);
    clickControl(button.toLatin1().constData());
    QCOMPARE(m_platform->takeMessages(), QStringList{message});
    QCOMPARE(cells(*m_window), initialCells());
    QCOMPARE(m_window->session().batchCountText(), count);
    QVERIFY(m_platform->progress().isEmpty());
    QVERIFY(!QFile::exists(exportPath()));
    QVERIFY(!QFile::exists(m_platform->defaultPrinterFile));
}

void TestBatches::noDefaultPrinterStopsBeforeAnyDeal()
{
    m_platform->defaultPrinter.clear();
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("3"));
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList{kNoPrinter});
    QCOMPARE(cells(*m_window), initialCells());
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("3"));
    QVERIFY(m_platform->progress().isEmpty());
}

void TestBatches::printerBatchCountsDown()
{
    // Three jobs, each dealt afresh; the count field reads 2, 1 and 0 as each card goes out, so
    // no deal warns about the short list.
    fill(*m_window, 10);
    m_window->session().setTitle(QStringLiteral("Changed"));
    m_window->session().setBatchCountText(QStringLiteral("3"));
    const DealRecorder recorder(*m_window);
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(recorder.deals(), 3);
    QCOMPARE(recorder.countTexts(),
             (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("0"));
    QCOMPARE(titleLabel(*m_window), QStringLiteral("Bingo"));
    QCOMPARE(m_platform->progress().size(), 1);
    QCOMPARE(m_platform->progress().constFirst()->total, qint64(3));
    QCOMPARE(m_platform->progress().constFirst()->done, qint64(3));

    // Every job is a landscape page of its own; the last one holds the last card at (15, 25) from
    // the corner of the printable area, which lies inside the printer's margins.
    const PdfReader job(m_platform->defaultPrinterFile);
    QVERIFY2(job.ok(), qPrintable(job.error()));
    QCOMPARE(job.pageCount(), 1);
    QVERIFY(job.pageSize(0).width() > job.pageSize(0).height());
    const QStringList last = recorder.cards().constLast();
    QCOMPARE(last, cells(*m_window));
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(job.textIn(0, CardLayout::cellRect(k).translated(kCardOnPrinterPage)), last.at(k - 1));
    QCOMPARE(job.textIn(0, CardLayout::titleRect().translated(kCardOnPrinterPage)), QStringLiteral("Bingo"));

    // With the field at 0 again, the next single deal warns about the short list once more.
    clickControl("PushButton2");
    QCOMPARE(m_platform->takeMessages().size(), 1);
}

void TestBatches::printerBatchCancelStopsBeforeTheNextCard()
{
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("5"));
    m_platform->cancelProgressAt(2);
    const DealRecorder recorder(*m_window);
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(recorder.deals(), 2);
    // The field shows the cards not printed.
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("3"));
    QCOMPARE(m_platform->progress().constFirst()->done, qint64(2));
}

void TestBatches::printerJobsThatCannotStartAreReported()
{
    // Each card is still dealt and counted down, and one message afterwards says how many
    // cards did not reach the printer.
    m_platform->defaultPrinterFile = m_dir->filePath(QStringLiteral("missing/job.pdf"));
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("3"));
    const DealRecorder recorder(*m_window);
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    clickControl("PushButton7");
    QCOMPARE(recorder.deals(), 3);
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("0"));
    QCOMPARE(m_platform->takeMessages(),
             QStringList{QStringLiteral("3 of the 3 cards could not be sent to the file \"%1\".")
                             .arg(QDir::toNativeSeparators(m_platform->defaultPrinterFile))});
}

void TestBatches::pdfHasOnePagePerCard_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("centre");
    QTest::newRow("1") << QStringLiteral("1") << 1 << false;
    QTest::newRow("3") << QStringLiteral("3") << 3 << false;
    QTest::newRow("2.9 reads as 2") << QStringLiteral("2.9") << 2 << false;
    QTest::newRow("3, centre option on") << QStringLiteral("3") << 3 << true;
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

void TestBatches::cardOnScreenFollowsOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Print") << QStringLiteral("PushButton7");
    QTest::newRow("Save PDF") << QStringLiteral("PushButton8");
}

void TestBatches::cardOnScreenFollowsOnce()
{
    // A batch deals card after card as pages; the card on screen is not redrawn for each one,
    // however often the progress lets the window handle its events. It shows the last card once
    // the batch is over. Pages never paint a label, so every paint event a label receives is one
    // of the screen.
    QFETCH(QString, button);
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->session().setBatchCountText(QStringLiteral("20"));
    QTest::qWait(50);
    auto* cell = child<QLabel>(m_window.get(), "StaticText1");
    const PaintCounter paints(cell);
    clickControl(button.toLatin1().constData());
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(paints.count, 0);
    QTRY_VERIFY(paints.count > 0);
}

void TestBatches::labelsTakeOnlyTheLastCard_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Print") << QStringLiteral("PushButton7");
    QTest::newRow("Save PDF") << QStringLiteral("PushButton8");
}

void TestBatches::labelsTakeOnlyTheLastCard()
{
    // The batch deals its cards as pages: while it deals, every cell label keeps the card it
    // showed before, and it takes the batch's last card once, at the end.
    QFETCH(QString, button);
    fill(*m_window, 30);
    clickControl("PushButton2");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const QStringList before = cells(*m_window);
    m_window->session().setBatchCountText(QStringLiteral("4"));
    const DealRecorder recorder(*m_window);
    clickControl(button.toLatin1().constData());
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const QList<QStringList> labels = recorder.labels();
    QCOMPARE(labels.size(), 4);
    for (const QStringList& shown : labels)
        QCOMPARE(shown, before);
    QVERIFY(cells(*m_window) != before);
    QCOMPARE(cells(*m_window), sessionCells(*m_window));
    QCOMPARE(recorder.cards().constLast(), cells(*m_window));
}

void TestBatches::pdfHasOnePagePerCard()
{
    QFETCH(QString, count);
    QFETCH(int, pages);
    QFETCH(bool, centre);
    fill(*m_window, 30);
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(centre);
    m_window->session().setTitle(QStringLiteral("Changed"));
    m_window->session().setBatchCountText(count);
    const DealRecorder recorder(*m_window);
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());

    // The window ends on the last card; the count field and the title label are left alone.
    const QList<QStringList> dealt = recorder.cards();
    QCOMPARE(dealt.size(), pages);
    QCOMPARE(dealt.constLast(), cells(*m_window));
    QCOMPARE(m_window->session().batchCountText(), count);
    QCOMPARE(titleLabel(*m_window), QStringLiteral("Bingo"));
    QCOMPARE(m_platform->progress().constFirst()->total, qint64(pages));
    QCOMPARE(m_platform->progress().constFirst()->done, qint64(pages));

    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), pages);
    for (int page = 0; page < pages; ++page) {
        QCOMPARE(pdf.pageSize(page), QSizeF(792, 612));
        QCOMPARE(pdf.pageRotation(page), 0);
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(pdf.textIn(page, CardLayout::cellRect(k).translated(kCardOnPage)),
                     dealt.at(page).at(k - 1));
        if (centre)
            QCOMPARE(dealt.at(page).at(12), QStringLiteral("Tessaline"));
        QCOMPARE(pdf.textIn(page, CardLayout::titleRect().translated(kCardOnPage)), QStringLiteral("Bingo"));
    }
    if (pages > 1)
        QVERIFY(dealt.constFirst() != dealt.constLast());
    // The page ends left of the list: none of its rows or the buttons reach the file.
    QVERIFY(!pdf.allWords().contains(QStringLiteral("Question")));
    QVERIFY(!pdf.allWords().contains(QStringLiteral("Print")));
    // One picture object, the sharp one at 1420 by 1022 pixels, shown on every page at the card's
    // full size of 710 by 511 points: 144 pixels an inch.
    QCOMPARE(pdf.imageObjects(), 1);
    QCOMPARE(CardPicture::sharpPixmap().size(), QSize(1420, 1022));
    QCOMPARE(pdf.imagesShown(CardPicture::sharpPixmap().size()), pages);
    const QSizeF shown = pdf.shownSize(CardPicture::sharpPixmap().size());
    QVERIFY2(qAbs(shown.width() - 710) < 2 && qAbs(shown.height() - 511) < 2,
             qPrintable(QStringLiteral("%1 by %2").arg(shown.width()).arg(shown.height())));
}

void TestBatches::pdfShowsTheStatusRowWhenShown_data()
{
    QTest::addColumn<bool>("statusRow");
    QTest::newRow("status row hidden") << false;
    QTest::newRow("status row shown") << true;
}

void TestBatches::pdfShowsTheStatusRowWhenShown()
{
    QFETCH(bool, statusRow);
    fill(*m_window, 30);
    if (statusRow)
        clickControl("DisclosureTriangle1");
    m_window->session().setBatchCountText(QStringLiteral("2"));
    clickControl("PushButton8");
    QVERIFY(!child(m_window.get(), "DisclosureTriangle1")->isHidden());
    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        // The row lies at page y 554 to 576, below the card.
        const QString row = pdf.textIn(page, QRectF(0, 554, 792, 22));
        QCOMPARE(row, statusRow ? QStringLiteral("Current File: Questions:") : QString());
    }
}

void TestBatches::pdfShowsWideAnswersAndTitlesWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cellFont");
    QTest::newRow("title of W") << QString(27, u'W') << QString();
    QTest::newRow("title of words") << QStringLiteral("Geography Quiz Night 2024!!") << QString();
    // Texts in a font with PostScript outlines stay text too.
    QTest::newRow("cells in an OpenType font without TrueType outlines")
        << QStringLiteral("Geography Quiz Night 2024!!") << QStringLiteral("Nimbus Sans");
}

void TestBatches::pdfShowsWideAnswersAndTitlesWhole()
{
    // The widest answers the entry window takes and the widest titles the title field takes are
    // drawn smaller where they need it: on the page every word lies inside its own label and each
    // label reads back whole.
    QFETCH(QString, title);
    QFETCH(QString, cellFont);
    // The card's font is the labels' font of the application, which the cells show and pages use.
    const QFont labelFont = QApplication::font("QLabel");
    const auto restoreFont = qScopeGuard([&labelFont] { QApplication::setFont(labelFont, "QLabel"); });
    if (!cellFont.isEmpty()) {
        QFont font = labelFont;
        font.setFamily(cellFont);
        QApplication::setFont(font, "QLabel");
        const QFont shown = child<QLabel>(m_window.get(), "StaticText1")->font();
        QVERIFY2(QFontInfo(shown).family().startsWith(cellFont), qPrintable(QFontInfo(shown).family()));
    }
    const QStringList answers = {QString(16, u'W'), QStringLiteral("1234567890123456"), QString(16, u'M'),
                                 QStringLiteral("ÆØÅÆØÅÆØÅÆØÅÆØÅÆ"), QStringLiteral("WWWWWWW WWWWWWWW")};
    for (int i = 0; i < 25; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i + 1), answers.at(i % answers.size())});
    m_window->session().setTitle(title);
    clickControl("PushButton2"); // puts the title on the card
    m_window->session().setBatchCountText(QStringLiteral("1"));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(titleLabel(*m_window), title);

    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    const QStringList card = cells(*m_window);
    QList<QRectF> labels;
    for (int k = 1; k <= 25; ++k) {
        labels << CardLayout::cellRect(k).translated(kCardOnPage);
        QCOMPARE(pdf.textIn(0, labels.constLast()), card.at(k - 1));
    }
    labels << CardLayout::titleRect().translated(kCardOnPage);
    QCOMPARE(pdf.textIn(0, labels.constLast()), title);

    QVERIFY(!pdf.words(0).isEmpty());
    for (const PdfReader::Word& word : pdf.words(0)) {
        const auto label = std::find_if(labels.cbegin(), labels.cend(), [&word](const QRectF& rect) {
            return rect.contains(word.box.center());
        });
        const QString where = QStringLiteral("\"%1\" at x %2 to %3, y %4 to %5")
                                  .arg(word.text)
                                  .arg(word.box.left())
                                  .arg(word.box.right())
                                  .arg(word.box.top())
                                  .arg(word.box.bottom());
        QVERIFY2(label != labels.cend(), qPrintable(where));
        QVERIFY2(label->adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box), qPrintable(where));
    }
}

void TestBatches::pdfReplacesAnEarlierExport()
{
    fill(*m_window, 30);
    write(exportPath(), kEarlierExport);
    for (const QString& count : {QStringLiteral("3"), QStringLiteral("1")}) {
        m_window->session().setBatchCountText(count);
        clickControl("PushButton8");
        const PdfReader pdf(exportPath());
        QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
        QCOMPARE(pdf.pageCount(), count.toInt());
    }
    QCOMPARE(QDir(m_platform->desktop).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tessaline_PDF_Export.pdf")});
}

void TestBatches::earlierExportSurvives_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("deals");
    QTest::newRow("count refused") << QStringLiteral("refused") << 0;
    QTest::newRow("cancelled after 2 of 5") << QStringLiteral("cancelled") << 2;
    // The batch stops at the first card that could not be written.
    QTest::newRow("disk full while writing") << QStringLiteral("full") << 1;
}

void TestBatches::earlierExportSurvives()
{
    QFETCH(QString, how);
    QFETCH(int, deals);
    fill(*m_window, 30);
    write(exportPath(), kEarlierExport);
    m_window->session().setBatchCountText(how == QLatin1String("refused") ? QStringLiteral("0")
                                                                          : QStringLiteral("5"));
    const DealRecorder recorder(*m_window);
    QStringList messages;
    if (how == QLatin1String("refused")) {
        clickControl("PushButton8");
        messages = m_platform->takeMessages();
        QCOMPARE(messages, QStringList{kNoCount});
    } else if (how == QLatin1String("cancelled")) {
        m_platform->cancelProgressAt(2);
        clickControl("PushButton8");
        QCOMPARE(m_platform->takeMessages(), QStringList());
    } else {
        {
            const FileSizeLimit limit(20000); // less than the card picture alone
            QVERIFY(limit.isSet());
            clickControl("PushButton8");
        }
        messages = m_platform->takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.constFirst().startsWith(QStringLiteral("The cards could not be saved as \"%1\": ")
                                                      .arg(QDir::toNativeSeparators(exportPath()))),
                 qPrintable(messages.constFirst()));
        QVERIFY2(messages.constFirst().contains(QStringLiteral("too large")),
                 qPrintable(messages.constFirst()));
    }
    QCOMPARE(recorder.deals(), deals);
    QCOMPARE(contents(exportPath()), kEarlierExport);
    // No half-written file is left beside it.
    QCOMPARE(QDir(m_platform->desktop).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tessaline_PDF_Export.pdf")});
}

void TestBatches::pdfNeedsADesktopFolder_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no Desktop folder")
        << QStringLiteral("missing") << QStringLiteral("there is no Desktop folder.");
    QTest::newRow("Desktop is a file")
        << QStringLiteral("file") << QStringLiteral("there is no Desktop folder.");
    QTest::newRow("export name taken by a folder")
        << QStringLiteral("folder") << QStringLiteral("it is not a regular file");
    // No one reads the pipe: were it opened to be written, the batch would wait for a reader.
    QTest::newRow("export name taken by a named pipe")
        << QStringLiteral("pipe") << QStringLiteral("it is not a regular file");
    // The system's reason differs (permissions, or a read-only file system for root).
    QTest::newRow("read-only Desktop with an earlier export") << QStringLiteral("read-only") << QString();
}

void TestBatches::pdfNeedsADesktopFolder()
{
    QFETCH(QString, desktop);
    QFETCH(QString, reason);
    const QByteArray earlier("%PDF-1.4 an earlier export");
    std::optional<ReadOnlyFolder> locked;
    if (desktop == QLatin1String("read-only")) {
        m_platform->desktop = m_dir->filePath(QStringLiteral("Locked Desktop"));
        locked.emplace(m_platform->desktop, QStringLiteral("Tessaline_PDF_Export.pdf"), earlier);
        if (!locked->ready())
            QSKIP(qPrintable(locked->why()));
    } else if (desktop == QLatin1String("missing")) {
        m_platform->desktop = m_dir->filePath(QStringLiteral("No Desktop"));
    } else if (desktop == QLatin1String("file")) {
        m_platform->desktop = m_dir->filePath(QStringLiteral("Desktop.txt"));
        write(m_platform->desktop, "not a folder");
    } else {
        QVERIFY(makeOddNameAt(exportPath(), desktop));
    }
    // Were the pipe opened to be written, this reader would take the PDF rather than let the batch
    // wait for one.
    std::optional<PipeReader> reader;
    if (desktop == QLatin1String("pipe")) {
        reader.emplace(exportPath());
        QVERIFY(reader->isOpen());
    }
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("2"));
    const DealRecorder recorder(*m_window);
    clickControl("PushButton8");
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    const QString start = QStringLiteral("The cards could not be saved as \"%1\": ")
                              .arg(QDir::toNativeSeparators(exportPath()));
    QVERIFY2(messages.constFirst().startsWith(start), qPrintable(messages.constFirst()));
    if (!reason.isEmpty())
        QCOMPARE(messages.constFirst().mid(start.size()), reason);
    // The file is tried before any card is dealt, and an earlier export stays as it was.
    QCOMPARE(recorder.deals(), 0);
    if (locked) {
        QFile file(exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    if (reader) {
        QCOMPARE(reader->received(), qint64(0));
        QCOMPARE(nameKind(exportPath()), unsigned(S_IFIFO));
    }
}

void TestBatches::pdfReplacesALinkNotWhatItPointsTo_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link to a notes file") << false;
    QTest::newRow("a link to nothing") << true;
}

void TestBatches::pdfReplacesALinkNotWhatItPointsTo()
{
    QFETCH(bool, dangling);
    const QString notes = m_dir->filePath(QStringLiteral("Notes/notes.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(notes).path()));
    if (!dangling)
        write(notes, "my notes\n");
    QVERIFY(QFile::link(notes, exportPath()));
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("2"));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    // The export took the link's place on the Desktop; the notes are as they were, and no file
    // was made where the link pointed.
    QCOMPARE(nameKind(exportPath()), unsigned(S_IFREG));
    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 2);
    QCOMPARE(QDir(QFileInfo(notes).path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             dangling ? QStringList() : QStringList{QStringLiteral("notes.txt")});
    if (!dangling)
        QCOMPARE(contents(notes), QByteArray("my notes\n"));
}

void TestBatches::hugeBatchStopsFromItsProgress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    for (const char* button : {"PushButton7", "PushButton8"}) {
        for (const char* how : {"cancel", "close"})
            QTest::addRow("%s, %s", button, how) << QString::fromLatin1(button) << QString::fromLatin1(how);
    }
}

void TestBatches::hugeBatchStopsFromItsProgress()
{
    // With the real dialogs: the progress shows soon whatever the count, and its Cancel, or a
    // request to close the window (which then asks its usual question), ends the batch with
    // nothing left behind.
    QFETCH(QString, button);
    QFETCH(QString, how);
    const bool pdf = button == QLatin1String("PushButton8");
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    write(exportPath(), kEarlierExport);
    m_window->session().setBatchCountText(kHugeCount);
    const RealDialogs real(m_platform.get(), m_platform->desktop, m_platform->defaultPrinterFile);
    const DealRecorder recorder(*m_window);

    QElapsedTimer clock;
    qint64 shownAfter = -1;
    QStringList questions;
    QStringList openWhileAsked = {QStringLiteral("not asked")};
    const EveryModal answerer([&](QWidget* modal) {
        if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            shownAfter = clock.elapsed();
            if (how == QLatin1String("close"))
                m_window->close();
            else if (auto* cancel = progress->findChild<QPushButton*>())
                cancel->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            openWhileAsked = openFilesIn(m_platform->desktop);
            for (QAbstractButton* b : box->buttons()) {
                if (box->buttonRole(b) == QMessageBox::DestructiveRole)
                    b->click();
            }
        }
    });
    // Should neither stop it, the batch still ends here, and the test fails rather than hang.
    bool stoppedByTheTest = false;
    QTimer::singleShot(20000, m_window.get(), [&] {
        for (auto* progress : m_window->findChildren<QProgressDialog*>()) {
            stoppedByTheTest = true;
            progress->cancel();
        }
    });
    clock.start();
    clickControl(button.toLatin1().constData());
    const qint64 endedAfter = clock.elapsed();
    QVERIFY(!stoppedByTheTest);
    qInfo("progress shown %lld ms into the batch; the batch ended after %lld ms and %d cards", shownAfter,
          endedAfter, recorder.deals());
    QVERIFY2(shownAfter >= 0, "no progress dialog came up");
    QVERIFY2(shownAfter < 5000, qPrintable(QStringLiteral("shown after %1 ms").arg(shownAfter)));
    QVERIFY(recorder.deals() >= 1);

    if (how == QLatin1String("close")) {
        // The window waited for the batch to unwind, then closed as usual.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 5000);
        QCOMPARE(questions,
                 QStringList{QStringLiteral("Do you want to save changes to this document before closing?")});
        QCOMPARE(openWhileAsked, QStringList());
    } else {
        QVERIFY(m_window->isVisible());
        QCOMPARE(questions, QStringList());
    }
    QCOMPARE(contents(exportPath()), kEarlierExport);
    QCOMPARE(QDir(m_platform->desktop).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tessaline_PDF_Export.pdf")});
    QCOMPARE(openFilesIn(m_platform->desktop), QStringList());
    if (!pdf) {
        // Every card dealt went out whole as a job of its own; the field shows the cards left.
        QCOMPARE(m_window->session().batchCountText(), QString::number(kHuge - recorder.deals()));
        const PdfReader job(m_platform->defaultPrinterFile);
        QVERIFY2(job.ok(), qPrintable(job.error()));
        QCOMPARE(job.pageCount(), 1);
    }
}

void TestBatches::closeDuringABatch_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    using Choice = Platform::CloseChoice;
    const auto row = [](const char* name, const char* button, const char* how, Choice answer, bool closes) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(how) << int(answer)
                            << closes;
    };
    row("Save PDF, close, don't save", "PushButton8", "close", Choice::DontSave, true);
    row("Save PDF, close, cancel", "PushButton8", "close", Choice::Cancel, false);
    row("Save PDF, quit, don't save", "PushButton8", "quit", Choice::DontSave, true);
    row("Print, close, don't save", "PushButton7", "close", Choice::DontSave, true);
    row("Print, quit, cancel", "PushButton7", "quit", Choice::Cancel, false);
}

void TestBatches::closeDuringABatch()
{
    // A close, or Quit, that comes in while a batch runs inside the window's handler stops the
    // batch before its next card; the window is not closed under it, but once the batch is over
    // it goes on closing the usual way, through its question.
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    write(exportPath(), kEarlierExport);
    m_window->session().setBatchCountText(kHugeCount);
    m_platform->answerCloseQuestion(Platform::CloseChoice(answer));
    // Should the close not stop it, the batch still ends here rather than run for ever.
    m_platform->cancelProgressAt(20);
    const DealRecorder recorder(*m_window);
    // Fires at the first chance the batch gives events, after its first card.
    QTimer::singleShot(0, m_window.get(), [&] {
        if (how == QLatin1String("quit"))
            MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger();
        else
            m_window->close();
    });
    clickControl(button.toLatin1().constData());
    QCOMPARE(recorder.deals(), 1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_platform->takeDialogs().size(), 0);

    QList<ScriptedPlatform::Asked> asked;
    QTRY_VERIFY_WITH_TIMEOUT((asked += m_platform->takeDialogs(), !asked.isEmpty()), 5000);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::CloseQuestion);
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(recorder.deals(), 1);
    QCOMPARE(m_platform->progress().size(), 1);
    QVERIFY(!m_platform->progress().constFirst()->open);
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(contents(exportPath()), kEarlierExport);
    QCOMPARE(QDir(m_platform->desktop).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tessaline_PDF_Export.pdf")});
    QCOMPARE(openFilesIn(m_platform->desktop), QStringList());
    if (button == QLatin1String("PushButton7"))
        QCOMPARE(m_window->session().batchCountText(), QString::number(kHuge - 1));
}

void TestBatches::fullDiskEndsThePdfBatch()
{
    // The export fills a small file system: the batch stops at the card that failed, says so
    // once, and the earlier export stays; the half-written file is gone before the message.
    const SmallFileSystem disk(m_platform->desktop, QStringLiteral("200k"));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    write(exportPath(), kEarlierExport);
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->session().setBatchCountText(QStringLiteral("1000"));
    const RealDialogs real(m_platform.get(), m_platform->desktop, m_platform->defaultPrinterFile);
    const DealRecorder recorder(*m_window);
    const qint64 freeBefore = QStorageInfo(m_platform->desktop).bytesAvailable();

    QStringList messages;
    QStringList openWhileShown = {QStringLiteral("no message")};
    qint64 freeWhileShown = -1;
    const EveryModal answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        messages << box->text();
        openWhileShown = openFilesIn(m_platform->desktop);
        freeWhileShown = QStorageInfo(m_platform->desktop).bytesAvailable();
        box->buttons().constFirst()->click();
    });
    clickControl("PushButton8");
    qInfo("the disk was full after %d cards", recorder.deals());
    QCOMPARE(messages.size(), 1);
    const QString start = QStringLiteral("The cards could not be saved as \"%1\": ")
                              .arg(QDir::toNativeSeparators(exportPath()));
    QVERIFY2(messages.constFirst().startsWith(start), qPrintable(messages.constFirst()));
    QVERIFY2(messages.constFirst().contains(QStringLiteral("No space left on device")),
             qPrintable(messages.constFirst()));
    QVERIFY(recorder.deals() >= 1);
    QVERIFY2(recorder.deals() < 1000, qPrintable(QString::number(recorder.deals())));
    QCOMPARE(openWhileShown, QStringList());
    QCOMPARE(freeWhileShown, freeBefore);
    QCOMPARE(contents(exportPath()), kEarlierExport);
    QCOMPARE(QDir(m_platform->desktop).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tessaline_PDF_Export.pdf")});
}

namespace {

// The Game menu's "Number Batch Cards", on whatever window is in front.
QAction* numberingItem()
{
    MenuBar1::instance().refresh();
    QAction* item = MenuBar1::instance().item(QStringLiteral("GameNumberCards"));
    [&] { QVERIFY(item->isEnabled()); }();
    return item;
}

} // namespace

void TestBatches::numberedPagesCarryCardAndDeck_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("centre");
    QTest::newRow("PDF") << false << false;
    QTest::newRow("PDF, centre on") << false << true;
    QTest::newRow("printer") << true << false;
}

void TestBatches::numberedPagesCarryCardAndDeck()
{
    QFETCH(bool, printer);
    QFETCH(bool, centre);
    fill(*m_window, 30);
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(centre);
    numberingItem()->trigger();
    QVERIFY(m_window->gameNight().numberBatchCards());
    const int count = printer ? 2 : 3;
    m_window->session().setBatchCountText(QString::number(count));
    clickControl(printer ? "PushButton7" : "PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());

    // The printer's last job holds the last card; its page keeps the printer's margins.
    const PdfReader pdf(printer ? m_platform->defaultPrinterFile : exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    const QPointF origin = printer ? kCardOnPrinterPage - kCardOnPage : QPointF();
    QString code;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const int card = printer ? count : page + 1;
        // One line above the card: "Card 2 of 3 · Deck XXXX-XXXX-XXXX", ending at the card's right
        // edge (x 743), its baseline at y 18, above the window's corner at y 25.
        const QRectF band = QRectF(0, 0, 792, 25).translated(origin);
        const QString line = pdf.textIn(page, band);
        const QString start = QStringLiteral("Card %1 of %2 \u00b7 Deck ").arg(card).arg(count);
        QVERIFY2(line.startsWith(start), qPrintable(line));
        const QString pageCode = line.mid(start.size());
        QVERIFY2(code.isEmpty() || pageCode == code, "one code for the whole deck");
        code = pageCode;
        const PdfReader::Word last = pdf.find(page, pageCode);
        // As pdftotext reads them back, codes ending in A or V end about a point short of the
        // others (742.0 against 743.0): a point and a half either way still finds a line that
        // does not end at the card's edge.
        QVERIFY2(qAbs(last.box.right() - (743 + origin.x())) < 1.5,
                 qPrintable(QString::number(last.box.right())));
        // The words' boxes run from the font's ascent to its descent: 8 points in all, the baseline
        // about 2 points above the bottom.
        QVERIFY2(last.box.bottom() > 18 + origin.y() && last.box.bottom() < 21 + origin.y(),
                 qPrintable(QString::number(last.box.bottom())));
        QVERIFY2(last.box.height() < 10, qPrintable(QString::number(last.box.height())));

        // The code, the number and the list give the card on the page back.
        const std::optional<DeckCode> deck = DeckCode::parse(pageCode);
        QVERIFY(deck);
        QVERIFY(!deck->isShort());
        QCOMPARE(deck->listCheck(), DeckCode::listCheckOf(m_window->session().questions()));
        QCOMPARE(deck->centreOption(), centre);
        const FairBatch::Rows rows = Deck::cardRows(*deck, 30, centre, card);
        for (int k = 1; k <= 25; ++k) {
            const QString expected =
                centre && k == 13 ? QStringLiteral("Tessaline")
                                  : m_window->session().questions().entryAt(rows[size_t(k - 1)]).answer;
            QCOMPARE(pdf.textIn(page, CardLayout::cellRect(k).translated(kCardOnPage + origin)), expected);
        }
    }
    // The screen ends on the deck's last card.
    const FairBatch::Rows lastRows = Deck::cardRows(*DeckCode::parse(code), 30, centre, count);
    QCOMPARE(cells(*m_window).at(0), m_window->session().questions().entryAt(lastRows[0]).answer);

    // Another batch is another deck.
    m_window->session().setBatchCountText(QString::number(count));
    clickControl(printer ? "PushButton7" : "PushButton8");
    const PdfReader again(printer ? m_platform->defaultPrinterFile : exportPath());
    QVERIFY(!again.textIn(0, QRectF(0, 0, 792, 25).translated(origin)).endsWith(code));
}

void TestBatches::numberingIsRememberedAndOffByDefault()
{
    // Off at first: the page has nothing above the card.
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("1"));
    QVERIFY(!MenuBar1::instance().item(QStringLiteral("GameNumberCards"))->isChecked());
    clickControl("PushButton8");
    QCOMPARE(PdfReader(exportPath()).textIn(0, QRectF(0, 0, 792, 25)), QString());

    // Switched on, it stays on in the next run of the program.
    numberingItem()->trigger();
    QVERIFY(MenuBar1::instance().item(QStringLiteral("GameNumberCards"))->isChecked());
    closeWindow();
    makeWindow();
    QVERIFY(m_window->gameNight().numberBatchCards());
    QVERIFY(MenuBar1::instance().item(QStringLiteral("GameNumberCards"))->isChecked());
    numberingItem()->trigger();
    closeWindow();
    makeWindow();
    QVERIFY(!m_window->gameNight().numberBatchCards());
    QVERIFY(!MenuBar1::instance().item(QStringLiteral("GameNumberCards"))->isChecked());
}

void TestBatches::shortListSaysHowManyCardsShareALine_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("PDF") << false;
    QTest::newRow("printer") << true;
}

void TestBatches::shortListSaysHowManyCardsShareALine()
{
    // Three entries cannot make twelve cards that differ in every line: every card is made, then
    // one message gives the count.
    QFETCH(bool, printer);
    fill(*m_window, 3);
    m_window->session().setBatchCountText(QStringLiteral("12"));
    clickControl(printer ? "PushButton7" : "PushButton8");
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(
                 QLatin1String(" of the 12 cards share a complete line with an earlier card")),
             qPrintable(messages.first()));
    if (!printer)
        QCOMPARE(PdfReader(exportPath()).pageCount(), 12);
    else
        QCOMPARE(m_platform->progress().constFirst()->done, qint64(12));
}

// Answers in Arabic and Hebrew, alone or beside Latin letters and digits, read back from the PDF in
// the order they were typed: the shaped glyphs on the page still carry their text.
void TestBatches::pdfKeepsRightToLeftAnswersInReadingOrder()
{
    const QStringList rightToLeft = {
        QStringLiteral("Tel Aviv \u05EA\u05DC \u05D0\u05D1\u05D9\u05D1"),
        QStringLiteral("\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD"),
        QStringLiteral("\u0627\u0644\u0642\u0627\u0647\u0631\u0629 2024"),
        QStringLiteral("\u0628\u064A\u0631\u0648\u062A"),
        QStringLiteral("Hello \u0645\u0631\u062D\u0628\u0627"),
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD 3"),
    };
    for (int i = 0; i < rightToLeft.size(); ++i)
        m_window->session().questions().append({QStringLiteral("Where %1?").arg(i), rightToLeft[i]});
    // Exactly a card's worth, so that every answer is on it.
    fill(*m_window, 25 - int(rightToLeft.size()));
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(false);
    m_window->session().setBatchCountText(QStringLiteral("1"));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());

    PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    const QStringList dealt = sessionCells(*m_window);
    for (const QString& answer : rightToLeft)
        QVERIFY2(dealt.contains(answer), qPrintable(answer));
    for (int k = 1; k <= 25; ++k) {
        const QString read = pdf.readingText(0, CardLayout::cellRect(k).translated(kCardOnPage)).simplified();
        QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
        QVERIFY2(
            read == dealt.at(k - 1),
            qPrintable(QStringLiteral("cell %1 reads \"%2\", not \"%3\"").arg(k).arg(read, dealt.at(k - 1))));
    }
}

void TestBatches::batchRunsWithoutAWindow_data()
{
    QTest::addColumn<PrintLayout::PerSheet>("perSheet");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("pages");
    QTest::newRow("one a sheet") << PrintLayout::PerSheet::One << 3 << 3;
    QTest::newRow("four a sheet, the last sheet short") << PrintLayout::PerSheet::Four << 6 << 2;
}

void TestBatches::batchRunsWithoutAWindow()
{
    // A batch needs a session and the platform, not a window: it deals its cards as pages, each
    // page holds the answers of the cards dealt for it, and the session takes the last card.
    QFETCH(PrintLayout::PerSheet, perSheet);
    QFETCH(int, cards);
    QFETCH(int, pages);
    m_window.reset();
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](const QWidget* widget) { return qobject_cast<const Window1*>(widget); }));
    Session session;
    for (int i = 1; i <= 40; ++i)
        session.questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    PrintLayout layout;
    layout.perSheet = perSheet;
    session.setLayout(layout);
    session.setBatchCountText(QString::number(cards));
    const QStringList before = [&session] {
        QStringList texts;
        for (int k = 1; k <= 25; ++k)
            texts << session.card().cell(k);
        return texts;
    }();

    QList<QStringList> dealt;
    CardBatch batch(
        nullptr, WindowPage(), session, [] { return std::make_unique<SystemRandomSource>(); }, false);
    batch.setDealObserver(
        [&dealt](const CardPage& card) { dealt << QStringList(card.cells.cbegin(), card.cells.cend()); });
    batch.toPdf(session.questions().count());
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(dealt.size(), cards);

    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), pages);
    const int perPage = layout.cardsPerSheet();
    for (int page = 0; page < pages; ++page) {
        // The numbers of the answers on the page, against those of its cards.
        QStringList shown;
        for (const PdfReader::Word& word : pdf.words(page)) {
            bool number = false;
            word.text.toInt(&number);
            if (number)
                shown << word.text;
        }
        QStringList expected;
        for (const QStringList& card : dealt.mid(page * perPage, perPage)) {
            for (const QString& answer : card)
                expected << answer.section(QLatin1Char(' '), 1);
        }
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    QStringList after;
    for (int k = 1; k <= 25; ++k)
        after << session.card().cell(k);
    QVERIFY(after != before);
    QCOMPARE(after, dealt.constLast());
}

QTEST_MAIN(TestBatches)
#include "test_batches.moc"
