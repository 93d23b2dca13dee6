#include "gui/game/QrCode.h"

#include <qrencode.h>

#include <memory>

QImage QrCode::image(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Medium error correction: a code on a projector survives glare and a phone's shake.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return QImage();
    const int modules = code->width;
    const int side = modules + 2 * QuietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module's byte says whether it is dark.
            if (code->data[y * modules + x] & 1)
                image.setPixel(x + QuietZone, y + QuietZone, 1);
        }
    }
    return image;
}

QImage QrCode::scaled(const QString& text, int side)
{
    const QImage code = image(text);
    if (code.isNull())
        return code;
    const int factor = std::max(1, side / code.width());
    return code.scaled(code.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
