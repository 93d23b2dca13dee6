/*
 * Drives the question caller window through its user interface with Qt Test. Each slot fills the
 * session's question list, opens the window from the Game menu, and presses keys and buttons. It
 * then compares the labels, the called list, the board's tiles and accessible texts with
 * expectations built by calledOf, tilesFor and describedCalls from kOrder, the order LowestSource
 * draws. A restart is played by destroying and remaking the main window, which reads the saved
 * game back. Questions are answered by ScriptedPlatform, or by the real QtPlatform with
 * ModalAnswerer, and the drawing is checked through grabbed frames, shownText and the contrast
 * helpers.
 */
#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "core/game/CalledRows.h"
#include "core/game/GameNight.h"
#include "core/game/SavedGame.h"
#include "gui/game/CallWindow.h"
#include "gui/game/CalledBoard.h"
#include "gui/platform/Platform.h"
#include "gui/platform/QtPlatform.h"
#include "gui/platform/Speaker.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/LowestSource.h"
#include "support/ModalAnswerer.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedSpeaker.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Always the highest value allowed: the game calls the list in its own order.
class HighestSource final : public RandomSource
{
public:
    // The lower bound is ignored and every draw returns the upper bound. Under this source the
    // first call after a new game is the list's first row: newGameAsksBeforeThrowingCallsAway
    // expects "Question A" first, and questionTypeGrowsWithTheWindow expects "Short?" before the
    // long question.
    qint64 next(qint64, qint64 high) override { return high; }
};

// The five answers in list order; entries(kAnswers) builds the list most slots start from, so an
// answer's index here is also its row.
const QStringList kAnswers = {"A", "B", "C", "D", "E"};
// The order the game calls kAnswers in when draws come from LowestSource. checkShown reads it by
// position minus one, so position 1 shows "Question B" and position 5 shows "Question A".
const QStringList kOrder = {"B", "C", "D", "E", "A"};

// The question paired with an answer, as every expectation spells it: "C" gives "Question C".
QString questionOf(const QString& answer)
{
    return QStringLiteral("Question ") + answer;
}

// One entry per answer, in the given order, each with questionOf as its question; an empty list
// gives an empty vector.
std::vector<QuestionEntry> entries(const QStringList& answers)
{
    std::vector<QuestionEntry> list;
    for (const QString& answer : answers)
        list.push_back({questionOf(answer), answer});
    return list;
}

// The controls as a screen reader finds them: labels by their description, the list by its name,
// buttons by their caption.
QLabel* described(const QWidget* window, const char* description)
{
    // Returns the first label whose accessible description matches exactly, or nullptr when none
    // does; the descriptions are the names checkShown and the other slots use to find labels.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->accessibleDescription() == QLatin1String(description))
            return label;
    }
    return nullptr;
}

// Compares the raw button text, so a caption carrying an ampersand mnemonic would have to be
// passed with the ampersand.
QPushButton* button(const QWidget* window, const char* caption)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(caption))
            return button;
    }
    return nullptr;
}

// The list is found by its accessible name "Called", the same name screenReadersReadTheLabels
// checks through the accessibility interface.
QListView* calledList(const QWidget* window)
{
    for (QListView* list : window->findChildren<QListView*>()) {
        if (list->accessibleName() == QLatin1String("Called"))
            return list;
    }
    return nullptr;
}

// Reads the display text of column 0, row by row from the top, which is the order the list shows
// its calls in: the latest first.
QStringList itemsOf(const QListView* list)
{
    QStringList texts;
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << rows->index(row, 0).data().toString();
    return texts;
}

// The first `count` of the order, the latest first, as "Called" shows them.
QStringList calledOf(const QStringList& order, int count)
{
    // calledOf(kOrder, 3) takes B C D and reverses them to D C B. A count of 0 gives an empty
    // list, and a count past the end gives the whole order reversed.
    QStringList called = order.mid(0, count);
    std::reverse(called.begin(), called.end());
    return called;
}

// The first CalledBoard child. The window keeps both the board and the list, and only one of them
// is visible at a time.
CalledBoard* boardOf(const QWidget* window)
{
    return window->findChild<CalledBoard*>();
}

// The called list or the board, whichever the window shows.
QWidget* calledView(const QWidget* window)
{
    // Chooses by the list's visibility: the board when the list is hidden. everyControlByKeyboard
    // expects the object name "board" for a wide window and "calledList" for a tall one.
    QWidget* list = calledList(window);
    return list->isVisible() ? list : boardOf(window);
}

// The board's tiles as "answer" for a tile not called, "answer ✓" for a called one, and
// "[answer ✓]" for the latest call.
QStringList tilesOf(const CalledBoard* board)
{
    // With B and C called and C the latest, A to E read "A", "B ✓", "[C ✓]", "D", "E". latest() is
    // -1 when nothing is called, as boardThatCannotHoldEveryTile asserts, so then no tile gets
    // brackets.
    QStringList tiles;
    for (int tile = 0; tile < board->tileCount(); ++tile) {
        QString shown = board->answerAt(tile);
        if (board->isCalled(tile))
            shown += QStringLiteral(" \u2713");
        if (board->latest() == tile)
            shown = QLatin1Char('[') + shown + QLatin1Char(']');
        tiles << shown;
    }
    return tiles;
}

// The tiles a board of `answers` in that order shows when `listed` are called, the latest first.
QStringList tilesFor(const QStringList& answers, const QStringList& listed)
{
    // The expected counterpart of tilesOf: tiles in the order of `answers`, a tick for each answer
    // in `listed`, and brackets round the first of `listed`, which is the latest call.
    QStringList tiles;
    for (const QString& answer : answers) {
        QString shown = answer;
        if (listed.contains(answer))
            shown += QStringLiteral(" \u2713");
        // The emptiness check keeps constFirst off an empty list; with nothing listed, no tile is
        // bracketed.
        if (!listed.isEmpty() && listed.constFirst() == answer)
            shown = QLatin1Char('[') + shown + QLatin1Char(']');
        tiles << shown;
    }
    return tiles;
}

QString describedCalls(const QStringList& listed)
{
    // {"C", "B"} gives "Called, the latest first: C, B". Past 20 calls the board appends a count
    // of the rest, so longListShowsWhatFits builds its own expected text.
    return listed.isEmpty()
               ? QStringLiteral("Nothing called yet")
               : QStringLiteral("Called, the latest first: ") + listed.join(QStringLiteral(", "));
}

QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    // Reads the text through the widget's accessibility interface, as a screen reader would, not
    // through the widget's own properties; it returns an empty string when there is no interface.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// WCAG's relative luminance and contrast ratio.
qreal luminance(const QColor& colour)
{
    // Linearises one sRGB channel: values up to 0.04045 are divided by 12.92, larger ones go
    // through the 2.4 power curve. White's channels stay 1.0 and black's stay 0.
    const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The channel weights add up to 1, so luminance runs from 0 for black to 1 for white.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The ratio does not depend on argument order. White on black gives 1.05 / 0.05 = 21 and equal
// colours give 1. The pixel checks require at least 7.
qreal contrast(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as a frame shows it: its ground, the commonest colour of its area, and its ink, the
// pixel farthest from the ground (the edges of letters blend the two; their strokes are the ink).
struct ShownText
{
    // The most frequent colour in the sampled area.
    QColor ground;
    // The colour with the highest contrast against the ground; it equals the ground when the area
    // is all one colour.
    QColor ink;
    // The number of pixels in the area whose colour differs from the ground.
    int textPixels = 0;
    // The contrast between ground and ink, 1 when no other colour was found.
    qreal contrast() const { return ::contrast(ground, ink); }
};

// Builds a colour histogram of the area, takes its most frequent colour as the ground, then keeps
// as ink whichever colour contrasts most with it. An area wholly outside the frame counts no
// pixels, so textPixels stays 0.
ShownText shownText(const QImage& frame, const QRect& area)
{
    QHash<QRgb, int> counts;
    // Clipping the area to the frame keeps pixel() inside the image when a widget's rectangle
    // reaches past the grab.
    const QRect inside = area & frame.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[frame.pixel(x, y)];
    }
    ShownText text;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Only a strictly larger count replaces the ground, so on a tie the colour reached first
        // in the hash's iteration order stays.
        if (it.value() > most) {
            most = it.value();
            text.ground = QColor(it.key());
        }
    }
    // Starting the ink at the ground makes a single-coloured area report contrast 1 rather than a
    // contrast with some default colour.
    text.ink = text.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Every pixel not exactly the ground counts, including the blended edges of letters.
        if (it.key() != text.ground.rgb())
            text.textPixels += it.value();
        // text.contrast() uses the ink found so far, so the loop keeps a running maximum of
        // contrast against the ground.
        if (contrast(QColor(it.key()), text.ground) > text.contrast())
            text.ink = QColor(it.key());
    }
    return text;
}

// Shown as the question while nothing has been called; checkShown expects it at position 0.
const QString kPrompt = QStringLiteral("Press Next to call the first question.");
// Shown as the question while the list is empty, and while restored calls wait for their list.
const QString kNothingToCall = QStringLiteral("There are no questions to call.");
// The text of the confirmation New Game asks for once something has been called.
const QString kNewGameQuestion =
    QStringLiteral("Start a new game? The questions called so far will be forgotten.");

} // namespace

// The "Call Questions" window: the order it calls, Next and Back by buttons and keys, the answer,
// a new game, a changed list, and the game kept across a restart.
class TestCaller : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnAPrompt();
    void walkTheOrder_data();
    void walkTheOrder();
    void answerShowsUntilTheQuestionChanges_data();
    void answerShowsUntilTheQuestionChanges();
    void newGameAsksBeforeThrowingCallsAway_data();
    void newGameAsksBeforeThrowingCallsAway();
    void newGameThroughTheRealQuestion_data();
    void newGameThroughTheRealQuestion();
    void restartKeepsTheGame_data();
    void restartKeepsTheGame();
    void listChangesWhileOpen_data();
    void listChangesWhileOpen();
    void noticeShowsWhoeverFollowedFirst();
    void closingKeepsTheGame_data();
    void closingKeepsTheGame();
    void emptyListHasNothingToCall();
    void screenReadersReadTheLabels();
    void questionTypeGrowsWithTheWindow_data();
    void questionTypeGrowsWithTheWindow();
    void deletedCallStaysGoneAfterARestart();
    void everyControlByKeyboard_data();
    void everyControlByKeyboard();
    void escapeClosesAndKeepsTheGame();
    void boardShowsACallOnceItsAnswerIs();
    void boardDrawsWhatItShows();
    void boardOrListByTheWindowsShape_data();
    void boardOrListByTheWindowsShape();
    void boardTypeReadsFromTheBackOfTheHall_data();
    void boardTypeReadsFromTheBackOfTheHall();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void showsTheWinningPattern_data();
    void showsTheWinningPattern();
    void aSecondCopyOnlyLooks_data();
    void aSecondCopyOnlyLooks();
    void longListShowsWhatFits_data();
    void longListShowsWhatFits();
    void boardThatCannotHoldEveryTile_data();
    void boardThatCannotHoldEveryTile();
    void callsTakeTheListsRowsInOrder();
    void theRoomReadsFromTheBack_data();
    void theRoomReadsFromTheBack();
    void keyLineFadesAndComesBack();
    void readAloudWithAVoice();
    void readAloudWithoutAVoice_data();
    void readAloudWithoutAVoice();

