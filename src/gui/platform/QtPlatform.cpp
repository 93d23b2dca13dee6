#include "gui/platform/QtPlatform.h"

#include "gui/platform/FreeSpaceDialog.h"
#include "gui/platform/ImportPreviewDialog.h"
#include "gui/platform/QtSpeaker.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include <cups/cups.h>

#include <algorithm>
#include <limits>

namespace {

// A window-modal progress dialog driven by the clock rather than by the count: it shows once the
// command has run for half a second, however many steps it has and however slowly they go, and
// from then on its Cancel button works. A step's setDone() costs a look at the clock; only every
// 50 ms does it update the dialog and let the program handle its events. Counts beyond what the
// dialog's int range holds are scaled down.
class DialogProgress final : public Platform::Progress
{
public:
    DialogProgress(QWidget* parent, const QString& label, qint64 total)
        : m_label(label)
        , m_total(std::max<qint64>(total, 1))
        , m_steps(int(std::min<qint64>(m_total, kMaxSteps)))
        , m_dialog(m_label.arg(0).arg(m_total), QCoreApplication::translate("QtPlatform", "Cancel"), 0,
                   m_steps, parent)
    {
        m_dialog.setWindowTitle(QApplication::applicationName());
        m_dialog.setWindowModality(Qt::WindowModal);
        // The dialog would show itself only when its value changes, which at a scaled-down count
        // may take many minutes: it is shown from here instead.
        m_dialog.setMinimumDuration(std::numeric_limits<int>::max());
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
        m_clock.start();
    }

    void setDone(qint64 done) override
    {
        m_done = done;
        if (m_sinceRefresh.isValid() && m_sinceRefresh.elapsed() < kRefreshEveryMs)
            return;
        m_sinceRefresh.start();
        refresh();
    }

    bool cancelled() override { return m_dialog.wasCanceled(); }

private:
    static constexpr qint64 kMaxSteps = 1000000;
    static constexpr qint64 kShowAfterMs = 500;
    static constexpr qint64 kRefreshEveryMs = 50;

    void refresh()
    {
        m_dialog.setLabelText(m_label.arg(m_done).arg(m_total));
        const int value = m_steps == m_total ? int(m_done) : int(double(m_done) / double(m_total) * m_steps);
        if (!m_dialog.isVisible() && !m_dialog.wasCanceled() && m_clock.elapsed() >= kShowAfterMs)
            m_dialog.show();
        m_dialog.setValue(std::clamp(value, 0, m_steps));
        // Until the dialog shows, the window is not blocked: its clicks and keys wait, while its
        // painting, timers and close requests go on.
        QCoreApplication::processEvents(m_dialog.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
    }

    QString m_label;
    qint64 m_total;
    int m_steps;
    qint64 m_done = 0;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceRefresh;
    QProgressDialog m_dialog;
};

} // namespace

void QtPlatform::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Platform::CloseChoice QtPlatform::askSaveBeforeClosing(QWidget* parent, const QString& text,
                                                       const QString& explanation)
{
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setInformativeText(explanation);
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* dontSave = box.addButton(QMessageBox::Discard);
    dontSave->setText(QCoreApplication::translate("QtPlatform", "Don't Save"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == cancel)
        return CloseChoice::Cancel;
    if (box.clickedButton() == dontSave)
        return CloseChoice::DontSave;
    if (box.clickedButton() == save)
        return CloseChoice::Save;
    return CloseChoice::DontSave;
}

bool QtPlatform::confirm(QWidget* parent, const QString& text, const QString& confirmCaption)
{
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    QPushButton* yes = box.addButton(confirmCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // What is thrown away cannot be had back: Return keeps it, as Escape does.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == yes;
}

Platform::ImportChoice QtPlatform::previewImport(QWidget* parent, const ImportPreview& preview)
{
    ImportPreviewDialog dialog(preview.source, *preview.rows, parent);
    const bool import = dialog.exec() == QDialog::Accepted;
    return {import, dialog.firstRowHeadings()};
}

std::optional<QString> QtPlatform::askFreeSpaceText(QWidget* parent, const QString& current, int limit)
{
    FreeSpaceDialog dialog(current, limit, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

QString QtPlatform::chooseFileToOpen(QWidget* parent, const OpenRequest& request)
{
    return QFileDialog::getOpenFileName(parent, request.title, request.folder,
                                        request.nameFilters.join(QStringLiteral(";;")));
}

QString QtPlatform::chooseFileToSave(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPlatform::runPrintDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString QtPlatform::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

Platform::PrinterState QtPlatform::printerState(const QString& printerName)
{
    // Qt does not tell whether a queue accepts jobs, and ignores a job the queue refuses: ask the
    // print system itself. A printer it does not know is taken as ready.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return PrinterState::Ready;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    PrinterState result = PrinterState::Ready;
    if (accepting && qstrcmp(accepting, "false") == 0)
        result = PrinterState::Refusing;
    else if (state && qstrcmp(state, "5") == 0)
        result = PrinterState::Stopped;
    cupsFreeDests(1, dest);
    return result;
}

bool QtPlatform::useDefaultPrinter(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    printer.setPrinterName(info.printerName());
    return true;
}

std::unique_ptr<Platform::Progress> QtPlatform::startProgress(QWidget* parent, const QString& label,
                                                              qint64 total)
{
    return std::make_unique<DialogProgress>(parent, label, total);
}

QString QtPlatform::chooseFolder(QWidget* parent, const OpenRequest& request)
{
    return QFileDialog::getExistingDirectory(parent, request.title, request.folder);
}

QString QtPlatform::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QtPlatform::documentsFolder()
{
    // Documents kept at the root of the first volume come first, then the user's own.
    const QString rootDocuments = QDir::rootPath() + QStringLiteral("Documents");
    if (QFileInfo(rootDocuments).isDir())
        return rootDocuments;
    const QString userDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!userDocuments.isEmpty() && QFileInfo(userDocuments).isDir())
        return userDocuments;
    return QDir::homePath();
}

bool QtPlatform::openWebAddress(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

Speaker* QtPlatform::makeSpeaker(QObject* parent)
{
    return new QtSpeaker(parent);
}
