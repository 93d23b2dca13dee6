/*
 * Tests the program-wide menu items that MenuBar1::instance() holds by object name, and the
 * QMenuBar named MenuBar1 that each window (main, entry, About) builds from them. Whether an item
 * is enabled follows the active window, and is read only after refresh(). Each case starts in init
 * with cleared QSettings, a scripted platform pointed at a fresh temporary folder, and an active
 * main window. cleanup closes the About window and the main window, then waits for
 * Author::current() to clear. The cases also cover how the layout and pattern choices survive into
 * a new window, the About window's geometry and fonts, and the image Copy Card puts on the
 * clipboard.
 */
#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "core/model/PrintLayout.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Author.h"
#include "gui/windows/Version.h"
#include "gui/windows/Window1.h"
#include "gui/windows/editwindow.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Looks an item up in the shared instance; every window's bar holds this same QAction, so
// triggering it here acts on whichever window the item's handling picks.
QAction* item(const char* name)
{
    return MenuBar1::instance().item(QLatin1String(name));
}

// The items whose enabled state depends on the front window. The editing items are left out
// because they follow the focused field instead. enabledWindowItems keeps this order, so each
// expected row must list its names in this order too.
const QStringList kWindowItems = {"FileOpen",        "FileClose",      "FileSave2",        "FileSave",
                                  "FileImport",      "FileExport",     "FileSavePictures", "FileQuit",
                                  "EditCopyCard",    "EditSelectAll",  "EditAbout",        "GameNumberCards",
                                  "GameCall",        "GameCheck",      "GamePhones",       "LayoutOne",
                                  "LayoutTwo",       "LayoutFour",     "LayoutLarge",      "LayoutCutMarks",
                                  "LayoutLetter",    "LayoutA4",       "LayoutFreeSpace",  "PatternLine",
                                  "PatternTwoLines", "PatternCorners", "PatternX",         "PatternFull"};

// Both the Winning Pattern submenu and its action group are compared against this exact order.
const QStringList kPatternItems = {"PatternLine", "PatternTwoLines", "PatternCorners", "PatternX",
                                   "PatternFull"};

// Only the real items of the Layout menu; its three separators are left out.
const QStringList kLayoutItems = {"LayoutOne",      "LayoutTwo",    "LayoutFour", "LayoutLarge",
                                  "LayoutCutMarks", "LayoutLetter", "LayoutA4",   "LayoutFreeSpace"};

QStringList enabledWindowItems()
{
    // Enabled states are recomputed here, so reading isEnabled without this call could give states
    // set for an earlier front window.
    MenuBar1::instance().refresh();
    QStringList on;
    for (const QString& name : kWindowItems) {
        if (MenuBar1::instance().item(name)->isEnabled())
            on << name;
    }
    return on;
}

// The Layout menu's items that are checked.
QStringList checkedLayoutItems()
{
    QStringList checked;
    for (const QString& name : kLayoutItems) {
        if (MenuBar1::instance().item(name)->isChecked())
            checked << name;
    }
    return checked;
}

// The Winning Pattern items that are checked.
QStringList checkedPatternItems()
{
    QStringList checked;
    for (const QString& name : kPatternItems) {
        if (MenuBar1::instance().item(name)->isChecked())
            checked << name;
    }
    return checked;
}

} // namespace

// The menu bar shown by every window, which window answers which item, and the About window.
class TestMenus : public WindowFixture
{
    Q_OBJECT

private slots:
    // QtTest calls init before, and cleanup after, each test function and each of its data rows,
    // so every row gets a new window and a new folder.
    void init();
    void cleanup();

