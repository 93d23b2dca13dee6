#pragma once

#include <QString>

class QFile;

class CallerGame;

// The caller's game kept between runs of the program, in a file of its own in the application's
// data folder. The file is text (UTF-8): a first line naming the format, the number of entries in
// the order, each entry's question and answer on lines of their own (a backslash, a line feed and
// a carriage return written as \\, \n and \r), then lines "@ called position", the last of which
// says how far the calls got. The order is written whole when it changes, through ReplacingFile,
// so that a failed write leaves the game before it; a call only appends one short line, so that a
// call costs the same on a list of ten questions as on a list of a million. A line cut short (the
// program stopped, or the disk filled, in the middle of appending it) is left out when the game is
// read, and cut off before the next line is added; anything else that does not read as a game
// makes the file hold none. The file is read piece by piece, and a count of entries the file
// cannot hold is refused before anything is set aside for it.
class SavedGame
{
public:
    // The file in the application's data folder.
    SavedGame();
    explicit SavedGame(const QString& path);

    static QString defaultPath();
    QString path() const { return m_path; }

    bool exists() const;
    // Writes the whole game; false when the file could not be written (the earlier one stays).
    bool save(const CallerGame& game) const;
    // Appends how far the calls got; the order must have been saved already. False when the line
    // could not be added.
    bool saveProgress(const CallerGame& game) const;
    // Why the last save or saveProgress failed, as the system says it.
    QString errorString() const { return m_error; }
    // Reads the game kept; false, with a game that is not started, when there is none or the file
    // does not read as one.
    bool load(CallerGame& game) const;
    // Forgets the game kept.
    void remove() const;

private:
    // Cuts a last line that lacks its line feed off the open file; false when it could not.
    static bool cutUnfinishedLine(QFile& file);

    QString m_path;
    mutable QString m_error;
};
