/*
 * Tests the question entry window and the main window's list commands with QtTest by clicking,
 * typing and double-clicking named controls, then checking the session's question list, the field
 * texts and the count labels. Each test starts from a fresh platform and an active main window
 * made in init(). cleanup() closes the window and waits until no top-level widget is left. The
 * helpers open the entry window through the main window's PushButton1, type a pair into its two
 * fields and store it with the entry window's PushButton1. answers() reads the list back, so
 * expectations can be written as answer strings. Each data-driven test pairs a _data slot that
 * adds rows with a body that fetches them.
 */
#include "core/card/CardGrid.h"
#include "core/card/QuestionList.h"
#include "gui/windows/Window1.h"
#include "gui/windows/editwindow.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The one message the platform records when a store is refused; tests compare it against
// m_platform->takeMessages().
const QString kNeedBoth = QStringLiteral("You must enter a question and an answer.");
// One character outside the Basic Multilingual Plane: two UTF-16 units, a surrogate pair.
const QString kEmoji = QStringLiteral("\U0001F600");

} // namespace

// The entry window and the list commands of the main window, driven through their controls.
class TestEntry : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest runs each test below once for every row that its same-named _data slot adds.
    void entryWindowLayout_data();
    void entryWindowLayout();
    void storeInAddModeAppends();
    void returnStoresFromEitherField_data();
    void returnStoresFromEitherField();
    void fieldsRefuseCharactersBeyondTheirLimits();
    void emptyTextIsRefused_data();
    void emptyTextIsRefused();
    void editModeRewritesTheRowInPlace();
    void refusedEditFallsBackToAddMode();
    void doubleClickReplacesHalfTypedText();
    void doubleClickWithoutSelectionOnlyShowsTheWindow();
    void addQuestionsBringsTheWindowForwardUnchanged();
    void minimisedEntryWindowComesBack_data();
    void minimisedEntryWindowComesBack();
    void closingDiscardsTheEdit();
    void staleRow_data();
    void staleRow();
    void longEntryIsNeverCut();
    void limitNeverSplitsACharacter_data();
    void limitNeverSplitsACharacter();

    void deleteRemovesTheSelectedRow();
    void deleteOfTheLastEntryClearsTheStatusRow();
    void deleteWithoutSelectionChangesNothing();
    void resetEmptiesListAndStatusButKeepsTheCard();

private:
    // Helpers that drive the windows through their controls; entry() and main() look controls up
    // by object name.
    editwindow* openEntryWindow();
    void typeEntry(const QString& question, const QString& answer);
    void addThroughTheWindow(const QStringList& answers);
    QStringList answers() const;
    // Looks in the current entry window, which is null once that window has been closed, so
    // callers open it first.
    template<typename T = QWidget>
    T* entry(const char* name) const
    {
        return child<T>(m_window->entryWindow(), name);
    }
    template<typename T = QWidget>
    T* main(const char* name) const
    {
        return child<T>(m_window.get(), name);
    }
};

void TestEntry::init()
{
    // Shown::Active gives the focus and activation checks below an active main window to start
    // from.
    makePlatform();
    makeWindow(Shown::Active);
}

void TestEntry::cleanup()
{
    // Polled with QTRY_COMPARE, so top-level widgets still waiting to be deleted get time to go.
    closeWindow();
    // The entry window goes with the main window.
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
}

editwindow* TestEntry::openEntryWindow()
{
    // The main window's PushButton1 opens the entry window, or brings back the one already open.
    QTest::mouseClick(main("PushButton1"), Qt::LeftButton);
    editwindow* window = m_window->entryWindow();
    // The wait's result is ignored: the window is returned even if activation times out, and the
    // tests check focus themselves.
    if (window)
        (void)QTest::qWaitForWindowActive(window);
    return window;
}

