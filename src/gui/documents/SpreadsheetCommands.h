#pragma once

class QWidget;
class Session;

// Questions to and from spreadsheets: CSV files in and out, and rows pasted from a spreadsheet.
// Rows come in only through the "Import Questions" preview, and are added at the end of the list
// as if typed one by one: the "Questions:" count and the entry count follow, and the current
// document stays the current document. Messages and dialogs go through the platform.
namespace SpreadsheetCommands {

// File ▸ "Import Questions...": a CSV or text file the user picks.
void importFile(Session& session, QWidget* dialogParent);
// Edit ▸ Paste with the question list focused: tab-separated rows from the clipboard.
void pasteRows(Session& session, QWidget* dialogParent);
// File ▸ "Export Questions as CSV...": the list into a file the user names, replaced safely.
bool exportFile(Session& session, QWidget* dialogParent);

} // namespace SpreadsheetCommands
