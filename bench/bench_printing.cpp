// Figures for the card pages: time per card and bytes per page of a PDF batch, and time and size of
// one card's print job (written to a PDF file, as the job's document).
//
//   build/bin/bench_printing [--benchmark_filter=...]

#include "app/Window1.h"
#include "card/QuestionList.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers nothing and shows nothing: the Desktop is a temporary folder and the default printer
// writes its jobs to a file there.
class BenchPlatform final : public Platform
{
public:
    // Installs itself as the platform when made and removes itself when destroyed. Each benchmark
    // declares it before the window, so the window is destroyed first, while this platform is
    // still installed.
    explicit BenchPlatform(const QString& folder)
        : m_folder(folder)
    {
        Platform::install(this);
    }
    ~BenchPlatform() override { Platform::install(nullptr); }

    QString jobFile() const { return QDir(m_folder).filePath(QStringLiteral("job.pdf")); }

    void showMessage(QWidget*, const QString& text) override { qWarning("message: %s", qPrintable(text)); }
    CloseChoice askSaveBeforeClosing(QWidget*, const QString&, const QString&) override
    {
        return CloseChoice::Cancel;
    }
    QString chooseFileToOpen(QWidget*, const OpenRequest&) override { return {}; }
    QString chooseFileToSave(QWidget*, const SaveRequest&) override { return {}; }
    bool runPrintDialog(QWidget*, QPrinter&) override { return false; }
    QString defaultPrinterName() override { return QStringLiteral("bench"); }
    // The default printer is a PDF writer aimed at jobFile in the temporary folder. Each job
    // rewrites the same file, so printerJob can read the size of the last job after its loop.
    bool useDefaultPrinter(QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(jobFile());
        return true;
    }
    // A progress that never reports cancellation, so every batch runs to its end with nothing
    // shown.
    std::unique_ptr<Progress> startProgress(QWidget*, const QString&, qint64) override
    {
        struct Silent final : Progress
        {
            void setDone(qint64) override {}
            bool cancelled() override { return false; }
        };
        return std::make_unique<Silent>();
    }
    QString desktopFolder() override { return m_folder; }
    QString documentsFolder() override { return m_folder; }
    bool openWebAddress(const QUrl&) override { return false; }

private:
    QString m_folder;
};

// A window whose question list gets 100 entries appended, numbered from 1, each with a distinct
// question and answer.
std::unique_ptr<Window1> cardWindow()
{
    auto window = std::make_unique<Window1>();
    for (int i = 1; i <= 100; ++i)
        window->questionList().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    return window;
}

void pdfBatch(benchmark::State& state)
{
    QTemporaryDir folder;
    BenchPlatform platform(folder.path());
    const auto window = cardWindow();
    // The card count comes from the benchmark's argument: 1, 10 or 100, as registered below.
    const qint64 cards = state.range(0);
    window->setBatchCountText(QString::number(cards));
    // Each iteration runs the whole batch handler again, writing the same export file in the
    // Desktop folder, so the size read after the loop is that of the last batch.
    for (auto _ : state)
        window->PushButton8_Action();
    // bytes_per_page divides by the card count, counting one card a page. cards is a rate: cards
    // times iterations over the elapsed time. For example, 10 cards over 50 iterations taking 2 s
    // gives 250 cards/s.
    const qint64 bytes =
        QFileInfo(QDir(folder.path()).filePath(QStringLiteral("Tessaline_PDF_Export.pdf"))).size();
    state.counters["bytes"] = double(bytes);
    state.counters["bytes_per_page"] = double(bytes) / double(cards);
    state.counters["cards"] =
        benchmark::Counter(double(cards) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(pdfBatch)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void printerJob(benchmark::State& state)
{
    QTemporaryDir folder;
    BenchPlatform platform(folder.path());
    const auto window = cardWindow();
    // The count is set to one before every run of the handler, so each iteration is one card's job
    // written through useDefaultPrinter.
    for (auto _ : state) {
        window->setBatchCountText(QStringLiteral("1"));
        window->PushButton7_Action();
    }
    state.counters["job_bytes"] = double(QFileInfo(platform.jobFile()).size());
}
BENCHMARK(printerJob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform, so the benchmark needs no display. The
    // QApplication must exist before any window is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
