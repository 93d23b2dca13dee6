#pragma once

#include "core/model/PrintLayout.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/SheetLayout.h"
#include "gui/page/WindowPage.h"
#include "gui/printing/CardPageOutput.h"

#include <QPrinter>

class QWidget;

// Sheets as print jobs on the default printer's own paper, one job per sheet: at one card a sheet
// the window's page with the content's corner at (15, 25) of the printable area; at two or four,
// a sheet holds that many cards alone (SheetLayout) in its printable area; the large card keeps
// 18 points from the paper's edges. A job that cannot start is counted, and the batch goes on;
// finish() says how many cards it held.
class PrinterJobsOutput final : public CardPageOutput
{
public:
    PrinterJobsOutput(const WindowPage& window, const PrintLayout& layout, QWidget* parent);

    bool open(const CardPage& sample, qint64 count) override;
    bool writeSheet(const QList<CardPage>& cards) override;
    bool finish() override;
    void discard() override {}
    QString errorString() const override { return m_error; }

private:
    WindowPage m_window;
    PrintLayout m_layout;
    CardDrawing m_drawing;
    SheetLayout m_sheet;
    QWidget* m_parent;
    QPrinter m_printer{QPrinter::HighResolution};
    qint64 m_count = 0;
    qint64 m_failed = 0;
    QString m_error;
};
