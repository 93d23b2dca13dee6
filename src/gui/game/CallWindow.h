#pragma once

#include "gui/shell/MenuHandler.h"

#include "core/card/QuestionEntry.h"
#include "core/game/CalledRows.h"

#include <QMainWindow>
#include <QStringList>

#include <optional>

class CalledBoard;
class QBoxLayout;
class CalledList;
class GameNight;
class QLabel;
class QListView;
class QPushButton;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class QuestionList;
class Speaker;

// "Call Questions": the game's questions one at a time, in large type that grows with the window,
// for the person calling the game (on a projector too). A question is called when it is first
// shown; Back only shows an earlier one again. The window follows the question list while it is
// open: when a called question leaves the list, its call goes with it, the other calls stand, and
// the window says so. Closing the window keeps the game.
//
// What is called shows on a board of the answers while the window is wider than tall, and as a
// list, the latest first, while it is taller. Neither gives away the answer of the question on
// screen: its call shows once its answer is shown, or once the caller has called another. F11 shows
// the window on the whole screen, without its menu bar, for a projector. The board and the list are
// worked out afresh only when the question list or the order changed; a call marks one tile and
// adds one row, on a list of any length.
//
// On the whole screen the window is for the room: the buttons give way to the keys (a line that
// names them fades after a few seconds and comes back when the mouse moves), every text stands at
// 7:1 or more against its ground, the board marks the latest call with a fill of its own in a heavy
// frame, the board takes the width its type needs and the question the rest, and the answer, once
// shown, is the largest text on the screen. Read Aloud reads each new question aloud through the
// platform's voice, without waiting for it; where there is no voice it is off and says why.
class CallWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    // How long the key line shows on the whole screen before it fades.
    static constexpr int KeyHintMilliseconds = 4000;

    // game: the game shown and driven; list: the question list it follows while open.
    CallWindow(GameNight& game, const QuestionList& list, QWidget* parent = nullptr);

    // The link players join by, as a QR code, and its short address, shown under the question (J
    // hides and shows them); an empty link takes them away.
    void setJoinCode(const QString& link, const QString& address);
    // A player's claim from a phone, with its verdict ("Ana, card 7: Bingo, four corners"), shown
    // above the question until the next call; an empty text takes it away.
    void showClaim(const QString& text);

signals:
    // Whether the answer of the question on screen is shown: true at Show Answer, false again
    // when another question shows.
    void answerShownChanged(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // "Next", Space and Right arrow: shows the next question, calling it the first time.
    void callNext();
    // "Back" and Left arrow: shows the question before again.
    void goBack();
    // "Show Answer" and A: shows the answer of the question on screen.
    void showAnswer();
    // "New Game": a new order with nothing called, once the user agrees to forget the calls.
    void startNewGame();
    // "Full Screen" and F11: the whole screen and back.
    void toggleFullScreen();
    // Escape: back from the whole screen, else closes.
    void pressEscape();
    // Escape and File ▸ Close: the game stays as it is.
    void FileClose();
    // "Read Aloud" and R: reads the question on screen and each new one aloud, or stops.
    void readAloudToggled(bool on);
    void pressR();
    // J: hides the join code, or shows it again.
    void toggleJoinCode();

private:
    void buildControls();
    void buildShortcuts();
    // Space: the focused button, or the next question.
    void pressSpace();
    // Brings the game in line with the list and shows it.
    void followList();
    // Shows the game as it is now.
    void showGame();
    // Shows the calls on the board and the called list, the latest left out while it is the
    // question on screen with its answer hidden.
    void showCalled(bool playable);
    // Tells a screen reader the latest of the `shown` calls, and how many more there are.
    void describeCalls(qint64 shown);
    // The board while the window is wider than tall, the called list while it is taller.
    void arrangeFor(const QSize& size);
    void setNoticeShown(bool shown);
    // Says which calls went with entries the list lost, and whether any call stands.
    void showDroppedCalls(const QStringList& answers);
    // Sets the window for the room (the whole screen) or for the desk.
    void setForTheRoom(bool room);
    // The type of the texts around the board, and in the room the board's width.
    void fitTypes();
    // On the whole screen, the question's type below its answer's.
    void limitQuestion();
    // Read Aloud on or off as the voice allows, with its reason in the tool tip.
    void showVoice();
    // The line of keys' type: one line across the window.
    void fitKeyHint();
    // Shows the line of keys again, to fade after a few seconds.
    void showKeyHint();
    QString keyHintText() const;
    // The join code under the question, at a size the room can scan.
    void placeJoinCode();

    GameNight& m_game;
    const QuestionList& m_list;
    // The rows of the calls the board shows, the list's revision the board's tiles were taken
    // from (none while there is nothing to call), and whether the order changed since the calls
    // were shown.
    CalledRows m_calledRows;
    std::optional<quint64> m_boardRevision;
    bool m_orderChanged = true;
    // The question's column and the board's, side by side.
    QBoxLayout* m_columns = nullptr;
    // The calls' rows, as m_calledList shows them.
    CalledList* m_calledModel = nullptr;
    // The latest call once its answer was shown: from then on the board and the list show it.
    std::optional<QuestionEntry> m_revealed;
    // The position shown, and whether its answer is shown: a move to another hides the answer.
    qint64 m_shownPosition = -1;
    bool m_answerShown = false;
    // What answerShownChanged said last.
    bool m_answerShownSaid = false;
    // The join code and address, and whether J hid them.
    QString m_joinLink;
    QString m_joinAddress;
    bool m_joinCodeHidden = false;
    // The voice that reads the questions aloud, owned by the window.
    Speaker* m_speaker = nullptr;
    bool m_forTheRoom = false;
    // The key line's fading: a few seconds shown, then faded out.
    QTimer* m_keyHintTimer = nullptr;
    QGraphicsOpacityEffect* m_keyHintOpacity = nullptr;
    QPropertyAnimation* m_keyHintFade = nullptr;

    QLabel* m_questionLabel = nullptr;         // the question shown, in type that fits the window
    QLabel* m_positionLabel = nullptr;         // "Question 7 of 30"
    QLabel* m_patternLabel = nullptr;          // "Winning pattern: Four Corners"
    QLabel* m_answerLabel = nullptr;           // the question's answer, hidden until "Show Answer"
    QLabel* m_noticeLabel = nullptr;           // the notice that calls went with questions the list lost
    QLabel* m_claimLabel = nullptr;            // the latest claim from a phone, with its verdict
    QLabel* m_calledCaption = nullptr;         // "Called": the caption of m_calledList
    QPushButton* m_nextButton = nullptr;       // "Next": shows the next question, calling it the first time
    QPushButton* m_backButton = nullptr;       // "Back": shows the question before again
    QPushButton* m_showAnswerButton = nullptr; // "Show Answer": shows m_answerLabel
    QPushButton* m_newGameButton = nullptr;    // "New Game": a new order, nothing called
    QPushButton* m_fullScreenButton = nullptr; // "Full Screen": checked while the window fills the screen
    QPushButton* m_readAloudButton = nullptr;  // "Read Aloud": checked while new questions are read
    QLabel* m_keyHint = nullptr;               // on the whole screen, the keys that stand for the buttons
    QListView* m_calledList = nullptr;         // the answers called so far, the latest first
    CalledBoard* m_board = nullptr;            // the answers, the called ones marked
    QLabel* m_joinCode = nullptr;              // the players' join code and address, under the question
};
