#pragma once

#include "core/card/QuestionEntry.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QSettings;
class QuestionList;
class RandomSource;

// The questions of a game night in the order they are called. A game goes through the list's
// entries in a random order, one at a time; an entry is called when it is first shown, and going
// back only shows an earlier one again. The game lives on between runs of the program (see
// SavedGame) until a new game is started; an entry that leaves the list leaves the calls with it,
// and the other calls stand.
class CallerGame : public QObject
{
    Q_OBJECT

public:
    explicit CallerGame(QObject* parent = nullptr);

    // A fresh game over the list's entries, in an order drawn from `source`; nothing is called
    // yet and nothing is shown.
    void start(const QuestionList& list, RandomSource& source);

    // Brings the game in line with the list as it is now. Entries still in the list keep their
    // place and calls; entries added since are put at random places among those not yet called;
    // entries gone from it (removed, or their text changed) go from the order. A called entry that
    // goes takes its call with it: the calls after it move up one, and the position shown stays on
    // the same entry, or on the call before it when that entry went (the first call left when
    // there is none before). Returns the answers of the calls that went, in the order they were
    // called; empty when every call stands.
    QStringList follow(const QuestionList& list, RandomSource& source);

    qint64 total() const;
    // How many entries have been called.
    qint64 calledCount() const;
    // The position shown, 1..calledCount(), or 0 before the first call.
    qint64 position() const;
    // The entry at the position shown; only while position() > 0.
    const QuestionEntry& current() const;

    // Shows the next entry: the one after the shown position, calling it if it was not called
    // yet. False at the end of the order.
    bool next();
    // Shows the entry before the shown position. False at the first.
    bool back();

    // The answers called so far, the latest call first.
    QStringList calledAnswers() const;
    // Whether an entry with this answer text has been called.
    bool isCalled(const QString& answer) const;

    // The whole order, called entries first.
    const std::vector<QuestionEntry>& order() const { return m_order; }
    // No game: nothing in the order, nothing called or shown.
    void clear();
    // Takes a game kept between runs: its order, how many of it were called and the position shown.
    // False, with a game that is not started, when they do not make a game (more calls than
    // entries, a position beyond the calls, or none shown after calls).
    bool restore(std::vector<QuestionEntry> order, qint64 called, qint64 position);
    // Reads a game as versions before SavedGame kept it, in the settings' group "CallerGame".
    // False, with a game that is not started, when the settings hold none.
    bool load(QSettings& settings);

signals:
    // Anything shown changed: the position, the calls, a new game.
    void changed();
    // The order itself changed (a new game, entries joined or left); emitted before changed().
    void orderChanged();

private:
    std::vector<QuestionEntry> m_order;
    qint64 m_called = 0;
    qint64 m_position = 0;
};
