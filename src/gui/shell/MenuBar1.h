#pragma once

#include "gui/shell/MenuHandler.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

// The application menu bar: a File, an Edit, a Game and a Layout menu whose items exist once for the whole
// program (a submenu, such as Game ▸ Winning Pattern, is made for each bar, of the shared items).
// Every window shows them in a menu bar of its own; an item chosen there (or by its
// shortcut) goes to the window in front, which answers it if it has a handler for it. Items a
// window has no handler for are off while it is in front. Undo, Cut, Copy, Paste and Delete act
// on the focused text field through its own editing; Quit is the application's. The Game and
// Layout items are the main window's, from whatever window is in front: the main window registers
// itself (setMainWindow), and Quit closes it.
class MenuBar1 : public QObject
{
    Q_OBJECT

public:
    static MenuBar1& instance();

    // Gives the window a menu bar showing the application's menus.
    QMenuBar* attachTo(QMainWindow* window);
    // The window that answers the Game and Layout items from whatever window is in front, and that
    // Quit closes; the main window registers itself when it is made. None once it is gone.
    void setMainWindow(QMainWindow* window);
    // The item of that name (separators included), or nullptr.
    QAction* item(const QString& name) const;
    // The item of the command.
    QAction* item(MenuCommand command) const;

    // Brings every item's enabled state in line with the window in front and the focused field.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuBar1();
    // Gives the items, menus and submenus their captions in the language now installed.
    void retranslate();
    void choose(MenuCommand command);
    void quit();

    // The items shared by every menu bar; a submenu is not one of them.
    QHash<QString, QAction*> m_items;
    std::map<MenuCommand, QAction*> m_commands;
    // The main window, as it registered itself; kept as a widget, since it is asked what it
    // answers even while it is being destroyed.
    QPointer<QWidget> m_mainWindow;
};