    void itemsMatchTheTables_data();
    void itemsMatchTheTables();
    void everyWindowShowsTheMenus();
    void enabledItemsFollowTheFrontWindow_data();
    void enabledItemsFollowTheFrontWindow();
    void openFromTheMainWindow();
    void closeFromTheEntryAndAboutWindows();
    void aboutFromBothWindowsReachesOneWindow();
    void selectAll_data();
    void selectAll();
    void selectAllKeysInATextFieldSelectItsText();
    void editingItemsActOnTheFocusedField();
    void fieldKeepsItsOwnEditingKeys();
    void quitRunsTheClosePrompt();
    void aboutWindowLayout_data();
    void aboutWindowLayout();
    void bevelButtonOpensTheWebPage();
    void checkableItemsKeepTheirGroups_data();
    void checkableItemsKeepTheirGroups();
    void layoutChoicesAreKeptAndRemembered_data();
    void layoutChoicesAreKeptAndRemembered();
    void patternChoiceIsKeptAndRemembered_data();
    void patternChoiceIsKeptAndRemembered();
    void copyCardPutsTheCardPictureOnTheClipboard_data();
    void copyCardPutsTheCardPictureOnTheClipboard();

private:
    // Window activation completes asynchronously; waiting until the window is active lets the next
    // refresh() see it as the front window.
    void activate(QWidget* window);

    // Held by pointer so that each init can replace it; destroying the old QTemporaryDir removes
    // its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMenus::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The layout and the numbered decks are settings kept between runs: every case starts from none.
    QSettings().clear();
    makePlatform();
    m_platform->documents = m_dir->path();
    // The platform and its documents folder are set up before makeWindow, so the window is built
    // against them.
    makeWindow(Shown::Active);
}

void TestMenus::cleanup()
{
    // The About window is a top-level window of its own and is not closed with the main window.
    // Its closing completes later, so QTRY_VERIFY polls until Author::current() is null, leaving
    // the next case without one.
    Author::closeIfOpen();
    closeWindow();
    QTRY_VERIFY(!Author::current());
}

void TestMenus::activate(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Each row gives the menu's object name, the item's index in that menu, the item's name, caption
// and shortcut. An empty caption marks a separator. GameMenu skips index 1, where the Winning
// Pattern submenu sits; everyWindowShowsTheMenus checks that slot.
void TestMenus::itemsMatchTheTables_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // The item name is used as the row tag, so no two rows may share a name. An empty key string
    // yields an empty QKeySequence, for items without a shortcut.
    const auto row = [](const char* menu, int position, const char* name, const char* caption,
                        const char* keys) {
        QTest::newRow(name) << QString::fromLatin1(menu) << position << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << QKeySequence(QString::fromLatin1(keys));
    };
    row("FileMenu", 0, "FileOpen", "Open...", "Ctrl+O");
    row("FileMenu", 1, "FileClose", "Close", "Ctrl+W");
    row("FileMenu", 2, "FileSave2", "Save", "Ctrl+S");
    row("FileMenu", 3, "FileSave", "Save As...", "");
    row("FileMenu", 4, "FileImport", "Import Questions...", "Ctrl+I");
    row("FileMenu", 5, "FileExport", "Export Questions as CSV...", "");
    row("FileMenu", 6, "FileSavePictures", "Save Cards as Pictures...", "");
    row("FileMenu", 7, "FileQuit", "&Quit", "Ctrl+Q");
    row("EditMenu", 0, "EditUndo", "&Undo", "Ctrl+Z");
    row("EditMenu", 1, "UntitledMenu1", "", "");
    row("EditMenu", 2, "EditCut", "Cu&t", "Ctrl+X");
    row("EditMenu", 3, "EditCopy", "&Copy", "Ctrl+C");
    row("EditMenu", 4, "EditPaste", "&Paste", "Ctrl+V");
    row("EditMenu", 5, "EditClear", "&Delete", "");
    row("EditMenu", 6, "editSeparatorClipboard", "", "");
    row("EditMenu", 7, "EditCopyCard", "Copy Card", "Ctrl+Shift+C");
    row("EditMenu", 8, "UntitledMenu0", "", "");
    row("EditMenu", 9, "EditSelectAll", "Select &All", "Ctrl+A");
    row("EditMenu", 10, "EditAbout", "About Tessaline...", "");
    row("GameMenu", 0, "GameNumberCards", "Number Batch Cards", "");
    row("GameMenu", 2, "GameCall", "Call Questions...", "Ctrl+K");
    row("GameMenu", 3, "GameCheck", "Check Card...", "Ctrl+Shift+K");
    row("GameMenu", 4, "GamePhones", "Play on Phones...", "");
    row("GamePattern", 0, "PatternLine", "Any Line", "");
    row("GamePattern", 1, "PatternTwoLines", "Two Lines", "");
    row("GamePattern", 2, "PatternCorners", "Four Corners", "");
    row("GamePattern", 3, "PatternX", "Both Diagonals", "");
    row("GamePattern", 4, "PatternFull", "Full Card", "");
    row("LayoutMenu", 0, "LayoutOne", "One Card a Sheet", "");
    row("LayoutMenu", 1, "LayoutTwo", "Two Cards a Sheet", "");
    row("LayoutMenu", 2, "LayoutFour", "Four Cards a Sheet", "");
    row("LayoutMenu", 3, "LayoutLarge", "One Large Card a Sheet", "");
    row("LayoutMenu", 4, "layoutSeparatorSheets", "", "");
    row("LayoutMenu", 5, "LayoutCutMarks", "Cut Marks", "");
    row("LayoutMenu", 6, "layoutSeparatorCutMarks", "", "");
    row("LayoutMenu", 7, "LayoutLetter", "PDF on Letter Paper", "");
    row("LayoutMenu", 8, "LayoutA4", "PDF on A4 Paper", "");
    row("LayoutMenu", 9, "layoutSeparatorPaper", "", "");
    row("LayoutMenu", 10, "LayoutFreeSpace", "Free Space Text...", "");
}