private:
    // Reached through m_window on every call, so after a simulated restart it gives the new
    // window's list, not the destroyed one's.
    QuestionList& list() const { return m_window->session().questions(); }
    // Like list(), this follows m_window, so after m_window is remade it reads the game that
    // window restored.
    CallerGame& game() const { return m_window->gameNight().caller(); }
    // Draws come from LowestSource, counted in m_draws.
    void useLowestDraws();
    // Opens the window from the Game menu, in front.
    CallWindow* openCaller();
    // What the window shows at `position` of kOrder with `called` calls, over a list of `answers`:
    // the latest call only once it is not the question on screen, or `revealed`.
    void checkShown(CallWindow* window, int position, int called, const QStringList& answers = kAnswers,
                    bool revealed = false);

    // Shared with the LowestSource factory that useLowestDraws installs. After the caller opens on
    // five entries it reads 4, and it stays 0 when a restored game reuses its saved order.
    std::shared_ptr<int> m_draws;
};

void TestCaller::init()
{
    // Clearing the settings and removing the saved game before makeWindow matter: a newly made
    // window takes up the saved game, as restartKeepsTheGame shows, so a leftover file would carry
    // calls from one slot into the next.
    QSettings().clear();
    SavedGame().remove();
    makePlatform();
    makeWindow(Shown::Active);
    // This has to come after makeWindow, since it installs the factory on that window's game
    // night.
    useLowestDraws();
}

void TestCaller::cleanup()
{
    // Closes the main window made by init or by a simulated restart.
    closeWindow();
}

void TestCaller::useLowestDraws()
{
    // A fresh counter on each call, so after a restart the draws are counted from 0 again.
    m_draws = std::make_shared<int>(0);
    const std::shared_ptr<int> draws = m_draws;
    // The factory captures its own copy of the pointer, so each LowestSource it makes shares this
    // counter whatever later happens to m_draws.
    m_window->gameNight().setRandomSourceFactory([draws] { return std::make_unique<LowestSource>(draws); });
}

CallWindow* TestCaller::openCaller()
{
    // Opens the window by the Game menu's item, the same way a user would, and not by constructing
    // a CallWindow.
    chooseMenuItem("GameCall");
    CallWindow* window = m_window->callWindow();
    // Returns nullptr when the window never becomes active, and also when choosing the item opened
    // no window.
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void TestCaller::checkShown(CallWindow* window, int position, int called, const QStringList& answers,
                            bool revealed)
{
    // The total is the size of the list the slot loaded, so a list of 4 or 6 entries can be
    // checked with the same order.
    const int total = int(answers.size());
    QCOMPARE(game().position(), qint64(position));
    QCOMPARE(game().calledCount(), qint64(called));
    // The labels are found by their accessible descriptions; a label missing from the window would
    // be a null pointer here.
    const QString question = described(window, "Question")->text();
    const QString shownPosition = described(window, "Position")->text();
    // Position 0 means nothing is on screen yet: the prompt, and a count such as "5 questions to
    // call".
    if (position == 0) {
        QCOMPARE(question, kPrompt);
        QCOMPARE(shownPosition, QStringLiteral("%1 questions to call").arg(total));
    } else {
        // Position 2 of kAnswers, for example, expects "Question C" and "Question 2 of 5".
        QCOMPARE(question, questionOf(kOrder.at(position - 1)));
        QCOMPARE(shownPosition, QStringLiteral("Question %1 of %2").arg(position).arg(total));
    }
    // The latest call is left out of the list and the board while it is the question on screen and
    // its answer has not been shown. At position 3 with 3 calls, D is hidden and the list shows C
    // B; at position 2 with 3 calls, the list shows D C B.
    const bool hidden = position > 0 && position == called && !revealed;
    const QStringList listed = calledOf(kOrder, hidden ? called - 1 : called);
    QCOMPARE(itemsOf(calledList(window)), listed);
    QCOMPARE(tilesOf(boardOf(window)), tilesFor(answers, listed));
    QCOMPARE(accessibleText(boardOf(window), QAccessible::Description), describedCalls(listed));
    // Next is enabled until the last question of the order is on screen, and Back from position 2
    // on, since there is no going back to the prompt.
    QCOMPARE(button(window, "Next")->isEnabled(), position < total);
    QCOMPARE(button(window, "Back")->isEnabled(), position > 1);
    // New Game stays enabled as long as the list has entries; emptyListHasNothingToCall checks it
    // disabled on an empty list.
    QCOMPARE(button(window, "New Game")->isEnabled(), true);
}

void TestCaller::opensOnAPrompt()
{
    // Filled before the window opens, so the order is drawn as the window opens.
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Call Questions"));
    QVERIFY(window->findChild<QMenuBar*>(QStringLiteral("MenuBar1")));
    // Not a fixed window: it is made as large as the room allows.
    QVERIFY(window->minimumSize() != window->maximumSize());
    // Qt's hint for a fixed-size dialog on Windows; the window must not carry it.
    QVERIFY(!window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));

    checkShown(window, 0, 0);
    // Opening on five entries takes four draws, all at once, before anything is called.
    QCOMPARE(*m_draws, 4);
    QLabel* answer = described(window, "Answer");
    QVERIFY(answer);
    QVERIFY(!answer->isVisible());
    QVERIFY(!button(window, "Show Answer")->isEnabled());
    QVERIFY(!described(window, "Notice")->isVisible());

    // Chosen again, the menu item brings the same window forward.
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K opens the same window again, and the unchanged draw count shows that the order was
    // not drawn again.
    QCOMPARE(m_window->callWindow(), window);
    QCOMPARE(*m_draws, 4);
}

void TestCaller::walkTheOrder_data()
{
    QTest::addColumn<QString>("how");
    // Next and Back by clicking the buttons.
    QTest::newRow("buttons") << "buttons";
    // Space moves forward and Left moves back, with the window focused.
    QTest::newRow("Space and Left") << "space";
    // Right moves forward and Left moves back.
    QTest::newRow("Right and Left") << "arrows";
    // The same keys sent to the board while it has the focus, so that focusing it does not take
    // the keys from the window.
    QTest::newRow("keys with the board focused") << "board focused";
    // A tall window shows the called list instead of the board; the keys are sent to the list
    // while it has the focus.
    QTest::newRow("keys with the called list focused, window taller than wide") << "list focused";
}

void TestCaller::walkTheOrder()
{
    QFETCH(QString, how);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    if (how == QLatin1String("list focused")) {
        // 500 by 700 is taller than wide, which shows the list; the visibility is polled until the
        // layout has switched.
        window->resize(500, 700);
        QTRY_VERIFY(calledList(window)->isVisible());
    }
    if (how.endsWith(QLatin1String("focused"))) {
        QWidget* view = calledView(window);
        // Focus is set directly, without Tab, and checked, so the keys below really go to the
        // view.
        view->setFocus();
        QVERIFY(view->hasFocus());
    }
    const auto step = [&](bool forward) {
        if (how == QLatin1String("buttons")) {
            QTest::mouseClick(button(window, forward ? "Next" : "Back"), Qt::LeftButton);
            return;
        }
        // A key is sent to the focused widget when there is one, as a real key press would be, so
        // the focused rows test that the board and the list pass the caller's keys on.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        // Back is always Left; forward is Right for the arrows row and Space for every other key
        // row.
        const Qt::Key key = !forward                         ? Qt::Key_Left
                            : how == QLatin1String("arrows") ? Qt::Key_Right
                                                             : Qt::Key_Space;
        QTest::keyClick(target, key);
    };

    // {forward, position, calls} after each step; steps that cannot go anywhere change nothing.
    const struct
    {
        bool forward;
        int position;
        int called;
    } steps[] = {{false, 0, 0}, {true, 1, 1},  {true, 2, 2}, {true, 3, 3}, {false, 2, 3},
                 {false, 1, 3}, {false, 1, 3}, {true, 2, 3}, {true, 3, 3}, {true, 4, 4},
                 {true, 5, 5},  {true, 5, 5},  {false, 4, 5}};
    // Counts the steps done, so a failure can name the step it came at.
    int done = 0;
    for (const auto& s : steps) {
        step(s.forward);
        ++done;
        checkShown(window, s.position, s.called);
        // A failed QCOMPARE inside checkShown returns only from checkShown, so the loop asks
        // whether the slot has failed, reports the step and stops.
        if (QTest::currentTestFailed()) {
            qWarning("at step %d", done);
            return;
        }
    }
    // Walking back and forth draws nothing: the order drawn at opening is kept.
    QCOMPARE(*m_draws, 4);
    // No step asks the user anything.
    QVERIFY(m_platform->takeAsked().isEmpty());
}

void TestCaller::answerShowsUntilTheQuestionChanges_data()
{
    // Whether the answer is shown with the A key or with the Show Answer button.
    QTest::addColumn<bool>("byKey");
    // Whether the question is then changed with Space or with Left.
    QTest::addColumn<bool>("forward");
    QTest::newRow("button, then Next") << false << true;
    QTest::newRow("key A, then Next") << true << true;
    QTest::newRow("button, then Back") << false << false;
    QTest::newRow("key A, then Back") << true << false;
}

void TestCaller::answerShowsUntilTheQuestionChanges()
{
    QFETCH(bool, byKey);
    QFETCH(bool, forward);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    QLabel* answer = described(window, "Answer");
    QPushButton* showAnswer = button(window, "Show Answer");
    const auto reveal = [&] {
        if (byKey)
            QTest::keyClick(window, Qt::Key_A);
        else
            QTest::mouseClick(showAnswer, Qt::LeftButton);
    };

    // Before the first call there is no answer to show.
    QTest::keyClick(window, Qt::Key_A);
    // A before the first call has no effect.
    QVERIFY(!answer->isVisible());

    // Two calls put C, the second of kOrder, on screen.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!answer->isVisible());
    QVERIFY(showAnswer->isEnabled());
    // The question's place is taken before the reveal, so the check after it shows the answer does
    // not push the question about.
    const QRect questionPlace = described(window, "Question")->geometry();
    reveal();
    QVERIFY(answer->isVisible());
    // The answer shown is that of the question on screen: kOrder.at(1), C.
    QCOMPARE(answer->text(), kOrder.at(1));
    QVERIFY(!showAnswer->isEnabled());
    // The question stays where it was, so the screen does not jump.
    QCOMPARE(described(window, "Question")->geometry(), questionPlace);
    // Showing the answer calls nothing.
    QCOMPARE(game().calledCount(), qint64(2));

    // Moving either way hides the answer again and enables its button: forward calls D at position
    // 3, back returns to B at position 1.
    QTest::keyClick(window, forward ? Qt::Key_Space : Qt::Key_Left);
    QVERIFY(!answer->isVisible());
    QVERIFY(showAnswer->isEnabled());
    const int position = forward ? 3 : 1;
    QCOMPARE(game().position(), qint64(position));
    reveal();
    QVERIFY(answer->isVisible());
    // The reveal follows the new position: kOrder.at(2) after Space, kOrder.at(0) after Left.
    QCOMPARE(answer->text(), kOrder.at(position - 1));
}

void TestCaller::newGameAsksBeforeThrowingCallsAway_data()
{
    // How many calls are made before New Game is pressed.
    QTest::addColumn<int>("calls");
    // The scripted answer to the confirmation, used only when something has been called.
    QTest::addColumn<bool>("confirm");
    // Whether a new game is expected to start.
    QTest::addColumn<bool>("started");
    QTest::newRow("nothing called: no question") << 0 << false << true;
    QTest::newRow("calls, cancelled") << 2 << false << false;
    QTest::newRow("calls, confirmed") << 2 << true << true;
}

