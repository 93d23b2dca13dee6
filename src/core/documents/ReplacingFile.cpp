#include "core/documents/ReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

// Passes every write on to the file in blocks, counting any write that falls short as a failure.
// The file itself is unbuffered (see open()); small writes, as a PDF writer makes them, are
// gathered here so that each does not cost a call to the system.
class ReplacingFile::CheckedOutput final : public QIODevice
{
public:
    explicit CheckedOutput(QFileDevice* file)
        : m_file(file)
    {
        m_pending.reserve(kBlock);
        open(QIODevice::WriteOnly);
    }

    bool failed() const { return m_failed; }

    // Writes what is gathered; false once anything failed.
    bool writePending()
    {
        const bool ok = writeWhole(m_pending.constData(), m_pending.size());
        m_pending.clear();
        return ok;
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_failed)
            return -1;
        // A block or more goes out as it is, after what was gathered before it.
        if (length >= kBlock)
            return writePending() && writeWhole(data, length) ? length : -1;
        m_pending.append(data, length);
        if (m_pending.size() >= kBlock && !writePending())
            return -1;
        return length;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    static constexpr qsizetype kBlock = 64 * 1024;

    bool writeWhole(const char* data, qint64 length)
    {
        qint64 done = 0;
        while (!m_failed && done < length) {
            const qint64 written = m_file->write(data + done, length - done);
            if (written <= 0) {
                m_failed = true;
                setErrorString(m_file->errorString());
            }
            done += std::max<qint64>(written, 0);
        }
        return !m_failed;
    }

    QFileDevice* m_file;
    QByteArray m_pending;
    bool m_failed = false;
};

ReplacingFile::ReplacingFile(const QString& path)
    : m_path(path)
{}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::open()
{
    const QFileInfo target(m_path);
    m_replacing = !(target.exists() && !target.isFile() && !target.isDir());
    if (m_replacing)
        m_file = std::make_unique<QSaveFile>(m_path);
    else
        m_file = std::make_unique<QFile>(m_path);
    // Unbuffered, so that every write reaches the system at once: a write that falls short is
    // then retried by CheckedOutput and fails with the system's reason (a full disk, say), where
    // a failed flush of Qt's buffer would only say "Unknown error".
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_output = std::make_unique<CheckedOutput>(m_file.get());
    return true;
}

QString ReplacingFile::errorString() const
{
    if (!m_error.isEmpty() || !m_file)
        return m_error;
    return m_output && m_output->failed() ? m_output->errorString() : m_file->errorString();
}

bool ReplacingFile::failed() const
{
    return m_output && m_output->failed();
}

QIODevice& ReplacingFile::device()
{
    return *m_output;
}

bool ReplacingFile::fail()
{
    m_error = errorString();
    cancel();
    return false;
}

bool ReplacingFile::commit()
{
    if (!m_file || m_done)
        return false;
    // The last of the data still waits in the output's block: a failure to write it shows here.
    if (!m_output->writePending() || !m_file->flush())
        return fail();
    if (m_replacing) {
        if (!static_cast<QSaveFile*>(m_file.get())->commit())
            return fail();
    } else {
        m_file->close();
        if (m_file->error() != QFileDevice::NoError)
            return fail();
    }
    m_done = true;
    return true;
}

void ReplacingFile::cancel()
{
    if (!m_file || m_done)
        return;
    m_done = true;
    if (m_replacing)
        static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    else
        m_file->close();
    // The temporary file goes with its device, so that what it took on the disk is free again at
    // once, not only when this object goes. Later writes fail on the closed output.
    m_error = errorString();
    m_output->close();
    m_file.reset();
}