void TestEntry::typeEntry(const QString& question, const QString& answer)
{
    auto* questionField = entry<QLineEdit>("EditField1");
    auto* answerField = entry<QLineEdit>("EditField2");
    // Selecting everything first makes the typing replace any text already there, such as a row
    // loaded by a double-click.
    questionField->selectAll();
    QTest::keyClicks(questionField, question);
    answerField->selectAll();
    QTest::keyClicks(answerField, answer);
    // An empty answer types nothing, so the selected old text would stay; Backspace deletes the
    // selection and leaves the field empty.
    if (answer.isEmpty())
        QTest::keyClick(answerField, Qt::Key_Backspace);
}

void TestEntry::addThroughTheWindow(const QStringList& answers)
{
    // An entry window that is already open is reused, so its mode and contents carry over between
    // calls.
    if (!m_window->entryWindow())
        openEntryWindow();
    for (const QString& answer : answers) {
        // The question is built from the answer, e.g. "B" gives "Question for B", which later
        // tests expect after loading a row.
        typeEntry(QStringLiteral("Question for ") + answer, answer);
        QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    }
}

QStringList TestEntry::answers() const
{
    QStringList result;
    // Entries are read in list order, so a comparison also checks where each answer sits.
    for (const QuestionEntry& e : m_window->session().questions().entries())
        result << e.answer;
    return result;
}

// Each row names one entry-window control and gives its geometry in central-widget coordinates,
// its caption, and whether it is visible and enabled.
void TestEntry::entryWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("StaticText1") << "StaticText1" << QRect(11, 26, 100, 20) << "Question:" << true << true;
    QTest::newRow("EditField1") << "EditField1" << QRect(123, 26, 453, 22) << "" << true << true;
    QTest::newRow("StaticText2") << "StaticText2" << QRect(12, 80, 100, 20) << "Answer:" << true << true;
    QTest::newRow("EditField2") << "EditField2" << QRect(124, 79, 199, 22) << "" << true << true;
    QTest::newRow("PushButton1") << "PushButton1" << QRect(414, 58, 80, 20) << "Add->" << true << true;
    QTest::newRow("PushButton2") << "PushButton2" << QRect(389, 96, 140, 20) << "Open Existing..." << true
                                 << true;
    // The "Row:" label is hidden, while the row field beside it is shown but disabled.
    QTest::newRow("StaticText3") << "StaticText3" << QRect(20, 144, 100, 20) << "Row:" << false << true;
    QTest::newRow("EditField3") << "EditField3" << QRect(125, 143, 80, 22) << "" << true << false;
}

void TestEntry::entryWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    editwindow* window = openEntryWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Question Entry"));
    // The central widget is fixed at 596x128, and equal minimum and maximum sizes keep the window
    // from being resized.
    QCOMPARE(window->centralWidget()->size(), QSize(596, 128));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->isModal());
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(geometryIn(control, window->centralWidget()), geometry);
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->isEnabled(), enabled);
    // Typing limits of 65 and 16 units; longEntryIsNeverCut shows that loaded entries may be
    // longer.
    QCOMPARE(entry<QLineEdit>("EditField1")->maxLength(), 65);
    QCOMPARE(entry<QLineEdit>("EditField2")->maxLength(), 16);
    QVERIFY(entry<QLineEdit>("EditField3")->isReadOnly());
    QVERIFY(entry<QPushButton>("PushButton1")->isDefault());
    // The question field is first in the tab order and has the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), entry("EditField1"));
    // Steps past widgets in the focus chain that take no Tab focus, such as labels, so the next
    // Tab stop must be the answer field.
    QWidget* next = entry("EditField1")->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, entry("EditField2"));
}

