#include "gui/shell/MenuBar1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <optional>

namespace {

// Who answers an item: the window in front, the focused text field (else the window in front, if
// it answers the command), the application itself, or the main window whatever window is in front.
enum class Answerer { Window, Field, Application, MainWindow };

// The menus of the bar, and the submenus within them.
enum class Menu { File, Edit, Game, Layout, GamePattern };

// The checkable items of which exactly one is on at a time.
enum class Choice { None, CardsPerSheet, PdfPaper, WinningPattern };

// One row per item of the menu bar, in menu order. The menus are built from it, and it says for
// each command who answers it and when it is on. A submenu is a row of the menu it lies in; the
// rows of the items it holds name its own menu.
struct MenuRow
{
    Menu menu;
    const char* name;
    const char* caption; // nullptr for a separator
    const char* shortcut;
    std::optional<MenuCommand> command; // none for a separator or a submenu
    Answerer answerer;
    QAction::MenuRole role;
    // For items answered by the focused field: when they are on, and what they do.
    bool (*fieldCanDo)(const QLineEdit& field);
    void (*fieldDoes)(QLineEdit& field);
    bool checkable = false;
    Choice choice = Choice::None;
    // For a submenu: the menu whose rows it shows.
    std::optional<Menu> submenu = std::nullopt;
};

constexpr MenuRow windowItem(Menu menu, const char* name, const char* caption, const char* shortcut,
                             MenuCommand command, QAction::MenuRole role = QAction::TextHeuristicRole)
{
    return {menu, name, caption, shortcut, command, Answerer::Window, role, nullptr, nullptr};
}

constexpr MenuRow fieldItem(const char* name, const char* caption, const char* shortcut, MenuCommand command,
                            bool (*canDo)(const QLineEdit&), void (*does)(QLineEdit&))
{
    return {Menu::Edit, name, caption, shortcut, command, Answerer::Field, QAction::TextHeuristicRole,
            canDo,      does};
}

constexpr MenuRow separator(const char* name, Menu menu = Menu::Edit)
{
    return {menu,    name,   nullptr, nullptr, std::nullopt, Answerer::Application, QAction::NoRole,
            nullptr, nullptr};
}

// An item of the Game menu, answered by the main window from whatever window is in front.
constexpr MenuRow gameItem(const char* name, const char* caption, const char* shortcut, MenuCommand command,
                           bool checkable = false)
{
    return {Menu::Game,      name,    caption, shortcut, command, Answerer::MainWindow,
            QAction::NoRole, nullptr, nullptr, checkable};
}

// An item of the Layout menu, answered by the main window from whatever window is in front. A
// checkable item with a choice is one of the items of that choice.
constexpr MenuRow layoutItem(const char* name, const char* caption, MenuCommand command,
                             bool checkable = false, Choice choice = Choice::None)
{
    return {Menu::Layout,    name,    caption, nullptr,   command, Answerer::MainWindow,
            QAction::NoRole, nullptr, nullptr, checkable, choice};
}

// A submenu of `menu` showing the items of `items`. It is on whenever its menu is; its items say
// for themselves when they are on.
constexpr MenuRow submenu(Menu menu, const char* name, const char* caption, Menu items)
{
    return {menu,    name,    caption, nullptr,      std::nullopt, Answerer::Application, QAction::NoRole,
            nullptr, nullptr, false,   Choice::None, items};
}

// An item of the Game menu's Winning Pattern submenu: one of the patterns, answered by the main
// window.
constexpr MenuRow patternItem(const char* name, const char* caption, MenuCommand command)
{
    return {Menu::GamePattern,
            name,
            caption,
            nullptr,
            command,
            Answerer::MainWindow,
            QAction::NoRole,
            nullptr,
            nullptr,
            true,
            Choice::WinningPattern};
}

bool editable(const QLineEdit& field)
{
    return !field.isReadOnly();
}

bool canUndo(const QLineEdit& field)
{
    return editable(field) && field.isUndoAvailable();
}

bool canCopy(const QLineEdit& field)
{
    return field.hasSelectedText();
}

bool canCut(const QLineEdit& field)
{
    return editable(field) && field.hasSelectedText();
}

// The Edit menu's separators UntitledMenu1 and UntitledMenu0 keep those names; every other
// separator is named for its menu and the group of items it closes.
const MenuRow kMenuRows[] = {
    windowItem(Menu::File, "FileOpen", QT_TRANSLATE_NOOP("MenuBar1", "Open..."), "Ctrl+O",
               MenuCommand::FileOpen),
    windowItem(Menu::File, "FileClose", QT_TRANSLATE_NOOP("MenuBar1", "Close"), "Ctrl+W",
               MenuCommand::FileClose),
    windowItem(Menu::File, "FileSave2", QT_TRANSLATE_NOOP("MenuBar1", "Save"), "Ctrl+S",
               MenuCommand::FileSave2),
    windowItem(Menu::File, "FileSave", QT_TRANSLATE_NOOP("MenuBar1", "Save As..."), nullptr,
               MenuCommand::FileSave),
    windowItem(Menu::File, "FileImport", QT_TRANSLATE_NOOP("MenuBar1", "Import Questions..."), "Ctrl+I",
               MenuCommand::FileImport),
    windowItem(Menu::File, "FileExport", QT_TRANSLATE_NOOP("MenuBar1", "Export Questions as CSV..."), nullptr,
               MenuCommand::FileExport),
    windowItem(Menu::File, "FileSavePictures", QT_TRANSLATE_NOOP("MenuBar1", "Save Cards as Pictures..."),
               nullptr, MenuCommand::FileSavePictures),
    {Menu::File, "FileQuit", QT_TRANSLATE_NOOP("MenuBar1", "&Quit"), "Ctrl+Q", MenuCommand::FileQuit,
     Answerer::Application, QAction::QuitRole, nullptr, nullptr},
    fieldItem("EditUndo", QT_TRANSLATE_NOOP("MenuBar1", "&Undo"), "Ctrl+Z", MenuCommand::EditUndo, canUndo,
              [](QLineEdit& field) { field.undo(); }),
    separator("UntitledMenu1"),
    fieldItem("EditCut", QT_TRANSLATE_NOOP("MenuBar1", "Cu&t"), "Ctrl+X", MenuCommand::EditCut, canCut,
              [](QLineEdit& field) { field.cut(); }),
    fieldItem("EditCopy", QT_TRANSLATE_NOOP("MenuBar1", "&Copy"), "Ctrl+C", MenuCommand::EditCopy, canCopy,
              [](QLineEdit& field) { field.copy(); }),
    fieldItem("EditPaste", QT_TRANSLATE_NOOP("MenuBar1", "&Paste"), "Ctrl+V", MenuCommand::EditPaste,
              editable, [](QLineEdit& field) { field.paste(); }),
    fieldItem("EditClear", QT_TRANSLATE_NOOP("MenuBar1", "&Delete"), nullptr, MenuCommand::EditClear, canCut,
              [](QLineEdit& field) { field.del(); }),
    separator("editSeparatorClipboard"),
    windowItem(Menu::Edit, "EditCopyCard", QT_TRANSLATE_NOOP("MenuBar1", "Copy Card"), "Ctrl+Shift+C",
               MenuCommand::EditCopyCard),
    separator("UntitledMenu0"),
    windowItem(Menu::Edit, "EditSelectAll", QT_TRANSLATE_NOOP("MenuBar1", "Select &All"), "Ctrl+A",
               MenuCommand::EditSelectAll),
    windowItem(Menu::Edit, "EditAbout", QT_TRANSLATE_NOOP("MenuBar1", "About Tessaline..."), nullptr,
               MenuCommand::EditAbout, QAction::PreferencesRole),
    gameItem("GameNumberCards", QT_TRANSLATE_NOOP("MenuBar1", "Number Batch Cards"), nullptr,
             MenuCommand::GameNumberCards, true),
    submenu(Menu::Game, "GamePattern", QT_TRANSLATE_NOOP("MenuBar1", "Winning Pattern"), Menu::GamePattern),
    gameItem("GameCall", QT_TRANSLATE_NOOP("MenuBar1", "Call Questions..."), "Ctrl+K", MenuCommand::GameCall),
    gameItem("GameCheck", QT_TRANSLATE_NOOP("MenuBar1", "Check Card..."), "Ctrl+Shift+K",
             MenuCommand::GameCheck),
    gameItem("GamePhones", QT_TRANSLATE_NOOP("MenuBar1", "Play on Phones..."), nullptr,
             MenuCommand::GamePhones),
    layoutItem("LayoutOne", QT_TRANSLATE_NOOP("MenuBar1", "One Card a Sheet"), MenuCommand::LayoutOne, true,
               Choice::CardsPerSheet),
    layoutItem("LayoutTwo", QT_TRANSLATE_NOOP("MenuBar1", "Two Cards a Sheet"), MenuCommand::LayoutTwo, true,
               Choice::CardsPerSheet),
    layoutItem("LayoutFour", QT_TRANSLATE_NOOP("MenuBar1", "Four Cards a Sheet"), MenuCommand::LayoutFour,
               true, Choice::CardsPerSheet),
    layoutItem("LayoutLarge", QT_TRANSLATE_NOOP("MenuBar1", "One Large Card a Sheet"),
               MenuCommand::LayoutLarge, true, Choice::CardsPerSheet),
    separator("layoutSeparatorSheets", Menu::Layout),
    layoutItem("LayoutCutMarks", QT_TRANSLATE_NOOP("MenuBar1", "Cut Marks"), MenuCommand::LayoutCutMarks,
               true),
    separator("layoutSeparatorCutMarks", Menu::Layout),
    layoutItem("LayoutLetter", QT_TRANSLATE_NOOP("MenuBar1", "PDF on Letter Paper"),
               MenuCommand::LayoutLetter, true, Choice::PdfPaper),
    layoutItem("LayoutA4", QT_TRANSLATE_NOOP("MenuBar1", "PDF on A4 Paper"), MenuCommand::LayoutA4, true,
               Choice::PdfPaper),
    separator("layoutSeparatorPaper", Menu::Layout),
    layoutItem("LayoutFreeSpace", QT_TRANSLATE_NOOP("MenuBar1", "Free Space Text..."),
               MenuCommand::LayoutFreeSpace),
    patternItem("PatternLine", QT_TRANSLATE_NOOP("MenuBar1", "Any Line"), MenuCommand::PatternLine),
    patternItem("PatternTwoLines", QT_TRANSLATE_NOOP("MenuBar1", "Two Lines"), MenuCommand::PatternTwoLines),
    patternItem("PatternCorners", QT_TRANSLATE_NOOP("MenuBar1", "Four Corners"), MenuCommand::PatternCorners),
    patternItem("PatternX", QT_TRANSLATE_NOOP("MenuBar1", "Both Diagonals"), MenuCommand::PatternX),
    patternItem("PatternFull", QT_TRANSLATE_NOOP("MenuBar1", "Full Card"), MenuCommand::PatternFull),
};

// The menus of a menu bar, in order.
const struct
{
    Menu menu;
    const char* name;
    const char* title;
} kMenus[] = {{Menu::File, "FileMenu", QT_TRANSLATE_NOOP("MenuBar1", "&File")},
              {Menu::Edit, "EditMenu", QT_TRANSLATE_NOOP("MenuBar1", "&Edit")},
              {Menu::Game, "GameMenu", QT_TRANSLATE_NOOP("MenuBar1", "&Game")},
              {Menu::Layout, "LayoutMenu", QT_TRANSLATE_NOOP("MenuBar1", "&Layout")}};

const MenuRow& rowOf(MenuCommand command)
{
    for (const MenuRow& row : kMenuRows) {
        if (row.command == command)
            return row;
    }
    Q_UNREACHABLE();
}

MenuHandler* frontHandler()
{
    QWidget* front = QApplication::activeWindow();
    return front ? dynamic_cast<MenuHandler*>(front) : nullptr;
}

// The handler of the main window (as registered), if there is one.
MenuHandler* handlerOf(QWidget* mainWindow)
{
    return mainWindow ? dynamic_cast<MenuHandler*>(mainWindow) : nullptr;
}

QLineEdit* focusedField()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Whether the item is on: the one rule for every item. mainHandler: the main window's, if any.
bool isOn(const MenuRow& row, const MenuHandler* mainHandler)
{
    switch (row.answerer) {
    case Answerer::Application:
        return true;
    case Answerer::Field: {
        // Without a focused field, the window in front may answer it (the list takes pasted rows).
        if (const QLineEdit* field = focusedField())
            return row.fieldCanDo(*field);
        const MenuHandler* handler = frontHandler();
        return handler && handler->answers(*row.command);
    }
    case Answerer::Window: {
        const MenuHandler* handler = frontHandler();
        return handler && handler->answers(*row.command);
    }
    case Answerer::MainWindow:
        return mainHandler && mainHandler->answers(*row.command);
    }
    return false;
}

// Adds the rows of `menu` to the menu shown: the shared items, and a submenu of its own for each
// submenu row.
void fillMenu(MenuBar1& menus, QMenu* shown, Menu menu)
{
    QObject::connect(shown, &QMenu::aboutToShow, &menus, &MenuBar1::refresh);
    for (const MenuRow& row : kMenuRows) {
        if (row.menu != menu)
            continue;
        if (row.submenu) {
            QMenu* sub = shown->addMenu(MenuBar1::tr(row.caption));
            sub->setObjectName(QLatin1String(row.name));
            sub->menuAction()->setObjectName(QLatin1String(row.name));
            fillMenu(menus, sub, *row.submenu);
        } else {
            shown->addAction(menus.item(QLatin1String(row.name)));
        }
    }
}

} // namespace

