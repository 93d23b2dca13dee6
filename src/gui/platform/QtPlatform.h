/*
 * Declares the Platform the program really runs on, answering each of Platform's requests through
 * Qt: message, confirmation, import-preview and text dialogs; file and folder choosers; the print
 * dialog, the default printer and a printer's state; a progress the caller owns through a
 * unique_ptr; the Desktop and Documents folders; opening a web address in the desktop's browser;
 * and a Speaker for reading aloud. Only the declarations are here, and each override keeps the
 * signature Platform gives it.
 */
#pragma once

#include "gui/platform/Platform.h"

// The real platform: Qt's dialogs, the printer list, the standard folders and the desktop's
// browser, and Qt's text-to-speech.
class QtPlatform final : public Platform
{
public:
    void showMessage(QWidget* parent, const QString& text) override;
    CloseChoice askSaveBeforeClosing(QWidget* parent, const QString& text,
                                     const QString& explanation) override;
    bool confirm(QWidget* parent, const QString& text, const QString& confirmCaption) override;
    ImportChoice previewImport(QWidget* parent, const ImportPreview& preview) override;
    std::optional<QString> askFreeSpaceText(QWidget* parent, const QString& current, int limit) override;
    QString chooseFileToOpen(QWidget* parent, const OpenRequest& request) override;
    QString chooseFileToSave(QWidget* parent, const SaveRequest& request) override;
    QString chooseFolder(QWidget* parent, const OpenRequest& request) override;
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override;
    QString defaultPrinterName() override;
    PrinterState printerState(const QString& printerName) override;
    bool useDefaultPrinter(QPrinter& printer) override;
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& label, qint64 total) override;
    QString desktopFolder() override;
    QString documentsFolder() override;
    bool openWebAddress(const QUrl& address) override;
    // Qt's text-to-speech (QtSpeaker).
    Speaker* makeSpeaker(QObject* parent) override;
};