void TestEntry::storeInAddModeAppends()
{
    openEntryWindow();
    typeEntry(QStringLiteral("What is the capital of France?"), QStringLiteral("Paris"));
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);

    // count() is compared as qint64, so the expected literal is cast to match.
    QCOMPARE(m_window->session().questions().count(), qint64(1));
    QCOMPARE(m_window->session().questions().entryAt(0).question,
             QStringLiteral("What is the capital of France?"));
    QCOMPARE(m_window->session().questions().entryAt(0).answer, QStringLiteral("Paris"));
    // Both model columns of the new row must report centred text.
    for (int column = 0; column < 2; ++column) {
        const QModelIndex index = m_window->session().questions().index(0, column);
        QCOMPARE(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
    }
    QVERIFY(entry<QLineEdit>("EditField1")->text().isEmpty());
    QVERIFY(entry<QLineEdit>("EditField2")->text().isEmpty());
    // After a store the fields are empty, focus is back on the question field, and both of the
    // main window's count displays read "1".
    QCOMPARE(QApplication::focusWidget(), entry("EditField1"));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("1"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("1"));
    // The entry window stays open for the next entry.
    QVERIFY(m_window->entryWindow()->isVisible());

    addThroughTheWindow({QStringLiteral("Two"), QStringLiteral("Three")});
    QCOMPARE(answers(),
             (QStringList{QStringLiteral("Paris"), QStringLiteral("Two"), QStringLiteral("Three")}));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("3"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("3"));
    // The card is not touched by storing.
    QCOMPARE(m_window->session().card().cell(1), QStringLiteral("Entry 1"));
}

// Rows give the field that gets the key, whether row 0 is loaded first, and the key; keypad Enter
// is sent as Key_Enter.
void TestEntry::returnStoresFromEitherField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<int>("key");
    QTest::newRow("question field, add") << "EditField1" << false << int(Qt::Key_Return);
    QTest::newRow("answer field, add") << "EditField2" << false << int(Qt::Key_Return);
    QTest::newRow("answer field, add, keypad Enter") << "EditField2" << false << int(Qt::Key_Enter);
    QTest::newRow("question field, edit") << "EditField1" << true << int(Qt::Key_Return);
    QTest::newRow("answer field, edit") << "EditField2" << true << int(Qt::Key_Return);
}

void TestEntry::returnStoresFromEitherField()
{
    QFETCH(QString, field);
    QFETCH(bool, editMode);
    QFETCH(int, key);
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B")});
    if (editMode)
        doubleClickListRow(0);
    typeEntry(QStringLiteral("New question"), QStringLiteral("New"));
    auto* target = m_window->entryWindow()->findChild<QLineEdit*>(field);
    target->setFocus();
    // Key_Enter goes with KeypadModifier, as the keypad key sends it.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // In edit mode row 0 ("A") is rewritten as "New"; in add mode "New" is appended after "B".
    const QStringList expected =
        editMode ? QStringList{QStringLiteral("New"), QStringLiteral("B")}
                 : QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("New")};
    QCOMPARE(answers(), expected);
    // Either way, the window is back in add mode with the question field cleared.
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
    QVERIFY(entry<QLineEdit>("EditField1")->text().isEmpty());
}

void TestEntry::fieldsRefuseCharactersBeyondTheirLimits()
{
    openEntryWindow();
    // 70 characters go to the 65-unit field and 20 go to the 16-unit field; the extra ones are
    // refused, leaving the first 65 and 16.
    QTest::keyClicks(entry("EditField1"), QString(70, u'q'));
    QTest::keyClicks(entry("EditField2"), QString(20, u'a'));
    QCOMPARE(entry<QLineEdit>("EditField1")->text(), QString(65, u'q'));
    QCOMPARE(entry<QLineEdit>("EditField2")->text(), QString(16, u'a'));
}

// A pair is stored only when both texts are non-empty; spaces count as text and are not trimmed
// away.
void TestEntry::emptyTextIsRefused_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stored");
    QTest::newRow("answer empty") << "Typed question"
                                  << "" << false;
    QTest::newRow("question empty") << ""
                                    << "Typed" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("spaces are text") << "   "
                                     << " " << true;
}