MenuBar1& MenuBar1::instance()
{
    static MenuBar1* menuBar = new MenuBar1;
    return *menuBar;
}

MenuBar1::MenuBar1()
    : QObject(qApp)
{
    setObjectName(QStringLiteral("MenuBar1"));
    std::map<Choice, QActionGroup*> choices;
    for (const MenuRow& row : kMenuRows) {
        // A submenu is made afresh in each menu bar (see fillMenu); its items are the shared ones.
        if (row.submenu)
            continue;
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        if (!row.caption) {
            action->setSeparator(true);
        } else {
            action->setText(tr(row.caption));
            if (row.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            action->setMenuRole(row.role);
            action->setCheckable(row.checkable);
            if (row.choice != Choice::None) {
                QActionGroup*& group = choices[row.choice];
                if (!group) {
                    group = new QActionGroup(this);
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                }
                group->addAction(action);
            }
            const MenuCommand command = *row.command;
            connect(action, &QAction::triggered, this, [this, command] { choose(command); });
            m_commands[command] = action;
        }
        m_items.insert(action->objectName(), action);
    }

    // Shortcuts work only on enabled items, so the states follow the front window and the focus
    // all the time, not only when a menu opens.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar1::refresh);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar1::refresh);
    refresh();
    // A translation installed later renames the items.
    qApp->installEventFilter(this);
}

bool MenuBar1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void MenuBar1::retranslate()
{
    for (const MenuRow& row : kMenuRows) {
        if (row.caption && !row.submenu)
            m_items.value(QLatin1String(row.name))->setText(tr(row.caption));
    }
    // The menus and submenus of the bars already made.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (const auto& menu : kMenus) {
            for (QMenu* shown : window->findChildren<QMenu*>(QLatin1String(menu.name)))
                shown->setTitle(tr(menu.title));
        }
        for (const MenuRow& row : kMenuRows) {
            if (!row.submenu)
                continue;
            for (QMenu* shown : window->findChildren<QMenu*>(QLatin1String(row.name)))
                shown->setTitle(tr(row.caption));
        }
    }
}

