#pragma once

#include "gui/shell/MenuHandler.h"

#include <QMainWindow>
#include <QStringList>

class GameNight;
class QLabel;
class QListWidget;
class QPushButton;
class QuestionList;

// "Call Questions": the game's questions one at a time, in large type that grows with the window,
// for the person calling the game (on a projector too). A question is called when it is first
// shown; Back only shows an earlier one again. The window follows the question list while it is
// open: when a called question leaves the list, its call goes with it, the other calls stand, and
// the window says so. Closing the window keeps the game.
class CallWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    // game: the game shown and driven; list: the question list it follows while open.
    CallWindow(GameNight& game, const QuestionList& list, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // Control events.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    // Escape and File ▸ Close: the game stays as it is.
    void FileClose();

private:
    void buildControls();
    void buildShortcuts();
    // Space: the focused button, or the next question.
    void pressSpace();
    // Brings the game in line with the list and shows it.
    void followList();
    // Shows the game as it is now.
    void showGame();
    // Rebuilds the called list, or only puts the newest call on top when that is all that changed.
    void showCalled(bool playable);
    void setNoticeShown(bool shown);
    // Says which calls went with entries the list lost, and whether any call stands.
    void showDroppedCalls(const QStringList& answers);

    GameNight& m_game;
    const QuestionList& m_list;
    // How many calls ListBox1 shows, and whether the order changed since it was filled.
    qint64 m_listedCalls = 0;
    bool m_orderChanged = true;
    // The position shown, and whether its answer is shown: a move to another hides the answer.
    qint64 m_shownPosition = -1;
    bool m_answerShown = false;

    QLabel* StaticText1 = nullptr;      // the question shown, in type that fits the window
    QLabel* StaticText2 = nullptr;      // "Question 7 of 30"
    QLabel* StaticText6 = nullptr;      // "Winning pattern: Four Corners"
    QLabel* StaticText3 = nullptr;      // the question's answer, hidden until "Show Answer"
    QLabel* StaticText4 = nullptr;      // the notice that calls went with questions the list lost
    QLabel* StaticText5 = nullptr;      // "Called": the caption of ListBox1
    QPushButton* PushButton1 = nullptr; // "Next": shows the next question, calling it the first time
    QPushButton* PushButton2 = nullptr; // "Back": shows the question before again
    QPushButton* PushButton3 = nullptr; // "Show Answer": shows StaticText3
    QPushButton* PushButton4 = nullptr; // "New Game": a new order, nothing called
    QListWidget* ListBox1 = nullptr;    // the answers called so far, the latest first
};
