#pragma once

#include "gui/printing/WindowCapture.h"

#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QRectF;
class RandomSource;
class Session;
class QWidget;

// Batches of freshly dealt cards: one job per card on the default printer, or every card as a page
// of one PDF file on the Desktop. Each card is dealt onto the window and the window is captured
// with its top-left corner at (15, 25) on the page. No two cards of a batch share a line; where
// the list is too short for that, one message afterwards says how many do. A numbered batch is a
// deck: each page carries the card's number and the deck's code above the capture.
class CardBatch
{
public:
    static constexpr qint64 NoCount = 0;
    using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;

    // parent: the window, for messages and the progress; session: holds the list, the card and
    // the number of cards, which the printer batch counts down; sources: a source of draws for
    // each card of a batch that is not numbered; numbered: whether the batch is a deck.
    CardBatch(QWidget* parent, const WindowCapture& capture, Session& session, RandomSourceFactory sources,
              bool numbered);

    // The line a numbered page carries: "Card 3 of 30 · Deck K7QM-2XAB", 8 points, dark grey,
    // ending at x 743 with its baseline at y 18 (page points, as the capture's position).
    static QString pageLineText(qint64 card, qint64 count, const QString& deck);
    static constexpr qreal PageLineRight = 743;
    static constexpr qreal PageLineBaseline = 18;

    // The file a PDF batch writes, in the Desktop folder.
    static QString exportFileName() { return QStringLiteral("Tessaline_PDF_Export.pdf"); }
    static QPointF cardPosition() { return QPointF(15, 25); }

    // "Print": one print job per card on the default printer, the count field counting down to 0.
    void toPrinter(qint64 entryCount);
    // "Save PDF": all cards into the export file, which replaces any earlier one only when the
    // whole batch has been written. A write that fails ends the batch at once, with a message.
    void toPdf(qint64 entryCount);

    // Asks the running batch to stop before its next card, as its progress's Cancel does. Called
    // from inside the batch (its progress lets the window handle events), when the window is
    // asked to close.
    void cancel() { m_cancelRequested = true; }

private:
    class Dealer;

    // The checks both batches share; the number of cards to make, or NoCount after a message.
    qint64 checkedCount(qint64 entryCount) const;
    // The number line of a deck's page, as glyphs placed on the page.
    static QList<PlacedGlyphs> pageLine(const QString& text);
    // The number line of card `card` of a deck; empty when the batch is not numbered.
    static QString numberLine(const Dealer& dealer, qint64 card, qint64 count);
    // Draws a card's page: the capture, and the number line when there is one.
    void drawPage(QPainter& painter, const QRectF& page, const QString& line) const;
    // A card's page as a PDF batch writes it: what the capture shows, and the number line.
    PageScene pageScene(const QRectF& page, const QString& line) const;
    // After a batch: how many cards share a line with an earlier card, if any do.
    void reportShared(const Dealer& dealer, qint64 made) const;

    QWidget* m_parent;
    WindowCapture m_capture;
    Session& m_session;
    RandomSourceFactory m_sources;
    bool m_numbered;
    bool m_cancelRequested = false;
};
