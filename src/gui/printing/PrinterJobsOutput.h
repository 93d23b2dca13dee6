#pragma once

#include "core/model/PrintLayout.h"
#include "gui/printing/CardDrawing.h"
#include "gui/printing/CardPage.h"
#include "gui/printing/CardPageDrawing.h"
#include "gui/printing/CardPageOutput.h"

#include <QPrinter>

class QWidget;

// Card pages as print jobs on the default printer's own paper, one job per sheet: at one card a
// sheet each page has the card's window corner at (15, 25) of the printable area; at two or four,
// a sheet holds that many cards alone (SheetLayout) in its printable area. A job that cannot
// start is counted, and the batch goes on; finish() says how many cards it held.
class PrinterJobsOutput final : public CardPageOutput
{
public:
    PrinterJobsOutput(const CardPageDrawing& drawing, const PrintLayout& layout, QWidget* parent);

    QString progressText() const override;
    bool countsDown() const override { return true; }
    qint64 cardsSent() const override { return m_sent; }
    bool open(const CardPage& sample, qint64 count) override;
    bool write(const CardPage& page) override;
    bool finish() override;
    void discard() override {}
    bool keepsPagesWhenStopped() const override { return true; }
    QString errorString() const override { return m_error; }

private:
    // Sends the sheet gathered so far as a job, if there is one.
    void sendSheet();

    CardPageDrawing m_drawing;
    PrintLayout m_layout;
    CardDrawing m_cards;
    QList<CardPage> m_gathered;
    qint64 m_sent = 0;
    QWidget* m_parent;
    QPrinter m_printer{QPrinter::HighResolution};
    qint64 m_count = 0;
    qint64 m_failed = 0;
    QString m_error;
};
