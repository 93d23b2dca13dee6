#pragma once

#include "core/documents/ChosenFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a file dialog can name that must not be read as a file: "pipe" (a named pipe no one writes
// to: opening it to read waits for a writer), "device" (/dev/zero: reading never ends), "folder",
// and "oversized" (a sparse file one byte over `limit`, which costs no disk). Made in `folder`;
// returns its path, or an empty one when it could not be made.
inline QString makeOddFile(const QString& folder, const QString& kind,
                           qint64 limit = ChosenFile::DefaultLimit)
{
    const QString path = QDir(folder).filePath(kind + QStringLiteral(".csv"));
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) ? path : QString();
    if (kind == QLatin1String("oversized")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(limit + 1) ? path : QString();
    }
    return {};
}

// The rows of a table of odd files: "kind" (as makeOddFile takes it) and "reason" (what the
// refusal says), for a file over `limitText`.
inline void addOddFileRows(const QString& limitText = QStringLiteral("2 GB"))
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("it is not a regular file");
    QTest::newRow("named pipe") << "pipe" << notRegular;
    QTest::newRow("endless device") << "device" << notRegular;
    QTest::newRow("folder") << "folder" << notRegular;
    QTest::newRow("oversized")
        << "oversized" << QStringLiteral("it is larger than %1, more than Tessaline can read").arg(limitText);
}

// Puts at `path` a name that is not a regular file, as a file to be written may find it: "pipe" (a
// named pipe no one reads: opening it to write waits for a reader), "device" (a character device
// that takes every write, as /dev/null does), "socket" or "folder". False when it could not be
// made; a device needs the right to make one (root, outside some containers).
inline bool makeOddNameAt(const QString& path, const QString& kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            descriptor >= 0 && ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        return bound;
    }
    return false;
}

// The kind of what `path` names, not following a link: S_IFREG, S_IFLNK, S_IFIFO and so on; 0 when
// nothing is there.
inline unsigned nameKind(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? unsigned(status.st_mode & S_IFMT) : 0;
}

// A file of `size` bytes that begins with `start` and holds NUL bytes after it. Sparse: a file of
// gigabytes costs the disk only its start. False when it could not be made.
inline bool makeSparseFile(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(start) == start.size() &&
           file.resize(size);
}
