#include "gui/printing/CardBatch.h"

#include "core/card/Dealing.h"
#include "core/card/NumberText.h"
#include "core/documents/ReplacingFile.h"
#include "core/game/Deck.h"
#include "core/game/FairBatch.h"
#include "core/model/Session.h"
#include "gui/card/CardPicture.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/pdf/CardPdfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <optional>

// Deals the cards of one batch onto the session's card: a fair batch, or the cards of a new deck.
class CardBatch::Dealer
{
public:
    Dealer(Session& session, const RandomSourceFactory& sources, bool numbered)
        : m_session(session)
        , m_sources(sources)
        , m_fair(session.questions().count(), session.centreOption())
    {
        if (numbered) {
            const DeckCode code = Deck::newCode(session.questions(), session.centreOption());
            m_deck.emplace(code, session.questions().count(), session.centreOption());
            m_code = code.text();
        }
    }

    void dealNext()
    {
        if (m_deck) {
            m_session.showRows(m_deck->next());
        } else {
            const std::unique_ptr<RandomSource> source = m_sources();
            m_session.showRows(m_fair.next(*source));
        }
    }

    const FairBatch& batch() const { return m_deck ? m_deck->batch() : m_fair; }
    // The deck's code; empty when the batch is not numbered.
    const QString& code() const { return m_code; }

private:
    Session& m_session;
    const RandomSourceFactory& m_sources;
    FairBatch m_fair;
    std::optional<Deck> m_deck;
    QString m_code;
};

CardBatch::CardBatch(QWidget* parent, const WindowCapture& capture, Session& session,
                     RandomSourceFactory sources, bool numbered)
    : m_parent(parent)
    , m_capture(capture)
    , m_session(session)
    , m_sources(std::move(sources))
    , m_numbered(numbered)
{}

QString CardBatch::pageLineText(qint64 card, qint64 count, const QString& deck)
{
    return QCoreApplication::translate("CardBatch", "Card %1 of %2 \u00b7 Deck %3")
        .arg(NumberText::fromCount(card), NumberText::fromCount(count), deck);
}

QList<PlacedGlyphs> CardBatch::pageLine(const QString& text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(8); // page units are points
    // Placed as the font designs it, the same on every printer and in the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<PlacedGlyphs> runs;
    if (!line.isValid())
        return runs;
    line.setPosition(QPointF(PageLineRight - line.naturalTextWidth(), PageLineBaseline - line.ascent()));
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    for (const QGlyphRun& run : glyphRuns)
        runs << PlacedGlyphs{
            run.rawFont(), QColor(0x40, 0x40, 0x40), run.glyphIndexes(), run.positions(), text, {}};
    return runs;
}

QString CardBatch::numberLine(const Dealer& dealer, qint64 card, qint64 count)
{
    return dealer.code().isEmpty() ? QString() : pageLineText(card, count, dealer.code());
}

void CardBatch::drawPage(QPainter& painter, const QRectF& page, const QString& line) const
{
    m_capture.draw(painter, cardPosition(), page);
    if (line.isEmpty())
        return;
    painter.save();
    for (const PlacedGlyphs& run : pageLine(line))
        run.paint(painter);
    painter.restore();
}

PageScene CardBatch::pageScene(const QRectF& page, const QString& line) const
{
    PageScene scene = m_capture.scene(cardPosition(), page);
    if (!line.isEmpty())
        scene.texts += pageLine(line);
    return scene;
}

void CardBatch::reportShared(const Dealer& dealer, qint64 made) const
{
    const qint64 shared = dealer.batch().sharedCount();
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
    const qint64 count = m_session.batchCount();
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
    const qint64 count = checkedCount(entryCount);
    if (count == NoCount)
        return;

    Platform& platform = Platform::instance();
    QPrinter printer(QPrinter::HighResolution);
    if (!platform.useDefaultPrinter(printer)) {
        platform.showMessage(m_parent,
                             QCoreApplication::translate(
                                 "CardBatch", "There is no default printer to print the cards on. Choose a "
                                              "default printer in the system's printer settings, then "
                                              "try again."));
        return;
    }
    PageSetup::prepareCardPrinter(printer);
    // Checked before any card is dealt, so that a refusing printer changes nothing.
    if (!PageSetup::printerTakesJobs(printer, m_parent))
        return;

    Dealer dealer(m_session, m_sources, m_numbered);
    std::unique_ptr<Platform::Progress> progress = platform.startProgress(
        m_parent, QCoreApplication::translate("CardBatch", "Printing cards: %1 of %2 done"), count);
    qint64 failed = 0;
    for (qint64 left = count - 1; left >= 0; --left) {
        if (m_cancelRequested || progress->cancelled())
            break;
        dealer.dealNext();
        m_session.setBatchCountText(NumberText::fromCount(left));
        // Every card is a job of its own: the job goes out when the painter ends.
        QPainter painter;
        if (PageSetup::begin(painter, &printer)) {
            drawPage(painter, PageSetup::cardPageRect(printer), numberLine(dealer, count - left, count));
            if (!painter.end())
                ++failed;
        } else {
            ++failed;
        }
        progress->setDone(count - left);
    }
    progress.reset();
    reportShared(dealer, dealer.batch().dealt());
    if (failed > 0) {
        platform.showMessage(
            m_parent, QCoreApplication::translate("CardBatch", "%1 of the %2 cards could not be sent to %3.")
                          .arg(NumberText::fromCount(failed), NumberText::fromCount(count),
                               PageSetup::destination(printer)));
    }
}

