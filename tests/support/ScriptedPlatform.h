#pragma once

#include "gui/platform/Platform.h"
#include "support/ScriptedSpeaker.h"

#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// A platform for tests. It installs itself for its lifetime, answers dialogs from a queue the test
// fills beforehand, and records everything it was asked. Anything the test did not expect (a
// dialog with no queued answer, or an answer of the wrong kind) is collected in problems(), and
// leftovers() also reports what the test queued or was shown but never looked at.
class ScriptedPlatform final : public Platform
{
public:
    enum class Kind {
        Message,
        CloseQuestion,
        Confirm,
        OpenDialog,
        SaveDialog,
        PrintDialog,
        WebAddress,
        ImportPreview,
        FolderDialog,
        FreeSpaceText
    };

    struct Asked
    {
        Kind kind = Kind::Message;
        // message text, close or confirm question text, web address, or the free-space text offered
        QString text;
        QString explanation;    // close question's explanation
        QString confirmCaption; // confirm question's button that says yes
        QString folder;         // file dialogs
        QString title;
        QString prompt;
        QString suggestedName;
        bool landscape = false;  // print dialog: the setup it was shown for is landscape
        QStringList nameFilters; // open dialog
        // Import preview: what its dialog shows when answered, after the headings box is set as
        // the answer says (text is the summary), and the rows its table shows (the first ones of a
        // file or of the clipboard); whether the box was ticked when it opened.
        QString skipped;
        QString note;
        std::vector<QuestionEntry> rows;
        bool headingsTicked = false;
    };

    // One progress shown by a command. Each step it is told of handles the events waiting, as
    // the real one does every 50 ms or so.
    struct ProgressShown
    {
        QString label;
        qint64 total = 0;
        qint64 done = 0; // the last count of steps done it was told
        bool cancelled = false;
        bool open = true; // false once the command closed it
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // Answers, used in the order queued.
    void answerCloseQuestion(CloseChoice choice);
    void answerConfirm(bool yes);
    void answerImportPreview(bool import);
    // Sets the real dialog's "The first row holds headings" box as a user would (a click when it
    // is not already so), then Import or Cancel.
    void answerImportPreview(bool import, bool firstRowHeadings);
    // Types `typed` into the real "Free Space Text" dialog's field over the text it offers (which
    // it shows selected), keys and all, so the field's limit applies; then OK, or Cancel.
    void answerFreeSpaceText(const QString& typed, bool ok = true);
    void answerOpenDialog(const QString& path);   // an empty path cancels
    void answerSaveDialog(const QString& path);   // an empty path cancels
    void answerFolderDialog(const QString& path); // an empty path cancels
    void answerPrintDialog(bool accept);
    // Accepts the print dialog with the printer pointed at a PDF file, or at the named printer.
    // A PDF file stands for a printer that cannot print to the paper's edge: its pages keep
    // fileMargins() on every side, and a page's origin lies that far in from the paper's corner.
    void answerPrintDialogToFile(const QString& pdfPath);
    void answerPrintDialogWithPrinter(const QString& printerName);
    // The next progress shown reports Cancel once it has been told of `done` steps.
    void cancelProgressAt(qint64 done);

    static QMarginsF fileMargins() { return QMarginsF(12, 12, 12, 12); }

    // The default printer's name (empty: there is none); when defaultPrinterFile is set, jobs on
    // the default printer go to that PDF file instead, with fileMargins().
    QString defaultPrinter;
    QString defaultPrinterFile;
    QString desktop;
    QString documents;
    // Whether the voices it makes can read aloud, and if not, why not.
    bool voice = false;
    QString whyNoVoice = QStringLiteral("No voice in tests.");

    // Everything asked since the last take, in order; takeMessages() keeps only message texts
    // and fails (through problems()) when something else was asked.
    QList<Asked> takeAsked();
    QStringList takeMessages();
    // Takes everything but the message boxes, which stay for takeMessages().
    QList<Asked> takeDialogs();

    // Every progress shown so far, in order.
    const QList<std::shared_ptr<ProgressShown>>& progress() const { return m_progress; }

    QStringList problems() const { return m_problems; }
    // Problems, plus queued answers never used and things asked that the test never took.
    QStringList leftovers() const;
    void reset();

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
    QString defaultPrinterName() override { return defaultPrinter; }
    // The real print system's answer: tests that use a private printer queue stop or pause it.
    PrinterState printerState(const QString& printerName) override;
    bool useDefaultPrinter(QPrinter& printer) override;
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& label, qint64 total) override;
    QString desktopFolder() override { return desktop; }
    QString documentsFolder() override { return documents; }
    bool openWebAddress(const QUrl& address) override;
    Speaker* makeSpeaker(QObject* parent) override;
    // The voice made last, while its owner lives.
    ScriptedSpeaker* speaker() const { return m_speaker; }

private:
    QPointer<ScriptedSpeaker> m_speaker;
    struct Answer
    {
        Kind kind;
        CloseChoice choice = CloseChoice::Cancel;
        QString path; // file dialogs, print dialog; what is typed into the free space text dialog
        bool accept = false;
        QString printerName;
        std::optional<bool> headings; // import preview: the box as the user sets it
    };

    bool takeAnswer(Kind kind, Answer* answer);

    std::deque<Answer> m_answers;
    QList<Asked> m_asked;
    QStringList m_problems;
    QList<std::shared_ptr<ProgressShown>> m_progress;
    std::deque<qint64> m_cancelAt;
};

QString kindName(ScriptedPlatform::Kind kind);
