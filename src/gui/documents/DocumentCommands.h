#pragma once

#include "gui/platform/Platform.h"

class QIODevice;
class QString;
class QWidget;
class Window1;

// The commands that move the question list between the main window and question documents,
// shared by the main window and the entry window. Each returns whether it did its work: a
// document accepted, or a document written.
namespace DocumentCommands {

// Fills the main window's empty list from a document the user picks.
bool open(Window1& main, QWidget* dialogParent);
// Writes the list into the current document, or asks for a file when there is none.
bool save(Window1& main, QWidget* dialogParent, const Platform::SaveRequest& request);
// Asks for a file, writes the list into it and makes it the current document.
bool saveAs(Window1& main, QWidget* dialogParent, const Platform::SaveRequest& request);

// A file's full path as the system writes it, for the user to see.
QString nativePath(const QString& path);
// The one message for a file that could not be opened, read or saved ("open", "read", "save"),
// naming the file and the system's reason.
void reportFailure(QWidget* parent, const QString& what, const QString& path, const QString& reason);

// The save dialogs of the two windows.
Platform::SaveRequest mainWindowSaveRequest(const QString& title);
Platform::SaveRequest entryWindowSaveRequest(const QString& suggestedName);

} // namespace DocumentCommands
