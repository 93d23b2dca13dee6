#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

class QFileDevice;

// Writes a file so that a failure never leaves it half written. The data goes to a temporary file
// beside the target, which takes the target's place only when commit() finds that everything was
// written; an earlier file of that name survives any failure or cancel. A device file (a pipe,
// /dev/full) cannot be replaced, only written to, so it is written directly. Every write that
// falls short counts as a failure: Qt's file classes report a short write only when nothing at all
// was written.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString& path);
    // Drops what was written unless it was committed.
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the file cannot be created; errorString() tells why.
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

    bool fail();

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<CheckedOutput> m_output;
    bool m_replacing = true;
    bool m_done = false;
    QString m_error;
};
