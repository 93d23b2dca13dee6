#include "gui/printing/CardBatch.h"

#include "core/card/NumberText.h"
#include "core/documents/ReplacingFile.h"
#include "core/model/Session.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

CardBatch::CardBatch(QWidget* parent, const WindowCapture& capture, Session& session,
                     std::function<void()> deal)
    : m_parent(parent)
    , m_capture(capture)
    , m_session(session)
    , m_deal(std::move(deal))
{}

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

    std::unique_ptr<Platform::Progress> progress = platform.startProgress(
        m_parent, QCoreApplication::translate("CardBatch", "Printing cards: %1 of %2 done"), count);
    qint64 failed = 0;
    for (qint64 left = count - 1; left >= 0; --left) {
        if (m_cancelRequested || progress->cancelled())
            break;
        m_deal();
        m_session.setBatchCountText(NumberText::fromCount(left));
        // Every card is a job of its own: the job goes out when the painter ends.
        QPainter painter;
        if (PageSetup::begin(painter, &printer)) {
            m_capture.draw(painter, cardPosition(), PageSetup::cardPageRect(printer));
            if (!painter.end())
                ++failed;
        } else {
            ++failed;
        }
        progress->setDone(count - left);
    }
    progress.reset();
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
    QPdfWriter writer(&file.device());
    writer.setCreator(QStringLiteral("Tessaline"));
    writer.setTitle(QStringLiteral("Tessaline cards"));
    PageSetup::prepareLetterLandscape(writer);
    QPainter painter;
    if (!PageSetup::begin(painter, &writer)) {
        const QString reason = file.errorString();
        file.cancel();
        failure(reason);
        return;
    }

    std::unique_ptr<Platform::Progress> progress = platform.startProgress(
        m_parent, QCoreApplication::translate("CardBatch", "Saving cards to the PDF file: %1 of %2 done"),
        count);
    const QRectF paper = PageSetup::cardPageRect(writer);
    for (qint64 left = count - 1; left >= 0; --left) {
        if (m_cancelRequested || progress->cancelled()) {
            painter.end();
            file.cancel();
            return;
        }
        m_deal();
        m_capture.draw(painter, cardPosition(), paper);
        if (left > 0)
            writer.newPage();
        // A device that failed (a full disk) takes nothing more: stop now rather than go on
        // dealing cards into it. The temporary file goes before the message is shown.
        if (file.failed()) {
            const QString reason = file.errorString();
            painter.end();
            file.cancel();
            progress.reset(); // the message stands alone
            failure(reason);
            return;
        }
        progress->setDone(count - left);
    }
    painter.end();
    progress.reset();
    if (!file.commit())
        failure(file.errorString());
}