void TestEntry::emptyTextIsRefused()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    addThroughTheWindow({QStringLiteral("First")});
    // "stale" is written into the count label so the final check shows the label was rewritten
    // even on a refusal.
    main<QLabel>("StaticText31")->setText(QStringLiteral("stale"));
    typeEntry(question, answer);
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    if (stored) {
        // Stored: no message, a second entry with the question as typed, and a count of 2.
        QCOMPARE(m_platform->takeMessages(), QStringList());
        QCOMPARE(m_window->session().questions().count(), qint64(2));
        QCOMPARE(m_window->session().questions().entryAt(1).question, question);
        QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("2"));
    } else {
        // Refused: exactly one kNeedBoth message, the list unchanged, and the typed text left in
        // both fields.
        QCOMPARE(m_platform->takeMessages(), QStringList{kNeedBoth});
        QCOMPARE(answers(), QStringList{QStringLiteral("First")});
        QCOMPARE(entry<QLineEdit>("EditField1")->text(), question);
        QCOMPARE(entry<QLineEdit>("EditField2")->text(), answer);
        QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("1"));
    }
    // Refused or stored, the count label is set from the list and the window is in add mode.
    QCOMPARE(main<QLabel>("StaticText31")->text(), stored ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
}

void TestEntry::editModeRewritesTheRowInPlace()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                         QStringLiteral("E")});
    // Row 3 holds "D"; loading it turns the button into "Edit->", and the row field shows the
    // zero-based index "3".
    doubleClickListRow(3);
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Edit->"));
    QCOMPARE(entry<QLineEdit>("EditField3")->text(), QStringLiteral("3"));
    QCOMPARE(entry<QLineEdit>("EditField1")->text(), QStringLiteral("Question for D"));
    QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("D"));

    typeEntry(QStringLiteral("Changed question"), QStringLiteral("Changed"));
    // The store rewrites index 3 instead of appending, so the count stays at 5.
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(answers(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("Changed"), QStringLiteral("E")}));
    QCOMPARE(m_window->session().questions().entryAt(3).question, QStringLiteral("Changed question"));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("5"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("5"));
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
    // After the rewrite the row field is cleared and the button reads "Add->" again.
    QVERIFY(entry<QLineEdit>("EditField3")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), entry("EditField1"));
}

void TestEntry::refusedEditFallsBackToAddMode()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    doubleClickListRow(3);
    // An empty answer makes the store refuse; the window drops out of edit mode but keeps the
    // question text.
    entry<QLineEdit>("EditField2")->clear();
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_platform->takeMessages(), QStringList{kNeedBoth});
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
    QVERIFY(entry<QLineEdit>("EditField3")->text().isEmpty());
    QCOMPARE(entry<QLineEdit>("EditField1")->text(), QStringLiteral("Question for D"));

    // The next store then appends a fifth entry; "D" at row 3 stays unchanged.
    QTest::keyClicks(entry("EditField2"), QStringLiteral("Fresh"));
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(answers(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D"), QStringLiteral("Fresh")}));
}

void TestEntry::doubleClickReplacesHalfTypedText()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B")});
    QTest::keyClicks(entry("EditField1"), QStringLiteral("Half typed"));
    QTest::keyClicks(entry("EditField2"), QStringLiteral("Half"));
    // Loading row 1 overwrites the half-typed text without asking.
    doubleClickListRow(1);
    QCOMPARE(entry<QLineEdit>("EditField1")->text(), QStringLiteral("Question for B"));
    QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("B"));
    QCOMPARE(entry<QLineEdit>("EditField3")->text(), QStringLiteral("1"));

    // With the entry window closed, a double-click opens it loaded.
    m_window->entryWindow()->close();
    // Polled, because entryWindow() only turns null once the close has been processed.
    QTRY_VERIFY(!m_window->entryWindow());
    doubleClickListRow(1);
    QVERIFY(m_window->entryWindow());
    QVERIFY(m_window->entryWindow()->isVisible());
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Edit->"));
    QCOMPARE(entry<QLineEdit>("EditField3")->text(), QStringLiteral("1"));
}

