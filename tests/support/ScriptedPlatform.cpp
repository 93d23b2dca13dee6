/*
 * Implements the program's Platform for tests: every message, dialog, print, progress and voice
 * request is recorded as an Asked entry and answered from a queue the test fills beforehand. Each
 * dialog method records first, then pulls the front answer through takeAnswer(). That call logs a
 * problem and leaves the queue untouched when the kinds differ, so the caller falls back to
 * cancel, false or an empty path. The test drains records with takeAsked(), takeDialogs() or
 * takeMessages(), and leftovers() gathers everything unmatched, unused or unchecked. Progress
 * objects share a ProgressShown record with the test through shared pointers, so the record
 * outlives them.
 */
#include "support/ScriptedPlatform.h"

#include "gui/platform/FreeSpaceDialog.h"
#include "gui/platform/ImportPreviewDialog.h"
#include "gui/platform/QtPlatform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

// Names a kind for problem texts; a value outside the enum gives an empty string.
QString kindName(ScriptedPlatform::Kind kind)
{
    switch (kind) {
    case ScriptedPlatform::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedPlatform::Kind::CloseQuestion:
        return QStringLiteral("close question");
    case ScriptedPlatform::Kind::Confirm:
        return QStringLiteral("confirm question");
    case ScriptedPlatform::Kind::OpenDialog:
        return QStringLiteral("open dialog");
    case ScriptedPlatform::Kind::SaveDialog:
        return QStringLiteral("save dialog");
    case ScriptedPlatform::Kind::PrintDialog:
        return QStringLiteral("print dialog");
    case ScriptedPlatform::Kind::WebAddress:
        return QStringLiteral("web address");
    case ScriptedPlatform::Kind::ImportPreview:
        return QStringLiteral("import preview");
    case ScriptedPlatform::Kind::FolderDialog:
        return QStringLiteral("folder dialog");
    case ScriptedPlatform::Kind::FreeSpaceText:
        return QStringLiteral("free space text dialog");
    }
    return {};
}

ScriptedPlatform::ScriptedPlatform()
{
    // Installs this object as the platform for its lifetime; the destructor installs null in its
    // place.
    Platform::install(this);
}

ScriptedPlatform::~ScriptedPlatform()
{
    Platform::install(nullptr);
}

void ScriptedPlatform::answerCloseQuestion(CloseChoice choice)
{
    // Answers are aggregate-initialised in field order kind, choice, path, accept, printerName,
    // headings; unused fields take neutral values.
    m_answers.push_back({Kind::CloseQuestion, choice, {}, false, {}, {}});
}

void ScriptedPlatform::answerConfirm(bool yes)
{
    m_answers.push_back({Kind::Confirm, CloseChoice::Cancel, {}, yes, {}, {}});
}

void ScriptedPlatform::answerImportPreview(bool import)
{
    // Leaves headings unset, so previewImport() never touches the headings box for this answer.
    m_answers.push_back({Kind::ImportPreview, CloseChoice::Cancel, {}, import, {}, {}});
}

void ScriptedPlatform::answerImportPreview(bool import, bool firstRowHeadings)
{
    m_answers.push_back({Kind::ImportPreview, CloseChoice::Cancel, {}, import, {}, firstRowHeadings});
}

void ScriptedPlatform::answerFreeSpaceText(const QString& typed, bool ok)
{
    m_answers.push_back({Kind::FreeSpaceText, CloseChoice::Cancel, typed, ok, {}, {}});
}

void ScriptedPlatform::answerOpenDialog(const QString& path)
{
    m_answers.push_back({Kind::OpenDialog, CloseChoice::Cancel, path, false, {}, {}});
}

void ScriptedPlatform::answerFolderDialog(const QString& path)
{
    m_answers.push_back({Kind::FolderDialog, CloseChoice::Cancel, path, false, {}, {}});
}

void ScriptedPlatform::answerSaveDialog(const QString& path)
{
    m_answers.push_back({Kind::SaveDialog, CloseChoice::Cancel, path, false, {}, {}});
}

void ScriptedPlatform::answerPrintDialog(bool accept)
{
    m_answers.push_back({Kind::PrintDialog, CloseChoice::Cancel, {}, accept, {}, {}});
}

