#include "documents/ReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Passes every write on to the file, counting any write that falls short as a failure.
class ReplacingFile::CheckedOutput final : public QIODevice
{
public:
    explicit CheckedOutput(QFileDevice* file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly);
    }

    bool failed() const { return m_failed; }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        qint64 done = 0;
        while (done < length) {
            const qint64 written = m_file->write(data + done, length - done);
            if (written <= 0) {
                m_failed = true;
                setErrorString(m_file->errorString());
                return -1;
            }
            done += written;
        }
        return length;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    QFileDevice* m_file;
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
    // The last of the data may still wait in the file's buffer: a failure to write it shows here.
    if (m_output->failed() || !m_file->flush())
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
