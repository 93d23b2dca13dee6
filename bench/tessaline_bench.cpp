// Measures how fast, how small and how lean the program is, and prints the figures as a table.
//
//   build/bin/tessaline_bench [deal] [check] [pdf] [layouts] [xvfb] [printer] [documents]
//                             [spreadsheets] [import-memory] [game] [caller] [startup] [memory]
//                             [phones]
//
// With no argument it measures every figure. The printer figure needs a private CUPS server with
// a stock cups-pdf queue on US Letter (as the tests start one), so it runs as root with cups
// installed. The xvfb figure needs Xvfb (and openbox for a window manager) and, for its peer,
// /usr/bin/python3 with ReportLab.

#include "BenchPlatform.h"
#include "core/card/CardGrid.h"
#include "core/card/QuestionList.h"
#include "core/game/Deck.h"
#include "core/game/DeckReplay.h"
#include "core/game/FairBatch.h"
#include "core/game/GameNight.h"
#include "core/game/SavedGame.h"
#include "core/model/PrintLayout.h"
#include "gui/card/CardLook.h"
#include "gui/card/PaperText.h"
#include "gui/game/CallWindow.h"
#include "gui/game/CalledBoard.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "play/PlayServer.h"
#include "support/AnswerSets.h"
#include "support/PdfReader.h"
#include "support/PrivateCups.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace {

// One row of the final table. report fills it and printTable prints the rows in the order the
// figures were measured.
struct Figure
{
    QString figure;
    QString work;
    QString value;
    QString goal;
    QString verdict; // "met", "NOT MET" or empty where there is no goal
};

// Every figure reported so far in this process. Only printTable, at the end of main, reads it.
std::vector<Figure> g_figures;

// Records a figure and prints its line at once, flushing stdout so the line is there even if a
// later figure hangs or the process is killed. met has three states: -1, the default, leaves the
// verdict empty; 0 gives NOT MET; any other value gives met. Callers pass a bool, which becomes 0
// or 1.
void report(const QString& figure, const QString& work, const QString& value, const QString& goal = {},
            int met = -1)
{
    g_figures.push_back({figure, work, value, goal,
                         met < 0 ? QString()
                         : met   ? QStringLiteral("met")
                                 : QStringLiteral("NOT MET")});
    std::printf("  %s: %s = %s\n", qPrintable(figure), qPrintable(work), qPrintable(value));
    std::fflush(stdout);
}

// Fixed-point text, one decimal by default: number(12.345678, 3) gives "12.346".
QString number(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

// Sorts a copy and returns the element at size / 2, the upper middle: for {1, 2, 3, 4} it gives 3,
// not 2.5. The vector must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Entries numbered from 0. Each question and each answer differs from every other, so count
// entries give count different answers.
std::vector<QuestionEntry> makeEntries(qint64 count)
{
    std::vector<QuestionEntry> entries;
    entries.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("Question number %1?").arg(i), QStringLiteral("Answer %1").arg(i)});
    return entries;
}

// First times one randomize on a shown window with 25, a thousand and a million entries, averaged
// over 2,000 deals. Then it times FairBatch alone dealing 1,000 cards, with and without the
// centre.
void benchDeal()
{
    std::puts("deal");
    for (const qint64 size : {qint64(25), qint64(1000), qint64(1000000)}) {
        // A new window for each size, shown and with its events handled before the timer starts,
        // so first-show work is left out of the figure.
        Window1 window;
        window.session().questions().setEntries(makeEntries(size));
        window.session().setBatchCountText(QStringLiteral("1"));
        window.show();
        QCoreApplication::processEvents();
        const int deals = 2000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < deals; ++i)
            window.randomize();
        // Nanoseconds to microseconds a deal: 400,000,000 ns over 2,000 deals is 200 µs.
        const double micros = double(timer.nsecsElapsed()) / 1000.0 / deals;
        report(QStringLiteral("deal"), QStringLiteral("randomize on %L1 entries").arg(size),
               QStringLiteral("%1 µs per deal").arg(number(micros)));
    }

    // A batch's dealing alone: every card dealt again until it shares no line with an earlier one.
    for (const bool centre : {false, true}) {
        const int cards = 1000;
        const int runs = 5;
        std::vector<double> seconds;
        qint64 shared = 0;
        for (int run = 0; run < runs; ++run) {
            // A fresh batch each run, so every run deals its 1,000 cards with no earlier cards. It
            // uses 25 entries, and the centre as the outer loop sets it.
            FairBatch batch(25, centre);
            QElapsedTimer timer;
            timer.start();
            for (int card = 0; card < cards; ++card) {
                // A new random source for each card, so making one is counted in the time.
                SystemRandomSource source;
                batch.next(source);
            }
            seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
            // Keeps the largest sharedCount of the five runs. The goal needs it to be zero and the
            // median time under 0.25 s.
            shared = std::max(shared, batch.sharedCount());
        }
        const double took = median(seconds);
        report(QStringLiteral("fair batch"),
               QStringLiteral("dealing %L1 cards from 25 entries, no shared line, centre %2 (median of %3)")
                   .arg(cards)
                   .arg(centre ? QStringLiteral("on") : QStringLiteral("off"))
                   .arg(runs),
               QStringLiteral("%1 s, %2 cards sharing a line").arg(number(took, 3)).arg(shared),
               QStringLiteral("well under 1 s"), took < 0.25 && shared == 0);
    }
}

// "Check Card" on the last card of the largest deck it can deal again, for every list size from 25
// to 100 and a few larger ones: the fair batch re-deals most where the list has just enough lines
// for the deck, so the time is far from even across sizes.
void benchCheck()
{
    std::puts("check card");
    // Every size from 25 to 100, then 200, 500 and 1,000: 79 sizes in all.
    std::vector<qint64> sizes;
    for (qint64 size = 25; size <= 100; ++size)
        sizes.push_back(size);
    for (const qint64 size : {qint64(200), qint64(500), qint64(1000)})
        sizes.push_back(size);
    std::printf("  card %lld dealt again, seconds by entry count; then card %lld of the same deck, kept\n",
                qlonglong(Deck::MaxCheckedCard), qlonglong(Deck::MaxCheckedCard - 1));
    std::printf("  %8s %10s %10s\n", "entries", "replay s", "again s");
    double worst = 0;
    qint64 worstSize = 0;
    double worstAgain = 0;
    for (const qint64 size : sizes) {
        // As Check Card deals it: through a replay that keeps every card.
        QElapsedTimer timer;
        timer.start();
        // The same DeckCode for every size, so each size replays the same deck and the times
        // compare. The timer is already running, so making the replay is counted.
        DeckReplay replay(DeckCode(4242, 0, false), size, false);
        // Deals until MaxCheckedCard cards have been dealt, as Check Card must reach that card.
        while (replay.dealt() < Deck::MaxCheckedCard)
            replay.dealNext();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // The second time covers only rows of card MaxCheckedCard - 1 from the replay just dealt.
        // That is an earlier card the replay already holds, so it measures a lookup, not a deal.
        timer.restart();
        const FairBatch::Rows rows = replay.rows(Deck::MaxCheckedCard - 1);
        const double again = double(timer.nsecsElapsed()) / 1e9;
        Q_UNUSED(rows);
        std::printf("  %8lld %10.3f %10.6f\n", qlonglong(size), seconds, again);
        std::fflush(stdout);
        // worst and worstSize keep the slowest full replay and its list size. worstAgain keeps the
        // slowest lookup on its own, which may come from a different size.
        if (seconds > worst) {
            worst = seconds;
            worstSize = size;
        }
        worstAgain = std::max(worstAgain, again);
    }
    report(QStringLiteral("check card"),
           QStringLiteral("card %L1 of a deck dealt again, slowest of 25 to 100, 200, 500, 1,000 entries")
               .arg(Deck::MaxCheckedCard),
           QStringLiteral("%1 s at %2 entries, with progress; a later card of the same deck %3 ms")
               .arg(number(worst, 2))
               .arg(worstSize)
               .arg(number(worstAgain * 1000, 3)));
}

// Pages of a PDF file, as pdfinfo counts them; 0 when it cannot read the file.
int pageCountOf(const QString& file)
{
    // Runs pdfinfo with a 60 s limit. If it is missing or fails, no line starts with "Pages:" and
    // the result is 0, which callers compare with the count they expect.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished(60000);
    for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n')) {
        // mid(6) skips the six characters of "Pages:": "Pages:          1000" gives 1000.
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

// The window is shown and its pending events are handled before it is returned, so lookups by
// object name and clicks act on a shown window.
std::unique_ptr<Window1> cardWindow(int entries = 100)
{
    auto window = std::make_unique<Window1>();
    window->session().questions().setEntries(makeEntries(entries));
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Brings the window to the front, so that the menu items it answers are on.
bool activate(Window1& window)
{
    window.show();
    window.activateWindow();
    // qWaitForWindowActive waits 5 s by default. On failure the menu bar is not refreshed and the
    // caller gets false.
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    MenuBar1::instance().refresh();
    return true;
}

// The menu item of that name, chosen as the user does.
void choose(const char* name)
{
    // The QAction pointer is used without a check, so the name must be an item the menu bar has.
    MenuBar1::instance().item(QLatin1String(name))->trigger();
}

struct PdfRun
{
    double seconds = 0;
    qint64 bytes = 0;
    int pages = 0;
};

// A "Save PDF" batch through the real handler.
PdfRun savePdf(BenchPlatform& platform, Window1& window, int cards)
{
    // Each run gets its own temporary Desktop, so the export file is new and its size and pages
    // are this run's. The folder is deleted when desktop goes out of scope, after the file has
    // been measured.
    QTemporaryDir desktop;
    platform.desktop = desktop.path();
    window.session().setBatchCountText(QString::number(cards));
    QElapsedTimer timer;
    timer.start();
    // click calls the handler before it returns, so the time read next covers the whole batch,
    // deal included.
    window.findChild<QPushButton*>(QStringLiteral("PushButton8"))->click();
    PdfRun run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    const QString file = QDir(desktop.path()).filePath(QStringLiteral("Tessaline_PDF_Export.pdf"));
    run.bytes = QFileInfo(file).size();
    run.pages = pageCountOf(file);
    // Cleared so that later code gets the real Desktop folder again, which desktopFolder returns
    // when this field is empty.
    platform.desktop.clear();
    return run;
}

// The same pages made the naive way: a raster capture of the window per page, drawn as an image.
PdfRun rasterPdf(Window1& window, int cards)
{
    // For each page it deals again, grabs the central widget as a pixmap and draws it as an image
    // at (15, 25). The page is landscape Letter at 72 dpi, so one pixel is one point.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raster.pdf"));
    QElapsedTimer timer;
    timer.start();
    {
        // The writer and painter end with this block, which finishes the file before its size and
        // pages are read.
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF());
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int card = 0; card < cards; ++card) {
            window.randomize();
            const QImage capture = window.centralWidget()->grab().toImage();
            painter.drawImage(QPointF(15, 25), capture);
            // No new page after the last card, so the file has exactly cards pages.
            if (card + 1 < cards)
                writer.newPage();
        }
    }
    PdfRun run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.bytes = QFileInfo(file).size();
    run.pages = pageCountOf(file);
    return run;
}