void ScriptedPlatform::answerPrintDialogToFile(const QString& pdfPath)
{
    // A non-empty path with accept true is what runPrintDialog() reads as printing to a file.
    m_answers.push_back({Kind::PrintDialog, CloseChoice::Cancel, pdfPath, true, {}, {}});
}

void ScriptedPlatform::answerPrintDialogWithPrinter(const QString& printerName)
{
    m_answers.push_back({Kind::PrintDialog, CloseChoice::Cancel, {}, true, printerName, {}});
}

void ScriptedPlatform::cancelProgressAt(qint64 done)
{
    // Cancels are handed out one per startProgress() call in queue order, not matched to labels.
    m_cancelAt.push_back(done);
}

QList<ScriptedPlatform::Asked> ScriptedPlatform::takeAsked()
{
    QList<Asked> asked;
    asked.swap(m_asked);
    return asked;
}

QList<ScriptedPlatform::Asked> ScriptedPlatform::takeDialogs()
{
    QList<Asked> dialogs;
    QList<Asked> messages;
    // Splits by kind while keeping each group's order; the messages are put back for
    // takeMessages().
    for (const Asked& asked : std::as_const(m_asked))
        (asked.kind == Kind::Message ? messages : dialogs) << asked;
    m_asked = messages;
    return dialogs;
}

QStringList ScriptedPlatform::takeMessages()
{
    QStringList texts;
    for (const Asked& asked : takeAsked()) {
        if (asked.kind == Kind::Message)
            texts << asked.text;
        else
            m_problems << QStringLiteral("a %1 was shown among the messages").arg(kindName(asked.kind));
    }
    return texts;
}

QStringList ScriptedPlatform::leftovers() const
{
    QStringList all = m_problems;
    for (const Answer& answer : m_answers)
        all << QStringLiteral("an answer for a %1 was never used").arg(kindName(answer.kind));
    for (qint64 done : m_cancelAt)
        all << QStringLiteral("a cancel of a progress at %1 was never used").arg(done);
    for (const auto& shown : m_progress) {
        // A progress stays open until its ScriptedProgress is destroyed.
        if (shown->open)
            all << QStringLiteral("the progress \"%1\" was never closed").arg(shown->label);
    }
    for (const Asked& asked : m_asked)
        all << QStringLiteral("a %1 was shown and never checked: \"%2\"")
                   .arg(kindName(asked.kind), asked.text);
    return all;
}

void ScriptedPlatform::reset()
{
    // Public settings such as defaultPrinter and voice, and the last speaker, are kept.
    m_answers.clear();
    m_asked.clear();
    m_problems.clear();
    m_progress.clear();
    m_cancelAt.clear();
}

bool ScriptedPlatform::takeAnswer(Kind kind, Answer* answer)
{
    if (m_answers.empty()) {
        m_problems << QStringLiteral("unexpected %1").arg(kindName(kind));
        return false;
    }
    // A mismatched answer stays at the front, so later requests of other kinds also fail until the
    // script lines up again, and it shows up in leftovers().
    if (m_answers.front().kind != kind) {
        m_problems << QStringLiteral("a %1 came where a %2 was expected")
                          .arg(kindName(kind), kindName(m_answers.front().kind));
        return false;
    }
    *answer = m_answers.front();
    m_answers.pop_front();
    return true;
}

void ScriptedPlatform::showMessage(QWidget*, const QString& text)
{
    Asked asked;
    asked.kind = Kind::Message;
    asked.text = text;
    m_asked << asked;
}

Platform::CloseChoice ScriptedPlatform::askSaveBeforeClosing(QWidget*, const QString& text,
                                                             const QString& explanation)
{
    // Recorded before the answer is sought, so an unexpected question is still visible to the
    // test.
    Asked asked;
    asked.kind = Kind::CloseQuestion;
    asked.text = text;
    asked.explanation = explanation;
    m_asked << asked;
    Answer answer{};
    // Without a matching answer the question closes as Cancel.
    return takeAnswer(Kind::CloseQuestion, &answer) ? answer.choice : CloseChoice::Cancel;
}

bool ScriptedPlatform::confirm(QWidget*, const QString& text, const QString& confirmCaption)
{
    Asked asked;
    asked.kind = Kind::Confirm;
    asked.text = text;
    asked.confirmCaption = confirmCaption;
    m_asked << asked;
    Answer answer{};
    return takeAnswer(Kind::Confirm, &answer) && answer.accept;
}

