#pragma once

#include "gui/printing/CardPageDrawing.h"
#include "gui/printing/CardPageOutput.h"

#include <QPrinter>

class QWidget;

// Card pages as print jobs on the default printer, one job per card, each with the card's window
// corner at (15, 25) of the printable area. A job that cannot start is counted, and the batch
// goes on; finish() says how many there were.
class PrinterJobsOutput final : public CardPageOutput
{
public:
    PrinterJobsOutput(const CardPageDrawing& drawing, QWidget* parent);

    QString progressText() const override;
    bool countsDown() const override { return true; }
    bool open(const CardPage& sample, qint64 count) override;
    bool write(const CardPage& page) override;
    bool finish() override;
    void discard() override {}
    bool keepsPagesWhenStopped() const override { return true; }
    QString errorString() const override { return m_error; }

private:
    CardPageDrawing m_drawing;
    QWidget* m_parent;
    QPrinter m_printer{QPrinter::HighResolution};
    qint64 m_count = 0;
    qint64 m_failed = 0;
    QString m_error;
};