void benchPdf(BenchPlatform& platform)
{
    std::puts("PDF batch");
    const int cards = 1000;
    // One window serves every export below, so each export differs only in card count and status
    // row.
    auto window = cardWindow();
    savePdf(platform, *window, 5); // fonts and the picture loaded once before timing
    // The median of three runs: this machine's timing varies from run to run.
    std::vector<PdfRun> runs;
    for (int run = 0; run < 3; ++run)
        runs.push_back(savePdf(platform, *window, cards));
    // Sorted by time, runs[1] is the middle of three.
    std::sort(runs.begin(), runs.end(),
              [](const PdfRun& a, const PdfRun& b) { return a.seconds < b.seconds; });
    const PdfRun ours = runs[1];
    // Pages per second comes from what pdfinfo counted: 1,000 pages in 0.4 s is 2,500 pages/s,
    // which meets the 2,000 goal. max(1, pages) keeps bytes per page finite when pdfinfo reads
    // nothing.
    const double pagesPerSecond = ours.pages / ours.seconds;
    const double bytesPerPage = double(ours.bytes) / std::max(1, ours.pages);
    report(QStringLiteral("PDF batch"),
           QStringLiteral("\"Save PDF\" of %L1 cards, deal included (median of 3)").arg(cards),
           QStringLiteral("%1 pages/s (%2 s, %3 pages)")
               .arg(number(pagesPerSecond, 0), number(ours.seconds, 2))
               .arg(ours.pages),
           QStringLiteral(">= 2,000 pages/s"), ours.pages == cards && pagesPerSecond >= 2000);
    report(QStringLiteral("PDF batch"), QStringLiteral("bytes per page, fonts and picture embedded"),
           QStringLiteral("%1 KB/page (%2 KB in all)")
               .arg(number(bytesPerPage / 1024, 2), number(ours.bytes / 1024.0, 0)),
           QStringLiteral("<= 2.5 KB/page"), bytesPerPage <= 2.5 * 1024);
    // With the status row open, its captions, fields and texts are part of every page too.
    window->findChild<QAbstractButton*>(QStringLiteral("DisclosureTriangle1"))->click();
    std::vector<PdfRun> rowRuns;
    for (int run = 0; run < 3; ++run)
        rowRuns.push_back(savePdf(platform, *window, cards));
    // Clicked again to close the row, so the 100-card export and the raster pages are made as in
    // the first figure.
    window->findChild<QAbstractButton*>(QStringLiteral("DisclosureTriangle1"))->click();
    std::sort(rowRuns.begin(), rowRuns.end(),
              [](const PdfRun& a, const PdfRun& b) { return a.seconds < b.seconds; });
    const PdfRun withRow = rowRuns[1];
    report(QStringLiteral("PDF batch"),
           QStringLiteral("\"Save PDF\" of %L1 cards with the status row open (median of 3)").arg(cards),
           QStringLiteral("%1 pages/s (%2 s, %3 pages, %4 KB/page)")
               .arg(number(withRow.pages / withRow.seconds, 0), number(withRow.seconds, 2))
               .arg(withRow.pages)
               .arg(number(double(withRow.bytes) / std::max(1, withRow.pages) / 1024, 2)),
           QStringLiteral(">= 2,000 pages/s"),
           withRow.pages == cards && withRow.pages / withRow.seconds >= 2000);
    // What one more page costs, and what is written once (the picture at two pixels a point, the
    // fonts): from a 100-card export against the 1,000-card one.
    const PdfRun hundred = savePdf(platform, *window, 100);
    // Two points on a line. Per page is the difference in size over the difference in pages:
    // (2,400 KB - 600 KB) / (1,000 - 100) is 2 KB a page. Once is the 100-card file less 100 such
    // pages, here 400 KB. The two page counts must differ.
    const double perPage = double(ours.bytes - hundred.bytes) / (ours.pages - hundred.pages);
    const double once = hundred.bytes - perPage * hundred.pages;
    report(QStringLiteral("PDF batch"), QStringLiteral("\"Save PDF\" of 100 cards: the file in all"),
           QStringLiteral("%1 KB: %2 KB once, then %3 KB a page")
               .arg(number(hundred.bytes / 1024.0, 0), number(once / 1024, 0), number(perPage / 1024, 2)),
           QStringLiteral("<= 550 KB, <= 2.5 KB a page"),
           hundred.pages == 100 && hundred.bytes <= 550 * 1024 && perPage <= 2.5 * 1024);

    // The raster baseline uses the same window after the exports, so its pages show the same
    // entries.
    const PdfRun raster = rasterPdf(*window, cards);
    const double rasterPagesPerSecond = raster.pages / raster.seconds;
    const double rasterBytesPerPage = double(raster.bytes) / std::max(1, raster.pages);
    report(QStringLiteral("PDF baseline"),
           QStringLiteral("the same %L1 pages as 1135 x 528 raster captures").arg(cards),
           QStringLiteral("%1 pages/s, %2 KB/page")
               .arg(number(rasterPagesPerSecond, 0), number(rasterBytesPerPage / 1024, 1)));
    // Both ratios compare with ours from the first figure, with the status row closed: 2,500
    // against 250 pages/s is 10 times faster, and 80 KB against 2 KB a page is 40 times smaller.
    const double faster = pagesPerSecond / rasterPagesPerSecond;
    const double smaller = rasterBytesPerPage / bytesPerPage;
    report(QStringLiteral("PDF baseline"), QStringLiteral("ours against the baseline"),
           QStringLiteral("%1 times faster, %2 times smaller").arg(number(faster, 1), number(smaller, 1)),
           QStringLiteral(">= 8 times faster, >= 40 times smaller"), faster >= 8 && smaller >= 40);
}

// "Save PDF" as a user clicks it: the window shown, 30 entries, the count typed in, the button
// clicked and the program's own progress dialog; timed from the click until the handler returns,
// with the export file there. Runs in a child process on the platform it is started on (xcb on
// Xvfb, or offscreen) and prints what it measured:
//   framed yes|no        (whether a window manager put a frame round the window)
//   run SECONDS PAGES    (one line a run)
int clickChild(int cards, int runs)
{
    // Uses the program's own progress dialog, which is part of what is timed here.
    BenchPlatform platform;
    platform.realProgress = true;
    Window1 window;
    window.session().questions().setEntries(makeEntries(30));
    // The window manager frames the window once it is mapped; a window mapped while the manager
    // is still starting may be left unframed, so it is shown again.
    bool exposed = false;
    bool framed = false;
    // Up to three showings, each waiting at most 10 s for exposure and 2 s for a frame. A frame is
    // detected as the frame geometry differing from the window geometry. exposed keeps only the
    // last attempt's result.
    for (int attempt = 0; attempt < 3 && !framed; ++attempt) {
        if (attempt > 0) {
            window.hide();
            QTest::qWait(200);
        }
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 10000);
        QElapsedTimer framing;
        framing.start();
        while (!(framed = window.frameGeometry() != window.geometry()) && framing.elapsed() < 2000)
            QTest::qWait(20);
    }
    std::printf("framed %s\n", framed ? "yes" : "no");
    // The framed line is printed first. A window that was never exposed then ends the child with
    // code 1 and an error line, which runClickChild reports.
    if (!exposed) {
        std::printf("error the window was never exposed\n");
        return 1;
    }
    // The count field and the Save PDF button are found by object name. If either is missing, the
    // child prints an error line and exits with 1.
    auto* count = window.findChild<QLineEdit*>(QStringLiteral("EditField4"));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("PushButton8"));
    if (!count || !save) {
        std::printf("error no EditField4 or PushButton8\n");
        return 1;
    }
    // The first batch loads the fonts and the card picture; it is not timed, as in the pdf figure.
    for (int run = -1; run < runs; ++run) {
        // Run -1 is an untimed warm-up of 5 cards. Runs 0 to runs - 1 use cards and each prints
        // one run line.
        const int batch = run < 0 ? 5 : cards;
        QTemporaryDir desktop;
        platform.desktop = desktop.path();
        // selectAll and then keyClicks replace the field's text, as a user types over it.
        count->selectAll();
        QTest::keyClicks(count, QString::number(batch));
        QTest::qWait(300); // the window idle before the click
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(save, Qt::LeftButton);
        const QString file = QDir(desktop.path()).filePath(QStringLiteral("Tessaline_PDF_Export.pdf"));
        // The time includes this existence check but not pdfinfo, which runs afterwards in the
        // printf. A missing file prints 0 pages.
        const bool written = QFileInfo::exists(file);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (run >= 0)
            std::printf("run %.4f %d\n", seconds, written ? pageCountOf(file) : 0);
        std::fflush(stdout);
    }
    // Any message shown during the runs is printed as an error line. Only the last message's text
    // is kept.
    if (platform.messages > 0)
        std::printf("error message: %s\n", qPrintable(platform.lastMessage));
    return 0;
}