void TestEntry::doubleClickWithoutSelectionOnlyShowsTheWindow()
{
    // Appended straight to the model, with no entry window opened yet.
    m_window->session().questions().append({QStringLiteral("Q"), QStringLiteral("A")});
    // Below the only row: the double-click selects nothing.
    auto* list = main<QTableView>("ListBox1");
    // A point 5 pixels above the viewport's bottom edge lies below the single row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    QVERIFY(!list->selectionModel()->hasSelection());
    // The double-click still creates the entry window, in add mode with empty fields.
    QVERIFY(m_window->entryWindow());
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
    QVERIFY(entry<QLineEdit>("EditField1")->text().isEmpty());
}

void TestEntry::addQuestionsBringsTheWindowForwardUnchanged()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B")});
    doubleClickListRow(0);
    // Kept so the click below can be shown to reuse this same window.
    editwindow* before = m_window->entryWindow();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // With the entry window already open, Add Questions activates that instance and leaves its
    // edit mode and loaded answer "A" in place.
    QTest::mouseClick(main("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_window->entryWindow(), before);
    QVERIFY(QTest::qWaitForWindowActive(before));
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Edit->"));
    QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("A"));
}

void TestEntry::minimisedEntryWindowComesBack_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Add Questions") << false;
    QTest::newRow("double-click on a row") << true;
}

void TestEntry::minimisedEntryWindowComesBack()
{
    QFETCH(bool, doubleClick);
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B")});
    // Half-typed text that the Add Questions path must keep.
    QTest::keyClicks(entry("EditField2"), QStringLiteral("Half"));
    editwindow* window = m_window->entryWindow();
    // Minimised and then put behind the active main window, so both ways of bringing it back must
    // restore it and activate it.
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->isMinimized());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    if (doubleClick)
        doubleClickListRow(1);
    else
        QTest::mouseClick(main("PushButton1"), Qt::LeftButton);

    QCOMPARE(m_window->entryWindow(), window);
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A double-click loads row 1 ("B") over the half-typed text.
    if (doubleClick) {
        QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Edit->"));
        QCOMPARE(entry<QLineEdit>("EditField3")->text(), QStringLiteral("1"));
        QCOMPARE(entry<QLineEdit>("EditField1")->text(), QStringLiteral("Question for B"));
        QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("B"));
    } else {
        // Brought back as it was left.
        QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
        QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("Half"));
    }
}

void TestEntry::closingDiscardsTheEdit()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B")});
    doubleClickListRow(1);
    // Closing destroys the window together with the row it had loaded.
    m_window->entryWindow()->close();
    QTRY_VERIFY(!m_window->entryWindow());
    // The window opened next starts in add mode with all three fields empty.
    openEntryWindow();
    QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
    QVERIFY(entry<QLineEdit>("EditField1")->text().isEmpty());
    QVERIFY(entry<QLineEdit>("EditField2")->text().isEmpty());
    QVERIFY(entry<QLineEdit>("EditField3")->text().isEmpty());
}

void TestEntry::staleRow_data()
{
    // The entry window has row 2 ("C") loaded when the list changes under it.
    QTest::addColumn<QString>("change");
    // change is a small command that staleRow parses: "delete n", "move from to" or "reset";
    // expected is the answer list after the change and one press.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("refused");
    QTest::newRow("edited row deleted") << "delete 2" << QStringList{"A", "B", "D"} << true;
    // Deleting row 0 moves "C" to index 1 and the store still rewrites it: A B C D becomes B C D,
    // then B X D.
    QTest::newRow("row above deleted") << "delete 0" << QStringList{"B", "X", "D"} << false;
    QTest::newRow("rows below deleted") << "delete 3" << QStringList{"A", "B", "X"} << false;
    // Moving row 2 to the top gives C A B D, then X A B D: the edit follows the entry, not the
    // index.
    QTest::newRow("edited row dragged to the top") << "move 2 0" << QStringList{"X", "A", "B", "D"} << false;
    // After a reset there is no entry to edit, so the press is refused and the list stays empty.
    QTest::newRow("list reset") << "reset" << QStringList{} << true;
}

