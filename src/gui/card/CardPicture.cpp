/*
 * Finds and reads each card picture once, keeping it in a function-local static for the life of
 * the process. Each pixmap's device pixel ratio is its pixel width over the card's width in
 * points, so a file twice as wide is drawn at the card's size. The sharp picture falls back to the
 * plain one when its file is missing or unreadable.
 */
#include "gui/card/CardPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

QPixmap load(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("tessaline: the card picture could not be read from %s: %s", qPrintable(path),
                 qPrintable(reader.errorString()));
        return QPixmap();
    }
    QPixmap loaded = QPixmap::fromImage(std::move(image));
    loaded.setDevicePixelRatio(qreal(loaded.width()) / CardPicture::Width);
    return loaded;
}

} // namespace

QString CardPicture::path(const QString& name)
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/tessaline/") + name),
        appDir.filePath(QStringLiteral("resources/") + name),
        appDir.filePath(name),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    // With no candidate found, the first one is returned, so the read and its warning name the
    // share path.
    return QDir::cleanPath(candidates.constFirst());
}

const QPixmap& CardPicture::pixmap()
{
    static const QPixmap picture = load(path());
    return picture;
}

const QPixmap& CardPicture::sharpPixmap()
{
    static const QPixmap picture = [] {
        const QString file = path(sharpFileName());
        return QFileInfo(file).isFile() ? load(file) : QPixmap();
    }();
    return picture.isNull() ? pixmap() : picture;
}

QString CardPicture::sharpPath()
{
    const QPixmap& sharp = sharpPixmap();
    if (sharp.isNull())
        return QString();
    return &sharp == &pixmap() ? path() : path(sharpFileName());
}

const QPixmap& CardPicture::forPixelRatio(qreal ratio)
{
    return ratio > 1 ? sharpPixmap() : pixmap();
}