struct ClickRuns
{
    bool framed = false;
    std::vector<double> seconds;
    QString error; // empty when every run wrote every page
};

// Runs this same executable as click-child with the given environment and parses its standard
// output. Its standard error goes straight to ours. After five minutes the child is killed and
// that is the error.
ClickRuns runClickChild(const QProcessEnvironment& environment, int cards, int runs)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("click-child"), QString::number(cards), QString::number(runs)});
    ClickRuns result;
    if (!child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        result.error = QStringLiteral("the child did not finish");
        return result;
    }
    // framed lines set framed. Run lines add a time and check the page count against cards. Error
    // lines keep the text after the six characters of "error ". A later error replaces an earlier
    // one.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2 && words[0] == "framed")
            result.framed = words[1] == "yes";
        else if (words.size() == 3 && words[0] == "run") {
            result.seconds.push_back(words[1].toDouble());
            if (words[2].toInt() != cards)
                result.error = QStringLiteral("a run wrote %1 pages").arg(QString::fromLatin1(words[2]));
        } else if (words.first() == "error")
            result.error = QString::fromLocal8Bit(line.mid(6).trimmed());
    }
    // Fewer run lines than asked, with no other error, means the child stopped early: for example,
    // after 3 of 5 runs, with its exit code.
    if (result.error.isEmpty() && int(result.seconds.size()) != runs)
        result.error = QStringLiteral("the child stopped after %1 runs (exit code %2)")
                           .arg(result.seconds.size())
                           .arg(child.exitCode());
    return result;
}

// An X server of our own (Xvfb, on the first free display) with openbox as its window manager,
// both ended with the object.
class PrivateXServer
{
public:
    // Stops the window manager before the server it is a client of. Each gets 5 s after terminate
    // before it is killed.
    ~PrivateXServer()
    {
        for (QProcess* process : {&m_windowManager, &m_server}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // The display name (":N"), or empty with the reason in `why`.
    QString start(QString* why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            *why = QStringLiteral("no Xvfb (package xvfb)");
            return {};
        }
        // -displayfd picks a free display and writes its number on standard output once the
        // server takes connections.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        // Only Xvfb's standard output carries the display number. Standard error is kept apart for
        // the failure message below.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1600x1200x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        // Reads until a newline arrives, for at most 15 s, and leaves early if the server exits.
        // The display is the text before the newline: "99\n" gives ":99".
        while (!number.contains('\n') && waited.elapsed() < 15000) {
            if (!m_server.waitForReadyRead(500) && m_server.state() == QProcess::NotRunning)
                break;
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            *why = QStringLiteral("Xvfb did not start: %1")
                       .arg(QString::fromLocal8Bit(m_server.readAllStandardError().trimmed().right(200)));
            return {};
        }
        const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        // Without openbox the display is still returned, with no window manager. hasWindowManager
        // lets the report tell the two cases apart.
        if (!openbox.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), display);
            m_windowManager.setProcessEnvironment(environment);
            m_windowManager.setStandardOutputFile(QProcess::nullDevice());
            m_windowManager.setStandardErrorFile(QProcess::nullDevice());
            // Its start-up command runs once it manages the screen.
            const QString ready = m_folder.filePath(QStringLiteral("ready"));
            m_windowManager.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                            QStringLiteral("touch '%1'").arg(ready)});
            // Waits up to 15 s for the ready file, or until openbox exits. After a timeout the
            // display is still returned.
            QElapsedTimer starting;
            starting.start();
            while (!QFileInfo::exists(ready) && m_windowManager.state() != QProcess::NotRunning &&
                   starting.elapsed() < 15000)
                QTest::qWait(10);
        }
        return display;
    }

    // True only while openbox is running, so it is false both when openbox was not found and when
    // it has exited.
    bool hasWindowManager() const { return m_windowManager.state() == QProcess::Running; }

private:
    // Holds the ready file. Members are destroyed in reverse order, so this folder goes after both
    // processes.
    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_windowManager;
};

struct PeerRun
{
    double seconds = 0; // the whole process, as a user waits for it
    double drawing = 0; // after the imports, as the script times itself
    int pages = 0;
};

// The ReportLab peer: the same 1,000 pages from a Python script (bench/peer).
PeerRun runPeer(const QString& script, int cards)
{
    // Times the whole python process, imports included, as a user waits for it. The script's own
    // drawing time is the last line of its standard output, read as a number: 0 if it prints
    // nothing.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("peer.pdf"));
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {script, QStringLiteral(TESSALINE_RESOURCES_DIR "/bingo.jpg"), file, QString::number(cards)});
    python.waitForFinished(300000);
    PeerRun run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.drawing = python.readAllStandardOutput().trimmed().split('\n').constLast().toDouble();
    run.pages = pageCountOf(file);
    return run;
}

// Whether /usr/bin/python3 can run the peer: the empty string, or what is missing.
QString peerMissing()
{
    // Checks the fixed path, then that python can import reportlab within 30 s. Any failure gives
    // the package hint.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("no /usr/bin/python3");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import reportlab")});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return QStringLiteral("/usr/bin/python3 has no reportlab (package python3-reportlab)");
    return {};
}

