/*
 * Brings rows in from a picked file or the clipboard, and writes the list out as CSV. Both import
 * paths end in offer, which previews the text, asks the platform whether to import, and only then
 * reads every row and appends them to the session. Each path passes its own way of saying why it
 * refused: a failure message naming the file, or a sentence about the clipboard. Export writes
 * through a replacing file, which is cancelled when any step fails.
 */
#include "gui/documents/SpreadsheetCommands.h"

#include "core/card/QuestionList.h"
#include "core/documents/ChosenFile.h"
#include "core/documents/QuestionCsv.h"
#include "core/documents/ReplacingFile.h"
#include "core/model/Session.h"
#include "gui/documents/DocumentCommands.h"
#include "gui/platform/ImportPreviewDialog.h"
#include "gui/platform/Platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <functional>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SpreadsheetCommands", text);
}

// Why rows could not be taken, as the end of a sentence (`line`: where an unclosed quote opens), or
// empty when they can.
QString failureOf(QuestionCsv::ReadResult::Failure failure, qint64 line = 0)
{
    using Failure = QuestionCsv::ReadResult::Failure;
    switch (failure) {
    case Failure::None:
        break;
    case Failure::Binary:
        return QCoreApplication::translate("SpreadsheetCommands",
                                           "it is not a text file of questions and answers");
    case Failure::NoRows:
        return QCoreApplication::translate("SpreadsheetCommands",
                                           "no row in it has both a question and an answer");
    case Failure::UnterminatedQuote:
        return QCoreApplication::translate("SpreadsheetCommands",
                                           "the quote that opens on line %1 is never closed")
            .arg(line);
    }
    return {};
}

// Reads the rows of `text` (separated by `separator`, or as found when it is QChar()) for the
// preview, which shows their counts and the first of them. Only when the user chooses Import is the
// text read again into every row, and the rows added: a cancelled preview never held them. When
// the text holds no rows to add, `refuse` is told why.
void offer(Session& session, QWidget* parent, const QString& source, QString text, QChar separator,
           const std::function<void(const QString&)>& refuse)
{
    // Only the first ShownRows rows are read here, with the separator found from the text when
    // none is given; the separator found is reused for the full read, so both reads split the text
    // alike.
    const QuestionCsv::ReadResult counted =
        QuestionCsv::previewText(text, separator, ImportPreviewDialog::ShownRows);
    if (!counted.ok()) {
        refuse(failureOf(counted.failure, counted.failureLine));
        return;
    }
    Platform::ImportPreview preview;
    preview.source = source;
    // The preview holds a pointer to the local counted, so it stays valid only while offer runs.
    preview.rows = &counted;
    const Platform::ImportChoice choice = Platform::instance().previewImport(parent, preview);
    if (!choice.import)
        return;
    // Whether the first row holds headings is chosen in the preview and applies only to this full
    // read.
    QuestionCsv::ReadResult rows = QuestionCsv::readText(
        text, counted.separator,
        choice.firstRowHeadings ? QuestionCsv::Headings::Skip : QuestionCsv::Headings::Keep);
    // The text is dropped once its rows are read, before they join the list.
    text = QString();
    const qint64 added = qint64(rows.entries.size());
    session.questions().appendAll(std::move(rows.entries));
    // The running count grows by the number of rows added, as if each had been typed, and the
    // entry count is shown again.
    session.addToRunningCount(added);
    session.showEntryCount();
}

} // namespace

namespace SpreadsheetCommands {

void importFile(Session& session, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    Platform::OpenRequest request;
    request.folder = platform.documentsFolder();
    request.title = tr("Import Questions");
    request.nameFilters = QStringList{tr("CSV and text files (*.csv *.tsv *.txt)"), tr("All files (*)")};
    const QString path = platform.chooseFileToOpen(dialogParent, request);
    if (path.isEmpty())
        return;

    const auto refuse = [&](const QString& reason) {
        DocumentCommands::reportFailure(dialogParent, DocumentCommands::Failure::Import, path, reason);
    };
    QString text;
    {
        ChosenFile file(path);
        bool notText = false;
        // readFileText sets notText when the bytes are not text; the reason is then the binary
        // one, otherwise the file's error string.
        if (!file.open() || !QuestionCsv::readFileText(file, &text, &notText)) {
            refuse(notText ? failureOf(QuestionCsv::ReadResult::Failure::Binary) : file.errorString());
            return;
        }
    }
    // The quoted file name is the preview's source; QChar() lets the separator be found from the
    // text.
    offer(session, dialogParent, QStringLiteral("\u201c%1\u201d").arg(DocumentCommands::nativePath(path)),
          std::move(text), QChar(), refuse);
}

void pasteRows(Session& session, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    const QString text = QGuiApplication::clipboard()->text();
    // Without a tab the clipboard cannot hold two columns copied from a spreadsheet, so no preview
    // opens.
    if (!text.contains(QLatin1Char('\t'))) {
        platform.showMessage(dialogParent, tr("The clipboard holds no rows to paste. Copy rows of questions "
                                              "and answers from a spreadsheet, two columns side by side, "
                                              "then paste them into the list."));
        return;
    }
    offer(session, dialogParent, tr("the clipboard"), text, QLatin1Char('\t'), [&](const QString& reason) {
        platform.showMessage(dialogParent,
                             tr("Tessaline could not paste the rows on the clipboard: %1.").arg(reason));
    });
}

bool exportFile(Session& session, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    if (session.questions().count() == 0) {
        platform.showMessage(dialogParent, tr("The list has no questions to export."));
        return false;
    }
    Platform::SaveRequest request;
    request.folder = platform.documentsFolder();
    request.title = tr("Export Questions as CSV");
    request.suggestedName = session.title() + QStringLiteral(".csv");
    const QString path = platform.chooseFileToSave(dialogParent, request);
    if (path.isEmpty())
        return false;

    const QByteArray bytes = QuestionCsv::write(session.questions().entries());
    ReplacingFile file(path);
    // A short write also fails. The error string is taken before cancel, so the reason reported is
    // that of the step that failed.
    if (!file.open() || file.device().write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancel();
        DocumentCommands::reportFailure(dialogParent, DocumentCommands::Failure::Export, path, reason);
        return false;
    }
    return true;
}

} // namespace SpreadsheetCommands