void CardBatch::toPdf(qint64 entryCount)
{
    const qint64 count = checkedCount(entryCount);
    if (count == NoCount)
        return;

    Platform& platform = Platform::instance();
    const QString desktop = platform.desktopFolder();
    const QString path = desktop.isEmpty() ? exportFileName() : QDir(desktop).filePath(exportFileName());
    const auto failure = [&](const QString& reason) {
        platform.showMessage(
            m_parent, QCoreApplication::translate("CardBatch", "The cards could not be saved as \"%1\": %2")
                          .arg(QDir::toNativeSeparators(path), reason));
    };
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir()) {
        failure(QCoreApplication::translate("CardBatch", "there is no Desktop folder."));
        return;
    }

    // The export is written beside the old one and takes its place only once complete.
    ReplacingFile file(path);
    if (!file.open()) {
        failure(file.errorString());
        return;
    }
    // A window that shows just the card over its background, in TrueType fonts, has its pages
    // written straight from what it shows; any other goes through Qt's PDF engine.
    const QRectF paper = PageSetup::letterLandscape();
    const QString creator = QStringLiteral("Tessaline");
    const QString title = QStringLiteral("Tessaline cards");
    // The fonts of the card shown, and of a number line, stand for those of every page.
    const QString sampleLine = m_numbered ? pageLineText(1, 1, QStringLiteral("0000-0000")) : QString();
    std::optional<CardPdfWriter> direct;
    std::optional<QPdfWriter> writer;
    QPainter painter;
    if (m_capture.hasScene(cardPosition(), paper) && CardPdfWriter::keepsText(pageScene(paper, sampleLine))) {
        direct.emplace(&file.device(), paper.size());
        direct->setCreator(creator);
        direct->setTitle(title);
        direct->setPicture(CardPicture::sharpPixmap(), CardPicture::sharpPath());
    } else {
        writer.emplace(&file.device());
        writer->setCreator(creator);
        writer->setTitle(title);
        PageSetup::prepareLetterLandscape(*writer);
        if (!PageSetup::begin(painter, &*writer)) {
            const QString reason = file.errorString();
            file.cancel();
            failure(reason);
            return;
        }
    }
    const auto stop = [&] {
        if (painter.isActive())
            painter.end();
        file.cancel();
    };

    Dealer dealer(m_session, m_sources, m_numbered);
    std::unique_ptr<Platform::Progress> progress = platform.startProgress(
        m_parent, QCoreApplication::translate("CardBatch", "Saving cards to the PDF file: %1 of %2 done"),
        count);
    for (qint64 left = count - 1; left >= 0; --left) {
        if (m_cancelRequested || progress->cancelled()) {
            stop();
            return;
        }
        dealer.dealNext();
        const QString line = numberLine(dealer, count - left, count);
        if (direct) {
            direct->writePage(pageScene(paper, line));
        } else {
            drawPage(painter, PageSetup::cardPageRect(*writer), line);
            if (left > 0)
                writer->newPage();
        }
        // A device that failed (a full disk) takes nothing more: stop now rather than go on
        // dealing cards into it. The temporary file goes before the message is shown.
        if (file.failed()) {
            const QString reason = file.errorString();
            stop();
            progress.reset(); // the message stands alone
            failure(reason);
            return;
        }
        progress->setDone(count - left);
    }
    if (direct)
        direct->finish();
    else
        painter.end();
    progress.reset();
    if (!file.commit()) {
        failure(file.errorString());
        return;
    }
    reportShared(dealer, count);
}