void benchXvfb()
{
    // The offscreen click is measured first as the reference; if it fails, nothing else is
    // measured. The on-screen median must then be at most 1.2 times it: 0.60 s against 0.55 s is
    // 1.09.
    std::puts("PDF batch on a real display");
    const int cards = 1000;
    const int runs = 5;
    const QString work =
        QStringLiteral(
            "\"Save PDF\" of %L1 cards clicked on the shown window, Xvfb + openbox, xcb (median of %2)")
            .arg(cards)
            .arg(runs);

    // The same click in an offscreen process: what the batch costs with no screen to keep up.
    QProcessEnvironment offscreenEnvironment = QProcessEnvironment::systemEnvironment();
    offscreenEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ClickRuns offscreen = runClickChild(offscreenEnvironment, cards, runs);
    const QString offscreenWork =
        QStringLiteral("the same click in an offscreen process (median of %1)").arg(runs);
    if (!offscreen.error.isEmpty()) {
        report(QStringLiteral("PDF on screen"), offscreenWork,
               QStringLiteral("FAILED: %1").arg(offscreen.error));
        return;
    }
    const double offscreenSeconds = median(offscreen.seconds);
    report(QStringLiteral("PDF on screen"), offscreenWork,
           QStringLiteral("%1 s (%2 pages/s)")
               .arg(number(offscreenSeconds, 2), number(cards / offscreenSeconds, 0)));

    PrivateXServer server;
    QString why;
    const QString display = server.start(&why);
    if (display.isEmpty()) {
        report(QStringLiteral("PDF on screen"), work, QStringLiteral("not measured: %1").arg(why));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Removed so that the child sees only the private X display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const ClickRuns onScreen = runClickChild(environment, cards, runs);
    if (!onScreen.error.isEmpty()) {
        report(QStringLiteral("PDF on screen"), work, QStringLiteral("not measured: %1").arg(onScreen.error));
        return;
    }
    const double seconds = median(onScreen.seconds);
    const double ratio = seconds / offscreenSeconds;
    // The fastest and slowest on-screen runs are shown next to the median.
    const auto [fastest, slowest] = std::minmax_element(onScreen.seconds.cbegin(), onScreen.seconds.cend());
    // The suffix says why the window had no frame: a running window manager that did not frame it,
    // or no window manager at all.
    report(QStringLiteral("PDF on screen"), work,
           QStringLiteral("%1 s (runs %2 to %3 s), %4 times the offscreen click%5")
               .arg(number(seconds, 2), number(*fastest, 2), number(*slowest, 2), number(ratio, 2),
                    onScreen.framed ? QString()
                    : server.hasWindowManager()
                        ? QStringLiteral("; the window manager did not frame the window")
                        : QStringLiteral("; no window manager (package openbox)")),
           QStringLiteral("<= 1.2 times offscreen"), ratio <= 1.2);

    const QString peerWork =
        QStringLiteral("ReportLab peer: the same %L1 pages (bench/peer, median of %2), against ours on Xvfb")
            .arg(cards)
            .arg(runs);
    const QString missing = peerMissing();
    if (!missing.isEmpty()) {
        report(QStringLiteral("PDF on screen"), peerWork, QStringLiteral("not measured: %1").arg(missing));
        return;
    }
    const QString script = QStringLiteral(TESSALINE_BENCH_DIR "/peer/reportlab_cards.py");
    std::vector<PeerRun> peerRuns;
    for (int run = 0; run < runs; ++run)
        peerRuns.push_back(runPeer(script, cards));
    // Sorted by whole-process time, the middle of five is at index 2.
    std::sort(peerRuns.begin(), peerRuns.end(),
              [](const PeerRun& a, const PeerRun& b) { return a.seconds < b.seconds; });
    const PeerRun peer = peerRuns[peerRuns.size() / 2];
    // The peer's median over ours on Xvfb: 3.3 s against 0.6 s is 5.5 times faster.
    const double faster = peer.seconds / seconds;
    report(QStringLiteral("PDF on screen"), peerWork,
           QStringLiteral("peer %1 s (%2 s after its imports, %3 pages): ours %4 times faster")
               .arg(number(peer.seconds, 2), number(peer.drawing, 2))
               .arg(peer.pages)
               .arg(number(faster, 1)),
           QStringLiteral(">= 3 times faster"), peer.pages == cards && faster >= 3);
}

void benchPrinter(BenchPlatform& platform)
{
    std::puts("printer batch");
    // A stock cups-pdf queue on US Letter: the package's own filters, which rasterise a page with
    // transparency and drop the text layer of embedded fonts, as users' queues do.
    PrivateCups cups({QStringLiteral("Letter")});
    // The queue is given Letter paper, the size the figure names.
    QString why;
    const QString work = QStringLiteral("20 cards to the default printer (stock cups-pdf queue, Letter)");
    // If the private server cannot start, the reason is reported and nothing is timed.
    if (!cups.start(&why)) {
        report(QStringLiteral("printer batch"), work, QStringLiteral("not measured: %1").arg(why));
        return;
    }
    auto window = cardWindow();
    const int cards = 20;
    window->session().setBatchCountText(QString::number(cards));
    QElapsedTimer timer;
    timer.start();
    // The time a card covers only the handler in this process. What the queue makes of each job is
    // waited for later, in waitForOutput.
    window->findChild<QPushButton*>(QStringLiteral("PushButton7"))->click();
    const double perCard = double(timer.nsecsElapsed()) / 1e6 / cards;
    // The goal needs one job a card, here 20, and at most 50 ms a card.
    const QList<int> jobs = cups.jobs();
    report(QStringLiteral("printer batch"), work,
           QStringLiteral("%1 ms per card in the program, %2 jobs").arg(number(perCard, 1)).arg(jobs.size()),
           QStringLiteral("<= 50 ms per card"), jobs.size() == cards && perCard <= 50);

    // What the queue wrote for each job; the text of the last card must be text in what was sent.
    qint64 largest = 0;
    qint64 total = 0;
    qint64 sent = 0;
    int printed = 0;
    // sent adds up every job's document as handed to the queue. Jobs whose output never appears
    // are skipped, so printed can fall short of cards, and then the goal is not met.
    for (int job : jobs) {
        sent += QFileInfo(cups.jobDocument(job)).size();
        const QString output = cups.waitForOutput(job);
        if (output.isEmpty())
            continue;
        const qint64 size = QFileInfo(output).size();
        largest = std::max(largest, size);
        total += size;
        ++printed;
    }
    bool text = false;
    if (!jobs.isEmpty()) {
        // Only the last job is read. Its words must include the current card's cells 1 and 25 and
        // the word Bingo.
        const QString words = PdfReader(cups.jobDocument(jobs.last())).allWords().join(u' ');
        text = words.contains(window->session().card().cell(1)) &&
               words.contains(window->session().card().cell(25)) && words.contains(QStringLiteral("Bingo"));
    }
    report(QStringLiteral("printer batch"),
           QStringLiteral("KB per job out of the queue; text in what was sent"),
           QStringLiteral("largest %1 KB, mean %2 KB over %3 jobs (sent: mean %4 KB); card text readable: %5")
               .arg(number(largest / 1024.0, 1), number(total / 1024.0 / std::max(1, printed), 1))
               .arg(printed)
               .arg(number(sent / 1024.0 / std::max<qsizetype>(1, jobs.size()), 1))
               .arg(text ? QStringLiteral("yes") : QStringLiteral("no")),
           QStringLiteral("<= 200 KB per job, text"), printed == cards && largest <= 200 * 1024 && text);
    Q_UNUSED(platform);
}

void benchLayouts(BenchPlatform& platform)
{
    std::puts("layouts");
    const int cards = 1000;
    auto window = cardWindow();
    // Sets the layout, warms up with 5 cards, then returns the middle of three timed 1,000-card
    // exports.
    const auto medianOf3 = [&](int perSheet) {
        PrintLayout layout;
        layout.perSheet = PrintLayout::PerSheet(perSheet);
        window->session().setLayout(layout);
        savePdf(platform, *window, 5);
        std::vector<PdfRun> runs;
        for (int run = 0; run < 3; ++run)
            runs.push_back(savePdf(platform, *window, cards));
        std::sort(runs.begin(), runs.end(),
                  [](const PdfRun& a, const PdfRun& b) { return a.seconds < b.seconds; });
        return runs[1];
    };
    const PdfRun one = medianOf3(1);
    const PdfRun four = medianOf3(4);
    // Four a sheet must give cards / 4 = 250 pages, and take at most 1.3 times the one-a-sheet
    // time.
    const double ratio = four.seconds / one.seconds;
    report(QStringLiteral("layouts"),
           QStringLiteral("\"Save PDF\" of %L1 cards, four a sheet against one (median of 3)").arg(cards),
           QStringLiteral("%1 s (%2 pages, %3 KB) against %4 s: %5 times")
               .arg(number(four.seconds, 2))
               .arg(four.pages)
               .arg(four.bytes / 1024)
               .arg(number(one.seconds, 2), number(ratio, 2)),
           QStringLiteral("<= 1.3 times"), four.pages == cards / 4 && ratio <= 1.3);

    // File > Save Cards as Pictures... of 100 cards, as the user chooses it.
    PrintLayout layout;
    // The default layout again before the pictures, so they are made from one card a sheet.
    window->session().setLayout(layout);
    QTemporaryDir folder;
    platform.folderAnswer = folder.path();
    window->session().setBatchCountText(QStringLiteral("100"));
    const bool active = activate(*window);
    QAction* item = MenuBar1::instance().item(QStringLiteral("FileSavePictures"));
    QElapsedTimer timer;
    timer.start();
    // If the window did not come to the front or the item is missing, nothing is triggered and the
    // figure fails with no files.
    if (active && item)
        item->trigger();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    platform.folderAnswer.clear();
    // Counts every file in the folder. The average is in whole KB by integer division: 12,800 KB
    // over 100 files is 128 KB.
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    qint64 bytes = 0;
    for (const QString& name : written)
        bytes += QFileInfo(QDir(folder.path()).filePath(name)).size();
    report(QStringLiteral("layouts"),
           QStringLiteral("\"Save Cards as Pictures...\" of 100 cards, 1420 x 1022"),
           QStringLiteral("%1 s, %2 files, %3 KB a picture")
               .arg(number(seconds, 2))
               .arg(written.size())
               .arg(bytes / 1024 / std::max<qsizetype>(1, written.size())),
           QStringLiteral("<= 3 s"), written.size() == 100 && seconds <= 3);
}

// The smallest answer on the pages of a "Save PDF" batch of 30 cards of these answers at this
// layout, in points: the lowest word of the pages (titles are larger) by its box's height.
double smallestAnswer(BenchPlatform& platform, Window1& window, const QStringList& answers,
                      PrintLayout::PerSheet perSheet)
{
    // Replaces the window's list with these answers, each under the same question.
    std::vector<QuestionEntry> entries;
    for (const QString& answer : answers)
        entries.push_back({QStringLiteral("Question?"), answer});
    window.session().questions().setEntries(entries);
    PrintLayout layout;
    layout.perSheet = perSheet;
    window.session().setLayout(layout);
    QTemporaryDir desktop;
    platform.desktop = desktop.path();
    window.session().setBatchCountText(QStringLiteral("30"));
    window.findChild<QPushButton*>(QStringLiteral("PushButton8"))->click();
    platform.desktop.clear();
    const PdfReader pdf(QDir(desktop.path()).filePath(QStringLiteral("Tessaline_PDF_Export.pdf")));
    // Word heights in the PDF become point sizes. The font's ascent plus descent at 100 pt on the
    // unit device gives its height per point. If that height is 116 at 100 pt, a box 13.92 high is
    // 12 pt. One a sheet uses the window's cell font, the others the paper one.
    QFont font = perSheet == PrintLayout::PerSheet::One ? CardLook::cellFont() : CardLook::paperCellFont();
    font.setPointSizeF(100);
    const QFontMetricsF metrics(font, PaperText::unitDevice());
    const double perPoint = (metrics.ascent() + metrics.descent()) / 100;
    double smallest = 1e9;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        for (const PdfReader::Word& word : pdf.words(page))
            smallest = std::min(smallest, word.box.height() / perPoint);
    }
    // With no pages the result is 0, which fails every floor above zero.
    return pdf.pageCount() > 0 ? smallest : 0;
}

// The smallest answer of 30 pictures of cards of these answers, in points (a picture is the card
// at its full size).
double smallestInPictures(const QStringList& answers)
{
    CardDrawing drawing;
    // A fixed seed, so the 30 shuffled cards are the same on every run.
    QRandomGenerator random(27);
    double smallest = 1e9;
    for (int card = 0; card < 30; ++card) {
        QStringList shuffled = answers;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        CardPage page;
        // Fills cells 1 to CellCount from the shuffled answers, so the list must hold at least
        // CellCount answers.
        for (int k = 1; k <= CardGrid::CellCount; ++k)
            page.cells[size_t(k - 1)] = shuffled.at(k - 1);
        // cellSizes gives the size drawn in each cell. The smallest over every cell of all 30
        // cards is kept.
        for (const qreal size : drawing.cellSizes(page))
            smallest = std::min(smallest, double(size));
    }
    return smallest;
}

