#pragma once

#include "gui/platform/ImportPreviewDialog.h"
#include "gui/platform/QtPlatform.h"

#include <QCoreApplication>

#include <functional>

// The real platform, except that dialogs are answered by the benchmark and messages are counted
// instead of shown. Batches report their progress to no one unless realProgress is set, when they
// get the program's own progress dialog (what a user's click gets).
class BenchPlatform final : public Platform
{
public:
    BenchPlatform() { Platform::install(this); }
    ~BenchPlatform() override { Platform::install(nullptr); }

    QString openAnswer;
    QString saveAnswer;
    QString desktop;
    bool realProgress = false;
    int messages = 0;
    QString lastMessage;

    void showMessage(QWidget*, const QString& text) override
    {
        ++messages;
        lastMessage = text;
    }
    CloseChoice askSaveBeforeClosing(QWidget*, const QString&, const QString&) override
    {
        return CloseChoice::DontSave;
    }
    QString chooseFileToOpen(QWidget*, const OpenRequest&) override { return openAnswer; }
    // The import preview is answered at once (Import unless previewAccepted is false); onPreview,
    // if set, runs when it is shown. With previewShown, the real dialog is shown and painted first.
    std::function<void()> onPreview;
    double previewAfter = 0;
    bool previewAccepted = true;
    bool previewShown = false;
    ImportChoice previewImport(QWidget* parent, const ImportPreview& preview) override
    {
        if (onPreview)
            onPreview();
        if (previewShown) {
            ImportPreviewDialog dialog(preview.source, *preview.rows, parent);
            dialog.show();
            QCoreApplication::processEvents();
            dialog.repaint();
            dialog.close();
        }
        return {previewAccepted, preview.rows->headerSkipped};
    }
    QString chooseFileToSave(QWidget*, const SaveRequest&) override { return saveAnswer; }
    QString folderAnswer;
    QString chooseFolder(QWidget*, const OpenRequest&) override { return folderAnswer; }
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override
    {
        return m_real.runPrintDialog(parent, printer);
    }
    QString defaultPrinterName() override { return m_real.defaultPrinterName(); }
    PrinterState printerState(const QString& name) override { return m_real.printerState(name); }
    bool useDefaultPrinter(QPrinter& printer) override { return m_real.useDefaultPrinter(printer); }
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& label, qint64 total) override
    {
        if (realProgress)
            return m_real.startProgress(parent, label, total);
        struct Silent final : Progress
        {
            void setDone(qint64) override {}
            bool cancelled() override { return false; }
        };
        return std::make_unique<Silent>();
    }
    QString desktopFolder() override { return desktop.isEmpty() ? m_real.desktopFolder() : desktop; }
    QString documentsFolder() override { return m_real.documentsFolder(); }
    bool openWebAddress(const QUrl&) override { return true; }

private:
    QtPlatform m_real;
};
