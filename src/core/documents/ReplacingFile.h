#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

// Writes a file so that a failure never leaves it half written, and only ever in the folder its
// name is in. The data goes to a new temporary file beside the name, which commit() syncs to the
// disk and renames over the name once everything was written; an earlier file of that name
// survives any failure or cancel. The name itself is looked at, never followed: a symbolic link
// there is replaced by the new file, and what it points to stays as it was. Anything else that is
// not a regular file (a folder, a named pipe, a device, a socket) is refused before anything is
// opened, so that nothing waits for a pipe's reader or writes into a device. The new file keeps
// the permissions of the regular file it replaces; otherwise it gets the usual ones (0666 less
// the umask). Every write that falls short counts as a failure: Qt's file classes report a short
// write only when nothing at all was written.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString& path);
    // Drops what was written unless it was committed.
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the name cannot be replaced or the file cannot be created; errorString() tells
    // why, as the end of a sentence ("it is not a regular file", or the system's reason).
    bool open();
    // Where the data goes, once open.
    QIODevice& device();
    // Puts the file in place; false, with errorString(), when anything failed to be written.
    bool commit();
    // Drops what was written, and the temporary file with it; the target stays as it was.
    void cancel();

    // True once a write has failed: whatever follows, the file can no longer be completed.
    bool failed() const;
    QString errorString() const;

private:
    class CheckedOutput;

    bool refuse(const QString& reason);
    bool fail();
    bool failWith(int error);
    // Creates the temporary file beside the target with `mode` (less the umask); its descriptor,
    // or -1 with errno.
    int createTemporary(unsigned mode);

    QString m_path;
    QByteArray m_target;    // the name as the system takes it
    QByteArray m_temporary; // the temporary file's name, while it exists
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<CheckedOutput> m_output;
    bool m_done = false;
    QString m_error;
};
