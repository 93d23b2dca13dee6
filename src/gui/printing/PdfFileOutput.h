#pragma once

#include "core/model/PrintLayout.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/SheetLayout.h"
#include "gui/page/WindowPage.h"
#include "gui/printing/CardPageOutput.h"

#include <QPainter>
#include <QString>

#include <memory>

class CardPdfWriter;
class QPdfWriter;
class ReplacingFile;

// Sheets as the pages of one PDF file on the Desktop, on the layout's paper (US Letter or A4). At
// one card a sheet each page is landscape, the window's page with the content's corner at
// (15, 25); at two or four, or the one large card, each sheet holds that many cards alone
// (SheetLayout) within a margin. The file replaces an earlier export only once every page is
// written. Every page is a PageScene: CardPdfWriter writes it when its fonts are TrueType, and
// QPdfWriter draws it otherwise.
class PdfFileOutput final : public CardPageOutput
{
public:
    PdfFileOutput(const WindowPage& window, const PrintLayout& layout);
    ~PdfFileOutput() override;

    // The file a PDF batch writes, in the Desktop folder.
    static QString fileName() { return QStringLiteral("Tessaline_PDF_Export.pdf"); }

    bool open(const CardPage& sample, qint64 count) override;
    bool writeSheet(const QList<CardPage>& cards) override;
    bool finish() override;
    void discard() override;
    QString errorString() const override { return m_error; }

private:
    // Says why the file could not be written.
    void fail(const QString& reason);

    WindowPage m_window;
    PrintLayout m_layout;
    QRectF m_paper;
    SheetLayout m_sheet;
    CardDrawing m_drawing;
    QString m_path;
    std::unique_ptr<ReplacingFile> m_file;
    std::unique_ptr<CardPdfWriter> m_direct;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_firstPage = true;
    QString m_error;
};
