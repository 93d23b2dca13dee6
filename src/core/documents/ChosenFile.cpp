/*
 * Reads a user-named file through POSIX calls. open() fills in the descriptor, the size and the
 * error text, and readPieces() and readAll() use that descriptor. fail() and tooLarge() record why
 * a step failed and close the descriptor, so every later read reports "not open" with the earlier
 * reason kept.
 */
#include "core/documents/ChosenFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit as a user reads it: whole GB or MB where it is one, bytes otherwise.
QString limitText(qint64 limit)
{
    // Example: the default limit of 2 << 30 shows as "2 GB", 5 << 20 as "5 MB", and any limit that
    // is not a whole MB in bytes.
    constexpr qint64 mega = qint64(1) << 20;
    constexpr qint64 giga = qint64(1) << 30;
    if (limit % giga == 0)
        return QCoreApplication::translate("ChosenFile", "%L1 GB").arg(limit / giga);
    if (limit % mega == 0)
        return QCoreApplication::translate("ChosenFile", "%L1 MB").arg(limit / mega);
    return QCoreApplication::translate("ChosenFile", "%L1 bytes").arg(limit);
}

} // namespace

ChosenFile::ChosenFile(const QString& path, qint64 limit)
    : m_path(path)
    , m_limit(limit)
{}

ChosenFile::~ChosenFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ChosenFile::open()
{
    // A second open() closes the earlier descriptor and clears the old error first.
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    m_error.clear();
    // O_NONBLOCK: opening a named pipe that no one writes to returns at once. It changes nothing
    // for a regular file, the only kind read.
    const QByteArray name = QFile::encodeName(m_path);
    int descriptor;
    // An open() interrupted by a signal is retried rather than reported.
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return fail(errno);
    m_descriptor = descriptor;
    // What was opened is what is looked at: the path may name something else by now.
    struct stat status;
    if (::fstat(m_descriptor, &status) != 0)
        return fail(errno);
    if (!S_ISREG(status.st_mode)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        m_error = QCoreApplication::translate("ChosenFile", "it is not a regular file");
        return false;
    }
    m_size = qint64(status.st_size);
    if (m_size > m_limit)
        return tooLarge();
    return true;
}

bool ChosenFile::readPieces(const std::function<bool(QByteArrayView)>& take)
{
    if (m_descriptor < 0) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("ChosenFile", "it is not open");
        return false;
    }
    // Rewinding lets the same file be read again from byte 0, as QuestionCsv::readFileText() does
    // when it decodes a second time as Latin-1.
    if (::lseek(m_descriptor, 0, SEEK_SET) < 0)
        return fail(errno);
    QByteArray piece(PieceSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(m_descriptor, piece.data(), size_t(piece.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (got == 0)
            return true;
        total += got;
        // The limit is checked against the bytes that arrived, not the size from fstat, so a file
        // that grew after open() is still stopped.
        if (total > m_limit)
            return tooLarge();
        // Stopping early is success, and the descriptor stays open for another read.
        if (!take(QByteArrayView(piece.constData(), got)))
            return true;
    }
}

bool ChosenFile::readAll(QByteArray* bytes)
{
    bytes->clear();
    // The reserve uses the size at open(); a file that grew since then makes append() grow the
    // buffer.
    bytes->reserve(qsizetype(m_size));
    const bool read = readPieces([bytes](QByteArrayView piece) {
        bytes->append(piece);
        return true;
    });
    // No partial contents are left behind on failure.
    if (!read)
        bytes->clear();
    return read;
}

bool ChosenFile::fail(int error)
{
    // The system's own message for the errno value.
    m_error = qt_error_string(error);
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    return false;
}

bool ChosenFile::tooLarge()
{
    m_error = QCoreApplication::translate("ChosenFile", "it is larger than %1, more than Tessaline can read")
                  .arg(limitText(m_limit));
    ::close(m_descriptor);
    m_descriptor = -1;
    return false;
}
