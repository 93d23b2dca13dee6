#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads a PDF file back with poppler's tools: page count and sizes (pdfinfo), every word with its
// box in points from the page's top-left corner (pdftotext -bbox), the embedded images
// (pdfimages -list), and the pages as pictures (pdftoppm); and with qpdf, the soft masks.
class PdfReader
{
public:
    struct Word
    {
        QString text;
        QRectF box;
    };

    // One showing of an image on a page.
    struct Image
    {
        int page = 0; // from 0
        QString object;
        QSize pixels;
        QSizeF pixelsPerInch;
        // The size it is shown at, in points.
        QSizeF shown() const;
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
    // The words of a page whose centres lie inside rect, as lines read top to bottom, each left to
    // right, joined by single spaces; and the words themselves.
    QString linesIn(int page, const QRectF& rect) const;
    QList<Word> wordsIn(int page, const QRectF& rect) const;
    // The first word of a page that reads `text`, or a word with an empty box.
    Word find(int page, const QString& text) const;
    QStringList allWords() const;
    // The text inside rect (points from the page's top-left corner) as pdftotext reads it plainly:
    // in reading order, a right-to-left run in its logical order, without the embedding marks it
    // puts around runs of the other direction (U+202A, U+202B, U+202C); empty, with error(), on
    // failure.
    QString readingText(int page, const QRectF& rect);

    // How many image objects the file holds (an image shown on many pages counts once), and how
    // many times images are shown on its pages; only those of the given size in pixels, if any.
    int imageObjects(const QSize& pixels = QSize()) const;
    int imagesShown(const QSize& pixels = QSize()) const;
    // The size in points at which an image of the given size in pixels is first shown.
    QSizeF shownSize(const QSize& pixels) const;
    // Every showing of an image, in page order.
    const QList<Image>& images() const { return m_images; }

    // How many soft masks the file holds: /SMask entries that name a mask (an image's alpha, or a
    // graphics state's mask), counted after qpdf has unpacked compressed objects and object
    // streams; -1, with error(), when qpdf cannot read the file.
    int softMasks();
    // How many graphics states draw translucent (an /ca or /CA below 1); -1 as above.
    int translucentStates();

    // A page as pdftoppm renders it in colour at `dpi`, as it stands; a null image, with error(),
    // on failure.
    QImage pageImage(int page, int dpi = 72);

    // A page as pdftoppm renders it (its rotation applied) at `dpi` in grey, turned a quarter
    // clockwise when it stands upright: CUPS lays a landscape job onto portrait paper a quarter turn
    // anticlockwise, and this turns it back. A null image, with error(), on failure.
    QImage landscapeImage(int page, int dpi = 72);
    // The box, in points of that landscape page, of every pixel darker than near-white; an
    // empty box when the page is blank or cannot be rendered (then error() says so).
    QRectF landscapeInk(int page);
    // The words of a page that lie wholly right of x (in the page's own points).
    QStringList wordsRightOf(int page, double x) const;

private:
    // The file as qpdf writes it with every object unpacked; empty, with error(), on failure.
    QByteArray unpacked();
    QImage render(int page, int dpi, bool grey);
    bool run(const QString& program, const QStringList& arguments, QByteArray* output,
             const QList<int>& goodExitCodes = {0});

    QList<QSizeF> m_pageSizes;
    QList<int> m_rotations;
    QList<QList<Word>> m_words;
    QList<Image> m_images; // one for every time an image is shown
    QString m_path;
    QString m_error;
};