void TestCaller::newGameAsksBeforeThrowingCallsAway()
{
    QFETCH(int, calls);
    QFETCH(bool, confirm);
    QFETCH(bool, started);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Each Space calls the next question of kOrder.
    for (int i = 0; i < calls; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    // The next game's order is the list's own.
    m_window->gameNight().setRandomSourceFactory([] { return std::make_unique<HighestSource>(); });

    if (calls > 0)
        m_platform->answerConfirm(confirm);
    QTest::mouseClick(button(window, "New Game"), Qt::LeftButton);
    // takeAsked hands over the questions asked so far and empties the record, as later
    // takeAsked().isEmpty() checks rely on.
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    if (calls > 0) {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::Confirm);
        QCOMPARE(asked.constFirst().text, kNewGameQuestion);
        // The confirming button is captioned New Game, not a generic OK.
        QCOMPARE(asked.constFirst().confirmCaption, QStringLiteral("New Game"));
    } else {
        QVERIFY(asked.isEmpty());
    }

    if (started) {
        // A started game is back at the prompt, with nothing listed.
        QCOMPARE(described(window, "Question")->text(), kPrompt);
        QVERIFY(itemsOf(calledList(window)).isEmpty());
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(described(window, "Question")->text(), questionOf(kAnswers.at(0)));
        QTest::keyClick(window, Qt::Key_A);
        // A is both called and shown with its answer, so it appears in the list at once.
        QCOMPARE(itemsOf(calledList(window)), QStringList{kAnswers.at(0)});
    } else {
        // A cancelled New Game leaves the game as it was, and the next Space goes on with the old
        // order to the third call.
        checkShown(window, calls, calls);
        QTest::keyClick(window, Qt::Key_Space);
        checkShown(window, calls + 1, calls + 1);
    }
}

void TestCaller::newGameThroughTheRealQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("started");
    // Clicks the New Game button of the real message box.
    QTest::newRow("New Game") << "New Game" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    // Escape closes the box without starting a new game.
    QTest::newRow("Escape") << "escape" << false;
    // Return presses the box's default button, which is expected to be Cancel.
    QTest::newRow("Return takes the default, Cancel") << "return" << false;
}

void TestCaller::newGameThroughTheRealQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, started);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // One call and its answer, so B is in the list and New Game has calls to throw away.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_A);

    // The real platform shows a real QMessageBox, so this slot checks the box's own title, text
    // and buttons rather than the scripted record.
    QtPlatform real;
    Platform::install(&real);
    QString title;
    QString text;
    QStringList captions;
    // ModalAnswerer hands the modal widget to this callback, which records what the box shows and
    // then answers it. Captions are stored without their ampersands so they compare with plain
    // text.
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            captions << b->text().remove(u'&');
        if (answer == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (answer == QLatin1String("return")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            // Clicks the button whose caption, without its ampersand, equals the row's answer.
            for (QAbstractButton* b : box->buttons()) {
                if (b->text().remove(u'&') == answer)
                    b->click();
            }
        }
    });
    // The click returns only after the message box has been answered and closed.
    QTest::mouseClick(button(window, "New Game"), Qt::LeftButton);
    // The scripted platform goes back in before any check below can end the slot early.
    Platform::install(m_platform.get());
    QVERIFY(answerer.seen());
    // The box is titled with the application's name.
    QCOMPARE(title, QApplication::applicationName());
    QCOMPARE(text, kNewGameQuestion);
    captions.sort();
    // Sorted, so the check does not depend on the order the platform lays out the buttons in.
    QCOMPARE(captions, (QStringList{"Cancel", "New Game"}));
    // A new game leaves no calls; Cancel, Escape and Return keep the one call of B.
    QCOMPARE(game().calledCount(), qint64(started ? 0 : 1));
    QCOMPARE(itemsOf(calledList(window)).size(), started ? 0 : 1);
}

void TestCaller::restartKeepsTheGame_data()
{
    // Whether the list is loaded before the caller is opened after the restart, or after it.
    QTest::addColumn<bool>("listFirst");
    QTest::newRow("the list there when the window opens") << true;
    QTest::newRow("the list opened after the window") << false;
}

void TestCaller::restartKeepsTheGame()
{
    QFETCH(bool, listFirst);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Three calls and one step back: position 2 with 3 calls, the state the restart has to keep.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Left);
    checkShown(window, 2, 3);

    // The program ends and starts again.
    m_window.reset();
    makeWindow(Shown::Active);
    useLowestDraws();
    // The list comes back, its rows in another order.
    const QStringList reordered = {"E", "D", "C", "B", "A"};
    if (listFirst)
        list().setEntries(entries(reordered));
    window = openCaller();
    QVERIFY(window);
    if (!listFirst) {
        // Until the list is there, the calls wait for it.
        QCOMPARE(described(window, "Question")->text(), kNothingToCall);
        QVERIFY(itemsOf(calledList(window)).isEmpty());
        QVERIFY(!button(window, "Next")->isEnabled());
        list().setEntries(entries(reordered));
    }
    // Passing reordered makes the expected tiles follow the list's new row order while the calls
    // stay B C D.
    checkShown(window, 2, 3, reordered);
    QVERIFY(!described(window, "Notice")->isVisible());
    // No draws: the restored game keeps its saved order instead of drawing one.
    QCOMPARE(*m_draws, 0);
    // Right to position 3 revisits a call that was already made; the next Right calls the fourth
    // question.
    QTest::keyClick(window, Qt::Key_Right);
    checkShown(window, 3, 3, reordered);
    QTest::keyClick(window, Qt::Key_Right);
    checkShown(window, 4, 4, reordered);
}

void TestCaller::listChangesWhileOpen_data()
{
    QTest::addColumn<QString>("change");
    // The notice expected after the change; empty means no notice is shown.
    QTest::addColumn<QString>("notice");
    // The position text expected after the change.
    QTest::addColumn<QString>("position");
    // The answer of the question expected on screen; empty means the prompt.
    QTest::addColumn<QString>("shown");
    // The calls expected after the change, the latest first, with the question on screen first.
    QTest::addColumn<QStringList>("called");
    // B and C are called when the list changes, C shown; D E A are not.
    const QStringList both = {"C", "B"};
    // F adds a sixth entry; both calls stand and C stays second of 6.
    QTest::newRow("an entry added") << "add" << QString() << "Question 2 of 6"
                                    << "C" << both;
    // D was not called, so only the total drops, to 4.
    QTest::newRow("an uncalled entry removed") << "remove D" << QString() << "Question 2 of 4"
                                               << "C" << both;
    // Editing D's question makes a new entry, but D was never called, so nothing else changes.
    QTest::newRow("an uncalled entry edited") << "edit D" << QString() << "Question 2 of 5"
                                              << "C" << both;
    // Moving rows changes no entry, so the calls and the total stand.
    QTest::newRow("rows moved") << "move" << QString() << "Question 2 of 5"
                                << "C" << both;
    // Removing B drops its call: C becomes the only call, and Question 1 of 4.
    QTest::newRow("a called entry removed")
        << "remove B"
        << "\u201cB\u201d was called but is no longer in the question list, so it no longer counts as "
           "called. The other calls stand."
        << "Question 1 of 4"
        << "C" << QStringList{"C"};
    // C's answer becomes "Sea", so the entry on screen is no longer in the list; the call falls
    // back to B, the latest call left, at position 1 of 5.
    QTest::newRow("the called entry shown edited")
        << "edit C"
        << "\u201cC\u201d was called but is no longer in the question list, so it no longer counts as "
           "called. The other calls stand."
        << "Question 1 of 5"
        << "B" << QStringList{"B"};
    // A new list of V and W holds neither call, so the game goes back to the prompt with 2
    // questions to call.
    QTest::newRow("another document")
        << "replace"
        << "2 called questions are no longer in the question list, so they no longer count as called: "
           "\u201cB\u201d, \u201cC\u201d. Nothing counts as called now."
        << "2 questions to call" << QString() << QStringList();
}

void TestCaller::listChangesWhileOpen()
{
    QFETCH(QString, change);
    QFETCH(QString, notice);
    QFETCH(QString, position);
    QFETCH(QString, shown);
    QFETCH(QStringList, called);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Two calls: B, then C on screen with its answer hidden.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);
    // The row of an answer in the list, since the list was built from kAnswers.
    const auto rowOf = [&](const char* answer) { return kAnswers.indexOf(QLatin1String(answer)); };

    if (change == QLatin1String("add"))
        list().append({QStringLiteral("Question F"), QStringLiteral("F")});
    else if (change == QLatin1String("remove D"))
        list().remove(rowOf("D"));
    else if (change == QLatin1String("remove B"))
        list().remove(rowOf("B"));
    else if (change == QLatin1String("edit D"))
        list().replace(rowOf("D"), {QStringLiteral("Question D, again"), QStringLiteral("D")});
    else if (change == QLatin1String("edit C"))
        list().replace(rowOf("C"), {QStringLiteral("Question C"), QStringLiteral("Sea")});
    else if (change == QLatin1String("move"))
        QVERIFY(list().moveRows({}, 0, 1, {}, 5));
    else if (change == QLatin1String("replace"))
        list().setEntries(entries({"V", "W"}));

    QLabel* label = described(window, "Notice");
    // The notice shows only when calls were lost.
    QCOMPARE(label->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(label->text(), notice);
        // The notice's accessible name carries the same text, so a screen reader hears it.
        QCOMPARE(label->accessibleName(), notice);
    }
    QCOMPARE(described(window, "Position")->text(), position);
    QCOMPARE(described(window, "Question")->text(), shown.isEmpty() ? kPrompt : questionOf(shown));
    // The question on screen is the latest call: its answer waits.
    QCOMPARE(itemsOf(calledList(window)), called.mid(1));
    // Gathers the answers in the list's rows after the change, so the expected tiles follow added,
    // removed, edited and moved rows.
    QStringList answers;
    for (const QuestionEntry& entry : list().entries())
        answers << entry.answer;
    QCOMPARE(tilesOf(boardOf(window)), tilesFor(answers, called.mid(1)));
    // The game goes on from there; the notice goes once the caller moves on.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!label->isVisible());
    // One call more than those that survived the change, for the question just called.
    QCOMPARE(game().calledCount(), qint64(called.size() + 1));
    QCOMPARE(itemsOf(calledList(window)), called);
    QCOMPARE(tilesOf(boardOf(window)), tilesFor(answers, called));
}

void TestCaller::noticeShowsWhoeverFollowedFirst()
{
    // Another window follows the list too, and hears of a change before this one does.
    list().setEntries(entries(kAnswers));
    // The game night is held by reference, so the connection below reaches the same game the
    // caller window follows.
    GameNight& night = m_window->gameNight();
    QObject other;
    // This connection is made before the window opens, so on a removal its slot runs, and brings
    // the game up to date with followList, before the window hears of the change. The notice must
    // still show in the window.
    connect(&list(), &QAbstractItemModel::rowsRemoved, &other, [&night] { night.followList(); });
    CallWindow* window = openCaller();
    QVERIFY(window);
    // One call: B is on screen.
    QTest::keyClick(window, Qt::Key_Space);

    // Removing B leaves no calls, so the window goes back to the prompt with nothing listed.
    list().remove(kAnswers.indexOf(QStringLiteral("B")));
    QVERIFY(described(window, "Notice")->isVisible());
    QVERIFY(described(window, "Notice")->text().startsWith(QStringLiteral("\u201cB\u201d was called")));
    QCOMPARE(described(window, "Question")->text(), kPrompt);
    QVERIFY(itemsOf(calledList(window)).isEmpty());
}

void TestCaller::closingKeepsTheGame_data()
{
    // Whether a called entry is removed while the window is closed.
    QTest::addColumn<bool>("removeCalled");
    QTest::newRow("list unchanged meanwhile") << false;
    QTest::newRow("a called entry removed meanwhile") << true;
}

