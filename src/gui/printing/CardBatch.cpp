/*
 * Runs card batches into an output. run() first checks the list and the count, then opens the
 * output with a sample page. It deals the cards one by one through the private Dealer and gathers
 * them into sheets of how.cardsPerSheet, sending each full sheet and moving the progress on. A
 * cancel() or the progress's Cancel ends the loop before the next card. The Dealer draws either
 * from a FairBatch, with a fresh random source per card, or from a numbered Deck. When run()
 * returns, the Dealer's destructor shows the last card on the session. toPrinter, toPdf and
 * toPictures differ only in the output and the Run values they pass.
 */
#include "gui/printing/CardBatch.h"

#include "core/card/Dealing.h"
#include "core/card/NumberText.h"
#include "core/game/Deck.h"
#include "core/game/FairBatch.h"
#include "core/model/Session.h"
#include "gui/page/CardPage.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardPageOutput.h"
#include "gui/printing/PdfFileOutput.h"
#include "gui/printing/PictureFilesOutput.h"
#include "gui/printing/PrinterJobsOutput.h"

#include <QCoreApplication>

#include <optional>

// Deals the cards of one batch: a fair batch, or the cards of a new deck. The session's card takes
// the last one dealt when the dealer goes.
class CardBatch::Dealer
{
public:
    using Rows = std::array<qint64, CardGrid::CellCount>;

    // m_fair is built even for a numbered batch, but batch() reads the deck's own batch whenever
    // there is a deck.
    Dealer(Session& session, const RandomSourceFactory& sources, bool numbered)
        : m_session(session)
        , m_sources(sources)
        , m_fair(session.questions().count(), session.centreOption())
    {
        // A numbered batch takes a new deck code from the questions and the centre option, and
        // keeps its text for every page line.
        if (numbered) {
            const DeckCode code = Deck::newCode(session.questions(), session.centreOption());
            m_deck.emplace(code, session.questions().count(), session.centreOption());
            m_code = code.text();
        }
    }

    // Runs at every return from run() after dealing starts, early stops and failures included, so
    // the session's card ends up as the last card dealt. When no card was dealt, the session's
    // card is left as it was.
    ~Dealer()
    {
        if (m_last)
            m_session.showRows(*m_last);
    }

    // The reference points into m_last, so it stays good only until the next deal.
    const Rows& dealNext()
    {
        if (m_deck) {
            m_last = m_deck->next();
        } else {
            // A fresh source comes from the factory for each card and is released once its draw is
            // made.
            const std::unique_ptr<RandomSource> source = m_sources();
            m_last = m_fair.next(*source);
        }
        return *m_last;
    }

    const FairBatch& batch() const { return m_deck ? m_deck->batch() : m_fair; }
    // The deck's code; empty when the batch is not numbered.
    const QString& code() const { return m_code; }

private:
    Session& m_session;
    // A reference to CardBatch's factory: the Dealer lives only inside run(), so the factory
    // outlives it.
    const RandomSourceFactory& m_sources;
    FairBatch m_fair;
    std::optional<Deck> m_deck;
    QString m_code;
    std::optional<Rows> m_last;
};

// The session is held by reference and must outlive the CardBatch; the factory is moved in and the
// window page copied.
CardBatch::CardBatch(QWidget* parent, const WindowPage& window, Session& session, RandomSourceFactory sources,
                     bool numbered)
    : m_parent(parent)
    , m_window(window)
    , m_session(session)
    , m_sources(std::move(sources))
    , m_numbered(numbered)
{}

QString CardBatch::pageLineText(qint64 card, qint64 count, const QString& deck)
{
    // For example, card 3 of 30 in deck D gives "Card 3 of 30 · Deck D", with both counts
    // formatted by NumberText::fromCount.
    return QCoreApplication::translate("CardBatch", "Card %1 of %2 \u00b7 Deck %3")
        .arg(NumberText::fromCount(card), NumberText::fromCount(count), deck);
}

void CardBatch::reportShared(const Dealer& dealer, qint64 made) const
{
    const qint64 shared = dealer.batch().sharedCount();
    // A fair batch needs no message. Otherwise one of two texts is shown: the singular for exactly
    // one shared card, the plural for more.
    if (shared == 0)
        return;
    const QString text =
        shared == 1
            ? QCoreApplication::translate("CardBatch", "1 of the %1 cards shares a complete line with an "
                                                       "earlier card: the list has too few questions for "
                                                       "that many cards to differ in every line.")
                  .arg(NumberText::fromCount(made))
            : QCoreApplication::translate("CardBatch", "%1 of the %2 cards share a complete line with an "
                                                       "earlier card: the list has too few questions for "
                                                       "that many cards to differ in every line.")
                  .arg(NumberText::fromCount(shared), NumberText::fromCount(made));
    Platform::instance().showMessage(m_parent, text);
}

qint64 CardBatch::checkedCount(qint64 entryCount) const
{
    // The count comes from the session's batch count field, not from entryCount, which only says
    // whether the list has questions.
    const qint64 count = m_session.batchCount();
    // The empty list is checked first, so with no questions that message shows whatever the count
    // field holds. Either failure returns NoCount (0), which a real count of at least 1 can never
    // equal.
    if (entryCount == 0) {
        Platform::instance().showMessage(
            m_parent,
            QCoreApplication::translate(
                "CardBatch", "You have not added any questions yet. Click the button labeled Add Questions "
                             "to create the content for your bingo card."));
        return NoCount;
    }
    if (count < 1) {
        Platform::instance().showMessage(
            m_parent,
            QCoreApplication::translate(
                "CardBatch", "To use this feature, you must first enter the number of random bingo cards "
                             "you would like."));
        return NoCount;
    }
    return count;
}

