#pragma once

#include "gui/page/PageScene.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QIODevice;
class QPixmap;
class QRawFont;
class QRectF;
struct z_stream_s;

// Writes card pages into a PDF file of its own making, several times faster than QPdfWriter
// draws the same pages: a page is one compressed content stream, the card picture is embedded
// once as the JPEG file it was read from, and each font once, cut down to the glyphs the pages
// use. Texts stay text, to be searched and copied; the glyphs of a font that is not TrueType are
// drawn as outlines.
class CardPdfWriter
{
public:
    // Whether every text of the scene keeps its font in the file, as text that can be searched:
    // each font is a TrueType font. Glyphs of any other font are drawn as outlines.
    static bool keepsText(const PageScene& scene);

    // Pages are `pagePoints` large; scenes give their points from the top-left corner.
    CardPdfWriter(QIODevice* device, const QSizeF& pagePoints);
    ~CardPdfWriter();

    CardPdfWriter(const CardPdfWriter&) = delete;
    CardPdfWriter& operator=(const CardPdfWriter&) = delete;

    void setTitle(const QString& title) { m_title = title; }
    void setCreator(const QString& creator) { m_creator = creator; }
    // What a scene's picture shows: the JPEG file it was read from, embedded as it is when it can
    // be; otherwise the pixmap, compressed here. Before the first page.
    void setPicture(const QPixmap& picture, const QString& file);

    void writePage(const PageScene& scene);
    // Writes the fonts, the page tree and the file's tail. False when anything failed to be
    // written; the device says why.
    bool finish();

    int pageCount() const { return int(m_pages.size()); }

private:
    struct Font;

    int newObject();
    void startObject(int object);
    void put(const char* data, qint64 size);
    void put(const std::string& text) { put(text.data(), qint64(text.size())); }
    // A stream object; `entries` are the dictionary's entries besides /Length and /Filter.
    void putStream(int object, const std::string& entries, const char* data, qint64 size, bool compress);
    void start();

    Font& fontFor(const QRawFont& font);
    void appendText(std::string& out, const PlacedGlyphs& text);
    void appendPicture(std::string& out, const QRectF& place) const;
    void appendOutline(std::string& out, const QRawFont& font, quint32 glyph, const QPointF& at);
    void writeFont(Font& font);
    static void addUnicodeOfShapedGlyphs(Font& font);

    QIODevice* m_device;
    QSizeF m_page;
    QString m_title;
    QString m_creator;
    bool m_started = false;
    bool m_failed = false;
    qint64 m_position = 0;
    std::vector<qint64> m_offsets; // by object number; [0] is unused
    std::vector<int> m_pages;
    int m_pictureObject = 0;
    std::vector<std::unique_ptr<Font>> m_fonts;
    std::vector<std::pair<QRawFont, Font*>> m_fontOf;
    std::string m_content;
    std::vector<unsigned char> m_compressed;
    std::unique_ptr<z_stream_s> m_zip;
};