void benchAnswerSizes(BenchPlatform& platform)
{
    auto window = cardWindow();
    // Each layout with its floors for typical answers and long ones; one a sheet is the window's
    // one line, and has none.
    struct Layout
    {
        PrintLayout::PerSheet perSheet;
        QString name;
        double typicalFloor;
        double longFloor;
    };
    // Floors in points for typical and long answers. One a sheet has floors of 0, so it is
    // reported but never fails the goal.
    const QList<Layout> layouts = {
        {PrintLayout::PerSheet::One, QStringLiteral("one a sheet (the window)"), 0, 0},
        {PrintLayout::PerSheet::Two, QStringLiteral("two a sheet"), 14, 10},
        {PrintLayout::PerSheet::Four, QStringLiteral("four a sheet"), 10, 8},
        {PrintLayout::PerSheet::Large, QStringLiteral("one large card"), 20, 14},
    };
    for (const bool typical : {true, false}) {
        const QStringList& answers = typical ? kTypicalAnswers : kLongAnswers;
        QStringList sizes;
        bool met = true;
        for (const Layout& layout : layouts) {
            const double size = smallestAnswer(platform, *window, answers, layout.perSheet);
            sizes << QStringLiteral("%1 %2").arg(layout.name, number(size, 1));
            // Allows 0.05 pt for rounding in the size read back from the PDF: 13.96 meets a floor
            // of 14.
            met = met && size >= (typical ? layout.typicalFloor : layout.longFloor) - 0.05;
        }
        const double pictures = smallestInPictures(answers);
        sizes << QStringLiteral("pictures %1").arg(number(pictures, 1));
        // Pictures have their own floors, 20 and 14, with no allowance.
        met = met && pictures >= (typical ? 20 : 14);
        report(QStringLiteral("layouts"),
               typical
                   ? QStringLiteral("smallest answer, 30 cards of typical answers (up to 16 characters), pt")
                   : QStringLiteral("smallest answer, 30 cards of long answers (17 to 32 characters), pt"),
               sizes.join(QStringLiteral(", ")),
               typical ? QStringLiteral(">= 14 two, 10 four, 20 large and pictures")
                       : QStringLiteral(">= 10 two, 8 four, 14 large and pictures"),
               met);
    }
}

// Peak resident memory of a PDF batch at so many cards a sheet, measured in a process of its own.
qint64 peakMemoryOfBatch(int cards, int perSheet = 1)
{
    // A fresh process, so the peak is this batch's alone. The child prints one number in KB; a
    // wrong page count, or output that does not parse, gives 0.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("memory-child"), QString::number(cards), QString::number(perSheet)});
    process.waitForFinished(-1);
    return process.readAllStandardOutput().trimmed().toLongLong();
}

void benchMemory()
{
    std::puts("memory");
    for (const int perSheet : {1, 4}) {
        const qint64 small = peakMemoryOfBatch(10, perSheet);
        const qint64 large = peakMemoryOfBatch(10000, perSheet);
        // Growth is the difference of the two peaks, in MB: 120,000 KB and 150,000 KB give about
        // 29.3 MB. A zero from either child fails the goal.
        const double growth = double(large - small) / 1024.0;
        report(QStringLiteral("memory"),
               QStringLiteral("peak resident memory, PDF batch of 10 and of 10,000 cards, %1 a sheet")
                   .arg(perSheet == 1 ? QStringLiteral("one") : QStringLiteral("four")),
               QStringLiteral("%1 MB and %2 MB: %3 MB more")
                   .arg(number(small / 1024.0), number(large / 1024.0), number(growth)),
               QStringLiteral("< 50 MB more"), large > 0 && small > 0 && growth < 50);
    }
}

// A figure of this process's memory in KB from /proc/self/status: "VmHWM" the peak resident memory,
// as the kernel keeps it for its address space (getrusage would also count the parent's peak from
// before exec), "VmRSS" the resident memory now.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Lines look like "VmHWM:    123456 kB". The first word after the key is the number. A missing
    // file or field gives 0.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return 0;
}

qint64 peakResidentKb()
{
    return statusKb("VmHWM");
}

int memoryChild(int cards, int perSheet)
{
    BenchPlatform platform;
    auto window = cardWindow();
    PrintLayout layout;
    layout.perSheet = PrintLayout::PerSheet(perSheet);
    window->session().setLayout(layout);
    const PdfRun run = savePdf(platform, *window, cards);
    // Sheets expected: cards over perSheet, rounded up, so 10 cards four a sheet make 3 sheets. A
    // wrong page count prints 0 instead of the peak.
    const int sheets = (cards + perSheet - 1) / perSheet;
    std::printf("%lld\n", run.pages == sheets ? peakResidentKb() : 0LL);
    return 0;
}

// Imports a CSV file through the preview, answered with Import or Cancel, in a process of its own
// so that nothing measured before it counts. Prints the resident memory before (window shown),
// the peak and the resident memory after, in KB, the seconds it took and the rows in the list.
int importMemoryChild(const QString& path, bool accept)
{
    BenchPlatform platform;
    platform.openAnswer = path;
    platform.previewAccepted = accept;
    // The real preview dialog is built and painted, so its memory is in the peak.
    platform.previewShown = true;
    Window1 window;
    activate(window);
    QCoreApplication::processEvents();
    // Resident memory with the window shown and idle, before the import is chosen.
    const qint64 before = statusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    choose("FileImport");
    window.repaint();
    QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Five numbers on one line. The row count is -1 if the program showed any message, so a failed
    // import does not pass as Cancel's 0.
    std::printf("%lld %lld %lld %.3f %lld\n", before, peakResidentKb(), statusKb("VmRSS"), seconds,
                platform.messages == 0 ? window.session().questions().count() : -1LL);
    return 0;
}

// Memory of File > Import Questions... on a large CSV file, each run in a process of its own.
void benchImportMemory()
{
    std::puts("import memory");
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("large.csv"));
    // 5.7 million rows after a header line. Text is gathered in chunks of about 1 MiB before each
    // write.
    const qint64 rows = 5700000;
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QByteArray chunk;
        file.write("Question,Answer\r\n");
        for (qint64 i = 0; i < rows; ++i) {
            chunk += "Question " + QByteArray::number(i) + "?,Answer " + QByteArray::number(i) + "\r\n";
            // A chunk is written once it passes 1 MiB, or at the last row, so the tail is written
            // too.
            if (chunk.size() > (1 << 20) || i + 1 == rows) {
                file.write(chunk);
                chunk.clear();
            }
        }
    }
    const double fileMb = double(QFileInfo(csv).size()) / 1e6;
    // Cancel first, then Import, each in a fresh child.
    for (const bool accept : {false, true}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("import-memory-child"), csv,
                       accept ? QStringLiteral("import") : QStringLiteral("cancel")});
        process.waitForFinished(-1);
        // simplified collapses the whitespace, so a good line splits into exactly five words.
        // Anything else is reported as a failure.
        const QList<QByteArray> out = process.readAllStandardOutput().simplified().split(' ');
        if (out.size() != 5) {
            report(QStringLiteral("import memory"), QStringLiteral("import"), QStringLiteral("FAILED"));
            continue;
        }
        // In MB of a million bytes, as the file's size is given.
        const double before = out[0].toLongLong() * 1024 / 1e6;
        // 2,000,000 KB in the child's figures is 2,048 MB here.
        const double peak = out[1].toLongLong() * 1024 / 1e6;
        const double after = out[2].toLongLong() * 1024 / 1e6;
        const double seconds = out[3].toDouble();
        const qint64 listed = out[4].toLongLong();
        // Cancel must leave 0 rows and Import every data row. The header line is not counted.
        const bool right = listed == (accept ? rows : 0);
        const double growth = peak - before;
        // Cancel has two goals: peak growth at most three times the file size, and resident memory
        // afterwards within a tenth of the file of where it started. Import has no goal.
        if (!accept) {
            report(QStringLiteral("import memory"),
                   QStringLiteral("import %L1 rows (%2 MB CSV), preview, Cancel: peak")
                       .arg(rows)
                       .arg(number(fileMb)),
                   QStringLiteral("%1 MB (%2 MB over the window's %3 MB, %4 times the file)%5")
                       .arg(number(peak, 0), number(growth, 0), number(before, 0), number(growth / fileMb, 2),
                            right ? QString() : QStringLiteral(" (FAILED)")),
                   QStringLiteral("<= 3 times the file"), right && growth <= 3 * fileMb);
            report(QStringLiteral("import memory"), QStringLiteral("resident after Cancel"),
                   QStringLiteral("%1 MB (%2 MB over the window's), %3 s to the preview")
                       .arg(number(after, 0), number(after - before, 0), number(seconds, 2)),
                   QStringLiteral("back to the window's"), right && after - before <= 0.1 * fileMb);
        } else {
            report(QStringLiteral("import memory"), QStringLiteral("the same, Import into the list: peak"),
                   QStringLiteral("%1 MB (%2 MB over the window's), %3 MB resident after, %4 s%5")
                       .arg(number(peak, 0), number(growth, 0), number(after, 0), number(seconds, 2),
                            right ? QString() : QStringLiteral(" (FAILED)")));
        }
    }
}

