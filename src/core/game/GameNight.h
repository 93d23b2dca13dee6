#pragma once

#include "core/game/CallerGame.h"
#include "core/game/SavedGame.h"
#include "core/game/WinningPattern.h"

#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QuestionList;
class RandomSource;

// What the game windows share, kept between runs of the program: the game being called (in its own
// file, see SavedGame), whether batches are numbered decks and the pattern that wins (both in the
// user's settings). Every change is saved at once; a call saves only how far the calls got.
//
// One copy of the program at a time runs the game: the first to start holds the game file's lock
// until it ends, and a copy that started while another held it shows the game as it read it and
// writes nothing, so that it never overwrites calls it did not see.
class GameNight : public QObject
{
    Q_OBJECT

public:
    using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;

    // list: the question list the game calls from. Loads the game and the setting saved by an
    // earlier run; a game kept in the settings by an earlier version moves to its own file.
    explicit GameNight(const QuestionList& list, QObject* parent = nullptr);
    // A game whose last save failed is tried once more: the disk may have room again.
    ~GameNight() override;

    // Where the draws of a new game (and of entries shuffled into one) come from; the system's
    // unless set.
    void setRandomSourceFactory(RandomSourceFactory factory);

    CallerGame& caller() { return m_caller; }
    const CallerGame& caller() const { return m_caller; }

    // Brings the game in line with the list (see CallerGame::follow). A game with no entries yet
    // starts on the list. False when calls went with entries the list lost. An empty list is left
    // alone: there is nothing to call, and the calls wait for their list. A game already in line
    // with the list as it is costs nothing: the list is looked through only after it or the order
    // changed otherwise than by this.
    bool followList();
    // Throws the calls away and starts a new order over the list.
    void newGame();

    // Whether this copy of the program runs the game: it holds the game file, and its changes are
    // saved. False while another copy holds it; the game then only shows what was read.
    bool holdsGame() const { return m_holdsGame; }
    // Tries to take the game over once the copy that held it has ended; the game is then read
    // again, as that copy left it. True when this copy holds the game now.
    bool takeGame();

    bool numberBatchCards() const { return m_numberBatchCards; }
    void setNumberBatchCards(bool on);
    // The deck of the last numbered batch and how many of its cards were dealt, kept between runs:
    // cards for phones follow on from it, so that they share no line with those printed.
    struct DealtDeck
    {
        QString code;
        qint64 cards = 0;
    };
    std::optional<DealtDeck> lastDeck() const;
    void setLastDeck(const QString& code, qint64 cards);

    // What a card must have called to win; Any Line until another is chosen. It may change in the
    // middle of a game: the cards are judged by the new one from then on.
    WinningPattern pattern() const { return m_pattern; }
    void setPattern(WinningPattern pattern);

signals:
    void patternChanged(WinningPattern pattern);
    // New Game: a new order with nothing called.
    void newGameStarted();
    // The list lost entries that were called: their calls went with them (`answers`, in the order
    // they were called), and the other calls stand. Whoever brought the game in line with the
    // list, every window showing the game hears of it.
    void callsDropped(const QStringList& answers);
    // The game could not be saved (`path`, and the system's `reason`). Said once: the calls that
    // follow are kept in the program and written whole as soon as the file takes them again.
    void saveFailed(const QString& path, const QString& reason);

private:
    void save();
    bool tryToSave();

    const QuestionList& m_list;
    SavedGame m_saved;
    CallerGame m_caller;
    RandomSourceFactory m_randomSourceFactory;
    bool m_numberBatchCards = false;
    WinningPattern m_pattern = WinningPattern::Line;
    // Whether the order has changed since it was last saved: a call saves only how far it got.
    bool m_orderUnsaved = false;
    QLockFile m_lock;
    bool m_holdsGame = false;
    // Whether the last save failed; a failure is reported only when the one before succeeded.
    bool m_saveFailing = false;
    // While a game read again is shown: nothing is saved.
    bool m_reading = false;
    // The list's revision the order was last brought in line with, by following it or starting on
    // it; none once the order changed otherwise. Following a million entries takes seconds.
    std::optional<quint64> m_inLineWith;
    bool m_following = false;
};
