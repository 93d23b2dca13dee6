#pragma once

#include "gui/windows/MenuHandler.h"

#include <QMainWindow>

class GameNight;
class QuestionList;

// "Check Card": deals a card of a numbered deck again from its code and number, and shows which of
// its cells have been called and whether it has a bingo.
class CheckWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    // game: whose calls are checked; list: the question list the deck was dealt from.
    CheckWindow(GameNight& game, const QuestionList& list, QWidget* parent = nullptr);

private:
    GameNight& m_game;
    const QuestionList& m_list;
};
