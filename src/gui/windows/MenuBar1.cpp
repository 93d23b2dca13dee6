/*
 * Builds one set of File and Edit actions, owned by the application-wide singleton, and puts them
 * into a fresh QMenuBar for each window. refresh sets each item's enabled state from the window in
 * front (through MenuHandler) and from the focused QLineEdit. It runs on every focus change, so
 * shortcuts follow the same states. choose routes a triggered item: Quit to quit(), the
 * field-editing items to the focused field, and the rest to the front window's handler.
 */
#include "gui/windows/MenuBar1.h"

#include "gui/windows/MenuHandler.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

// These items act on the focused QLineEdit through its own editing; choose never passes them on to
// the window's handler.
const QStringList kFieldEditingItems = {QStringLiteral("EditUndo"), QStringLiteral("EditCut"),
                                        QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
                                        QStringLiteral("EditClear")};

MenuHandler* frontHandler()
{
    QWidget* front = QApplication::activeWindow();
    // When the front window is not a MenuHandler, this gives nullptr, and refresh then switches
    // off every item but Quit and any field-editing items a focused field allows.
    return front ? dynamic_cast<MenuHandler*>(front) : nullptr;
}

QLineEdit* focusedField()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

MenuBar1& MenuBar1::instance()
{
    // Made on first use; its parent qApp destroys it with the application.
    static MenuBar1* menuBar = new MenuBar1;
    return *menuBar;
}

MenuBar1::MenuBar1()
    : QObject(qApp)
{
    setObjectName(QStringLiteral("MenuBar1"));
    m_fileItems = {
        addItem(QStringLiteral("FileOpen"), QStringLiteral("Open..."), QStringLiteral("Ctrl+O")),
        addItem(QStringLiteral("FileClose"), QStringLiteral("Close"), QStringLiteral("Ctrl+W")),
        addItem(QStringLiteral("FileSave2"), QStringLiteral("Save"), QStringLiteral("Ctrl+S")),
        addItem(QStringLiteral("FileSave"), QStringLiteral("Save As..."), QString()),
        addItem(QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q")),
    };
    // The quit role lets Qt move the item into the platform's application menu where there is one.
    m_items[QStringLiteral("FileQuit")]->setMenuRole(QAction::QuitRole);
    m_editItems = {
        addItem(QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z")),
        addSeparator(QStringLiteral("UntitledMenu1")),
        addItem(QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X")),
        addItem(QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C")),
        addItem(QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V")),
        addItem(QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString()),
        addSeparator(QStringLiteral("UntitledMenu0")),
        addItem(QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A")),
        addItem(QStringLiteral("EditAbout"), QStringLiteral("About Tessaline..."), QString()),
    };
    m_items[QStringLiteral("EditAbout")]->setMenuRole(QAction::PreferencesRole);

    // Shortcuts work only on enabled items, so the states follow the front window and the focus
    // all the time, not only when a menu opens.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar1::refresh);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar1::refresh);
    // A first refresh, so items start in step before any focus change; with no window yet, every
    // item but Quit is off.
    refresh();
}

QAction* MenuBar1::addItem(const QString& name, const QString& caption, const QString& shortcut)
{
    // Parented to this object, so one action serves however many window menu bars show it.
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    // The name is captured by value; choose dispatches on it, so an item's name is also its
    // command key.
    connect(action, &QAction::triggered, this, [this, name] { choose(name); });
    m_items.insert(name, action);
    return action;
}

QAction* MenuBar1::addSeparator(const QString& name)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setSeparator(true);
    m_items.insert(name, action);
    return action;
}

QMenuBar* MenuBar1::attachTo(QMainWindow* window)
{
    // Each window gets its own bar and menus, filled with the same shared actions; enabling an
    // action changes it in every bar at once.
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addActions(m_fileItems);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->addActions(m_editItems);
    for (QMenu* menu : {file, edit})
        connect(menu, &QMenu::aboutToShow, this, &MenuBar1::refresh);
    window->setMenuBar(bar);
    return bar;
}

QAction* MenuBar1::item(const QString& name) const
{
    // Gives nullptr for an unknown name, QHash::value's default.
    return m_items.value(name);
}

void MenuBar1::refresh()
{
    MenuHandler* handler = frontHandler();
    // Separators are skipped; every other item is on only when the front window handles it.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (!it.value()->isSeparator())
            it.value()->setEnabled(handler && handler->handlesMenuItem(it.key()));
    }
    // Quit stays on whatever window is in front, or with none.
    m_items[QStringLiteral("FileQuit")]->setEnabled(true);

    // A focused line edit overrides the window's answer for the five editing items; for example, a
    // read-only field with a selection gets Copy on, but Undo, Cut, Paste and Delete off.
    if (QLineEdit* field = focusedField()) {
        const bool editable = !field->isReadOnly();
        const bool selection = field->hasSelectedText();
        m_items[QStringLiteral("EditUndo")]->setEnabled(editable && field->isUndoAvailable());
        m_items[QStringLiteral("EditCut")]->setEnabled(editable && selection);
        m_items[QStringLiteral("EditCopy")]->setEnabled(selection);
        m_items[QStringLiteral("EditPaste")]->setEnabled(editable);
        m_items[QStringLiteral("EditClear")]->setEnabled(editable && selection);
    }
    // EnableMenuItems runs last, so what the window sets stands until the next refresh.
    if (handler)
        handler->EnableMenuItems(*this);
}

void MenuBar1::choose(const QString& name)
{
    // Quit is handled here for every window, before any field or handler sees it.
    if (name == QLatin1String("FileQuit")) {
        quit();
        return;
    }
    if (kFieldEditingItems.contains(name)) {
        QLineEdit* field = focusedField();
        // With no focused field, these items do nothing, even if the front window handles them.
        if (!field)
            return;
        // The final else is EditClear: del removes the selection, or else the character after the
        // cursor.
        if (name == QLatin1String("EditUndo"))
            field->undo();
        else if (name == QLatin1String("EditCut"))
            field->cut();
        else if (name == QLatin1String("EditCopy"))
            field->copy();
        else if (name == QLatin1String("EditPaste"))
            field->paste();
        else
            field->del();
        return;
    }
    // handlesMenuItem is checked again at choice time, since the front window may have changed
    // since the last refresh.
    if (MenuHandler* handler = frontHandler(); handler && handler->handlesMenuItem(name))
        handler->menuItemChosen(name);
}

void MenuBar1::quit()
{
    // Quitting closes the main window the normal way, so that it can offer to save; it takes the
    // other windows with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The main window is found by its object name and must be visible; closing it runs its own
        // close handling, which may still refuse.
        if (window->objectName() == QLatin1String("Window1") && window->isVisible()) {
            window->close();
            return;
        }
    }
    // With no visible main window, the event loop ends at once.
    QCoreApplication::quit();
}
