#pragma once

#include "gui/platform/Platform.h"

class QByteArray;
class QString;
class QWidget;
class Session;

// The commands that move the question list between the session and question documents, shared
// by the main window and the entry window. Messages and dialogs go through the platform, with
// dialogParent as their parent. Each returns whether it did its work: a document accepted, or a
// document written.
namespace DocumentCommands {

// Fills the session's empty list and its title from a document the user picks.
bool open(Session& session, QWidget* dialogParent);
// The same for a document already named (the one given on the command line): reads it and shows
// why when it cannot, as Open does once a file is chosen.
bool openPath(Session& session, const QString& path, QWidget* dialogParent);
// Writes the list into the current document, or asks for a file when there is none.
bool save(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request);
// Asks for a file, writes the list into it and makes it the current document.
bool saveAs(Session& session, QWidget* dialogParent, const Platform::SaveRequest& request);

// Fills the empty list and the title from a question document's bytes; shows why when it cannot.
// `fileName` names the document in messages. True when the document was accepted.
bool ReadDocument(Session& session, const QByteArray& data, const QString& fileName, QWidget* dialogParent);

// A file's full path as the system writes it, for the user to see.
QString nativePath(const QString& path);
// What was being done to a file when it failed.
enum class Failure { Open, Read, Save, Import, Export };
// The one message for a file that could not be opened, read, saved, imported or exported, naming
// the file and the
// system's reason.
void reportFailure(QWidget* parent, Failure what, const QString& path, const QString& reason);

// The save dialogs of the two windows.
Platform::SaveRequest mainWindowSaveRequest(const QString& title);
Platform::SaveRequest entryWindowSaveRequest(const QString& suggestedName);

} // namespace DocumentCommands
