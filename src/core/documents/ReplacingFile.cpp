#include "core/documents/ReplacingFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Passes every write on to the file in blocks, counting any write that falls short as a failure.
// The file itself is unbuffered (see open()); small writes, as a PDF writer makes them, are
// gathered here so that each does not cost a call to the system.
class ReplacingFile::CheckedOutput final : public QIODevice
{
public:
    explicit CheckedOutput(QFile* file)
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

    QFile* m_file;
    QByteArray m_pending;
    bool m_failed = false;
};

ReplacingFile::ReplacingFile(const QString& path)
    : m_path(path)
    , m_target(QFile::encodeName(path))
{}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::open()
{
    m_error.clear();
    // The name is looked at as it is, never through a link: what the new file will replace.
    unsigned mode = 0666;
    bool keepMode = false;
    struct stat status;
    if (::lstat(m_target.constData(), &status) == 0) {
        if (S_ISREG(status.st_mode)) {
            // A file its owner made read-only stays as it is, as it would were it written in place.
            if (::access(m_target.constData(), W_OK) != 0)
                return failWith(errno);
            mode = unsigned(status.st_mode) & 0777;
            keepMode = true;
        } else if (!S_ISLNK(status.st_mode)) {
            return refuse(QCoreApplication::translate("ChosenFile", "it is not a regular file"));
        }
    } else if (errno != ENOENT) {
        return failWith(errno);
    }

    // A new file gets 0666 less the umask, as any file made by a program does. A replaced file's
    // own permissions are given back once the temporary file, made private until then, exists.
    const int descriptor = createTemporary(keepMode ? 0600 : 0666);
    if (descriptor < 0)
        return failWith(errno);
    if (keepMode && ::fchmod(descriptor, mode) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        return failWith(error);
    }
    // Unbuffered, so that every write reaches the system at once: a write that falls short is
    // then retried by CheckedOutput and fails with the system's reason (a full disk, say), where
    // a failed flush of Qt's buffer would only say "Unknown error".
    m_file = std::make_unique<QFile>();
    if (!m_file->open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        m_error = m_file->errorString();
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        m_file.reset();
        return false;
    }
    m_done = false;
    m_output = std::make_unique<CheckedOutput>(m_file.get());
    return true;
}

int ReplacingFile::createTemporary(unsigned mode)
{
    // Beside the target, in the same folder, named after it with six random characters more, as
    // long as a name may be. O_EXCL with O_NOFOLLOW: a name that is taken, a link too, is never
    // opened; another is tried.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr qsizetype kSuffix = 7; // a dot and six characters
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = m_target.left(slash + 1);
    const QByteArray name = m_target.mid(slash + 1).left(NAME_MAX - kSuffix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray temporary = folder + name + '.';
        for (qsizetype i = 1; i < kSuffix; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        int descriptor;
        do
            descriptor = ::open(temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0) {
            m_temporary = temporary;
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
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

bool ReplacingFile::refuse(const QString& reason)
{
    m_error = reason;
    return false;
}

bool ReplacingFile::fail()
{
    m_error = errorString();
    cancel();
    return false;
}

bool ReplacingFile::failWith(int error)
{
    m_error = qt_error_string(error);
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
    // On the disk before it takes the name, so that a crash leaves the old file or the new one.
    if (::fsync(m_file->handle()) != 0)
        return failWith(errno);
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return fail();
    // rename() replaces the name itself: a link there goes, and what it pointed to stays.
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return failWith(errno);
    m_temporary.clear();
    m_done = true;
    return true;
}

void ReplacingFile::cancel()
{
    if (!m_file || m_done)
        return;
    m_done = true;
    if (m_error.isEmpty())
        m_error = errorString();
    m_file->close();
    // The temporary file goes at once, so that what it took on the disk is free again, not only
    // when this object goes. Later writes fail on the closed output.
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_output->close();
    m_file.reset();
}