void benchDocuments(BenchPlatform& platform)
{
    std::puts("documents");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("million.txt"));
    const qint64 size = 1000000;
    {
        Window1 window;
        window.session().questions().setEntries(makeEntries(size));
        // The Save As dialog is answered with this path.
        platform.saveAnswer = path;
        const bool active = activate(window);
        QElapsedTimer timer;
        timer.start();
        choose("FileSave");
        // Success means the document path afterwards is the answered path, in native separators.
        const bool saved = active && window.session().documentPath() == QDir::toNativeSeparators(path);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double megabytes = double(QFileInfo(path).size()) / 1e6;
        report(QStringLiteral("documents"),
               QStringLiteral("write %L1 entries (%2 MB) with Save As").arg(size).arg(number(megabytes)),
               QStringLiteral("%1 s, %2 MB/s%3")
                   .arg(number(seconds, 3), number(megabytes / seconds, 0),
                        saved ? QString() : QStringLiteral(" (FAILED)")),
               QStringLiteral("<= 0.5 s"), saved && seconds <= 0.5);
    }
    {
        // A second, empty window, so the open reads the file just written into a fresh list.
        Window1 window;
        activate(window);
        QCoreApplication::processEvents();
        platform.openAnswer = path;
        QElapsedTimer timer;
        timer.start();
        choose("FileOpen");
        // repaint and processEvents come before the time is read, so the figure runs until the
        // list is shown.
        window.repaint();
        QCoreApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double megabytes = double(QFileInfo(path).size()) / 1e6;
        const bool loaded = window.session().questions().count() == size;
        report(QStringLiteral("documents"),
               QStringLiteral("open %L1 entries until the list is shown").arg(size),
               QStringLiteral("%1 s, %2 MB/s%3")
                   .arg(number(seconds, 3), number(megabytes / seconds, 0),
                        loaded ? QString() : QStringLiteral(" (FAILED)")),
               QStringLiteral("<= 1.5 s"), loaded && seconds <= 1.5);

        // Scrolling afterwards: the slowest of a run of page steps, each painted at once.
        auto* list = window.findChild<QTableView*>(QStringLiteral("ListBox1"));
        double slowest = 0;
        for (int step = 0; step < 50; ++step) {
            QElapsedTimer stepTimer;
            stepTimer.start();
            // 50 steps spread evenly over the scroll range, each repainted at once. A maximum of
            // 1,000,000 gives steps of 20,000.
            list->verticalScrollBar()->setValue(step * (list->verticalScrollBar()->maximum() / 50));
            list->viewport()->repaint();
            slowest = std::max(slowest, double(stepTimer.nsecsElapsed()) / 1e6);
        }
        report(QStringLiteral("documents"), QStringLiteral("slowest scroll step through the opened list"),
               QStringLiteral("%1 ms").arg(number(slowest, 2)), QStringLiteral("no stall (< 50 ms)"),
               slowest < 50);
    }
}

void benchSpreadsheets(BenchPlatform& platform)
{
    std::puts("spreadsheets");
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("million.csv"));
    const qint64 size = 1000000;
    {
        // Export: File > Export Questions as CSV..., until the file is in place.
        Window1 window;
        window.session().questions().setEntries(makeEntries(size));
        platform.saveAnswer = csv;
        const bool active = activate(window);
        QElapsedTimer timer;
        timer.start();
        choose("FileExport");
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double megabytes = double(QFileInfo(csv).size()) / 1e6;
        // Needs more than one MB on disk and no message. messages counts across the shared
        // platform, so a message from an earlier figure fails this one too.
        const bool written = active && megabytes > 1 && platform.messages == 0;
        report(QStringLiteral("spreadsheets"),
               QStringLiteral("export %L1 rows as CSV (%2 MB)").arg(size).arg(number(megabytes)),
               QStringLiteral("%1 s%2").arg(number(seconds, 3),
                                            written ? QString() : QStringLiteral(" (FAILED)")),
               QStringLiteral("<= 1 s"), written && seconds <= 1);
    }
    {
        // Import: File > Import Questions..., to the preview, then to the list shown.
        Window1 window;
        activate(window);
        QCoreApplication::processEvents();
        platform.openAnswer = csv;
        QElapsedTimer timer;
        // Records when the preview is asked for. That splits the import into the reading up to the
        // preview and the rest up to the list shown.
        platform.onPreview = [&timer, &platform] {
            platform.previewAfter = double(timer.nsecsElapsed()) / 1e9;
        };
        timer.start();
        choose("FileImport");
        window.repaint();
        QCoreApplication::processEvents();
        const double shown = double(timer.nsecsElapsed()) / 1e9;
        const double preview = platform.previewAfter;
        // Cleared so later previews on the shared platform do not use timer, which ends with this
        // block.
        platform.onPreview = nullptr;
        const bool loaded = window.session().questions().count() == size;
        report(QStringLiteral("spreadsheets"), QStringLiteral("import %L1 rows: to the preview").arg(size),
               QStringLiteral("%1 s%2").arg(number(preview, 3),
                                            loaded ? QString() : QStringLiteral(" (FAILED)")),
               QStringLiteral("<= 2 s"), loaded && preview <= 2);
        report(QStringLiteral("spreadsheets"),
               QStringLiteral("import %L1 rows: from the preview to the list shown").arg(size),
               QStringLiteral("%1 s").arg(number(shown - preview, 3)), QStringLiteral("<= 2 s"),
               loaded && shown - preview <= 2);
    }
}

// The caller's game kept between runs, on a list of a million questions: a call appends one line, a
// new game or a changed list writes the order once, and the next run reads it back.
void benchGame()
{
    std::puts("game");
    const qint64 size = 1000000;
    QuestionList list;
    list.setEntries(makeEntries(size));
    // Removed first, so the night starts with no saved game.
    SavedGame().remove();
    const QString path = SavedGame().path();
    QElapsedTimer timer;
    {
        GameNight night(list);
        timer.start();
        night.followList();
        const double started = double(timer.nsecsElapsed()) / 1e9;
        report(QStringLiteral("game"), QStringLiteral("new game on %L1 questions, order written").arg(size),
               QStringLiteral("%1 s, %2 MB").arg(number(started, 2), number(QFileInfo(path).size() / 1e6)));
        const int calls = 2000;
        timer.start();
        for (int call = 0; call < calls; ++call)
            night.caller().next();
        // 2,000 calls, each saved: 0.4 s in all is 200 µs a call.
        const double micros = double(timer.nsecsElapsed()) / 1e3 / calls;
        report(QStringLiteral("game"), QStringLiteral("a call (Next) saved, %L1 questions").arg(size),
               QStringLiteral("%1 µs a call").arg(number(micros)), QStringLiteral("<= 1 ms"), micros <= 1000);
    }
    timer.start();
    // A new GameNight on the same list reads back the game left by the first, which ended with the
    // block above.
    GameNight next(list);
    const double loaded = double(timer.nsecsElapsed()) / 1e9;
    report(QStringLiteral("game"), QStringLiteral("game of %L1 questions read back at start").arg(size),
           QStringLiteral("%1 s, %2 MB file").arg(number(loaded, 2), number(QFileInfo(path).size() / 1e6)));
    SavedGame().remove();

    // Files that cannot be games, refused at start: a count far beyond what the file holds, over
    // zeros (a sparse file, as `truncate` makes it) or over real entries.
    struct Damaged
    {
        const char* what;
        qint64 count;
        qint64 entries;
        qint64 size; // zeros up to this size after the entries
    };
    // qint64(1200) << 20 is 1,200 MiB.
    const Damaged damaged[] = {
        {"count 590,000,000 over 1.2 GB of zeros", 590000000, 0, qint64(1200) << 20},
        {"count 50,000,000 over 4,000,000 real entries", 50000000, 4000000, 0},
    };
    for (const Damaged& file : damaged) {
        {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            // The same first line as a saved game, then the claimed count, then the entries,
            // written in blocks of more than 8 MiB.
            QByteArray text = "Tessaline caller game 1\n" + QByteArray::number(file.count) + '\n';
            for (qint64 i = 0; i < file.entries; ++i) {
                text +=
                    "Question number " + QByteArray::number(i) + "\nAnswer " + QByteArray::number(i) + '\n';
                if (text.size() > (8 << 20)) {
                    out.write(text);
                    text.clear();
                }
            }
            out.write(text);
            // Resizing past the end fills the file with zeros up to that size.
            if (file.size > out.size())
                out.resize(file.size);
        }
        // peakResidentKb is the whole process's peak, so growth shows only when refusing the file
        // goes past the earlier high point.
        const qint64 peakBefore = peakResidentKb();
        timer.start();
        GameNight refused(list);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double grown = double(peakResidentKb() - peakBefore) / 1024;
        // A refused file leaves the caller with no game: a total of 0.
        const bool fresh = refused.caller().total() == 0;
        report(QStringLiteral("game"),
               QStringLiteral("damaged game refused at start: %1 (%2 MB)")
                   .arg(QString::fromLatin1(file.what), number(QFileInfo(path).size() / 1e6)),
               QStringLiteral("%1 s, peak memory +%2 MB%3")
                   .arg(number(seconds, 3), number(grown, 1),
                        fresh ? QString() : QStringLiteral(" (NOT REFUSED)")),
               QStringLiteral("< 1 s, bounded memory"), fresh && seconds < 1);
        SavedGame().remove();
    }
}

// Counts the paint events of every caller's board in the application, to know when one is drawn.
class BoardPaints final : public QObject
{
public:
    int count = 0;

    // Counts paints only. Returning false passes every event on to its object.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<CalledBoard*>(watched))
            ++count;
        return false;
    }
};

// Handles events until `done` holds, or 10 minutes have gone.
bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 600000)
            return false;
        // Handles events for at most 5 ms a pass, so done is checked often.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// "Call Questions" on lists of 1,000 to 1,000,000 questions, with a game already under way (ten