void TestMenus::itemsMatchTheTables()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QAction* action = MenuBar1::instance().item(name);
    QVERIFY(action);
    QCOMPARE(action->objectName(), name);
    // A separator is recognised by its empty caption, so only the other items have their text
    // compared.
    QCOMPARE(action->isSeparator(), caption.isEmpty());
    if (!action->isSeparator())
        QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(action->isVisible());
    auto* bar = m_window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    QVERIFY(bar);
    auto* shownMenu = bar->findChild<QMenu*>(menu);
    QVERIFY(shownMenu);
    // The comparison is by pointer: the main window's shown menu must hold the shared action
    // itself at that index.
    QCOMPARE(shownMenu->actions().at(position), action);
    // QuitRole lets Qt move this item to the application menu on macOS.
    if (name == QLatin1String("FileQuit"))
        QCOMPARE(action->menuRole(), QAction::QuitRole);
}

// The counts 8, 11, 5 and 11 include separators and the submenu entry. They match the table above:
// File 0–7, Edit 0–10, Game 0–4, Layout 0–10.
void TestMenus::everyWindowShowsTheMenus()
{
    editwindow* entry = m_window->showEntryWindow();
    Author* about = Author::showAbout();
    for (QMainWindow* window : {static_cast<QMainWindow*>(m_window.get()), static_cast<QMainWindow*>(entry),
                                static_cast<QMainWindow*>(about)}) {
        auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 4);
        QCOMPARE(bar->actions().at(0)->text(), QStringLiteral("&File"));
        QCOMPARE(bar->actions().at(1)->text(), QStringLiteral("&Edit"));
        QCOMPARE(bar->actions().at(2)->text(), QStringLiteral("&Game"));
        QCOMPARE(bar->actions().at(3)->text(), QStringLiteral("&Layout"));
        QCOMPARE(bar->actions().at(0)->menu()->actions().size(), 8);
        QCOMPARE(bar->actions().at(1)->menu()->actions().size(), 11);
        QCOMPARE(bar->actions().at(2)->menu()->actions().size(), 5);
        QCOMPARE(bar->actions().at(3)->menu()->actions().size(), 11);

        // Game ▸ Winning Pattern, after Number Batch Cards: a submenu of the bar's own holding the
        // shared pattern items.
        QAction* submenu = bar->actions().at(2)->menu()->actions().at(1);
        QCOMPARE(submenu->objectName(), QStringLiteral("GamePattern"));
        QCOMPARE(submenu->text(), QStringLiteral("Winning Pattern"));
        QVERIFY(submenu->menu());
        QVERIFY(submenu->isEnabled());
        QStringList items;
        for (const QAction* action : submenu->menu()->actions()) {
            QCOMPARE(action, MenuBar1::instance().item(action->objectName()));
            items << action->objectName();
        }
        QCOMPARE(items, kPatternItems);
    }
}