void TestCaller::closingKeepsTheGame()
{
    QFETCH(bool, removeCalled);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);

    // Closes from the caller's own File menu rather than from the window manager.
    chooseMenuItem(window, "FileClose");
    // Polled, since the window is gone only once closing has been handled.
    QTRY_VERIFY(!m_window->callWindow());
    // Closing the window keeps the game night's calls.
    QCOMPARE(game().calledCount(), qint64(2));
    if (removeCalled)
        list().remove(kAnswers.indexOf(QStringLiteral("B")));

    window = openCaller();
    QVERIFY(window);
    // The notice shows on reopening only when calls were lost meanwhile.
    QCOMPARE(described(window, "Notice")->isVisible(), removeCalled);
    if (removeCalled) {
        // C is then the only call and is on screen; the A key shows its answer and lists it.
        QCOMPARE(described(window, "Question")->text(), questionOf(QStringLiteral("C")));
        QCOMPARE(game().calledCount(), qint64(1));
        QTest::keyClick(window, Qt::Key_A);
        QCOMPARE(itemsOf(calledList(window)), QStringList{QStringLiteral("C")});
    } else {
        // Unchanged meanwhile, the game reopens where it was left: position 2 with 2 calls.
        checkShown(window, 2, 2);
    }
}

void TestCaller::emptyListHasNothingToCall()
{
    // The list is left empty from init.
    CallWindow* window = openCaller();
    QVERIFY(window);
    QCOMPARE(described(window, "Question")->text(), kNothingToCall);
    QVERIFY(itemsOf(calledList(window)).isEmpty());
    for (const char* caption : {"Next", "Back", "Show Answer", "New Game"})
        QVERIFY2(!button(window, caption)->isEnabled(), caption);
    // None of the caller's keys does anything on an empty list.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_A})
        QTest::keyClick(window, key);
    QCOMPARE(game().total(), qint64(0));
    QCOMPARE(described(window, "Question")->text(), kNothingToCall);

    // The first entry makes a game of one.
    list().append({questionOf(QStringLiteral("A")), QStringLiteral("A")});
    QCOMPARE(described(window, "Question")->text(), kPrompt);
    QCOMPARE(described(window, "Position")->text(), QStringLiteral("1 question to call"));
    QVERIFY(button(window, "Next")->isEnabled());
    QVERIFY(!described(window, "Notice")->isVisible());
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(described(window, "Position")->text(), QStringLiteral("Question 1 of 1"));
    // At the end of the order Next can do nothing.
    QVERIFY(!button(window, "Next")->isEnabled());

    // Emptied again: the call waits for its list, and nothing can be called meanwhile.
    list().clear();
    QCOMPARE(described(window, "Question")->text(), kNothingToCall);
    QVERIFY(itemsOf(calledList(window)).isEmpty());
    for (const char* caption : {"Next", "Back", "Show Answer", "New Game"})
        QVERIFY2(!button(window, caption)->isEnabled(), caption);
    // A does nothing while the call waits, since there is nothing on screen to answer.
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(!described(window, "Answer")->isVisible());
    list().append({questionOf(QStringLiteral("A")), QStringLiteral("A")});
    // Appending the same entry again restores the call: Question 1 of 1, one call.
    QCOMPARE(described(window, "Position")->text(), QStringLiteral("Question 1 of 1"));
    QCOMPARE(game().calledCount(), qint64(1));
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(itemsOf(calledList(window)), QStringList{QStringLiteral("A")});
}

void TestCaller::screenReadersReadTheLabels()
{
    // Markup in a question is text, shown as typed.
    const QString marked = QStringLiteral("<b>Bold</b> & <i>brave</i>?");
    // A list of one, whose question and answer are both marked up.
    list().setEntries({{marked, QStringLiteral("<u>Yes</u>")}});
    CallWindow* window = openCaller();
    QVERIFY(window);

    // Each label is checked through the accessibility interface for a description equal to what it
    // shows, for a name equal to its text, and for plain-text format, hidden Answer and Notice
    // labels included.
    const auto check = [&] {
        for (const char* description : {"Question", "Position", "Winning pattern", "Answer", "Notice"}) {
            QLabel* label = described(window, description);
            QVERIFY2(label, description);
            QCOMPARE(accessibleText(label, QAccessible::Description), QLatin1String(description));
            QCOMPARE(label->accessibleName(), label->text());
            QCOMPARE(accessibleText(label, QAccessible::Name), label->text());
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(accessibleText(calledList(window), QAccessible::Name), QStringLiteral("Called"));
    };
    check();
    // Before any call, the question label's accessible name is the prompt.
    QCOMPARE(accessibleText(described(window, "Question"), QAccessible::Name), kPrompt);
    QTest::keyClick(window, Qt::Key_Space);
    check();
    // The marked-up question is read out exactly as typed.
    QCOMPARE(accessibleText(described(window, "Question"), QAccessible::Name), marked);
    QCOMPARE(accessibleText(described(window, "Position"), QAccessible::Name),
             QStringLiteral("Question 1 of 1"));
    QTest::keyClick(window, Qt::Key_A);
    check();
    // The answer keeps its markup characters in its accessible name.
    QCOMPARE(accessibleText(described(window, "Answer"), QAccessible::Name), QStringLiteral("<u>Yes</u>"));
}

void TestCaller::questionTypeGrowsWithTheWindow_data()
{
    // A window size to start from.
    QTest::addColumn<QSize>("small");
    // A larger window of about the same shape.
    QTest::addColumn<QSize>("large");
    // The least factor the question's type must grow by between the two sizes.
    QTest::addColumn<qreal>("growth");
    // Beside the list the question has most of the width; beside the board it shares it.
    QTest::newRow("taller than wide") << QSize(480, 720) << QSize(1200, 1800) << 2.0;
    // A wide window shares its width with the board, so the type need only grow by a tenth from
    // 640 by 420 to 1600 by 1000.
    QTest::newRow("wider than tall") << QSize(640, 420) << QSize(1600, 1000) << 1.1;
}

void TestCaller::questionTypeGrowsWithTheWindow()
{
    QFETCH(QSize, small);
    QFETCH(QSize, large);
    QFETCH(qreal, growth);
    const QString longQuestion = QStringLiteral(
        "Which river runs through the most countries on its way from the mountains to the sea, and how "
        "many of them does it cross before it gets there?");
    list().setEntries({{QStringLiteral("Short?"), QStringLiteral("S")}, {longQuestion, QStringLiteral("L")}});
    // Keeps the list's order, so "Short?" is called first and the long question second.
    m_window->gameNight().setRandomSourceFactory([] { return std::make_unique<HighestSource>(); });
    CallWindow* window = openCaller();
    QVERIFY(window);
    QLabel* question = described(window, "Question");
    // The question's font is sized in pixels, so pixelSize() gives its type size.
    const auto pixels = [&] { return question->font().pixelSize(); };
    // The question fits when the rectangle its text needs, wrapped and centred, lies within the
    // label's contents.
    const auto fits = [&] {
        const QRect room = question->contentsRect();
        const QRect needed = QFontMetrics(question->font())
                                 .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, question->text());
        return room.contains(needed);
    };

    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(question->text(), QStringLiteral("Short?"));
    window->resize(small);
    QTRY_COMPARE(window->size(), small);
    // Lets pending layout and font changes take effect before the type is measured.
    QCoreApplication::processEvents();
    const int smallPixels = pixels();
    QVERIFY(fits());
    window->resize(large);
    // Polled until the type has grown, since the font follows the resize.
    QTRY_VERIFY(pixels() > smallPixels);
    QVERIFY2(pixels() >= growth * smallPixels,
             qPrintable(QStringLiteral("%1 then %2").arg(smallPixels).arg(pixels())));
    QVERIFY(fits());
    // The short question's type at the large size, the measure for the long question.
    const int shortAtLarge = pixels();

    // A long question takes smaller type, still all of it in view.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(question->text(), longQuestion);
    QVERIFY(pixels() < shortAtLarge);
    QVERIFY(fits());
}

void TestCaller::deletedCallStaysGoneAfterARestart()
{
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Three calls: B, C, then D on screen.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    // B C D called, D shown with its answer: C goes from the list.
    QTest::keyClick(window, Qt::Key_A);
    list().remove(kAnswers.indexOf(QStringLiteral("C")));
    // C's call is gone; D and B stand, and D is second of the 4 remaining entries.
    QCOMPARE(itemsOf(calledList(window)), (QStringList{"D", "B"}));
    QCOMPARE(described(window, "Position")->text(), QStringLiteral("Question 2 of 4"));

    m_window.reset();
    makeWindow(Shown::Active);
    useLowestDraws();
    // The list after the restart lacks C, which was already gone before the game was saved.
    list().setEntries(entries({"A", "B", "D", "E"}));
    window = openCaller();
    QVERIFY(window);
    // No notice: C's call was dropped before the restart, so no call is lost on reopening.
    QVERIFY(!described(window, "Notice")->isVisible());
    // D is on screen again, its answer not shown since the window opened.
    QCOMPARE(itemsOf(calledList(window)), (QStringList{"B"}));
    QCOMPARE(described(window, "Question")->text(), questionOf(QStringLiteral("D")));
    // Space calls E, and D joins the list.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(described(window, "Question")->text(), questionOf(QStringLiteral("E")));
    QCOMPARE(itemsOf(calledList(window)), (QStringList{"D", "B"}));
    // No draws: the saved order is used.
    QCOMPARE(*m_draws, 0);
}

void TestCaller::everyControlByKeyboard_data()
{
    // The window size, which decides whether the board or the called list shows.
    QTest::addColumn<QSize>("size");
    // The object name expected last in the tab chain.
    QTest::addColumn<QString>("last");
    QTest::newRow("wider than tall: the board") << QSize(960, 600) << "board";
    QTest::newRow("taller than wide: the called list") << QSize(500, 700) << "calledList";
}

void TestCaller::everyControlByKeyboard()
{
    QFETCH(QSize, size);
    QFETCH(QString, last);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QTest::keyClick(window, Qt::Key_Space);
    // Two calls, so Back is enabled at position 2.
    QTest::keyClick(window, Qt::Key_Space);

    // Tab visits every button that can be pressed now, then the board or the called list, and comes
    // round.
    QPushButton* back = button(window, "Back");
    // The chain is read from the widget with the focus, so the focus is set on Back first.
    back->setFocus();
    QTRY_VERIFY(back->hasFocus());
    const QList<QWidget*> chain = tabChain();
    // Only buttons that can be pressed now are in the chain; Read Aloud is disabled without a
    // voice, as readAloudWithoutAVoice shows, and is not listed.
    QCOMPARE(namesOf(chain), (QStringList{"backButton", "nextButton", "showAnswerButton", "newGameButton",
                                          "fullScreenButton", last}));

    // Space and Return press the button that has the focus.
    QPushButton* showAnswer = button(window, "Show Answer");
    showAnswer->setFocus();
    // Space presses the focused Show Answer button; the answer shows and the position stays 2.
    QTest::keyClick(showAnswer, Qt::Key_Space);
    QVERIFY(described(window, "Answer")->isVisible());
    QCOMPARE(game().position(), qint64(2));
    back->setFocus();
    // Return presses the focused Back button.
    QTest::keyClick(back, Qt::Key_Return);
    QCOMPARE(game().position(), qint64(1));

    // New Game from the keyboard, through its question.
    m_platform->answerConfirm(true);
    QPushButton* newGame = button(window, "New Game");
    newGame->setFocus();
    // Enter, the keypad key, presses New Game, which asks once and clears the calls.
    QTest::keyClick(newGame, Qt::Key_Enter);
    QCOMPARE(m_platform->takeAsked().size(), 1);
    QCOMPARE(game().calledCount(), qint64(0));

    // Elsewhere Space calls the next question, as it always did.
    QWidget* view = calledView(window);
    QCOMPARE(view->objectName(), last);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(game().calledCount(), qint64(1));

    // Space on Full Screen fills the screen; there the buttons give way to the keys, and F11
    // comes back.
    QPushButton* fullScreen = button(window, "Full Screen");
    // Space presses the focused Full Screen button.
    fullScreen->setFocus();
    QTest::keyClick(fullScreen, Qt::Key_Space);
    QVERIFY(window->isFullScreen());
    // On the whole screen the buttons are hidden and the keys stand in for them.
    QVERIFY(!fullScreen->isVisible());
    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(!window->isFullScreen());
    QVERIFY(fullScreen->isVisible());
    // Going in and out of full screen calls nothing.
    QCOMPARE(game().calledCount(), qint64(1));
}

