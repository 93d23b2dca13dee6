#include "gui/documents/DocumentCommands.h"

#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"
#include "core/documents/ChosenFile.h"
#include "core/documents/QuestionDocument.h"
#include "core/documents/ReplacingFile.h"
#include "core/model/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace DocumentCommands {

namespace {

// Messages used in more than one place; translated where they are shown.
const char* const kAlreadyStarted = QT_TRANSLATE_NOOP(
    "DocumentCommands",
    "You have already started entering questions. You need to press Reset to clear the existing "
    "questions before opening a new document.");
const char* const kNoQuestions =
    QT_TRANSLATE_NOOP("DocumentCommands", "You have not entered any questions into Tessaline yet.");
const char* const kFileGone =
    QT_TRANSLATE_NOOP("DocumentCommands", "The file nolonger exists or has been moved.");

// The failure message as a whole sentence for each command: %1 the file, %2 the system's reason.
QString failureText(Failure what)
{
    switch (what) {
    case Failure::Open:
        return QCoreApplication::translate("DocumentCommands",
                                           "Tessaline could not open \u201c%1\u201d: %2.");
    case Failure::Read:
        return QCoreApplication::translate("DocumentCommands",
                                           "Tessaline could not read \u201c%1\u201d: %2.");
    case Failure::Import:
        return QCoreApplication::translate("DocumentCommands",
                                           "Tessaline could not import \u201c%1\u201d: %2.");
    case Failure::Export:
        return QCoreApplication::translate("DocumentCommands",
                                           "Tessaline could not export the questions to \u201c%1\u201d: %2.");
    case Failure::Save:
        break;
    }
    return QCoreApplication::translate("DocumentCommands", "Tessaline could not save \u201c%1\u201d: %2.");
}

// Writes the document so that a failure leaves an earlier file of that name as it was.
bool writeDocumentTo(Session& session, QWidget* parent, const QString& path)
{
    ReplacingFile file(path);
    if (!file.open() || !WriteDocument(file.device(), session.title(), session.questions()) ||
        !file.commit()) {
        reportFailure(parent, Failure::Save, path, file.errorString());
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

// A document only ever fills an empty list: says so when the list has rows.
bool refusedWhileStarted(Session& session, QWidget* parent)
{
    if (session.questions().count() == 0)
        return false;
    Platform::instance().showMessage(parent,
                                     QCoreApplication::translate("DocumentCommands", kAlreadyStarted));
    return true;
}

} // namespace

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void reportFailure(QWidget* parent, Failure what, const QString& path, const QString& reason)
{
    Platform::instance().showMessage(parent, failureText(what).arg(nativePath(path), reason));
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
    request.title = QCoreApplication::translate("DocumentCommands", "Save your file");
    request.prompt = QCoreApplication::translate("DocumentCommands", "Enter a filename");
    request.suggestedName = suggestedName;
    return request;
}

bool ReadDocument(Session& session, const QByteArray& data, const QString& fileName, QWidget* dialogParent)
{
    DocumentContents contents = ReadDocumentContents(data);
    session.setRunningCount(contents.count);
    if (!contents.accepted() || contents.entries.empty()) {
        Platform::instance().showMessage(
            dialogParent, QCoreApplication::translate(
                              "DocumentCommands",
                              "This file is not the correct type of document. Tessaline cannot read it."));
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
            QCoreApplication::translate(
                "DocumentCommands",
                "\u201c%1\u201d ends after %2 of the %3 questions it announces. The %2 complete "
                "questions have been loaded.")
                .arg(nativePath(fileName), NumberText::fromCount(complete),
                     NumberText::fromCount(contents.count)));
    }
    return true;
}

bool open(Session& session, QWidget* dialogParent)
{
    Platform& platform = Platform::instance();
    if (refusedWhileStarted(session, dialogParent))
        return false;
    Platform::OpenRequest request;
    request.folder = platform.documentsFolder();
    request.title = QCoreApplication::translate("DocumentCommands", "Select a Tessaline Document");
    const QString path = platform.chooseFileToOpen(dialogParent, request);
    if (path.isEmpty())
        return false;
    return openPath(session, path, dialogParent);
}

bool openPath(Session& session, const QString& path, QWidget* dialogParent)
{
    if (refusedWhileStarted(session, dialogParent))
        return false;
    // Only a regular file is read, and never more of it than a list can hold. Its first piece is
    // judged before the rest is read: a file whose first line holds no count is no document, and
    // only that piece is read to say so, however large the file.
    QByteArray data;
    {
        ChosenFile file(path);
        if (!file.open()) {
            reportFailure(dialogParent, Failure::Open, path, file.errorString());
            return false;
        }
        const bool read = file.readPieces([&data, &file](QByteArrayView piece) {
            if (data.isEmpty()) {
                if (StartsWithoutCount(piece)) {
                    // ReadDocument refuses the piece as it would the whole file.
                    data = piece.toByteArray();
                    return false;
                }
                data.reserve(qsizetype(file.size()));
            }
            data.append(piece);
            return true;
        });
        if (!read) {
            reportFailure(dialogParent, Failure::Read, path, file.errorString());
            return false;
        }
    }
    if (!ReadDocument(session, data, path, dialogParent))
        return false;
    // Only an accepted document becomes current, so a later Save never overwrites a file that
    // was not read.
    session.setCurrentDocument(nativePath(path));
    return true;
}

bool save(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (session.questions().count() == 0) {
        Platform::instance().showMessage(dialogParent,
                                         QCoreApplication::translate("DocumentCommands", kNoQuestions));
        return false;
    }
    if (!session.documentLoaded())
        return saveIntoChosenFile(session, dialogParent, request);

    const QString path = session.documentPath();
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        Platform::instance().showMessage(dialogParent,
                                         QCoreApplication::translate("DocumentCommands", kFileGone));
        return false;
    }
    return writeDocumentTo(session, dialogParent, path);
}

bool saveAs(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request)
{
    if (session.questions().count() == 0) {
        Platform::instance().showMessage(dialogParent,
                                         QCoreApplication::translate("DocumentCommands", kNoQuestions));
        return false;
    }
    return saveIntoChosenFile(session, dialogParent, request);
}

} // namespace DocumentCommands
