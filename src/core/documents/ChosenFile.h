#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// A file the user named, read only when it is a regular file no larger than the limit. It is
// opened without waiting (a named pipe with no writer would otherwise hold the program in open()),
// and what was opened is looked at before anything is read: a pipe, a device, a socket or a folder
// is refused, as is a file larger than the limit. Reading counts what arrives and stops once more
// than the limit has, so a file that grows while it is read cannot fill the memory.
class ChosenFile
{
public:
    // The largest list the program keeps is 2 GiB; no file larger than that is read.
    static constexpr qint64 DefaultLimit = qint64(2) << 30;
    // The piece read at a time.
    static constexpr qsizetype PieceSize = qsizetype(1) << 20;

    explicit ChosenFile(const QString& path, qint64 limit = DefaultLimit);
    ~ChosenFile();
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    // Opens the file for reading. False when it cannot be opened, is not a regular file or is
    // larger than the limit; errorString() then says why.
    bool open();
    // The size the file had when it was opened.
    qint64 size() const { return m_size; }

    // Reads the file from its start, handing each piece to `take` in order, until the end of the
    // file, or until `take` returns false (which is no failure). False when reading failed or more
    // than the limit arrived; errorString() then says why.
    bool readPieces(const std::function<bool(QByteArrayView)>& take);
    // The whole file, read as readPieces() reads it. False on the same failures.
    bool readAll(QByteArray* bytes);

    // Why the last open or read failed, as the end of a sentence: "it is not a regular file".
    QString errorString() const { return m_error; }

private:
    bool fail(int error);
    bool tooLarge();

    QString m_path;
    qint64 m_limit;
    int m_descriptor = -1;
    qint64 m_size = 0;
    QString m_error;
};
