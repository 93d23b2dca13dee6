#include "gui/documents/DocumentCommands.h"

#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"
#include "core/documents/QuestionDocument.h"
#include "core/documents/ReplacingFile.h"
#include "core/model/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DocumentCommands {

namespace {

const QString kAlreadyStarted = QStringLiteral(
    "You have already started entering questions. You need to press Reset to clear the existing "
    "questions before opening a new document.");
const QString kNoQuestions = QStringLiteral("You have not entered any questions into Tessaline yet.");
const QString kFileGone = QStringLiteral("The file nolonger exists or has been moved.");

// Writes the document so that a failure leaves an earlier file of that name as it was.
bool writeDocumentTo(Session& session, QWidget* parent, const QString& path)
{
    ReplacingFile file(path);
    if (!file.open() || !WriteDocument(file.device(), session.title(), session.questions()) ||
        !file.commit()) {
        reportFailure(parent, QStringLiteral("save"), path, file.errorString());
        return false;
    }
    return true;
}

bool saveIntoChosenFile(Session& session, QWidget* parent, const Platform::SaveRequest& request)
{
    const QString path = Platform::instance().chooseFileToSave(parent, request);
    if (path.isEmpty())
        return false;
    if (!writeDocumentTo(session, parent, path))
        return false;
    session.setCurrentDocument(nativePath(path));
    return true;
}

} // namespace

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void reportFailure(QWidget* parent, const QString& what, const QString& path, const QString& reason)
{
    Platform::instance().showMessage(
        parent,
        QStringLiteral("Tessaline could not %1 \u201c%2\u201d: %3.").arg(what, nativePath(path), reason));
}

Platform::SaveRequest mainWindowSaveRequest(const QString& title)
{
    Platform::SaveRequest request;
    request.suggestedName = title + QStringLiteral(".txt");
    return request;
}

Platform::SaveRequest entryWindowSaveRequest(const QString& suggestedName)
{
    Platform::SaveRequest request;
    request.folder = Platform::instance().documentsFolder();
    request.title = QStringLiteral("Save your file");
    request.prompt = QStringLiteral("Enter a filename");
    request.suggestedName = suggestedName;
    return request;
}

bool ReadDocument(Session& session, QIODevice& device, const QString& fileName, QWidget* dialogParent)
{
    DocumentContents contents = ReadDocumentContents(device);
    if (contents.readFailed) {
        reportFailure(dialogParent, QStringLiteral("read"), fileName, contents.errorString);
        return false;
    }
    session.setRunningCount(contents.count);
    if (!contents.accepted() || contents.entries.empty()) {
        Platform::instance().showMessage(
            dialogParent,
            QStringLiteral("This file is not the correct type of document. Tessaline cannot read it."));
        return false;
    }
    const qint64 complete = qint64(contents.entries.size());
    session.setTitle(contents.title);
    session.questions().setEntries(std::move(contents.entries));
    if (contents.endedEarly) {
        // Only complete entries are loaded; the running count follows what is in the list.
        session.setRunningCount(complete);
        Platform::instance().showMessage(
            dialogParent,
            QStringLiteral("\u201c%1\u201d ends after %2 of the %3 questions it announces. The %2 complete "
                           "questions have been loaded.")
                .arg(nativePath(fileName), NumberText::fromCount(complete),
                     NumberText::fromCount(contents.count)));
    }
    return true;
}

bool open(Session& session, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    if (session.questions().count() > 0) {
        platform.showMessage(dialogParent, kAlreadyStarted);
        return false;
    }
    Platform::OpenRequest request;
    request.folder = platform.documentsFolder();
    request.title = QStringLiteral("Select a Tessaline Document");
    const QString path = platform.chooseFileToOpen(dialogParent, request);
    if (path.isEmpty())
        return false;

    if (QFileInfo(path).isDir()) {
        reportFailure(dialogParent, QStringLiteral("open"), path,
                      QStringLiteral("it is a folder, not a file"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportFailure(dialogParent, QStringLiteral("open"), path, file.errorString());
        return false;
    }
    if (!ReadDocument(session, file, path, dialogParent))
        return false;
    // Only an accepted document becomes current, so a later Save never overwrites a file that
    // was not read.
    session.setCurrentDocument(nativePath(path));
    return true;
}

bool save(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (session.questions().count() == 0) {
        Platform::instance().showMessage(dialogParent, kNoQuestions);
        return false;
    }
    if (!session.documentLoaded())
        return saveIntoChosenFile(session, dialogParent, request);

    const QString path = session.documentPath();
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        Platform::instance().showMessage(dialogParent, kFileGone);
        return false;
    }
    return writeDocumentTo(session, dialogParent, path);
}

bool saveAs(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (session.questions().count() == 0) {
        Platform::instance().showMessage(dialogParent, kNoQuestions);
        return false;
    }
    return saveIntoChosenFile(session, dialogParent, request);
}

} // namespace DocumentCommands