QMenuBar* MenuBar1::attachTo(QMainWindow* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    for (const auto& menu : kMenus) {
        QMenu* shown = bar->addMenu(tr(menu.title));
        shown->setObjectName(QLatin1String(menu.name));
        fillMenu(*this, shown, menu.menu);
    }
    window->setMenuBar(bar);
    return bar;
}

QAction* MenuBar1::item(const QString& name) const
{
    return m_items.value(name);
}

QAction* MenuBar1::item(MenuCommand command) const
{
    return m_commands.at(command);
}

void MenuBar1::setMainWindow(QMainWindow* window)
{
    m_mainWindow = window;
    refresh();
}

void MenuBar1::refresh()
{
    const MenuHandler* mainHandler = handlerOf(m_mainWindow);
    for (const MenuRow& row : kMenuRows) {
        if (row.command)
            m_commands.at(*row.command)->setEnabled(isOn(row, mainHandler));
    }
}

void MenuBar1::choose(MenuCommand command)
{
    const MenuRow& row = rowOf(command);
    switch (row.answerer) {
    case Answerer::Application:
        quit();
        break;
    case Answerer::Field:
        if (QLineEdit* field = focusedField())
            row.fieldDoes(*field);
        else if (const MenuHandler* handler = frontHandler(); handler && handler->answers(command))
            handler->answer(command);
        break;
    case Answerer::Window:
        if (const MenuHandler* handler = frontHandler())
            handler->answer(command);
        break;
    case Answerer::MainWindow:
        if (const MenuHandler* handler = handlerOf(m_mainWindow))
            handler->answer(command);
        break;
    }
}

void MenuBar1::quit()
{
    // Quitting closes the main window the normal way, so that it can offer to save; it takes the
    // other windows with it.
    if (m_mainWindow && m_mainWindow->isVisible()) {
        m_mainWindow->close();
        return;
    }
    QCoreApplication::quit();
}