void TestMenus::enabledItemsFollowTheFrontWindow_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("mainWindowGone");
    QTest::addColumn<QStringList>("enabled");
    // The Game and Layout items are the main window's, on whatever window is in front.
    const QStringList mainWindows =
        QStringList{"GameNumberCards", "GameCall", "GameCheck", "GamePhones"} + kLayoutItems + kPatternItems;
    // With the main window in front, every listed item is on except FileClose.
    QTest::newRow("main window") << "Window1" << false
                                 << QStringList{"FileOpen",   "FileSave2",    "FileSave",
                                                "FileImport", "FileExport",   "FileSavePictures",
                                                "FileQuit",   "EditCopyCard", "EditSelectAll",
                                                "EditAbout"} +
                                        mainWindows;
    // The entry window adds FileClose, keeps the save items and Quit, and drops Open, Import,
    // Export, Save Pictures, Copy Card and Select All.
    QTest::newRow("entry window") << "editwindow" << false
                                  << QStringList{"FileClose", "FileSave2", "FileSave", "FileQuit",
                                                 "EditAbout"} +
                                         mainWindows;
    QTest::newRow("About window") << "Author" << false << QStringList{"FileClose", "FileQuit"} + mainWindows;
    // Once the main window is gone, nothing answers its items.
    QTest::newRow("About window, the main window gone")
        << "Author" << true << QStringList{"FileClose", "FileQuit"};
}

// The About window is a separate top-level window, so in the last row it is still there after
// m_window.reset() destroys the main window. With the main window gone, the Game, Layout and
// Pattern items are expected off.
void TestMenus::enabledItemsFollowTheFrontWindow()
{
    QFETCH(QString, front);
    QFETCH(bool, mainWindowGone);
    QFETCH(QStringList, enabled);
    QWidget* window = m_window.get();
    if (front == QLatin1String("editwindow"))
        window = m_window->showEntryWindow();
    else if (front == QLatin1String("Author"))
        window = Author::showAbout();
    if (mainWindowGone)
        m_window.reset();
    activate(window);
    QCOMPARE(enabledWindowItems(), enabled);
}

void TestMenus::openFromTheMainWindow()
{
    // An answer is queued before each trigger so that the open dialog has a reply. Each
    // takeDialogs call counts only the dialogs since the previous take, hence 1 both times.
    m_platform->answerOpenDialog(QString());
    item("FileOpen")->trigger();
    QCOMPARE(m_platform->takeDialogs().size(), 1);

    // The shortcut reaches it too.
    m_platform->answerOpenDialog(QString());
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_platform->takeDialogs().size(), 1);

    // With the entry window in front, Open does nothing.
    editwindow* entry = m_window->showEntryWindow();
    activate(entry);
    // A disabled QAction ignores trigger(), and Ctrl+O with the entry window in front must not
    // reach the main window either; zero asks covers both.
    QVERIFY(!item("FileOpen")->isEnabled());
    item("FileOpen")->trigger();
    QTest::keyClick(entry, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_platform->takeAsked().size(), 0);
}

void TestMenus::closeFromTheEntryAndAboutWindows()
{
    // In the main window, Close does nothing.
    item("FileClose")->trigger();
    QVERIFY(m_window->isVisible());

    editwindow* entry = m_window->showEntryWindow();
    activate(entry);
    QTest::keyClick(entry, Qt::Key_W, Qt::ControlModifier);
    // The entry window's closing completes later, so the test polls until entryWindow() is null;
    // the main window stays open throughout.
    QTRY_VERIFY(!m_window->entryWindow());
    QVERIFY(m_window->isVisible());

    Author* about = Author::showAbout();
    activate(about);
    item("FileClose")->trigger();
    QTRY_VERIFY(!Author::current());
    QVERIFY(m_window->isVisible());
}

// The second About request, made from the entry window, must raise the existing window rather than
// make a second one. The count at the end checks every top-level widget by object name.
void TestMenus::aboutFromBothWindowsReachesOneWindow()
{
    item("EditAbout")->trigger();
    Author* first = Author::current();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));

    editwindow* entry = m_window->showEntryWindow();
    activate(entry);
    item("EditAbout")->trigger();
    QCOMPARE(Author::current(), first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QVERIFY(entry->isVisible());
    int abouts = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        abouts += widget->objectName() == QLatin1String("Author") ? 1 : 0;
    QCOMPARE(abouts, 1);
}

void TestMenus::selectAll_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("three rows") << 3;
    QTest::newRow("empty list") << 0;
}