Platform::ImportChoice ScriptedPlatform::previewImport(QWidget* parent, const ImportPreview& preview)
{
    // The real dialog, its box and buttons clicked as a user would.
    ImportPreviewDialog dialog(preview.source, *preview.rows, parent);
    Asked asked;
    asked.kind = Kind::ImportPreview;
    asked.title = dialog.windowTitle();
    // Whether the box was ticked as the dialog opened, read before any click.
    asked.headingsTicked = dialog.firstRowHeadings();
    Answer answer{};
    const bool answered = takeAnswer(Kind::ImportPreview, &answer);
    // Clicks only when the answer sets the box to a state different from the current one, as a
    // user would.
    if (answered && answer.headings && *answer.headings != dialog.firstRowHeadings()) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Headings"));
        if (!box || !box->isEnabled())
            m_problems << QStringLiteral("the import preview's headings box cannot be clicked");
        else
            box->click();
    }
    // Read after the click, so the summary, skipped rows and note show the dialog as the headings
    // setting left it.
    asked.text = dialog.summary();
    asked.skipped = dialog.skipped();
    asked.note = dialog.note();
    if (const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("Rows"))) {
        for (int row = 0; row < table->rowCount(); ++row)
            asked.rows.push_back({table->item(row, 0)->text(), table->item(row, 1)->text()});
    }
    m_asked << asked;
    // Without a matching answer the dialog is cancelled.
    const bool import = answered && answer.accept;
    auto* button =
        dialog.findChild<QPushButton*>(import ? QStringLiteral("Import") : QStringLiteral("Cancel"));
    if (import && button && !button->isEnabled())
        m_problems << QStringLiteral("the import preview's Import button is off");
    if (button)
        button->click(); // a button that is off does nothing
    // Result and headings come from the dialog itself, so a button that is off or not found leaves
    // the dialog's own result rather than the answer.
    return {dialog.result() == QDialog::Accepted, dialog.firstRowHeadings()};
}

std::optional<QString> ScriptedPlatform::askFreeSpaceText(QWidget* parent, const QString& current, int limit)
{
    // The real dialog, typed into as a user would.
    FreeSpaceDialog dialog(current, limit, parent);
    Asked asked;
    asked.kind = Kind::FreeSpaceText;
    asked.title = dialog.windowTitle();
    // The offered text, as the dialog shows it before any typing.
    asked.text = dialog.text();
    m_asked << asked;
    Answer answer{};
    if (!takeAnswer(Kind::FreeSpaceText, &answer))
        return std::nullopt;
    // For example "é" (0xE9) is typeable, while an emoji takes UTF-16 units above 0xFF and goes in
    // as a paste.
    const bool typeable = std::all_of(answer.path.cbegin(), answer.path.cend(), [](QChar c) {
        return c.unicode() < 0x100 && c.category() != QChar::Other_Control;
    });
    if (answer.path.isEmpty())
        dialog.field()->del(); // the offered text, shown selected
    else if (typeable)
        QTest::keyClicks(dialog.field(), answer.path);
    else
        dialog.field()->insert(answer.path); // as a paste: keys cannot carry emoji or control characters
    // Cancel returns nothing even though the field was typed into.
    if (!answer.accept)
        return std::nullopt;
    // The field's text after typing, which can be shorter than the answer when the limit cut it.
    return dialog.text();
}

QString ScriptedPlatform::chooseFileToOpen(QWidget*, const OpenRequest& request)
{
    Asked asked;
    asked.kind = Kind::OpenDialog;
    asked.folder = request.folder;
    asked.title = request.title;
    asked.nameFilters = request.nameFilters;
    m_asked << asked;
    Answer answer{};
    // No matching answer acts as a cancel and returns an empty path, as an empty answer path does.
    return takeAnswer(Kind::OpenDialog, &answer) ? answer.path : QString();
}

QString ScriptedPlatform::chooseFileToSave(QWidget*, const SaveRequest& request)
{
    Asked asked;
    asked.kind = Kind::SaveDialog;
    asked.folder = request.folder;
    asked.title = request.title;
    asked.prompt = request.prompt;
    asked.suggestedName = request.suggestedName;
    m_asked << asked;
    Answer answer{};
    return takeAnswer(Kind::SaveDialog, &answer) ? answer.path : QString();
}

