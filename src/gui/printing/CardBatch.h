#pragma once

#include "gui/printing/WindowCapture.h"

#include <QString>

#include <functional>

class Session;
class QWidget;

// Batches of freshly dealt cards: one job per card on the default printer, or every card as a page
// of one PDF file on the Desktop. Each card is dealt onto the window and the window is captured
// with its top-left corner at (15, 25) on the page.
class CardBatch
{
public:
    static constexpr qint64 NoCount = 0;

    // parent: the window, for messages and the progress; session: holds the number of cards,
    // which the printer batch counts down; deal: deals one card onto the window.
    CardBatch(QWidget* parent, const WindowCapture& capture, Session& session, std::function<void()> deal);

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
    // The checks both batches share; the number of cards to make, or NoCount after a message.
    qint64 checkedCount(qint64 entryCount) const;

    QWidget* m_parent;
    WindowCapture m_capture;
    Session& m_session;
    std::function<void()> m_deal;
    bool m_cancelRequested = false;
};