// calls made): the window opened from the menu until it is shown with its board drawn, and a call
// (Next) until the board is drawn again; then a call with the window taller than wide, where the
// "Called" list shows instead of the board.
void benchCaller()
{
    std::puts("caller");
    BoardPaints paints;
    // Installed on the application, so it sees the paint events of every board, whichever window
    // holds it.
    qApp->installEventFilter(&paints);
    for (const qint64 size : {qint64(1000), qint64(100000), qint64(1000000)}) {
        SavedGame().remove();
        Window1 window;
        window.session().questions().setEntries(makeEntries(size));
        // Each size starts from no saved game, then a game following the list with ten calls made.
        window.gameNight().followList();
        for (int call = 0; call < 10; ++call)
            window.gameNight().caller().next();
        if (!activate(window)) {
            report(QStringLiteral("caller"), QStringLiteral("open on %L1 questions").arg(size),
                   QStringLiteral("FAILED: the main window never came to the front"));
            continue;
        }
        // Reset just before the menu item, so the first board paint after it marks the window as
        // drawn.
        paints.count = 0;
        QElapsedTimer timer;
        timer.start();
        choose("GameCall");
        CallWindow* caller = window.callWindow();
        // If no call window is made, opened is false and the size is reported as failed.
        const bool opened = caller && processUntil([&] { return caller->isVisible() && paints.count > 0; });
        const double openSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (!opened) {
            report(QStringLiteral("caller"), QStringLiteral("open on %L1 questions").arg(size),
                   QStringLiteral("FAILED: the board was never drawn"));
            continue;
        }
        QCoreApplication::processEvents();
        const CalledBoard* board = caller->findChild<CalledBoard*>();
        QPushButton* next = caller->findChild<QPushButton*>(QStringLiteral("nextButton"));

        // Each call until its board is drawn again.
        const auto timeCalls = [&](int calls, const std::function<bool(int)>& drawn) {
            std::vector<double> millis;
            for (int call = 0; call < calls; ++call) {
                const int before = paints.count;
                timer.start();
                next->click();
                // Clicks Next and handles events until drawn(before) holds. A wait that gives up
                // returns an empty vector, which the caller reports as failed.
                if (!processUntil([&] { return drawn(before); }))
                    return std::vector<double>();
                millis.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            return millis;
        };
        // 21 calls, so the median is the 11th-slowest.
        const int calls = 21;
        const std::vector<double> wide = timeCalls(calls, [&](int before) { return paints.count > before; });
        // The tiles that fit at the board's current size. When fewer than all fit, the board's
        // more text and the number of answers it measured are reported.
        const int shownTiles = int(board->shownTiles(board->fitFor(board->size())).size());
        const QString shown = shownTiles < board->tileCount()
                                  ? QStringLiteral("%L1 tiles shown, \"%2\", %L3 answers measured")
                                        .arg(shownTiles)
                                        .arg(board->moreText(shownTiles))
                                        .arg(board->measuredCount())
                                  : QStringLiteral("every tile shown");
        report(QStringLiteral("caller"),
               QStringLiteral("open \"Call Questions\" on %L1 questions: shown, board drawn").arg(size),
               QStringLiteral("%1 s, %2").arg(number(openSeconds, 3), shown), QStringLiteral("<= 0.5 s"),
               openSeconds <= 0.5);
        if (wide.empty()) {
            report(QStringLiteral("caller"), QStringLiteral("a call on %L1 questions").arg(size),
                   QStringLiteral("FAILED: the board was not drawn again"));
            continue;
        }
        const double wideCall = median(wide);
        const double wideWorst = *std::max_element(wide.begin(), wide.end());
        report(QStringLiteral("caller"),
               QStringLiteral("a call (Next) on %L1 questions, board drawn again (median, slowest of %2)")
                   .arg(size)
                   .arg(calls),
               QStringLiteral("%1 ms, %2 ms").arg(number(wideCall), number(wideWorst)),
               QStringLiteral("<= 50 ms"), wideWorst <= 50);

        // Taller than wide: the "Called" list, drawn once the events are handled.
        caller->resize(600, 900);
        // Waits until the resize has taken effect, then handles the events it caused before
        // timing.
        processUntil([&] { return caller->size() == QSize(600, 900); });
        QCoreApplication::processEvents();
        std::vector<double> tall;
        // No paint is awaited here: each call is timed through one pass of events.
        for (int call = 0; call < calls; ++call) {
            timer.start();
            next->click();
            QCoreApplication::processEvents();
            tall.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double tallWorst = *std::max_element(tall.begin(), tall.end());
        report(
            QStringLiteral("caller"),
            QStringLiteral("a call on %L1 questions, window taller than wide (the \"Called\" list; median, "
                           "slowest of %2)")
                .arg(size)
                .arg(calls),
            QStringLiteral("%1 ms, %2 ms").arg(number(median(tall)), number(tallWorst)),
            QStringLiteral("<= 50 ms"), tallWorst <= 50);
        caller->close();
        QCoreApplication::processEvents();

        // Opened again after the list changed while it was closed: the game follows the list.
        window.session().questions().append({QStringLiteral("One question more?"), QStringLiteral("More")});
        // The list gained an entry while the window was closed. Paints are counted from zero again
        // for the reopening.
        paints.count = 0;
        timer.start();
        choose("GameCall");
        caller = window.callWindow();
        const bool reopened = caller && processUntil([&] { return caller->isVisible() && paints.count > 0; });
        const double reopenSeconds = double(timer.nsecsElapsed()) / 1e9;
        report(QStringLiteral("caller"),
               QStringLiteral("open on %L1 questions after the list changed (the game follows it)").arg(size),
               reopened ? QStringLiteral("%1 s").arg(number(reopenSeconds, 3)) : QStringLiteral("FAILED"));
        if (caller)
            caller->close();
        QCoreApplication::processEvents();
    }
    // Removed before paints goes out of scope.
    qApp->removeEventFilter(&paints);
    SavedGame().remove();
}

double timeProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // Waits up to 30 s. The time covers spawn, run and exit, in ms.
    process.waitForFinished(30000);
    return double(timer.nsecsElapsed()) / 1e6;
}

void benchStartup()
{
    std::puts("start-up");
    // The probe is expected next to this executable.
    const QString probe =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("startup_probe"));
    std::vector<double> program;
    std::vector<double> bare;
    // Warm the file cache first, then alternate so that both see the same machine.
    timeProcess(probe, {});
    // Both variants run once untimed, so neither's first start pays for a cold file cache.
    timeProcess(probe, {QStringLiteral("--bare")});
    for (int run = 0; run < 15; ++run) {
        program.push_back(timeProcess(probe, {}));
        bare.push_back(timeProcess(probe, {QStringLiteral("--bare")}));
    }
    // A ratio of medians: 300 ms against 240 ms is 1.25, within 1.5.
    const double ratio = median(program) / median(bare);
    report(QStringLiteral("start-up"),
           QStringLiteral("process start to main window shown and idle (median of 15)"),
           QStringLiteral("%1 ms; bare QMainWindow %2 ms; ratio %3")
               .arg(number(median(program)), number(median(bare)), number(ratio, 2)),
           QStringLiteral("ratio <= 1.5"), ratio <= 1.5);
}

// Phones: the game served to 300 phones on loopback. The phones live in a child process (this
// program with "phones-child URL COUNT"), each from a loopback address of its own, as phones in a
// room each have theirs; each joins and holds a push stream. The child tells, on the system's
// monotonic clock that both processes share, when 99% and when all of the streams had each call.