void CardBatch::toPrinter(qint64 entryCount)
{
    const PrintLayout& layout = m_session.layout();
    PrinterJobsOutput output(m_window, layout, m_parent);
    // A printer sheet holds as many cards as the layout says. The field counts down, and jobs
    // already sent stay when the batch stops.
    run(output, entryCount,
        {QCoreApplication::translate("CardBatch", "Printing cards: %1 of %2 done"), layout.cardsPerSheet(),
         true, true});
}

void CardBatch::toPdf(qint64 entryCount)
{
    const PrintLayout& layout = m_session.layout();
    PdfFileOutput output(m_window, layout);
    // Neither counts down nor keeps anything: a PDF batch that stops or fails discards its file.
    run(output, entryCount,
        {QCoreApplication::translate("CardBatch", "Saving cards to the PDF file: %1 of %2 done"),
         layout.cardsPerSheet(), false, false});
}

void CardBatch::toPictures(qint64 entryCount)
{
    PictureFilesOutput output(m_parent);
    // One card per sheet; pictures already written stay if the batch stops.
    run(output, entryCount,
        {QCoreApplication::translate("CardBatch", "Saving cards as pictures: %1 of %2 done"), 1, false,
         true});
}

void CardBatch::run(CardPageOutput& output, qint64 entryCount, const Run& how)
{
    const qint64 count = checkedCount(entryCount);
    if (count == NoCount)
        return;

    Platform& platform = Platform::instance();
    // The card shown, with a number line, stands for every card: its fonts are those of the batch.
    const QString sampleLine = m_numbered ? pageLineText(1, 1, QStringLiteral("0000-0000")) : QString();
    if (!output.open(CardPage::fromSession(m_session, sampleLine), count)) {
        // An output may refuse without a message; the batch then ends silently.
        if (!output.errorString().isEmpty())
            platform.showMessage(m_parent, output.errorString());
        return;
    }

    // The Dealer is made only after the output opened, so a refused output deals nothing and
    // leaves the session's card alone.
    Dealer dealer(m_session, m_sources, m_numbered);
    std::unique_ptr<Platform::Progress> progress = platform.startProgress(m_parent, how.progressText, count);
    QList<CardPage> sheet;
    qint64 sent = 0;
    // Sends the sheet gathered, if any; false when the output takes nothing more.
    const auto sendSheet = [&] {
        if (sheet.isEmpty())
            return true;
        const bool written = output.writeSheet(sheet);
        sent += sheet.size();
        sheet.clear();
        if (how.countsDown)
            m_session.setBatchCountText(NumberText::fromCount(count - sent));
        return written;
    };
    // What was written goes before the message is shown, which stands alone.
    const auto fail = [&] {
        // The output is dropped and the progress closed before the message, so the message shows
        // on its own.
        output.discard();
        progress.reset();
        platform.showMessage(m_parent, output.errorString());
    };

    bool stopped = false;
    for (qint64 card = 1; card <= count; ++card) {
        // Checked before each card, so a cancel that arrives while a sheet is being sent takes
        // effect at the next card.
        if (m_cancelRequested || progress->cancelled()) {
            stopped = true;
            break;
        }
        const Dealer::Rows& rows = dealer.dealNext();
        const QString line = dealer.code().isEmpty() ? QString() : pageLineText(card, count, dealer.code());
        sheet << CardPage::fromRows(m_session, rows, line);
        // Recorded per card, so deckCards() holds the cards of the deck actually dealt, even when
        // the batch stops early.
        if (!dealer.code().isEmpty()) {
            m_deckCode = dealer.code();
            m_deckCards = card;
        }
        if (m_dealt)
            m_dealt(sheet.constLast());
        // A failed write ends the batch through fail(), which discards the output even for outputs
        // that keep what they sent.
        if (sheet.size() == how.cardsPerSheet && !sendSheet())
            return fail();
        // The progress counts cards dealt, which may not have been sent yet.
        progress->setDone(card);
    }
    // A stopped batch that cannot keep what it sent never sends its partial sheet and reports
    // nothing about shared lines.
    if (stopped && !how.keepsWhatWasSent) {
        output.discard();
        return;
    }
    // Sends the last, partial sheet: 30 cards at 4 per sheet leave 2 cards here. A stopped batch
    // that keeps what it sent also sends the cards it had gathered.
    if (!sendSheet())
        return fail();
    progress.reset();
    const bool finished = output.finish();
    // A failed finish ends silently on sharing when nothing can be kept; otherwise the sharing
    // report comes first and the error after it.
    if (!finished && !how.keepsWhatWasSent) {
        platform.showMessage(m_parent, output.errorString());
        return;
    }
    // The count reported is the number of cards dealt, which is less than count when the batch
    // stopped.
    reportShared(dealer, dealer.batch().dealt());
    if (!finished)
        platform.showMessage(m_parent, output.errorString());
}