// Ctrl+A in the question list is expected to select one row, the last: with three rows that is row
// 2. With no rows it selects nothing.
void TestMenus::selectAll()
{
    QFETCH(int, rows);
    for (int i = 0; i < rows; ++i)
        m_window->session().questions().append({QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i)});
    auto* list = child<QTableView>(m_window.get(), "ListBox1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (rows == 0) {
        QVERIFY(selected.isEmpty());
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.constFirst().row(), rows - 1);
    }
}

void TestMenus::selectAllKeysInATextFieldSelectItsText()
{
    // A question is added so the list has a row that could be selected; the check at the end shows
    // that Ctrl+A went to the field instead.
    m_window->session().questions().append({"Q", "A"});
    auto* title = child<QLineEdit>(m_window.get(), "EditField1");
    title->setFocus();
    title->deselect();
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
    // The window's title field is expected to hold "Bingo" when the window opens; Ctrl+A selects
    // all of it.
    QCOMPARE(title->selectedText(), QStringLiteral("Bingo"));
    QVERIFY(!child<QTableView>(m_window.get(), "ListBox1")->selectionModel()->hasSelection());
}

void TestMenus::editingItemsActOnTheFocusedField()
{
    editwindow* entry = m_window->showEntryWindow();
    activate(entry);
    auto* question = child<QLineEdit>(entry, "EditField1");
    question->setFocus();
    QTest::keyClicks(question, QStringLiteral("Moon"));
    question->selectAll();
    // The Edit items' states are recomputed from the focused field only on refresh(), so it
    // follows the selection.
    MenuBar1::instance().refresh();
    QVERIFY(item("EditCopy")->isEnabled());
    item("EditCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Moon"));
    // The sequence traces as: Copy puts "Moon" on the clipboard, Delete empties the field, Undo
    // brings back "Moon", Cut empties it again with "Moon" still on the clipboard, and two Pastes
    // give "MoonMoon".
    item("EditClear")->trigger();
    QCOMPARE(question->text(), QString());
    item("EditUndo")->trigger();
    QCOMPARE(question->text(), QStringLiteral("Moon"));
    question->selectAll();
    item("EditCut")->trigger();
    QCOMPARE(question->text(), QString());
    item("EditPaste")->trigger();
    item("EditPaste")->trigger();
    QCOMPARE(question->text(), QStringLiteral("MoonMoon"));

    // Without a focused text field the editing items are off.
    child(entry, "PushButton1")->setFocus();
    MenuBar1::instance().refresh();
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        QVERIFY2(!item(name)->isEnabled(), name);
}

void TestMenus::fieldKeepsItsOwnEditingKeys()
{
    editwindow* entry = m_window->showEntryWindow();
    activate(entry);
    auto* answer = child<QLineEdit>(entry, "EditField2");
    answer->setFocus();
    QTest::keyClicks(answer, QStringLiteral("Mars"));
    // The field handles these keys itself. Ctrl+A selects "Mars", Ctrl+X cuts it, two Ctrl+V give
    // "MarsMars", and one Ctrl+Z undoes only the last paste, leaving "Mars".
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(answer->selectedText(), QStringLiteral("Mars"));
    QTest::keyClick(answer, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(answer->text(), QString());
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answer->text(), QStringLiteral("MarsMars"));
    QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(answer->text(), QStringLiteral("Mars"));
}

void TestMenus::quitRunsTheClosePrompt()
{
    // A question is added so that quitting asks the close question; the entry and About windows
    // are opened so that Quit must close them too.
    m_window->session().questions().append({"Q", "A"});
    m_window->showEntryWindow();
    Author::showAbout();

    // Cancel: one question is asked and all three windows remain open.
    m_platform->answerCloseQuestion(Platform::CloseChoice::Cancel);
    item("FileQuit")->trigger();
    QCOMPARE(m_platform->takeAsked().size(), 1);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->entryWindow());
    QVERIFY(Author::current());

    // DontSave: the main window hides at once, while the entry and About windows close later, so
    // those two checks poll.
    m_platform->answerCloseQuestion(Platform::CloseChoice::DontSave);
    item("FileQuit")->trigger();
    QCOMPARE(m_platform->takeAsked().size(), 1);
    QVERIFY(!m_window->isVisible());
    QTRY_VERIFY(!m_window->entryWindow());
    QTRY_VERIFY(!Author::current());
}

