#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder holding one file, in which nothing can be created or replaced. Made read-only by its
// permissions; for root, who ignores them, by a read-only memory file system mounted over it.
// ready() is false (with the reason in why()) when neither works here.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder(const QString& path, const QString& fileName, const QByteArray& content)
        : m_path(path)
    {
        QDir().mkpath(path);
        const QByteArray native = QFile::encodeName(path);
        if (geteuid() == 0) {
            if (::mount("tessaline-test", native.constData(), "tmpfs", 0, "size=1m") != 0) {
                m_why = QStringLiteral("cannot mount a read-only folder here");
                return;
            }
            m_mounted = true;
        }
        QFile file(QDir(path).filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            m_why = QStringLiteral("cannot write the folder's file");
            return;
        }
        file.close();
        if (m_mounted) {
            if (::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                m_why = QStringLiteral("cannot make the mounted folder read-only");
                return;
            }
        } else {
            ::chmod(native.constData(), 0555);
        }
        m_ready = true;
    }

    ~ReadOnlyFolder()
    {
        const QByteArray native = QFile::encodeName(m_path);
        if (m_mounted)
            ::umount(native.constData());
        else
            ::chmod(native.constData(), 0755);
    }

    bool ready() const { return m_ready; }
    QString why() const { return m_why; }

private:
    QString m_path;
    QString m_why;
    bool m_mounted = false;
    bool m_ready = false;
};
