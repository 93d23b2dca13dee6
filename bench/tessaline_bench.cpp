// Measures how fast, how small and how lean the program is, and prints the figures as a table.
//
//   build/bin/tessaline_bench [deal] [documents] [startup] ...   (no argument: every figure)

#include "BenchPlatform.h"
#include "app/Window1.h"
#include "card/QuestionList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figure
{
    QString figure;
    QString work;
    QString value;
    QString goal;
    QString verdict; // "met", "NOT MET" or empty where there is no goal
};

std::vector<Figure> g_figures;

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

QString number(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<QuestionEntry> makeEntries(qint64 count)
{
    std::vector<QuestionEntry> entries;
    entries.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("Question number %1?").arg(i), QStringLiteral("Answer %1").arg(i)});
    return entries;
}

void benchDeal()
{
    std::puts("deal");
    for (const qint64 size : {qint64(25), qint64(1000), qint64(1000000)}) {
        Window1 window;
        window.questionList().setEntries(makeEntries(size));
        window.setBatchCountText(QStringLiteral("1"));
        window.show();
        QCoreApplication::processEvents();
        const int deals = 2000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < deals; ++i)
            window.randomize();
        const double micros = double(timer.nsecsElapsed()) / 1000.0 / deals;
        report(QStringLiteral("deal"), QStringLiteral("randomize on %L1 entries").arg(size),
               QStringLiteral("%1 µs per deal").arg(number(micros)));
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
        window.questionList().setEntries(makeEntries(size));
        platform.saveAnswer = path;
        QElapsedTimer timer;
        timer.start();
        const bool saved = window.SaveAs();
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
        Window1 window;
        window.show();
        QCoreApplication::processEvents();
        platform.openAnswer = path;
        QElapsedTimer timer;
        timer.start();
        window.FileOpen();
        window.repaint();
        QCoreApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double megabytes = double(QFileInfo(path).size()) / 1e6;
        const bool loaded = window.questionList().count() == size;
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
            list->verticalScrollBar()->setValue(step * (list->verticalScrollBar()->maximum() / 50));
            list->viewport()->repaint();
            slowest = std::max(slowest, double(stepTimer.nsecsElapsed()) / 1e6);
        }
        report(QStringLiteral("documents"), QStringLiteral("slowest scroll step through the opened list"),
               QStringLiteral("%1 ms").arg(number(slowest, 2)), QStringLiteral("no stall (< 50 ms)"),
               slowest < 50);
    }
}

double timeProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(30000);
    return double(timer.nsecsElapsed()) / 1e6;
}

void benchStartup()
{
    std::puts("start-up");
    const QString probe =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("startup_probe"));
    std::vector<double> program;
    std::vector<double> bare;
    // Warm the file cache first, then alternate so that both see the same machine.
    timeProcess(probe, {});
    timeProcess(probe, {QStringLiteral("--bare")});
    for (int run = 0; run < 15; ++run) {
        program.push_back(timeProcess(probe, {}));
        bare.push_back(timeProcess(probe, {QStringLiteral("--bare")}));
    }
    const double ratio = median(program) / median(bare);
    report(QStringLiteral("start-up"),
           QStringLiteral("process start to main window shown and idle (median of 15)"),
           QStringLiteral("%1 ms; bare QMainWindow %2 ms; ratio %3")
               .arg(number(median(program)), number(median(bare)), number(ratio, 2)),
           QStringLiteral("ratio <= 1.5"), ratio <= 1.5);
}

void printTable()
{
    std::puts("\n| figure | work | measured | goal | |");
    std::puts("|---|---|---|---|---|");
    for (const Figure& f : g_figures)
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(f.figure), qPrintable(f.work),
                    qPrintable(f.value), qPrintable(f.goal), qPrintable(f.verdict));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    const auto want = [&wanted](const char* name) {
        return wanted.isEmpty() || wanted.contains(QLatin1String(name));
    };
    BenchPlatform platform;
    if (want("deal"))
        benchDeal();
    if (want("documents"))
        benchDocuments(platform);
    if (want("startup"))
        benchStartup();
    printTable();
    return 0;
}