// Geometry is taken relative to the central widget, so a negative x places a control past its left
// edge. The points column is compared with the font's pixelSize.
void TestMenus::aboutWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("StaticText2") << "StaticText2" << QRect(-16, 5, 351, 30) << 24 << true << QColor(18, 3, 2);
    QTest::newRow("Author111") << "Author111" << QRect(-16, 47, 351, 23) << 16 << true << QColor(30, 4, 3);
    QTest::newRow("StaticText1") << "StaticText1" << QRect(-8, 72, 336, 36) << 16 << false
                                 << QColor(25, 4, 2);
    QTest::newRow("BevelButton1") << "BevelButton1" << QRect(7, 104, 313, 49) << 12 << false
                                  << QColor(Qt::black);
}

void TestMenus::aboutWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, points);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    Author* about = Author::showAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tessaline"));
    // The window has a fixed size: minimum equals maximum, the central widget is 335 by 173, and
    // there is no maximize button.
    QCOMPARE(about->centralWidget()->size(), QSize(335, 173));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    // TESSALINE_VERSION must expand to a string literal for this concatenation to compile.
    QCOMPARE(captionOf(child(about, "StaticText2")), QStringLiteral("Tessaline " TESSALINE_VERSION));
    QWidget* control = about->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(geometryIn(control, about->centralWidget()), geometry);
    QCOMPARE(control->font().pixelSize(), points);
    QCOMPARE(control->font().italic(), italic);
    // Labels are compared on their WindowText colour and the button on its ButtonText colour;
    // labels are also expected to be centred, and the button to take no focus.
    const QPalette::ColorRole role =
        qobject_cast<QLabel*>(control) ? QPalette::WindowText : QPalette::ButtonText;
    QCOMPARE(control->palette().color(role), colour);
    QVERIFY(!captionOf(control).isEmpty());
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    else
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void TestMenus::bevelButtonOpensTheWebPage()
{
    Author* about = Author::showAbout();
    // The click is recorded as one WebAddress request carrying Author::webAddress() as text; the
    // address itself must be a valid https URL.
    QTest::mouseClick(child(about, "BevelButton1"), Qt::LeftButton);
    const auto asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPlatform::Kind::WebAddress);
    QCOMPARE(asked[0].text, Author::webAddress().toString());
    QVERIFY(Author::webAddress().isValid());
    QCOMPARE(Author::webAddress().scheme(), QStringLiteral("https"));
}

void TestMenus::checkableItemsKeepTheirGroups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checkable");
    // The items only one of which is checked at a time, this one among them; empty when it stands
    // alone.
    QTest::addColumn<QStringList>("choice");
    // Cards per sheet and PDF paper are each an exclusive choice; Cut Marks toggles alone, and
    // Free Space Text is not checkable at all.
    const QStringList perSheet = {"LayoutOne", "LayoutTwo", "LayoutFour", "LayoutLarge"};
    const QStringList paper = {"LayoutLetter", "LayoutA4"};
    QTest::newRow("LayoutOne") << "LayoutOne" << true << perSheet;
    QTest::newRow("LayoutTwo") << "LayoutTwo" << true << perSheet;
    QTest::newRow("LayoutFour") << "LayoutFour" << true << perSheet;
    QTest::newRow("LayoutLarge") << "LayoutLarge" << true << perSheet;
    QTest::newRow("LayoutCutMarks") << "LayoutCutMarks" << true << QStringList();
    QTest::newRow("LayoutLetter") << "LayoutLetter" << true << paper;
    QTest::newRow("LayoutA4") << "LayoutA4" << true << paper;
    QTest::newRow("LayoutFreeSpace") << "LayoutFreeSpace" << false << QStringList();
    for (const QString& name : kPatternItems)
        QTest::newRow(qPrintable(name)) << name << true << kPatternItems;
}