qint64 monotonicNs()
{
    // Nanoseconds on steady_clock, read by both processes.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int phonesChild(const QUrl& url, int count)
{
    struct Phone
    {
        QTcpSocket socket;
        QByteArray pending;
        bool streaming = false;
        int position = -1;
    };
    const QByteArray path = url.path().toUtf8();
    std::vector<std::unique_ptr<Phone>> phones;
    int ready = 0;
    std::map<int, int> reached; // position: streams that had it
    // 99% rounded up: 300 phones give 297, 150 give 149.
    const int ninetyNine = (count * 99 + 99) / 100;
    QEventLoop loop;
    for (int i = 0; i < count; ++i) {
        auto phone = std::make_unique<Phone>();
        Phone* p = phone.get();
        // 127.1.x.y: a peer address of its own, within what the server lets one peer ask.
        p->socket.bind(QHostAddress(quint32(0x7F010000 + ((i / 250) << 8) + i % 250 + 1)));
        QObject::connect(&p->socket, &QTcpSocket::readyRead, &loop, [&, p] {
            p->pending += p->socket.readAll();
            // Before streaming, it waits for the whole header and a complete token in the join
            // reply. It then asks for the event stream with that token on the same connection.
            if (!p->streaming) {
                const qsizetype head = p->pending.indexOf("\r\n\r\n");
                const qsizetype token = p->pending.indexOf("\"token\":\"");
                const qsizetype tokenEnd = token < 0 ? -1 : p->pending.indexOf('"', token + 9);
                if (head < 0 || tokenEnd < 0)
                    return;
                // 9 is the length of "token":" with its quotes.
                const QByteArray t = p->pending.mid(token + 9, tokenEnd - token - 9);
                p->pending.clear();
                p->streaming = true;
                p->socket.write("GET " + path + "events?t=" + t + " HTTP/1.1\r\nHost: phone\r\n\r\n");
                return;
            }
            qsizetype end;
            // Events end with a blank line. Each event is cut off the front of pending, and events
            // with no position are skipped.
            while ((end = p->pending.indexOf("\n\n")) >= 0) {
                const QByteArray event = p->pending.left(end);
                p->pending.remove(0, end + 2);
                const qsizetype at = event.indexOf("\"position\":");
                if (at < 0)
                    continue;
                // 11 is the length of "position": with its quotes. The number is read from up to 8
                // characters after it, to the first comma: "position":12, gives 12.
                const int position = event.mid(at + 11, 8).split(',').constFirst().toInt();
                // The first position a phone gets marks it ready and is not counted as a call. A
                // repeat of the phone's current position is ignored.
                const bool first = p->position < 0;
                if (position == p->position && !first)
                    continue;
                p->position = position;
                if (first) {
                    if (++ready == count) {
                        std::printf("ready\n");
                        std::fflush(stdout);
                    }
                    continue;
                }
                // Prints once when 99% of the phones have the position and once when all have it,
                // each with the time.
                const int got = ++reached[position];
                if (got == ninetyNine || got == count) {
                    std::printf("%s %d %lld\n", got == count ? "all" : "p99", position, monotonicNs());
                    std::fflush(stdout);
                }
            }
        });
        // The loop ends once no socket is connected, which is how the child ends after the server
        // stops.
        QObject::connect(&p->socket, &QTcpSocket::disconnected, &loop, [&] {
            if (std::none_of(phones.cbegin(), phones.cend(), [](const auto& other) {
                    return other->socket.state() == QAbstractSocket::ConnectedState;
                }))
                loop.quit();
        });
        // The join request is written while the socket is still connecting and goes out once it
        // connects.
        p->socket.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
        const QByteArray body = QStringLiteral(R"({"name":"Phone %1"})").arg(i + 1).toUtf8();
        p->socket.write("POST " + path +
                        "join HTTP/1.1\r\nHost: phone\r\nContent-Type: application/json\r\n" +
                        "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        phones.push_back(std::move(phone));
    }
    loop.exec();
    return 0;
}

// CPU time this process has used, in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system time, seconds and microseconds added apart.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void benchPhones()
{
    std::puts("phones");
    const int phones = 300;
    const int calls = 10;
    QuestionList list;
    list.setEntries(makeEntries(75));
    SavedGame().remove();
    GameNight night(list);
    // A fresh game on 75 entries, with no saved game left from before.
    night.newGame();
    const qint64 before = statusKb("VmRSS");
    PlayServer server(list, night);
    // Loopback only, where the phones' addresses are.
    server.setLoopbackOnly(true);
    server.setCardSettings({QStringLiteral("Bingo"), QString(), true});
    if (!server.start()) {
        report(QStringLiteral("phones"), QStringLiteral("the server"),
               QStringLiteral("not measured: %1").arg(server.errorString()));
        return;
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QList<QByteArray> lines;
    QEventLoop wait;
    // Each arrival of output is split into lines and wakes the wait loop, so lineStarting looks
    // again.
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &wait, [&] {
        while (child.canReadLine())
            lines.append(child.readLine().trimmed());
        wait.quit();
    });
    QObject::connect(&child, &QProcess::finished, &wait, &QEventLoop::quit);
    // The next line from the child that starts with `word`, within the time.
    const auto lineStarting = [&](const QByteArray& word, int timeoutMs) -> QByteArray {
        // Takes the first buffered line that starts with word. Otherwise it waits for more output,
        // or for the time left. It returns empty on timeout, or once the child has ended without
        // such a line.
        QElapsedTimer clock;
        clock.start();
        while (!clock.hasExpired(timeoutMs)) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].startsWith(word))
                    return lines.takeAt(i);
            }
            if (child.state() == QProcess::NotRunning)
                return {};
            QTimer::singleShot(timeoutMs - clock.elapsed(), &wait, &QEventLoop::quit);
            wait.exec();
        }
        return {};
    };
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("phones-child"), server.joinUrl().toString(), QString::number(phones)});
    // The child prints ready only once every phone has its first position, within 60 s.
    if (lineStarting("ready", 60000).isEmpty()) {
        report(QStringLiteral("phones"), QStringLiteral("%1 phones joined").arg(phones),
               QStringLiteral("not measured: the phones did not all join"));
        child.kill();
        child.waitForFinished();
        return;
    }
    const double joined = double(timer.nsecsElapsed()) / 1e9;
    const QList<PlayerInfo> players = server.players();
    // Streams counted as the server sees them, from its players' connected flags.
    const qsizetype connected = std::count_if(players.cbegin(), players.cend(),
                                              [](const PlayerInfo& player) { return player.connected; });
    report(QStringLiteral("phones"),
           QStringLiteral("%1 phones joined, each with its push stream").arg(phones),
           QStringLiteral("%1 s, %2 streams").arg(number(joined, 2)).arg(connected));

    std::vector<double> reach99;
    std::vector<double> reachAll;
    std::vector<double> host;
    for (int call = 1; call <= calls; ++call) {
        // 200 ms between calls, so the streams are idle before each one.
        QTest::qWait(200);
        const qint64 start = monotonicNs();
        night.caller().next();
        // The push follows on the same thread, at once: the host's window waits for both.
        QCoreApplication::processEvents();
        host.push_back(double(monotonicNs() - start) / 1e6);
        // The child names each call by its position. Here that is the call's number, counting from
        // 1 after the new game.
        const QByteArray p99 = lineStarting("p99 " + QByteArray::number(call) + ' ', 10000);
        const QByteArray all = lineStarting("all " + QByteArray::number(call) + ' ', 10000);
        // The reach time is the child's timestamp minus start, on the same clock. A missing line
        // counts as 1e9 ms, which fails the goal.
        reach99.push_back(p99.isEmpty() ? 1e9 : double(p99.split(' ').value(2).toLongLong() - start) / 1e6);
        reachAll.push_back(all.isEmpty() ? 1e9 : double(all.split(' ').value(2).toLongLong() - start) / 1e6);
    }
    const double worst99 = *std::max_element(reach99.cbegin(), reach99.cend());
    report(QStringLiteral("phones"),
           QStringLiteral("a call reaching 99% of %1 streams, worst of %2").arg(phones).arg(calls),
           QStringLiteral("%1 ms (median %2 ms; all streams %3 ms)")
               .arg(number(worst99), number(median(reach99)), number(median(reachAll))),
           QStringLiteral("<= 1 s"), worst99 <= 1000);
    const double worstHost = *std::max_element(host.cbegin(), host.cend());
    report(QStringLiteral("phones"),
           QStringLiteral("Next on the host with its push to %1 streams, worst of %2").arg(phones).arg(calls),
           QStringLiteral("%1 ms (median %2 ms)").arg(number(worstHost), number(median(host))),
           QStringLiteral("<= 50 ms"), worstHost <= 50);

    // Between calls: the streams open, nothing called.
    const double idleSeconds = 5;
    const double cpuBefore = cpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(int(idleSeconds * 1000), &idle, &QEventLoop::quit);
    idle.exec();
    // CPU as a share of one core: 0.1 s over 5 s is 2%.
    const double cpu = (cpuSeconds() - cpuBefore) / idleSeconds * 100;
    report(QStringLiteral("phones"),
           QStringLiteral("CPU between calls, %1 streams open, over %2 s").arg(phones).arg(idleSeconds),
           QStringLiteral("%1% of one core").arg(number(cpu, 2)), QStringLiteral("<= 10%"), cpu <= 10);
    // Growth since before the server was made: server, players, calls and idle time together.
    const double growth = double(statusKb("VmRSS") - before) / 1024;
    report(QStringLiteral("phones"),
           QStringLiteral("host memory growth: server, %1 players, %2 calls").arg(phones).arg(calls),
           QStringLiteral("%1 MB").arg(number(growth)), QStringLiteral("<= 30 MB"), growth <= 30);

    // The phones end as the server tells them the game has ended.
    server.stop();
    QElapsedTimer ending;
    ending.start();
    // Waits up to 10 s for the child to end; otherwise that is reported and the child is killed.
    while (child.state() != QProcess::NotRunning && !ending.hasExpired(10000))
        QTest::qWait(50);
    if (child.state() != QProcess::NotRunning) {
        report(QStringLiteral("phones"), QStringLiteral("the phones told the game has ended"),
               QStringLiteral("not all within 10 s"));
        child.kill();
        child.waitForFinished();
    }
    SavedGame().remove();
}

void printTable()
{
    // A Markdown table: one row for each figure, the verdict last.
    std::puts("\n| figure | work | measured | goal | |");
    std::puts("|---|---|---|---|---|");
    for (const Figure& f : g_figures)
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(f.figure), qPrintable(f.work),
                    qPrintable(f.value), qPrintable(f.goal), qPrintable(f.verdict));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The figures are made with the program's settings at their defaults, never the user's.
    QTemporaryDir settings;
    // User settings go to a temporary folder, deleted when main returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // ... and the caller's game is kept there too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settings.path()));
    // A child mode is exactly three arguments, led by its name. Anything else is a list of figures
    // to run, and an empty list means all of them.
    QStringList wanted = app.arguments().mid(1);
    if (wanted.size() == 3 && wanted[0] == QLatin1String("memory-child"))
        return memoryChild(wanted[1].toInt(), wanted[2].toInt());
    if (wanted.size() == 3 && wanted[0] == QLatin1String("import-memory-child"))
        return importMemoryChild(wanted[1], wanted[2] == QLatin1String("import"));
    if (wanted.size() == 3 && wanted[0] == QLatin1String("click-child"))
        return clickChild(wanted[1].toInt(), wanted[2].toInt());
    if (wanted.size() == 3 && wanted[0] == QLatin1String("phones-child"))
        return phonesChild(QUrl(wanted[1]), wanted[2].toInt());
    const auto want = [&wanted](const char* name) {
        return wanted.isEmpty() || wanted.contains(QLatin1String(name));
    };
    // One platform for every figure in this process, installed for as long as main runs. Its
    // answers are set and cleared by each figure.
    BenchPlatform platform;
    if (want("deal"))
        benchDeal();
    if (want("check"))
        benchCheck();
    if (want("pdf"))
        benchPdf(platform);
    if (want("layouts")) {
        benchLayouts(platform);
        benchAnswerSizes(platform);
    }
    if (want("xvfb"))
        benchXvfb();
    if (want("printer"))
        benchPrinter(platform);
    if (want("documents"))
        benchDocuments(platform);
    if (want("spreadsheets"))
        benchSpreadsheets(platform);
    if (want("import-memory"))
        benchImportMemory();
    if (want("game"))
        benchGame();
    if (want("caller"))
        benchCaller();
    if (want("startup"))
        benchStartup();
    if (want("memory"))
        benchMemory();
    if (want("phones"))
        benchPhones();
    printTable();
    return 0;
}
