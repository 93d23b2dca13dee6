#pragma once

#include <QImage>
#include <QString>

// A QR code of a text, made by libqrencode: one pixel a module, black on white, with the quiet
// zone of four modules a reader needs around it. Scale it by whole pixels without smoothing.
class QrCode
{
public:
    static constexpr int QuietZone = 4;

    // Null when the text cannot be encoded (too long for any QR code).
    static QImage image(const QString& text);
    // The code scaled to fit `side` pixels, by the largest whole number of pixels a module.
    static QImage scaled(const QString& text, int side);
};