void TestMenus::checkableItemsKeepTheirGroups()
{
    QFETCH(QString, name);
    QFETCH(bool, checkable);
    QFETCH(QStringList, choice);
    QAction* action = MenuBar1::instance().item(name);
    QVERIFY(action);
    QCOMPARE(action->isCheckable(), checkable);
    QActionGroup* group = action->actionGroup();
    // An item has an action group exactly when its row lists a choice. Member order must match the
    // listing, and the group must be exclusive, so checking one member unchecks the others.
    QCOMPARE(group != nullptr, !choice.isEmpty());
    if (!group)
        return;
    QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    QStringList members;
    for (const QAction* member : group->actions())
        members << member->objectName();
    QCOMPARE(members, choice);
}

void TestMenus::layoutChoicesAreKeptAndRemembered_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("fromEntryWindow");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("cutMarks");
    QTest::addColumn<bool>("a4");
    QTest::addColumn<QStringList>("checked");
    // Choosing an item that is already checked keeps it checked. Cut Marks flips on each choice,
    // so choosing it twice leaves it on. The last row works from the entry window's bar yet still
    // changes the main window's session.
    QTest::newRow("two a sheet") << QStringList{"LayoutTwo"} << false << 2 << true << false
                                 << QStringList{"LayoutTwo", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("two, then four") << QStringList{"LayoutTwo", "LayoutFour"} << false << 4 << true << false
                                    << QStringList{"LayoutFour", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("four, then one") << QStringList{"LayoutFour", "LayoutOne"} << false << 1 << true << false
                                    << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"};
    // The Large row takes its number from the enum instead of a literal, because perSheet is
    // compared as the int of layout.perSheet.
    QTest::newRow("large") << QStringList{"LayoutLarge"} << false << int(PrintLayout::PerSheet::Large) << true
                           << false << QStringList{"LayoutLarge", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("large, then one") << QStringList{"LayoutLarge", "LayoutOne"} << false << 1 << true << false
                                     << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("one again stays on") << QStringList{"LayoutOne"} << false << 1 << true << false
                                        << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("no cut marks") << QStringList{"LayoutCutMarks"} << false << 1 << false << false
                                  << QStringList{"LayoutOne", "LayoutLetter"};
    QTest::newRow("cut marks off and on")
        << QStringList{"LayoutCutMarks", "LayoutCutMarks"} << false << 1 << true << false
        << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("A4") << QStringList{"LayoutA4"} << false << 1 << true << true
                        << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutA4"};
    QTest::newRow("A4, then Letter") << QStringList{"LayoutA4", "LayoutLetter"} << false << 1 << true << false
                                     << QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"};
    QTest::newRow("everything from the entry window")
        << QStringList{"LayoutFour", "LayoutCutMarks", "LayoutA4"} << true << 4 << false << true
        << QStringList{"LayoutFour", "LayoutA4"};
}

void TestMenus::layoutChoicesAreKeptAndRemembered()
{
    QFETCH(QStringList, chosen);
    QFETCH(bool, fromEntryWindow);
    QFETCH(int, perSheet);
    QFETCH(bool, cutMarks);
    QFETCH(bool, a4);
    QFETCH(QStringList, checked);

    // At first: one card a sheet, cut marks, Letter paper.
    QCOMPARE(m_window->session().layout(), PrintLayout());
    // The defaults are one card a sheet, cut marks, and Letter paper, on the menu as in the
    // session.
    QCOMPARE(checkedLayoutItems(), (QStringList{"LayoutOne", "LayoutCutMarks", "LayoutLetter"}));

    QMainWindow* front = m_window.get();
    if (fromEntryWindow)
        front = m_window->showEntryWindow();
    for (const QString& name : chosen)
        chooseMenuItem(front, qPrintable(name));

    const PrintLayout layout = m_window->session().layout();
    QCOMPARE(int(layout.perSheet), perSheet);
    // A version that knows one, two and four a sheet reads any other number kept as one a sheet,
    // the default: the large card is kept under a number of its own.
    const int kept = QSettings().value(QStringLiteral("Layout/cardsPerSheet"), 1).toInt();
    const bool large = layout.perSheet == PrintLayout::PerSheet::Large;
    QVERIFY(kept != 1 || !large);
    QCOMPARE(kept == 2 || kept == 4 ? kept : 1, large ? 1 : perSheet);
    QCOMPARE(layout.cutMarks, cutMarks);
    QCOMPARE(layout.pdfPaper, a4 ? PrintLayout::Paper::A4 : PrintLayout::Paper::Letter);
    QCOMPARE(checkedLayoutItems(), checked);

    // The next run starts with the same choices, on the menu as in the session.
    closeWindow();
    // QSettings is not cleared between closeWindow and makeWindow, so the new window must read
    // back the layout just stored.
    makeWindow();
    QCOMPARE(m_window->session().layout(), layout);
    QCOMPARE(checkedLayoutItems(), checked);
}

void TestMenus::patternChoiceIsKeptAndRemembered_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("front"); // the window in front when the items are chosen
    QTest::addColumn<WinningPattern>("pattern");
    QTest::addColumn<QString>("checked");
    QTest::newRow("nothing chosen") << QStringList() << "Window1" << WinningPattern::Line << "PatternLine";
    QTest::newRow("two lines") << QStringList{"PatternTwoLines"} << "Window1" << WinningPattern::TwoLines
                               << "PatternTwoLines";
    QTest::newRow("corners") << QStringList{"PatternCorners"} << "Window1" << WinningPattern::Corners
                             << "PatternCorners";
    QTest::newRow("both diagonals") << QStringList{"PatternX"} << "Window1" << WinningPattern::BothDiagonals
                                    << "PatternX";
    QTest::newRow("full card") << QStringList{"PatternFull"} << "Window1" << WinningPattern::FullCard
                               << "PatternFull";
    QTest::newRow("full card, then any line")
        << QStringList{"PatternFull", "PatternLine"} << "Window1" << WinningPattern::Line << "PatternLine";
    QTest::newRow("the same twice stays on") << QStringList{"PatternCorners", "PatternCorners"} << "Window1"
                                             << WinningPattern::Corners << "PatternCorners";
    QTest::newRow("from the entry window") << QStringList{"PatternX", "PatternTwoLines"} << "editwindow"
                                           << WinningPattern::TwoLines << "PatternTwoLines";
    QTest::newRow("from the About window")
        << QStringList{"PatternFull"} << "Author" << WinningPattern::FullCard << "PatternFull";
}

void TestMenus::patternChoiceIsKeptAndRemembered()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, front);
    QFETCH(WinningPattern, pattern);
    QFETCH(QString, checked);

    // At first, and with no setting kept: any line.
    QCOMPARE(m_window->gameNight().pattern(), WinningPattern::Line);
    // This relies on init having cleared QSettings, so no pattern is stored yet.
    QCOMPARE(checkedPatternItems(), QStringList{"PatternLine"});

    QMainWindow* window = m_window.get();
    if (front == QLatin1String("editwindow"))
        window = m_window->showEntryWindow();
    else if (front == QLatin1String("Author"))
        window = Author::showAbout();
    // Whichever window is in front, the choice changes the main window's game night.
    for (const QString& name : chosen)
        chooseMenuItem(window, qPrintable(name));
    QCOMPARE(m_window->gameNight().pattern(), pattern);
    QCOMPARE(checkedPatternItems(), QStringList{checked});

    // The next run starts with the same pattern, on the menu as in the game.
    Author::closeIfOpen();
    closeWindow();
    QTRY_VERIFY(!Author::current());
    // The items are the program's, not the window's: the new window has to check the kept one.
    item(checked == QLatin1String("PatternFull") ? "PatternCorners" : "PatternFull")->setChecked(true);
    makeWindow();
    QCOMPARE(m_window->gameNight().pattern(), pattern);
    QCOMPARE(checkedPatternItems(), QStringList{checked});
}

void TestMenus::copyCardPutsTheCardPictureOnTheClipboard_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu item") << false;
    QTest::newRow("shortcut") << true;
}

void TestMenus::copyCardPutsTheCardPictureOnTheClipboard()
{
    QFETCH(bool, byShortcut);
    // The clipboard starts with text, so an image left over from an earlier row cannot make the
    // check pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
    if (byShortcut)
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    else
        chooseMenuItem("EditCopyCard");
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(1420, 1022));
    // Nothing else came of it: no dialog, and the title field kept its text.
    QCOMPARE(m_platform->takeAsked().size(), 0);
    QCOMPARE(child<QLineEdit>(m_window.get(), "EditField1")->text(), QStringLiteral("Bingo"));
}

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
