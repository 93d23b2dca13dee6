/*
 * Finds the card picture beside the executable and loads it once into a shared pixmap whose device
 * pixel ratio makes its logical width equal Width.
 */
#include "card/CardPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QString CardPicture::path()
{
    const QString name = QStringLiteral("bingo.jpg");
    const QDir appDir(QCoreApplication::applicationDirPath());
    // These are tried in order: an installed share directory, a resources folder, then the
    // executable's own folder.
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/tessaline/") + name),
        appDir.filePath(QStringLiteral("resources/") + name),
        appDir.filePath(name),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    // When no candidate exists, the first is returned, so the read fails there and the warning
    // names that path.
    return QDir::cleanPath(candidates.constFirst());
}

const QPixmap& CardPicture::pixmap()
{
    // The static is initialised once, so a failed read stays null for the whole run and the
    // warning appears once.
    static const QPixmap picture = [] {
        QImageReader reader(path());
        QImage image = reader.read();
        if (image.isNull()) {
            qWarning("tessaline: the card picture could not be read from %s: %s", qPrintable(path()),
                     qPrintable(reader.errorString()));
            return QPixmap();
        }
        QPixmap loaded = QPixmap::fromImage(std::move(image));
        // If Width were 1200, a 2400-pixel-wide image would get ratio 2 and paint 1200 logical
        // pixels wide.
        loaded.setDevicePixelRatio(qreal(loaded.width()) / Width);
        return loaded;
    }();
    return picture;
}
