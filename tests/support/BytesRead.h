#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// How many bytes this process has read so far through read() and its kin, as the system counts
// them (rchar in /proc/self/io), or -1 where the system does not say. The difference across a
// step shows how much of a file it read, whatever the time it took.
inline qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
