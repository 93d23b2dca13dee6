#pragma once

#include "core/documents/QuestionCsv.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QObject;
class QPrinter;
class QWidget;
class Speaker;

// Everything modal, and everything outside the process that a test cannot drive, goes through
// this one interface: message boxes, the question before closing, the question before throwing
// something away, the free-space text, the file dialogs, the print dialog, the default printer,
// the user's folders and the web browser. Window code never calls QMessageBox, QInputDialog,
// QFileDialog or QPrintDialog itself.
class Platform
{
public:
    enum class CloseChoice { Save, DontSave, Cancel };

    struct OpenRequest
    {
        QString folder; // initial folder; empty for the platform's default
        QString title;  // window title; empty for the platform's default
        // The kinds of file offered, the first shown first ("CSV files (*.csv)"); none: all files.
        QStringList nameFilters;
    };

    // What an import would add, shown before anything changes.
    struct ImportPreview
    {
        QString source; // the file's name, or the clipboard, as the user knows it
        // The counts, and at least the first ImportPreviewDialog::ShownRows rows; whether the first
        // row is taken as headings to begin with.
        const QuestionCsv::ReadResult* rows = nullptr;
    };

    // What the user chose in the import preview.
    struct ImportChoice
    {
        bool import = false; // Import, rather than Cancel
        // Whether the first row holds headings, not a question: as the preview began, or as the
        // user set it before Import.
        bool firstRowHeadings = false;
    };

    struct SaveRequest
    {
        QString folder;        // initial folder; empty for the platform's default
        QString title;         // window title; empty for the platform's default
        QString prompt;        // text shown above the name field; empty for none
        QString suggestedName; // file name offered in the name field
    };

    // The progress of a long command: shown once the command has run for about half a second,
    // however many steps it has, with a Cancel button. Destroying it closes it.
    class Progress
    {
    public:
        virtual ~Progress();
        // Steps done so far, of the total given when it started. Cheap enough to call for every
        // step. Now and then (at most every 50 ms or so) it lets the program handle its events,
        // so the command's own window may be asked to close, or repaint, inside this call.
        virtual void setDone(qint64 done) = 0;
        // True once the user has asked to stop.
        virtual bool cancelled() = 0;
    };

    // Whether a printer takes jobs and prints them now. A stopped printer keeps its jobs until it
    // is started again; a refusing one takes none.
    enum class PrinterState { Ready, Stopped, Refusing };

    virtual ~Platform();

    // A modal message box with one button.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // The three-button question asked before a window with unsaved work closes.
    virtual CloseChoice askSaveBeforeClosing(QWidget* parent, const QString& text,
                                             const QString& explanation) = 0;
    // A question before something is thrown away: true when the user chose the button captioned
    // confirmCaption, false on Cancel. A platform that does not ask says no, so nothing is lost.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& confirmCaption);
    // Shows the rows an import would add ("Import Questions"), and lets the user say whether the
    // first row holds headings. A platform that does not show it says no import, so nothing changes.
    virtual ImportChoice previewImport(QWidget* parent, const ImportPreview& preview);
    // "Free Space Text": asks for the text of the card's centre cell, offering `current`, in a field
    // that takes at most `limit` characters. The text as typed on OK, nothing on Cancel. A
    // platform that does not ask answers nothing, so nothing changes.
    virtual std::optional<QString> askFreeSpaceText(QWidget* parent, const QString& current, int limit);
    // The chosen file's path, or an empty string when the dialog was cancelled.
    virtual QString chooseFileToOpen(QWidget* parent, const OpenRequest& request) = 0;
    virtual QString chooseFileToSave(QWidget* parent, const SaveRequest& request) = 0;
    // The chosen folder's path, or an empty string when the dialog was cancelled. A platform that
    // does not ask chooses none, so nothing is written.
    virtual QString chooseFolder(QWidget* parent, const OpenRequest& request);
    // Lets the user set up the printer; false when cancelled.
    virtual bool runPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Name of the default printer, or an empty string when there is none.
    virtual QString defaultPrinterName() = 0;
    virtual PrinterState printerState(const QString& printerName) = 0;
    // Points the printer at the default printer, without any dialog; false when there is none.
    virtual bool useDefaultPrinter(QPrinter& printer) = 0;
    // Starts showing the progress of a command of `total` steps; label holds %1 for the steps done
    // and %2 for the total.
    virtual std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& label, qint64 total) = 0;
    virtual QString desktopFolder() = 0;
    virtual QString documentsFolder() = 0;
    virtual bool openWebAddress(const QUrl& address) = 0;
    // A voice to read texts aloud, owned by `parent`. A platform that does not speak gives one
    // with no voice, which says so.
    virtual Speaker* makeSpeaker(QObject* parent);

    // The implementation in use: the one installed last. main() installs the real one
    // (QtPlatform), a test its own; asking before any is installed ends the program.
    static Platform& instance();
    // Installs an implementation (nullptr: none); the caller keeps ownership.
    static void install(Platform* platform);
};