void TestCaller::escapeClosesAndKeepsTheGame()
{
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // One call, so the game has something to keep.
    QTest::keyClick(window, Qt::Key_Space);
    // Escape closes the window when it is not on the whole screen.
    QTest::keyClick(window, Qt::Key_Escape);
    // Polled, since the window is gone only once closing has been handled.
    QTRY_VERIFY(!m_window->callWindow());
    QCOMPARE(game().calledCount(), qint64(1));
}

void TestCaller::boardShowsACallOnceItsAnswerIs()
{
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    CalledBoard* board = boardOf(window);
    QVERIFY(board->isVisible());
    // The board's accessible name is "Board".
    QCOMPARE(accessibleText(board, QAccessible::Name), QStringLiteral("Board"));

    // Each step, and the calls the board and the list show after it, the latest first; the order
    // calls B C D E A. The question on screen, called last, shows once its answer is shown or
    // another is called: before that, the board would say which answer it is.
    const struct
    {
        const char* step;
        QStringList listed;
    } steps[] = {
        {"space", {}},
        {"answer", {"B"}},
        // A new game calls B first again: its answer waits again.
        {"new game", {}},
        {"space", {}},
        {"space", {"B"}},
        {"answer", {"C", "B"}},
        {"left", {"C", "B"}},
        // Back on C: its answer was shown already.
        {"right", {"C", "B"}},
        {"space", {"C", "B"}},
        // D was never shown its answer, but the caller moved on from it.
        {"space", {"D", "C", "B"}},
        {"answer", {"E", "D", "C", "B"}},
    };
    int done = 0;
    for (const auto& s : steps) {
        const QString step = QLatin1String(s.step);
        if (step == QLatin1String("space"))
            QTest::keyClick(window, Qt::Key_Space);
        else if (step == QLatin1String("answer"))
            QTest::keyClick(window, Qt::Key_A);
        else if (step == QLatin1String("left"))
            QTest::keyClick(window, Qt::Key_Left);
        else if (step == QLatin1String("right"))
            QTest::keyClick(window, Qt::Key_Right);
        else {
            // The game has calls, so New Game asks; the answer is scripted yes and the one
            // question is checked.
            m_platform->answerConfirm(true);
            QTest::mouseClick(button(window, "New Game"), Qt::LeftButton);
            QCOMPARE(m_platform->takeAsked().size(), 1);
        }
        ++done;
        // The list, the board's tiles and its accessible description must agree at every step.
        QCOMPARE(itemsOf(calledList(window)), s.listed);
        QCOMPARE(tilesOf(board), tilesFor(kAnswers, s.listed));
        QCOMPARE(accessibleText(board, QAccessible::Description), describedCalls(s.listed));
        // The checks above return only from their own comparisons, so the loop reports the failing
        // step and stops.
        if (QTest::currentTestFailed()) {
            qWarning("at step %d", done);
            return;
        }
    }
}

void TestCaller::boardDrawsWhatItShows()
{
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // B and C called, C the latest with its answer shown; A, D and E not called.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);
    // B and C called and C's answer shown, so both are called and C is the latest.
    QTest::keyClick(window, Qt::Key_A);
    CalledBoard* board = boardOf(window);
    // The grab is converted to RGB32 so pixel() returns comparable colours whatever format the
    // grab came in.
    const QImage drawn = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Tile rectangles are in logical coordinates and the image is in device pixels; `at` scales
    // each point by this ratio.
    const qreal scale = drawn.devicePixelRatio();
    // The fit the board uses for its own size, so the rectangles checked are the ones it draws
    // with.
    const CalledBoard::Fit fit = board->fitFor(board->size());
    const QPalette& colours = board->palette();
    const auto at = [&](const QPointF& point) { return QColor(drawn.pixel((point * scale).toPoint())); };

    for (int tile = 0; tile < board->tileCount(); ++tile) {
        const QString answer = board->answerAt(tile);
        const bool called = answer == QLatin1String("B") || answer == QLatin1String("C");
        const QRectF place = board->tileRect(board->size(), fit, tile);
        const QRectF text = board->textRect(place, fit.font);
        // The fill, inside the tile's border and away from its text.
        const QColor fill = colours.color(called ? QPalette::Highlight : QPalette::Base);
        // Sampled three pixels in from the tile's top right corner, inside the border and clear of
        // the text: Highlight for a called tile, Base for one not called.
        QCOMPARE(at(QPointF(place.right() - 3, place.top() + 3)), fill);
        // The tick, left of the text, on a called tile alone.
        int marked = 0;
        // Scans the strip between the tile's left edge and its text, two pixels in from the edges;
        // any pixel not the fill is taken as the tick.
        for (qreal x = place.left() + 2; x < text.left(); x += 1) {
            for (qreal y = place.top() + 2; y < place.bottom() - 2; y += 1)
                marked += at(QPointF(x, y)) != fill;
        }
        QVERIFY2(called ? marked > 0 : marked == 0, qPrintable(answer));
        // The outline, in the gap beside the tile, round the latest call alone.
        const QColor beside = at(QPointF(place.left() - 1.5, place.center().y()));
        QVERIFY2((beside == colours.color(QPalette::WindowText)) == (answer == QLatin1String("C")),
                 qPrintable(answer));
    }
}

void TestCaller::boardOrListByTheWindowsShape_data()
{
    // The size the window is finally given.
    QTest::addColumn<QSize>("size");
    // Whether the board is expected, rather than the list.
    QTest::addColumn<bool>("board");
    QTest::newRow("wider than tall") << QSize(960, 600) << true;
    QTest::newRow("much wider than tall") << QSize(1400, 500) << true;
    // A square window shows the list: only a window wider than tall shows the board.
    QTest::newRow("square") << QSize(600, 600) << false;
    QTest::newRow("taller than wide") << QSize(500, 700) << false;
}

void TestCaller::boardOrListByTheWindowsShape()
{
    QFETCH(QSize, size);
    QFETCH(bool, board);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_Space);
    // B called and its answer shown, so both views have one call to show.
    QTest::keyClick(window, Qt::Key_A);
    // From the other shape to this one.
    window->resize(size.transposed());
    QTRY_COMPARE(window->size(), size.transposed());
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(boardOf(window)->isVisible(), board);
    QCOMPARE(calledList(window)->isVisible(), !board);
    // The caption above the list shows and hides with it.
    QCOMPARE(child<QLabel>(window, "calledCaption")->isVisible(), !board);
    // Whichever shows, the other keeps up with the calls.
    QCOMPARE(itemsOf(calledList(window)), QStringList{kOrder.at(0)});
    // The hidden view keeps up with the calls, so it is current when it shows.
    QCOMPARE(tilesOf(boardOf(window)), tilesFor(kAnswers, {kOrder.at(0)}));
}

void TestCaller::boardTypeReadsFromTheBackOfTheHall_data()
{
    QTest::addColumn<QSize>("size");
    // Whether the window is on the whole screen before it is resized.
    QTest::addColumn<bool>("fullScreen");
    // The least point size the board's type must reach; 0 for the opening window, where only the
    // grid and the type's largest size are checked.
    QTest::addColumn<qreal>("points");
    QTest::newRow("1280 by 720 on the whole screen") << QSize(1280, 720) << true << 14.0;
    QTest::newRow("1920 by 1080 on the whole screen") << QSize(1920, 1080) << true << 20.0;
    QTest::newRow("the window as it opens") << QSize(960, 600) << false << 0.0;
}

void TestCaller::boardTypeReadsFromTheBackOfTheHall()
{
    QFETCH(QSize, size);
    QFETCH(bool, fullScreen);
    QFETCH(qreal, points);
    // 75 answers as long as the entry window lets them be: words, one long word, capitals, digits.
    std::vector<QuestionEntry> game;
    for (int i = 1; i <= 75; ++i) {
        // Numbers are two digits with a leading zero, so every answer has 16 characters: i=1 gives
        // "Mount Everest 01", i=2 "The Danube 02 km", i=3 "Photosynthesis03".
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString answer = i % 3 == 0   ? QStringLiteral("Photosynthesis") + number
                               : i % 3 == 1 ? QStringLiteral("Mount Everest ") + number
                                            : QStringLiteral("The Danube ") + number + QStringLiteral(" km");
        // Checks the 16 characters, so a change in the answers above cannot quietly shorten them.
        QCOMPARE(answer.size(), 16);
        game.push_back({questionOf(answer), answer});
    }
    list().setEntries(game);
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Ten calls, so the board has called tiles as well as open ones.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    if (fullScreen) {
        QTest::keyClick(window, Qt::Key_F11);
        // Polled until the window has the screen's size, before the resize below.
        QTRY_COMPARE(window->size(), window->screen()->size());
    }
    QCOMPARE(window->isFullScreen(), fullScreen);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    CalledBoard* board = boardOf(window);
    QVERIFY(board->isVisible());
    QCOMPARE(board->tileCount(), 75);

    // The fit the board chooses for its own size.
    const CalledBoard::Fit fit = board->fitFor(board->size());
    QVERIFY2(board->pointsOf(fit.font) >= points,
             qPrintable(QStringLiteral("%1 points on a board of %2 by %3")
                            .arg(board->pointsOf(fit.font))
                            .arg(board->width())
                            .arg(board->height())));
    // The grid holds every tile, with no row to spare.
    QVERIFY2(fit.columns * fit.rows >= 75 && fit.columns * (fit.rows - 1) < 75,
             qPrintable(QStringLiteral("%1 by %2: %3 x %4, every tile %5")
                            .arg(board->width())
                            .arg(board->height())
                            .arg(fit.columns)
                            .arg(fit.rows)
                            .arg(fit.everyTile)));

    // Whether every answer fits its tile on two lines at most, as Qt sets it, on a grid of `columns`
    // at `pixels`.
    const auto fits = [&](int columns, int pixels) {
        // A copy of the chosen fit with another number of columns and another pixel size; the rest
        // of the fit stays as the board chose it.
        CalledBoard::Fit tried = fit;
        tried.columns = columns;
        // The rows that number of columns needs, rounded up: 4 columns need (75 + 3) / 4 = 19
        // rows.
        tried.rows = (75 + columns - 1) / columns;
        tried.font.setPixelSize(pixels);
        const QFontMetricsF metrics(tried.font);
        // The height of two lines in this font, the most an answer may take.
        const qreal twoLines =
            metrics.boundingRect(QRectF(0, 0, 1000, 1000), 0, QStringLiteral("X\nX")).height();
        const QRectF whole = board->rect();
        for (int tile = 0; tile < 75; ++tile) {
            const QRectF place = board->tileRect(board->size(), tried, tile);
            const QRectF room = board->textRect(place, tried.font);
            // Each tile must lie within the board and its text rectangle within the tile, and the
            // text rectangle must not be empty.
            if (!whole.contains(place) || !place.contains(room) || room.isEmpty())
                return false;
            const QRectF needed = metrics.boundingRect(room, CalledBoard::TextFlags, board->answerAt(tile));
            // The answer must fit its text rectangle in width and in at most two lines of height.
            if (needed.width() > room.width() || needed.height() > std::min(room.height(), twoLines))
                return false;
        }
        return true;
    };
    // The board's own choice must pass the test that the grids below fail.
    QVERIFY(fits(fit.columns, fit.font.pixelSize()));
    // No grid takes larger type, up to the largest the room's board allows.
    for (int columns = 1; columns <= 75 && fit.font.pixelSize() < board->largestPixels(); ++columns)
        QVERIFY2(!fits(columns, fit.font.pixelSize() + 1), qPrintable(QString::number(columns)));
}

