#pragma once

#include "gui/windows/MenuHandler.h"

#include <QMainWindow>

class GameNight;
class QuestionList;

// "Call Questions": the game's questions one at a time, in large type that grows with the window,
// for the person calling the game (on a projector too).
class CallWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    // game: the game shown and driven; list: the question list it follows while open.
    CallWindow(GameNight& game, const QuestionList& list, QWidget* parent = nullptr);

private:
    GameNight& m_game;
    const QuestionList& m_list;
};