QString ScriptedPlatform::chooseFolder(QWidget*, const OpenRequest& request)
{
    Asked asked;
    asked.kind = Kind::FolderDialog;
    asked.folder = request.folder;
    asked.title = request.title;
    m_asked << asked;
    Answer answer{};
    return takeAnswer(Kind::FolderDialog, &answer) ? answer.path : QString();
}

bool ScriptedPlatform::runPrintDialog(QWidget*, QPrinter& printer)
{
    Asked asked;
    asked.kind = Kind::PrintDialog;
    // Records the orientation the program set up, before any answer changes the printer.
    asked.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_asked << asked;
    Answer answer{};
    // Without an accepting answer the printer is left unchanged and the print refused.
    if (!takeAnswer(Kind::PrintDialog, &answer) || !answer.accept)
        return false;
    if (!answer.path.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.path);
        // A PDF file gets 12-point margins on each side from fileMargins().
        printer.setPageMargins(fileMargins(), QPageLayout::Point);
    } else if (!answer.printerName.isEmpty()) {
        printer.setPrinterName(answer.printerName);
    }
    return true;
}

Platform::PrinterState ScriptedPlatform::printerState(const QString& printerName)
{
    // Asks a fresh real platform, so a private CUPS queue's stopped or paused state reaches the
    // program.
    return QtPlatform().printerState(printerName);
}

bool ScriptedPlatform::useDefaultPrinter(QPrinter& printer)
{
    // An empty defaultPrinter means there is no default printer.
    if (defaultPrinter.isEmpty())
        return false;
    // The file setting takes precedence over the printer name.
    if (!defaultPrinterFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(defaultPrinterFile);
        printer.setPageMargins(fileMargins(), QPageLayout::Point);
    } else {
        printer.setPrinterName(defaultPrinter);
    }
    return true;
}

namespace {

// The progress handed to the program; it writes into a record the test can still read after this
// object is gone.
class ScriptedProgress final : public Platform::Progress
{
public:
    ScriptedProgress(std::shared_ptr<ScriptedPlatform::ProgressShown> shown, qint64 cancelAt)
        : m_shown(std::move(shown))
        , m_cancelAt(cancelAt)
    {}
    // Destruction marks the progress closed, which leftovers() checks.
    ~ScriptedProgress() override { m_shown->open = false; }

    void setDone(qint64 done) override
    {
        m_shown->done = done;
        // A cancelAt of 0 means never; with cancelAt 5, setDone(4) keeps going and setDone(5) or
        // any later count sets cancelled, which stays set.
        if (m_cancelAt > 0 && done >= m_cancelAt)
            m_shown->cancelled = true;
        // As the real progress does now and then, let the program handle its events: timers a
        // test set fire here, inside the command.
        QCoreApplication::processEvents();
    }
    bool cancelled() override { return m_shown->cancelled; }

private:
    std::shared_ptr<ScriptedPlatform::ProgressShown> m_shown;
    qint64 m_cancelAt;
};

} // namespace

std::unique_ptr<Platform::Progress> ScriptedPlatform::startProgress(QWidget*, const QString& label,
                                                                    qint64 total)
{
    auto shown = std::make_shared<ProgressShown>();
    shown->label = label;
    shown->total = total;
    // Kept before being returned, so progress() lists it even if the command drops it at once.
    m_progress << shown;
    // Zero when no cancel is queued, which ScriptedProgress treats as never cancelling.
    qint64 cancelAt = 0;
    if (!m_cancelAt.empty()) {
        cancelAt = m_cancelAt.front();
        m_cancelAt.pop_front();
    }
    return std::make_unique<ScriptedProgress>(shown, cancelAt);
}

bool ScriptedPlatform::openWebAddress(const QUrl& address)
{
    Asked asked;
    asked.kind = Kind::WebAddress;
    asked.text = address.toString();
    m_asked << asked;
    // Always reports success and consumes no answer; the address waits to be taken like a message.
    return true;
}

Speaker* ScriptedPlatform::makeSpeaker(QObject* parent)
{
    // The parent owns the speaker; m_speaker is a QPointer, so speaker() becomes null once the
    // parent deletes it.
    m_speaker = new ScriptedSpeaker(voice, whyNoVoice, parent);
    return m_speaker;
}
