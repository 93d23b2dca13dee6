#include "gui/documents/DocumentCommands.h"

#include "core/card/QuestionList.h"
#include "core/documents/QuestionDocument.h"
#include "core/documents/ReplacingFile.h"
#include "gui/windows/Window1.h"
#include "gui/windows/editwindow.h"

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
bool writeDocumentTo(Window1& main, QWidget* parent, const QString& path)
{
    ReplacingFile file(path);
    if (!file.open() || !WriteDocument(file.device(), main.title(), main.questionList()) || !file.commit()) {
        reportFailure(parent, QStringLiteral("save"), path, file.errorString());
        return false;
    }
    return true;
}

bool saveIntoChosenFile(Window1& main, QWidget* parent, const Platform::SaveRequest& request)
{
    const QString path = Platform::instance().chooseFileToSave(parent, request);
    if (path.isEmpty())
        return false;
    if (!writeDocumentTo(main, parent, path))
        return false;
    main.setCurrentDocument(nativePath(path));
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

bool open(Window1& main, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    if (main.questionList().count() > 0) {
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
    if (!main.ReadDocument(file, path))
        return false;
    // Only an accepted document becomes current, so a later Save never overwrites a file that
    // was not read.
    main.setCurrentDocument(nativePath(path));
    if (editwindow* entry = main.entryWindow())
        entry->close();
    return true;
}

bool save(Window1& main, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (main.questionList().count() == 0) {
        Platform::instance().showMessage(dialogParent, kNoQuestions);
        return false;
    }
    if (!main.documentLoaded())
        return saveIntoChosenFile(main, dialogParent, request);

    const QString path = main.currentDocumentPath();
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        Platform::instance().showMessage(dialogParent, kFileGone);
        return false;
    }
    return writeDocumentTo(main, dialogParent, path);
}

bool saveAs(Window1& main, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (main.questionList().count() == 0) {
        Platform::instance().showMessage(dialogParent, kNoQuestions);
        return false;
    }
    return saveIntoChosenFile(main, dialogParent, request);
}

} // namespace DocumentCommands