void TestEntry::staleRow()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    QFETCH(bool, refused);
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    doubleClickListRow(2);
    typeEntry(QStringLiteral("Question for X"), QStringLiteral("X"));

    // words[1] and words[2] are row indices.
    const QStringList words = change.split(u' ');
    auto* list = main<QTableView>("ListBox1");
    if (words[0] == QLatin1String("delete")) {
        // Deletion goes through the UI: select the row, then press PushButton6.
        list->selectRow(words[1].toInt());
        QTest::mouseClick(main("PushButton6"), Qt::LeftButton);
    } else if (words[0] == QLatin1String("move")) {
        // The move is made on the model directly, and moveRows() must report success.
        QVERIFY(m_window->session().questions().moveRows(QModelIndex(), words[1].toInt(), 1, QModelIndex(),
                                                         words[2].toInt()));
    } else {
        // Any other command presses PushButton5, the reset.
        QTest::mouseClick(main("PushButton5"), Qt::LeftButton);
    }
    // This press either rewrites the loaded entry at its new position or is refused.
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(answers(), expected);
    if (refused) {
        const QStringList messages = m_platform->takeMessages();
        // Only the start of the message is fixed by the test.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.constFirst().startsWith(
            QLatin1String("The entry you were editing is no longer in the list.")));
        // The typed text is kept, and the next press adds it.
        QCOMPARE(entry<QLineEdit>("EditField2")->text(), QStringLiteral("X"));
        QCOMPARE(entry<QPushButton>("PushButton1")->text(), QStringLiteral("Add->"));
        // A second press appends "X", to an empty list after a reset.
        QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
        QCOMPARE(answers(), expected + QStringList{QStringLiteral("X")});
    }
}

