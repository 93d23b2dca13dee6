#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads a PDF file back with poppler's tools: page count and sizes (pdfinfo), every word with its
// box in points from the page's top-left corner (pdftotext -bbox), and the embedded images
// (pdfimages -list).
class PdfReader
{
public:
    struct Word
    {
        QString text;
        QRectF box;
    };

    // True when the tools are installed; otherwise why not.
    static bool toolsAvailable(QString* why);

    explicit PdfReader(const QString& path);

    // False when a tool could not read the file; error() then says why.
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    int pageCount() const { return int(m_pageSizes.size()); }
    // Pages are counted from 0 here.
    QSizeF pageSize(int page) const { return m_pageSizes.value(page); }
    int pageRotation(int page) const { return m_rotations.value(page); }
    const QList<Word>& words(int page) const { return m_words[page]; }
    // The words of a page whose centres lie inside rect, joined by single spaces, left to right.
    QString textIn(int page, const QRectF& rect) const;
    // The first word of a page that reads `text`, or a word with an empty box.
    Word find(int page, const QString& text) const;
    QStringList allWords() const;

    // How many image objects the file holds (an image shown on many pages counts once), and how
    // many times images are shown on its pages; only those of the given size in pixels, if any.
    int imageObjects(const QSize& pixels = QSize()) const;
    int imagesShown(const QSize& pixels = QSize()) const;
    // The size in points at which an image of the given size in pixels is first shown.
    QSizeF shownSize(const QSize& pixels) const;

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* output);

    QList<QSizeF> m_pageSizes;
    QList<int> m_rotations;
    QList<QList<Word>> m_words;
    struct Image
    {
        QString object;
        QSize pixels;
        QSizeF pixelsPerInch;
    };
    QList<Image> m_images; // one for every time an image is shown
    QString m_error;
};
