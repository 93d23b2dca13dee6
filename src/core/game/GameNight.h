#pragma once

#include "core/game/CallerGame.h"

#include <QObject>

#include <functional>
#include <memory>

class QuestionList;
class RandomSource;

// What the game windows share, kept between runs of the program in the user's settings: the game
// being called, and whether batches are numbered decks. Every change is saved at once.
class GameNight : public QObject
{
    Q_OBJECT

public:
    using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;

    // list: the question list the game calls from. Loads the game and the setting saved by an
    // earlier run.
    explicit GameNight(const QuestionList& list, QObject* parent = nullptr);

    // Where the draws of a new game (and of entries shuffled into one) come from; the system's
    // unless set.
    void setRandomSourceFactory(RandomSourceFactory factory);

    CallerGame& caller() { return m_caller; }
    const CallerGame& caller() const { return m_caller; }

    // Brings the game in line with the list (see CallerGame::follow). A game with no entries yet
    // starts on the list. False when calls were thrown away because the list changed under them.
    // An empty list is left alone: there is nothing to call, and the calls wait for their list.
    bool followList();
    // Throws the calls away and starts a new order over the list.
    void newGame();

    bool numberBatchCards() const { return m_numberBatchCards; }
    void setNumberBatchCards(bool on);

signals:
    // The list changed under the calls: they were thrown away and a new game started. Whoever
    // brought the game in line with the list, every window showing the game hears of it.
    void callsDropped();

private:
    void save();

    const QuestionList& m_list;
    CallerGame m_caller;
    RandomSourceFactory m_randomSourceFactory;
    bool m_numberBatchCards = false;
    // Whether the order has changed since it was last saved: a call saves only how far it got.
    bool m_orderUnsaved = false;
};