void TestEntry::longEntryIsNeverCut()
{
    // Entries read from a document may be longer than the fields take when typing.
    const QString question(80, u'q');
    // 80 and 20 units are more than the 65 and 16 that typing allows.
    const QString answer(20, u'a');
    m_window->session().questions().append({question, answer});
    doubleClickListRow(0);
    auto* questionField = entry<QLineEdit>("EditField1");
    auto* answerField = entry<QLineEdit>("EditField2");
    QCOMPARE(questionField->text(), question);
    QCOMPARE(answerField->text(), answer);

    // Nothing can be typed beyond what was shown.
    questionField->setFocus();
    // end(false) moves the cursor to the end without selecting.
    questionField->end(false);
    // The field holds all 80 loaded characters and refuses both typed ones.
    QTest::keyClicks(questionField, QStringLiteral("zz"));
    QCOMPARE(questionField->text(), question);

    // Stored unchanged, the entry keeps its full length.
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_window->session().questions().entryAt(0).question, question);
    QCOMPARE(m_window->session().questions().entryAt(0).answer, answer);

    // Shortened by the user, the field's allowance shrinks with it down to the usual limit, and the
    // entry is stored as shown.
    doubleClickListRow(0);
    answerField->setFocus();
    answerField->end(false);
    // Worked numbers: 20 less 6 Backspaces leaves 14, and only 2 of the 10 typed "b"s fit, giving
    // 16. The allowance shrank to 16 instead of staying at 20, which would have taken 6.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(answerField, Qt::Key_Backspace);
    QTest::keyClicks(answerField, QStringLiteral("bbbbbbbbbb"));
    QCOMPARE(answerField->text(), QString(14, u'a') + QStringLiteral("bb"));
    QTest::mouseClick(entry("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_window->session().questions().entryAt(0).answer, QString(14, u'a') + QStringLiteral("bb"));
    QCOMPARE(m_window->session().questions().entryAt(0).question, question);
    // After storing, both fields are back at their usual limits.
    QCOMPARE(questionField->maxLength(), 65);
    QCOMPARE(answerField->maxLength(), 16);
}

void TestEntry::limitNeverSplitsACharacter_data()
{
    // Limits count UTF-16 units: a character made of a surrogate pair fits only where two units are
    // left, and is refused whole (never half stored) where one is left.
    QTest::addColumn<bool>("inEntryWindow");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // One row group per field: a label for the row names, which window the field is in, its object
    // name and its unit limit.
    struct Field
    {
        const char* label;
        bool inEntryWindow;
        const char* name;
        int limit;
    };
    // "title" is the main window's EditField1, with a 27-unit limit.
    const Field fields[] = {{"title", false, "EditField1", 27},
                            {"question", true, "EditField1", 65},
                            {"answer", true, "EditField2", 16}};
    for (const Field& f : fields) {
        // Adds a row named "label, what" and fills the first three columns; each caller streams
        // the other four.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", f.label, what)
                   << f.inEntryWindow << QString::fromLatin1(f.name) << f.limit;
        };
        // Leave one or two units free, e.g. 15 or 14 x's for the answer's 16.
        const QString oneShort(f.limit - 1, u'x');
        const QString twoShort(f.limit - 2, u'x');
        // With one unit left the emoji is refused whole, the first "z" takes the last unit and the
        // second is refused: 15 x's plus "z".
        row("typed with one unit left")
            << oneShort << false << kEmoji + QStringLiteral("zz") << oneShort + QStringLiteral("z");
        // With two units left the emoji fits exactly and both "z"s are refused.
        row("typed with two units left")
            << twoShort << false << kEmoji + QStringLiteral("zz") << twoShort + kEmoji;
        // Pasting 15 x's plus an emoji would need 17 units, so the paste stops before the pair and
        // drops the tail too.
        row("pasted, the limit falls inside the pair")
            << QString() << true << oneShort + kEmoji + QStringLiteral("tail") << oneShort;
        row("pasted, the pair ends at the limit")
            << QString() << true << twoShort + kEmoji + QStringLiteral("tail") << twoShort + kEmoji;
        // Pasted after 14 typed x's, "y" takes the 15th unit and the first emoji, needing two
        // units with one left, ends the paste.
        row("pasted at the cursor, the limit falls inside the pair")
            << twoShort << true << QStringLiteral("y") + kEmoji + kEmoji << twoShort + QStringLiteral("y");
        // Only pairs: an odd limit leaves one unit that no character can take.
        row("pasted, pairs only") << QString() << true << kEmoji.repeated(f.limit)
                                  << kEmoji.repeated(f.limit / 2);
    }
}

void TestEntry::limitNeverSplitsACharacter()
{
    QFETCH(bool, inEntryWindow);
    QFETCH(QString, field);
    QFETCH(int, limit);
    QFETCH(QString, before);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The title field is in the main window, the others are in the entry window; the cast gives
    // both branches the type QWidget*.
    QWidget* window = inEntryWindow ? static_cast<QWidget*>(openEntryWindow()) : m_window.get();
    QVERIFY(window);
    auto* target = child<QLineEdit>(window, qPrintable(field));
    // Confirms that the row's limit matches the field.
    QCOMPARE(target->maxLength(), limit);
    target->clear();
    target->setFocus();
    QTest::keyClicks(target, before);
    QCOMPARE(target->text(), before);

    if (paste) {
        // insert() puts the whole text in at the cursor as one edit, as a paste does.
        target->insert(input);
    } else {
        // A keyboard or input method delivers a character outside the Basic Multilingual Plane in
        // one event, both halves together.
        for (qsizetype i = 0; i < input.size();) {
            // A high surrogate starts a two-unit character, which is sent as a single key event
            // carrying both units.
            const qsizetype length = input.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, input.mid(i, length), Qt::NoModifier);
            i += length;
        }
    }
    // A lone surrogate left behind makes the text invalid UTF-16.
    QVERIFY2(target->text().isValidUtf16(), "a character was cut in half");
    QCOMPARE(target->text(), expected);
    QVERIFY(target->text().size() <= limit);
}

