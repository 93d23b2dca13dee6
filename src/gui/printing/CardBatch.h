#pragma once

#include "gui/page/WindowPage.h"

#include <QString>

#include <functional>
#include <memory>

struct CardPage;
class CardPageOutput;
class RandomSource;
class Session;
class QWidget;

// Batches of freshly dealt cards, their sheets going to an output: jobs on the default printer,
// the pages of one PDF file on the Desktop, or picture files. One loop deals the cards, keeps them
// fair (no two cards of a batch share a line; where the list is too short for that, one message
// afterwards says how many do), numbers them, gathers them into sheets as the session's
// PrintLayout says, shows the progress and stops on Cancel; the output only takes sheets. A
// numbered batch is a deck: each card carries its number and the deck's code. The cards are
// dealt as pages, not onto the session's card: the session takes the last one once the batch is
// over.
class CardBatch
{
public:
    static constexpr qint64 NoCount = 0;
    using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;

    // parent: the window, for messages and the progress (null for none); window: what the window
    // shows around its card, for one-card pages; session: holds the list, the card and the number
    // of cards, which the printer batch counts down; sources: a source of draws for each card of
    // a batch that is not numbered; numbered: whether the batch is a deck.
    CardBatch(QWidget* parent, const WindowPage& window, Session& session, RandomSourceFactory sources,
              bool numbered);

    // The line a numbered page carries: "Card 3 of 30 · Deck K7QM-2XAB".
    static QString pageLineText(qint64 card, qint64 count, const QString& deck);

    // "Print": one print job per sheet on the default printer, the count field counting down to 0.
    void toPrinter(qint64 entryCount);
    // "Save PDF": all cards into the export file, which replaces any earlier one only when the
    // whole batch has been written. A write that fails ends the batch at once, with a message.
    void toPdf(qint64 entryCount);
    // "Save Cards as Pictures...": asks for a folder, then writes each card as a PNG file there.
    void toPictures(qint64 entryCount);

    // How a batch runs into its output.
    struct Run
    {
        // The progress's text, "%1" cards done of "%2".
        QString progressText;
        // The cards of a sheet.
        int cardsPerSheet = 1;
        // Whether the batch count field counts down by the cards sent.
        bool countsDown = false;
        // Whether what was sent stays when the batch stops early (jobs sent to a printer, pictures
        // written), rather than being discarded.
        bool keepsWhatWasSent = false;
    };
    // The batch's cards into any output.
    void run(CardPageOutput& output, qint64 entryCount, const Run& how);

    // A numbered batch's deck, and the cards of it dealt; empty before a numbered batch ran.
    const QString& deckCode() const { return m_deckCode; }
    qint64 deckCards() const { return m_deckCards; }

    // Told of each card as it is dealt.
    void setDealObserver(std::function<void(const CardPage&)> observer) { m_dealt = std::move(observer); }

    // Asks the running batch to stop before its next card, as its progress's Cancel does. Called
    // from inside the batch (its progress lets the window handle events), when the window is
    // asked to close.
    void cancel() { m_cancelRequested = true; }

private:
    class Dealer;

    // The checks every batch makes first; the number of cards to make, or NoCount after a message.
    qint64 checkedCount(qint64 entryCount) const;
    // After a batch: how many cards share a line with an earlier card, if any do.
    void reportShared(const Dealer& dealer, qint64 made) const;

    QWidget* m_parent;
    WindowPage m_window;
    Session& m_session;
    RandomSourceFactory m_sources;
    bool m_numbered;
    std::function<void(const CardPage&)> m_dealt;
    QString m_deckCode;
    qint64 m_deckCards = 0;
    bool m_cancelRequested = false;
};