void TestCaller::fullScreenAndBack_data()
{
    // How the whole screen is entered: F11 or the Full Screen button.
    QTest::addColumn<QString>("enter");
    // How it is left: F11 or Escape.
    QTest::addColumn<QString>("leave");
    QTest::newRow("F11, F11") << "F11"
                              << "F11";
    QTest::newRow("F11, Escape") << "F11"
                                 << "Escape";
    QTest::newRow("button, Escape") << "button"
                                    << "Escape";
    QTest::newRow("button, F11") << "button"
                                 << "F11";
}

void TestCaller::fullScreenAndBack()
{
    QFETCH(QString, enter);
    QFETCH(QString, leave);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    // One call, so the position can be followed through full screen.
    QTest::keyClick(window, Qt::Key_Space);
    // The menu bar shows out of full screen and hides in it.
    QWidget* bar = window->menuWidget();
    QPushButton* fullScreen = button(window, "Full Screen");
    QVERIFY(bar->isVisible());
    QVERIFY(!fullScreen->isChecked());
    const auto press = [&](const QString& how) {
        if (how == QLatin1String("button"))
            QTest::mouseClick(fullScreen, Qt::LeftButton);
        else
            QTest::keyClick(window, how == QLatin1String("F11") ? Qt::Key_F11 : Qt::Key_Escape);
    };

    press(enter);
    QVERIFY(window->isFullScreen());
    // The window's state carries the full-screen flag.
    QVERIFY(window->windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(!bar->isVisible());
    QVERIFY(fullScreen->isChecked());
    // The keys stand for the buttons there.
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    // Six push buttons, every one hidden on the whole screen.
    QCOMPARE(buttons.size(), 6);
    for (QPushButton* b : buttons)
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    // The keys go on calling on the whole screen.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(game().position(), qint64(2));
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(game().position(), qint64(1));
    QTest::keyClick(window, Qt::Key_Right);
    // Back to position 2 and its answer shown, to check the answer on the whole screen.
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(described(window, "Answer")->isVisible());
    QCOMPARE(described(window, "Answer")->text(), kOrder.at(1));
    QVERIFY(window->isFullScreen());

    press(leave);
    QVERIFY(!window->isFullScreen());
    QVERIFY(bar->isVisible());
    QVERIFY(!fullScreen->isChecked());
    for (QPushButton* b : buttons)
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    // The line of keys shows only on the whole screen.
    QVERIFY(!described(window, "Keys")->isVisible());
    // Leaving full screen keeps the same window open.
    QCOMPARE(m_window->callWindow(), window);
    QVERIFY(window->isVisible());
    // Position 2 with 2 calls and C's answer shown, so C and B are listed.
    checkShown(window, 2, 2, kAnswers, true);

    // Out of the whole screen, Escape closes as before.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->callWindow());
    QCOMPARE(game().calledCount(), qint64(2));
}

void TestCaller::showsTheWinningPattern_data()
{
    // The Game menu item that chooses the pattern.
    QTest::addColumn<QString>("item");
    // The text the pattern label then shows.
    QTest::addColumn<QString>("shown");
    QTest::newRow("any line") << "PatternLine"
                              << "Winning pattern: Any Line";
    QTest::newRow("two lines") << "PatternTwoLines"
                               << "Winning pattern: Two Lines";
    QTest::newRow("four corners") << "PatternCorners"
                                  << "Winning pattern: Four Corners";
    QTest::newRow("both diagonals") << "PatternX"
                                    << "Winning pattern: Both Diagonals";
    QTest::newRow("full card") << "PatternFull"
                               << "Winning pattern: Full Card";
}

void TestCaller::showsTheWinningPattern()
{
    QFETCH(QString, item);
    QFETCH(QString, shown);
    list().setEntries(entries(kAnswers));
    // Set before opening, so the window opens on Two Lines.
    m_window->gameNight().setPattern(WinningPattern::TwoLines);
    CallWindow* window = openCaller();
    QVERIFY(window);
    QLabel* pattern = described(window, "Winning pattern");
    QVERIFY(pattern);
    // It opens on the pattern in force, under the position and above the question.
    QCOMPARE(pattern->text(), QStringLiteral("Winning pattern: Two Lines"));
    QVERIFY(pattern->isVisible());
    const QRect position = described(window, "Position")->geometry();
    // The pattern sits below the position and above the question.
    QVERIFY(pattern->geometry().top() >= position.bottom());
    QVERIFY(pattern->geometry().bottom() <= described(window, "Question")->geometry().top());
    // It is centred under the position.
    QCOMPARE(pattern->geometry().center().x(), position.center().x());

    // A pattern chosen with the caller in front shows at once, and the calls go on as they were.
    QTest::keyClick(window, Qt::Key_Space);
    // The item is chosen from the caller window's menu bar while the window is in front.
    chooseMenuItem(window, qPrintable(item));
    QCOMPARE(pattern->text(), shown);
    QCOMPARE(pattern->accessibleName(), shown);
    // Changing the pattern leaves the one call as it was.
    QCOMPARE(game().calledCount(), qint64(1));

    // Opened again, it shows the pattern still in force.
    window->close();
    QTRY_VERIFY(!m_window->callWindow());
    window = openCaller();
    QVERIFY(window);
    QCOMPARE(described(window, "Winning pattern")->text(), shown);
}

void TestCaller::aSecondCopyOnlyLooks_data()
{
    // Whether the question about the other copy is answered Look Only or cancelled.
    QTest::addColumn<bool>("look");
    QTest::newRow("Look Only") << true;
    QTest::newRow("Cancel") << false;
}

void TestCaller::aSecondCopyOnlyLooks()
{
    QFETCH(bool, look);
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Space);

    // This copy ends; another starts and holds the game; this one starts again after it.
    m_window.reset();
    QuestionList otherList;
    otherList.setEntries(entries(kAnswers));
    // A second game night on its own list takes hold of the saved game before the new main window
    // is made.
    auto other = std::make_unique<GameNight>(otherList);
    QVERIFY(other->holdsGame());
    makeWindow(Shown::Active);
    useLowestDraws();
    list().setEntries(entries(kAnswers));
    // The new window's game night does not hold the game, since the other one does.
    QVERIFY(!m_window->gameNight().holdsGame());

    // The answer is scripted before the menu item is chosen, since the question is asked while it
    // is handled.
    m_platform->answerConfirm(look);
    chooseMenuItem("GameCall");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::Confirm);
    // The question begins with the message about another copy running the game, which is shown in
    // full on failure.
    QVERIFY2(
        asked.constFirst().text.startsWith(QStringLiteral("Another copy of Tessaline is running the game.")),
        qPrintable(asked.constFirst().text));
    QCOMPARE(asked.constFirst().confirmCaption, QStringLiteral("Look Only"));
    window = m_window->callWindow();
    if (!look) {
        // Cancel opens no caller window.
        QVERIFY(!window);
        return;
    }
    QVERIFY(window && QTest::qWaitForWindowActive(window));
    // The game as read: three calls, none of which can be changed from here.
    QCOMPARE(game().calledCount(), qint64(3));
    QCOMPARE(described(window, "Position")->text(), QStringLiteral("Question 3 of 5"));
    // Nothing that changes the game can be pressed; Show Answer only looks, so it stays enabled.
    for (const char* caption : {"Next", "Back", "New Game"})
        QVERIFY2(!button(window, caption)->isEnabled(), caption);
    QVERIFY(button(window, "Show Answer")->isEnabled());
    QVERIFY(described(window, "Notice")->isVisible());
    QVERIFY(described(window, "Notice")->text().startsWith(QStringLiteral("Another copy of Tessaline")));
    // The saved game file's bytes, or an empty array when it cannot be opened.
    const auto saved = [] {
        QFile file(SavedGame().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = saved();
    // The saved game must exist, so comparing it after the keys means something.
    QVERIFY(!before.isEmpty());
    // Space and Left change neither the position nor the calls, and leave the saved file byte for
    // byte as it was.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(game().calledCount(), qint64(3));
    QCOMPARE(game().position(), qint64(3));
    QCOMPARE(saved(), before);

    // The other copy calls once more and ends: opened again, the caller takes the game over as
    // it was left, with nothing asked.
    QVERIFY(other->caller().next());
    other.reset();
    window->close();
    QTRY_VERIFY(!m_window->callWindow());
    window = openCaller();
    QVERIFY(window);
    // Reopened after the other copy has ended, the window takes the game over without asking and
    // with no notice.
    QVERIFY(m_platform->takeAsked().isEmpty());
    QVERIFY(m_window->gameNight().holdsGame());
    // The fourth call, made by the other copy, is read back.
    QCOMPARE(game().calledCount(), qint64(4));
    QVERIFY(button(window, "Next")->isEnabled());
    QVERIFY(!described(window, "Notice")->isVisible());
}

void TestCaller::longListShowsWhatFits_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a thousand answers") << 1000;
    QTest::newRow("a million answers") << 1000000;
}

void TestCaller::longListShowsWhatFits()
{
    QFETCH(int, count);
    std::vector<QuestionEntry> many;
    // Reserved ahead, since the million-entry row fills a large vector.
    many.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        many.push_back({QStringLiteral("Question %1").arg(i), QString::number(i)});
    list().setEntries(std::move(many));
    CallWindow* window = openCaller();
    QVERIFY(window);
    CalledBoard* board = boardOf(window);
    QVERIFY(board->isVisible());
    // The board keeps a tile for every entry, even when only some of them are drawn.
    QCOMPARE(board->tileCount(), count);

    // 25 calls, the latest with its answer shown.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(game().calledCount(), qint64(25));
    QStringList latestFirst;
    // The order's first 25 entries, taken from the latest back to the first.
    for (int call = 24; call >= 0; --call)
        latestFirst << game().order()[size_t(call)].answer;

    // The smallest type, the tiles that fit, and a line that counts the rest.
    const CalledBoard::Fit fit = board->fitFor(board->size());
    // Not every tile fits, so the board uses its smallest type.
    QVERIFY(!fit.everyTile);
    QCOMPARE(fit.font.pixelSize(), CalledBoard::SmallestPixels);
    const std::vector<int> shown = board->shownTiles(fit);
    // More than the 25 calls are shown, but far fewer than the thousand entries of the smaller
    // row.
    QVERIFY2(shown.size() > 25 && shown.size() < 1000, qPrintable(QString::number(shown.size())));
    // The grid is filled: every place shows a tile.
    QCOMPARE(int(shown.size()), fit.columns * fit.rows);
    // The rest are counted in the locale's number format: 1000 entries with 300 tiles shown would
    // read "and 700 more".
    QCOMPARE(board->moreText(int(shown.size())),
             QStringLiteral("and %1 more").arg(QLocale().toString(count - int(shown.size()))));
    // What the board measured is a sample, whatever the list's length.
    QVERIFY2(board->measuredCount() <= 256, qPrintable(QString::number(board->measuredCount())));

    // The calls first, the latest first and outlined, then the answers not called in the list's
    // order.
    QStringList calledShown;
    // The first 25 places are the calls, the latest first.
    for (int place = 0; place < 25; ++place) {
        const int tile = shown[size_t(place)];
        QVERIFY(board->isCalled(tile));
        calledShown << board->answerAt(tile);
    }
    QCOMPARE(calledShown, latestFirst);
    // The latest call is drawn first and is the one outlined.
    QCOMPARE(board->latest(), shown.front());
    int before = -1;
    // The rest are tiles not called, in increasing order, that is the list's row order.
    for (size_t place = 25; place < shown.size(); ++place) {
        const int tile = shown[place];
        QVERIFY(!board->isCalled(tile));
        QVERIFY(tile > before);
        before = tile;
    }
    QCOMPARE(itemsOf(calledList(window)), latestFirst);
    // A screen reader hears the latest 20 calls and how many more there are.
    QCOMPARE(
        accessibleText(board, QAccessible::Description),
        QStringLiteral("Called, the latest first: %1, and 5 more").arg(latestFirst.mid(0, 20).join(", ")));

    // A call marks its tile, first on the board and outlined, and measures nothing more.
    const int measured = board->measuredCount();
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_A);
    const std::vector<int> after = board->shownTiles(fit);
    QCOMPARE(board->answerAt(after.front()), game().current().answer);
    QCOMPARE(board->latest(), after.front());
    QCOMPARE(itemsOf(calledList(window)).constFirst(), game().current().answer);
    // A new call measures nothing more: the sample is kept.
    QCOMPARE(board->measuredCount(), measured);
    const QImage drawn = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF first = board->tileRect(board->size(), fit, 0);
    // The outline is sampled one and a half pixels left of the first place in the grid, where
    // after.front(), the latest call, is drawn.
    const QPointF beside = QPointF(first.left() - 1.5, first.center().y()) * drawn.devicePixelRatio();
    QCOMPARE(QColor(drawn.pixel(beside.toPoint())), board->palette().color(QPalette::WindowText));
}

