#pragma once

#include "gui/shell/MenuHandler.h"

#include <QMainWindow>
#include <QPersistentModelIndex>

class QLabel;
class QLineEdit;
class QPushButton;
class Session;

// The entry window: the one place where entries of the question list are typed. In add mode its
// store button appends an entry; in edit mode (after a double-click on the main window's list) it
// writes the texts back into that entry. After every press it is back in add mode, ready for the
// next entry. The store button's caption and the hidden row field show the mode.
class editwindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    static constexpr int ContentWidth = 596;
    static constexpr int ContentHeight = 128;
    static constexpr int QuestionLimit = 65;
    static constexpr int AnswerLimit = 16;

    explicit editwindow(Session& session);
    ~editwindow() override;

    // Loads row `row` of the main window's list for editing, replacing whatever the fields held.
    void loadEntry(qint64 row);
    bool inEditMode() const;

    static QString addCaption();
    static QString editCaption();

signals:
    // A document was opened from this window into the session.
    void documentOpened();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // The store button: appends or writes back the entry.
    void PushButton1_Action();
    // "Open Existing...": opens a question document into the main window's empty list.
    void PushButton2_Action();

    // Menu commands answered by this window.
    bool FileSave2(); // Save
    bool FileSave();  // Save As...
    void FileClose();

private:
    // Edit mode shows row `row` (empty in add mode) and the store button's caption.
    void setEditMode(bool editing, qint64 row = -1);

    Session& m_session;
    bool m_editing = false;
    QPersistentModelIndex m_editedEntry; // follows the edited entry when rows move or go

    QLabel* StaticText1 = nullptr;      // "Question:" caption
    QLineEdit* EditField1 = nullptr;    // the question, at most 65 characters typed
    QLabel* StaticText2 = nullptr;      // "Answer:" caption
    QLineEdit* EditField2 = nullptr;    // the answer, at most 16 characters typed
    QPushButton* PushButton1 = nullptr; // "Add->" / "Edit->": stores the entry; default button
    QPushButton* PushButton2 = nullptr; // "Open Existing...": opens a question document
    QLabel* StaticText3 = nullptr;      // "Row:" caption, never shown
    QLineEdit* EditField3 = nullptr;    // row being edited, empty in add mode; never shown
};
