#pragma once

#include "core/documents/ChosenFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/stat.h>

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