void TestCaller::boardThatCannotHoldEveryTile_data()
{
    // Tiles called, in the order called, the last being the latest.
    QTest::addColumn<std::vector<int>>("calls");
    // How many calls are expected on the board; -1 asks for more calls than the board can hold.
    QTest::addColumn<int>("callsShown");
    // Nothing called: the board shows tiles 0 onwards.
    QTest::newRow("nothing called") << std::vector<int>{} << 0;
    // Called 5, 1500, 0: the board shows 0, 1500, 5, then 1, 2, 3, 4, 6 and on.
    QTest::newRow("three called") << std::vector<int>{5, 1500, 0} << 3;
    // The calls are made in the slot, once the board's room is known.
    QTest::newRow("more called than the board holds") << std::vector<int>() << -1;
}

void TestCaller::boardThatCannotHoldEveryTile()
{
    QFETCH(std::vector<int>, calls);
    QFETCH(int, callsShown);
    // Two thousand answers on a board of 480 by 320.
    QStringList answers;
    for (int i = 0; i < 2000; ++i)
        answers << QStringLiteral("Answer %1").arg(i);
    // A board made on its own, without a window or a game, fed answers and calls directly.
    CalledBoard board;
    board.resize(480, 320);
    board.setAnswers(answers);
    const CalledBoard::Fit fit = board.fitFor(board.size());
    QVERIFY(!fit.everyTile);
    // The number of tiles the grid holds.
    const int room = fit.columns * fit.rows;
    QVERIFY(room > 10);
    if (callsShown < 0) {
        // Every other tile from the end of the list, more than the board holds.
        for (int tile = 1999; int(calls.size()) < room + 5; tile -= 2)
            calls.push_back(tile);
        callsShown = room;
    }
    // The calls in the order made, the last being the latest.
    board.setCalls(calls);

    // The calls, the latest first, then the tiles not called in their order.
    std::vector<int> expected(calls.rbegin(), calls.rbegin() + callsShown);
    // Then the uncalled tiles in order until the grid is full; with more calls than room, nothing
    // is added.
    for (int tile = 0; int(expected.size()) < room; ++tile) {
        if (std::find(calls.begin(), calls.end(), tile) == calls.end())
            expected.push_back(tile);
    }
    QCOMPARE(board.shownTiles(fit), expected);
    // latest() is -1 when nothing is called.
    QCOMPARE(board.latest(), calls.empty() ? -1 : calls.back());
    // The tiles not shown are counted in the locale's number format.
    QCOMPARE(board.moreText(room), QStringLiteral("and %1 more").arg(QLocale().toString(2000 - room)));
    // The widths of a sample were measured, not of every answer.
    QCOMPARE(board.measuredCount(), 256);

    // One call more goes first; taken back, the board is as it was.
    board.addCall(7);
    std::vector<int> called = board.shownTiles(fit);
    QCOMPARE(called.front(), 7);
    QCOMPARE(board.latest(), 7);
    // Tile 7 shows only once, as a call, and the grid keeps its size.
    QCOMPARE(std::count(called.begin(), called.end(), 7), 1);
    QCOMPARE(int(called.size()), room);
    // Taking the call back restores the board exactly and leaves tile 7 not called.
    board.takeBackCall();
    QCOMPARE(board.shownTiles(fit), expected);
    QVERIFY(!board.isCalled(7));
}

void TestCaller::callsTakeTheListsRowsInOrder()
{
    // A twice, then thrice: each call takes the first row of its entry not taken yet; the same
    // answer with another question is another entry.
    const std::vector<QuestionEntry> rows = {
        {"qA", "A"}, {"qB", "B"}, {"qA", "A"}, {"qC", "C"}, {"qA", "A"}, {"other", "A"},
    };
    CalledRows called;
    called.setList(rows);
    // The first free row with the same question and answer: row 0.
    QCOMPARE(called.push({"qA", "A"}), 0);
    // Row 0 is taken, so the next "qA" row, 2.
    QCOMPARE(called.push({"qA", "A"}), 2);
    QCOMPARE(called.push({"qC", "C"}), 3);
    // An entry not in the list gets -1, but still counts as a call.
    QCOMPARE(called.push({"qD", "D"}), -1);
    // The same answer with another question is another entry, row 5.
    QCOMPARE(called.push({"other", "A"}), 5);
    // Each call's row in calling order, -1 for the call of an entry not in the list.
    QCOMPARE(called.rows(), (std::vector<int>{0, 2, 3, -1, 5}));
    // Taking back the latest calls frees their rows.
    called.pop();
    called.pop();
    called.pop();
    // Rows 0 and 2 are taken, so the next free "qA" is 4; after that there is none, and the call
    // gets -1.
    QCOMPARE(called.push({"qA", "A"}), 4);
    QCOMPARE(called.push({"qA", "A"}), -1);
    // Two pops take back -1 and 4, so row 4 is free again.
    called.pop();
    called.pop();
    QCOMPARE(called.push({"qA", "A"}), 4);
    // Three calls stand: rows 0, 2 and 4.
    QCOMPARE(called.count(), qint64(3));
    // Cleared, the first row is free again; a list set again forgets every call.
    called.clearCalls();
    // clearCalls frees every row, so row 0 is free again.
    QCOMPARE(called.push({"qA", "A"}), 0);
    called.setList(rows);
    // Setting the list again forgets every call.
    QCOMPARE(called.count(), qint64(0));
    QCOMPARE(called.push({"qA", "A"}), 0);
}

void TestCaller::theRoomReadsFromTheBack_data()
{
    QTest::addColumn<QSize>("size");
    // How many answers the list has.
    QTest::addColumn<int>("count");
    // Whether the question must get more than a third of the width.
    QTest::addColumn<bool>("questionWider");
    // 30 answers of a pub quiz: the board reaches the type it needs and leaves the rest to the
    // question. 75: the board needs about two thirds of the screen.
    QTest::newRow("1920 by 1080, 30 answers") << QSize(1920, 1080) << 30 << true;
    QTest::newRow("1280 by 720, 30 answers") << QSize(1280, 720) << 30 << true;
    QTest::newRow("1920 by 1080, 75 answers") << QSize(1920, 1080) << 75 << false;
}