void TestEntry::deleteRemovesTheSelectedRow()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Row 1 ("B") is selected and PushButton6 removes it; both count displays drop to "2".
    main<QTableView>("ListBox1")->selectRow(1);
    QTest::mouseClick(main("PushButton6"), Qt::LeftButton);
    QCOMPARE(answers(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("2"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("2"));
}

void TestEntry::deleteOfTheLastEntryClearsTheStatusRow()
{
    addThroughTheWindow({QStringLiteral("Only")});
    // The main window's EditField2 is given a path so the check below can show it is cleared.
    main<QLineEdit>("EditField2")->setText(QStringLiteral("/tmp/list.txt"));
    main<QCheckBox>("CheckBox2")->setChecked(true);
    main<QTableView>("ListBox1")->selectRow(0);
    QTest::mouseClick(main("PushButton6"), Qt::LeftButton);
    // Deleting the only entry also empties the path field, unchecks and disables CheckBox2, and
    // clears EditField3, while StaticText31 reads "0".
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QString());
    QCOMPARE(main<QLineEdit>("EditField2")->text(), QString());
    QVERIFY(!main<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!main<QCheckBox>("CheckBox2")->isEnabled());
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("0"));
}

void TestEntry::deleteWithoutSelectionChangesNothing()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                         QStringLiteral("E")});
    main<QLineEdit>("EditField2")->setText(QStringLiteral("/tmp/list.txt"));
    // With nothing selected, the delete button changes neither the list, the counts nor the path
    // field.
    main<QTableView>("ListBox1")->clearSelection();
    QTest::mouseClick(main("PushButton6"), Qt::LeftButton);
    QCOMPARE(m_window->session().questions().count(), qint64(5));
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QStringLiteral("5"));
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("5"));
    QCOMPARE(main<QLineEdit>("EditField2")->text(), QStringLiteral("/tmp/list.txt"));
}

void TestEntry::resetEmptiesListAndStatusButKeepsTheCard()
{
    addThroughTheWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Batch count and title are set first: the reset must keep the batch count and put the title
    // back to "Bingo".
    m_window->session().setBatchCountText(QStringLiteral("2"));
    m_window->session().setTitle(QStringLiteral("Science"));
    // PushButton2 changes card cell 1 from "Entry 1"; the new value is kept to show that the reset
    // leaves the card alone.
    QTest::mouseClick(main("PushButton2"), Qt::LeftButton);
    const QString dealtCell = m_window->session().card().cell(1);
    QVERIFY(dealtCell != QStringLiteral("Entry 1"));
    main<QLineEdit>("EditField2")->setText(QStringLiteral("/tmp/science.txt"));
    main<QCheckBox>("CheckBox2")->setChecked(true);

    // PushButton5 empties the list, restores the title, clears the path and row fields, unchecks
    // CheckBox2 and sets the count label to "0".
    QTest::mouseClick(main("PushButton5"), Qt::LeftButton);
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    QCOMPARE(m_window->session().title(), QStringLiteral("Bingo"));
    QCOMPARE(main<QLineEdit>("EditField2")->text(), QString());
    QCOMPARE(main<QLineEdit>("EditField3")->text(), QString());
    QVERIFY(!main<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(main<QLabel>("StaticText31")->text(), QStringLiteral("0"));
    QCOMPARE(m_window->session().card().cell(1), dealtCell);
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("2"));
}

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEntry)
#include "test_entry.moc"