void TestCaller::theRoomReadsFromTheBack()
{
    QFETCH(QSize, size);
    QFETCH(int, count);
    QFETCH(bool, questionWider);
    const QStringList quiz = {"Paris",         "Mount Everest", "Jupiter",  "Shakespeare", "Photosynthesis",
                              "1066",          "The Danube",    "Leonardo", "Oxygen",      "Canberra",
                              "Pacific Ocean", "Mozart",        "Mercury",  "Amazon",      "Tokyo",
                              "Hydrogen",      "Picasso",       "Nile",     "Venus",       "Beethoven",
                              "Sahara",        "Everest Base",  "Ottawa",   "Blue Whale",  "Carbon",
                              "Saturn",        "Einstein",      "Lisbon",   "Gold",        "Kilimanjaro"};
    std::vector<QuestionEntry> game;
    for (int i = 0; i < count; ++i) {
        // Past the 30 quiz answers each repeats with its index appended to stay unique: index 31
        // gives "Mount Everest31".
        const QString answer = i < quiz.size() ? quiz.at(i) : quiz.at(i % quiz.size()) + QString::number(i);
        game.push_back(
            {QStringLiteral("Which of these is the answer to question number %1 of tonight's game?")
                 .arg(i + 1),
             answer});
    }
    list().setEntries(game);
    CallWindow* window = openCaller();
    QVERIFY(window);
    // Ten calls and the last answer shown, so every kind of tile is on the board.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_A);
    // F11 puts the window on the whole screen; the resize to the row's size follows once it is
    // there.
    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    // The screen's size comes first, then the one tried here.
    QTRY_COMPARE(window->size(), window->screen()->size());
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    // Lets pending layout changes take effect before anything is measured.
    QCoreApplication::processEvents();
    // The mouse moves: the line of keys shows, however long the set-up took.
    QTest::mouseMove(window->windowHandle(), window->rect().center());
    QLabel* keys = described(window, "Keys");
    QTRY_VERIFY(keys->isVisible());

    // Buttons give way to the keys, named on one line.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    const QFontMetrics keyType(keys->font());
    // The keys fit on one line: their text no wider than the label, and the label less than two
    // lines high.
    QVERIFY2(keyType.horizontalAdvance(keys->text()) <= keys->width(), qPrintable(keys->text()));
    QVERIFY(keys->height() < 2 * keyType.lineSpacing());

    const QImage frame = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab's size is compared with the window's, which the pixel positions below rely on.
    QCOMPARE(frame.size(), size);
    // Each area must show more than 20 pixels of text, with contrast of at least 7 to 1 between
    // ink and ground.
    const auto check = [&](const QString& name, const QRect& area) {
        const ShownText text = shownText(frame, area);
        QVERIFY2(text.textPixels > 20, qPrintable(name));
        QVERIFY2(text.contrast() >= 7.0, qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1")
                                                        .arg(name, text.ink.name(), text.ground.name())
                                                        .arg(text.contrast(), 0, 'f', 2)));
    };
    // Maps a rectangle in a widget's coordinates into the window's, where the frame's pixels are.
    const auto inWindow = [&](QWidget* widget, const QRectF& area) {
        return area.translated(widget->mapTo(window, QPoint(0, 0))).toAlignedRect();
    };
    QLabel* answer = described(window, "Answer");
    QVERIFY(answer->isVisible());
    // Each label that shows on the whole screen is checked for readable contrast.
    for (const char* name : {"Position", "Winning pattern", "Question", "Answer", "Keys"}) {
        QLabel* label = described(window, name);
        QVERIFY2(label->isVisible(), name);
        check(QLatin1String(name), inWindow(label, label->rect()));
    }

    // Every kind of tile: not called, called, the latest call.
    CalledBoard* board = boardOf(window);
    QVERIFY(board->isVisible());
    const CalledBoard::Fit fit = board->fitFor(board->size());
    // With 30 or 75 short answers, every tile fits on the screen.
    QVERIFY(fit.everyTile);
    const CalledBoard::Colours colours = board->colours();
    int open = -1;
    int called = -1;
    const int latest = board->latest();
    QVERIFY(latest >= 0);
    // Finds the first tile not called and the first called tile other than the latest.
    for (int tile = 0; tile < board->tileCount(); ++tile) {
        if (!board->isCalled(tile) && open < 0)
            open = tile;
        if (board->isCalled(tile) && tile != latest && called < 0)
            called = tile;
    }
    QVERIFY(open >= 0 && called >= 0);
    // The text of each kind of tile is checked for contrast.
    for (const auto& [name, tile] : {std::pair{"a tile not called", open}, std::pair{"a called tile", called},
                                     std::pair{"the latest call", latest}}) {
        const QRectF place = board->tileRect(board->size(), fit, tile);
        check(QLatin1String(name), inWindow(board, board->textRect(place, fit.font)));
    }

    // Short answers keep their words whole: none is cut across lines.
    const QFontMetricsF tileType(fit.font);
    // No word of an answer is wider than its text rectangle, so no word has to break across lines.
    for (int tile = 0; tile < board->tileCount(); ++tile) {
        const qreal line = board->textRect(board->tileRect(board->size(), fit, tile), fit.font).width();
        for (const QString& word : board->answerAt(tile).split(QLatin1Char(' ')))
            QVERIFY2(tileType.horizontalAdvance(word) <= line, qPrintable(word));
    }

    // The latest call: a fill of its own, and a heavy frame in the gap round it that no other
    // called tile has.
    const auto pixel = [&](const QPointF& at) { return QColor(frame.pixel(at.toPoint())); };
    // The board's origin in window coordinates, to place tiles in the frame.
    const QPointF origin = board->mapTo(window, QPoint(0, 0));
    const QRectF latestPlace = board->tileRect(board->size(), fit, latest).translated(origin);
    const QRectF calledPlace = board->tileRect(board->size(), fit, called).translated(origin);
    const QRectF openPlace = board->tileRect(board->size(), fit, open).translated(origin);
    // Each fill is sampled three pixels in from the tile's top right corner, clear of its text.
    const QColor latestFill = pixel(QPointF(latestPlace.right() - 3, latestPlace.top() + 3));
    const QColor calledFill = pixel(QPointF(calledPlace.right() - 3, calledPlace.top() + 3));
    const QColor openFill = pixel(QPointF(openPlace.right() - 3, openPlace.top() + 3));
    // The latest call, a called tile and an open tile each have a fill of their own.
    QVERIFY(latestFill != calledFill && latestFill != openFill && calledFill != openFill);
    QVERIFY(board->outline() >= 6);
    // The ground colour, sampled one pixel in from the board's corner.
    const QColor ground = pixel(QPointF(origin) + QPointF(1, 1));
    // Inside the gap, clear of the tiles' own antialiased edges.
    for (int out = 2; out < int(board->outline()); ++out) {
        const QColor onFrame = pixel(QPointF(latestPlace.left() - out, latestPlace.center().y()));
        QVERIFY2(contrast(onFrame, ground) >= 7.0, qPrintable(QString::number(out)));
        QVERIFY2(pixel(QPointF(calledPlace.left() - out, calledPlace.center().y())) == ground,
                 qPrintable(QStringLiteral("%1 at %2, %3")
                                .arg(out)
                                .arg(calledPlace.left())
                                .arg(calledPlace.center().y())));
    }
    // The frame is drawn in the board's frame colour.
    QCOMPARE(colours.frame, pixel(QPointF(latestPlace.left() - 2, latestPlace.center().y())));

    // The pattern and the position at half the board's type at least; the answer the largest text.
    const int boardPixels = fit.font.pixelSize();
    // The position and pattern use at least half the board's type size.
    for (const char* name : {"Position", "Winning pattern"})
        QVERIFY2(2 * described(window, name)->font().pixelSize() >= boardPixels, name);
    const int answerPixels = answer->font().pixelSize();
    // The answer has the largest type of the labels and of the board.
    for (const char* name : {"Position", "Winning pattern", "Question", "Keys"})
        QVERIFY2(described(window, name)->font().pixelSize() < answerPixels, name);
    QVERIFY2(boardPixels < answerPixels,
             qPrintable(QStringLiteral("%1, %2").arg(boardPixels).arg(answerPixels)));

    // The question takes the width the board leaves: with a short list, more than a third.
    QLabel* question = described(window, "Question");
    // The question ends left of where the board begins.
    QVERIFY(question->geometry().right() < board->mapTo(window->centralWidget(), QPoint(0, 0)).x());
    // With 30 answers the board leaves the question more than a third of the width; with 75 it
    // needs more of the screen.
    if (questionWider)
        QVERIFY2(question->width() > size.width() / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(question->width()).arg(size.width())));
}

void TestCaller::keyLineFadesAndComesBack()
{
    list().setEntries(entries(kAnswers));
    CallWindow* window = openCaller();
    QVERIFY(window);
    QLabel* keys = described(window, "Keys");
    // The line of keys is hidden out of full screen.
    QVERIFY(!keys->isVisible());
    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QVERIFY(keys->isVisible());
    // It names F11, the key to leave full screen.
    QVERIFY(keys->text().contains(QStringLiteral("F11")));
    // No voice here: R is not offered.
    QVERIFY(!keys->text().contains(QStringLiteral("R: read aloud")));
    QTRY_COMPARE(window->size(), window->screen()->size());
    // Its place on the whole screen, to check that fading leaves the layout as it was.
    const QRect place = keys->geometry();

    // It fades after a few seconds, leaving its room as it was, and comes back when the mouse moves.
    QTRY_VERIFY_WITH_TIMEOUT(!keys->isVisible(), CallWindow::KeyHintMilliseconds + 10000);
    QCoreApplication::processEvents();
    // It keeps its room when hidden, so nothing else moves.
    QCOMPARE(keys->geometry(), place);
    // Moving the mouse over the window brings the line of keys back.
    QTest::mouseMove(window->windowHandle(), window->rect().center() + QPoint(5, 5));
    QTRY_VERIFY(keys->isVisible());
    // The keys still work meanwhile.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(game().position(), qint64(1));

    // Escape on the whole screen leaves full screen and hides the line of keys.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    QVERIFY(!keys->isVisible());
}

void TestCaller::readAloudWithAVoice()
{
    list().setEntries(entries(kAnswers));
    // Set before opening, so the window finds a voice.
    m_platform->voice = true;
    CallWindow* window = openCaller();
    QVERIFY(window);
    auto* readAloud = child<QPushButton>(window, "readAloudButton");
    QCOMPARE(readAloud->text(), QStringLiteral("Read Aloud"));
    QVERIFY(readAloud->isCheckable());
    QVERIFY(readAloud->isEnabled());
    QVERIFY(!readAloud->isChecked());
    QCOMPARE(readAloud->toolTip(), QStringLiteral("Reads each new question aloud (R)"));
    // The scripted speaker, which records what it is asked to say.
    ScriptedSpeaker* voice = m_platform->speaker();
    QVERIFY(voice);

    // Off, nothing is read.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(voice->said.isEmpty());
    // R turns it on and reads the question on screen.
    QTest::keyClick(window, Qt::Key_R);
    QVERIFY(readAloud->isChecked());
    QCOMPARE(voice->said, QStringList{questionOf(QStringLiteral("B"))});
    QVERIFY(voice->reading());

    // The caller goes on while the voice reads: the next question shows at once, and is read.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(game().position(), qint64(2));
    QCOMPARE(described(window, "Question")->text(), questionOf(QStringLiteral("C")));
    QCOMPARE(voice->said, (QStringList{questionOf(QStringLiteral("B")), questionOf(QStringLiteral("C"))}));
    // The answer is never read.
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(voice->said.size(), 2);

    // On the whole screen too, by its key; off, it stops reading.
    QTest::keyClick(window, Qt::Key_F11);
    QLabel* keys = described(window, "Keys");
    QVERIFY(keys->text().contains(QStringLiteral("R: read aloud (on)")));
    // Space calls D, which is read.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(voice->said.last(), questionOf(QStringLiteral("D")));
    // R turns it off, stops the reading, and the line of keys says it is off.
    QTest::keyClick(window, Qt::Key_R);
    QVERIFY(!readAloud->isChecked());
    // The line of keys says so, the button being hidden.
    QVERIFY(keys->isVisible());
    QVERIFY(keys->text().contains(QStringLiteral("R: read aloud (off)")));
    QVERIFY(!voice->reading());
    // Space calls E, which is not read: three things said.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(voice->said.size(), 3);
    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(!window->isFullScreen());

    // The button works as the key does.
    QTest::mouseClick(readAloud, Qt::LeftButton);
    QVERIFY(readAloud->isChecked());
    QCOMPARE(voice->said.last(), questionOf(QStringLiteral("E")));

    // A voice that goes (its sound device unplugged) turns Read Aloud off, saying why.
    voice->lose(QStringLiteral("The sound device went away."));
    QVERIFY(!readAloud->isChecked());
    QVERIFY(!readAloud->isEnabled());
    QCOMPARE(readAloud->toolTip(), QStringLiteral("Read Aloud is off: The sound device went away."));
    // Left goes back to D, which is not read, so four things said.
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(voice->said.size(), 4);
}

void TestCaller::readAloudWithoutAVoice_data()
{
    // Whether the window is opened with the machine's real speech engines or with the scripted
    // platform's none.
    QTest::addColumn<bool>("machine");
    QTest::newRow("no voice") << false;
    // This machine's own text-to-speech: on a machine without a sound device or a speech
    // service, neither engine can read.
    QTest::newRow("this machine's engines") << true;
}

void TestCaller::readAloudWithoutAVoice()
{
    QFETCH(bool, machine);
    list().setEntries(entries(kAnswers));
    QtPlatform real;
    // The real platform is installed only to open the window, so the Speaker is built on the
    // machine's engines.
    if (machine)
        Platform::install(&real);
    CallWindow* window = openCaller();
    // Put back before any check below can end the slot early.
    Platform::install(m_platform.get());
    QVERIFY(window);
    auto* speaker = window->findChild<Speaker*>();
    QVERIFY(speaker);
    // With a voice on this machine, the path without one cannot be reached here and the row is
    // skipped.
    if (machine && speaker->hasVoice())
        QSKIP("This machine has a voice to read with: the path without one is checked by the first row.");
    QVERIFY(!speaker->whyNoVoice().isEmpty());
    auto* readAloud = child<QPushButton>(window, "readAloudButton");
    QVERIFY(!readAloud->isEnabled());
    QVERIFY(!readAloud->isChecked());
    // The tooltip gives the reason the Speaker reports.
    QCOMPARE(readAloud->toolTip(), QStringLiteral("Read Aloud is off: ") + speaker->whyNoVoice());
    if (machine) {
        // Each engine's own reason, or that there is none.
        const QString why = speaker->whyNoVoice();
        // The real reason names one of the two engines looked for, or says no engine is installed.
        QVERIFY2(why.contains(QStringLiteral("flite")) || why.contains(QStringLiteral("speechd")) ||
                     why == QStringLiteral("No text-to-speech engine is installed."),
                 qPrintable(why));
    } else {
        QCOMPARE(speaker->whyNoVoice(), QStringLiteral("No voice in tests."));
    }
    // R changes nothing, and the game goes on.
    QTest::keyClick(window, Qt::Key_R);
    QVERIFY(!readAloud->isChecked());
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(game().position(), qint64(1));
    if (!machine)
        QVERIFY(m_platform->speaker()->said.isEmpty());
}

// Creates the application and runs every slot of TestCaller.
QTEST_MAIN(TestCaller)
#include "test_caller.moc"
