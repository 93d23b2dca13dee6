#pragma once

#include "core/model/PrintLayout.h"
#include "gui/printing/CardDrawing.h"
#include "gui/printing/CardPage.h"
#include "gui/printing/CardPageDrawing.h"
#include "gui/printing/CardPageOutput.h"
#include "gui/printing/SheetLayout.h"

#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class CardPdfWriter;
class QPdfWriter;
class QWidget;
class ReplacingFile;

// Card pages as the pages of one PDF file on the Desktop, on the layout's paper (US Letter or
// A4). At one card a sheet each page is landscape, with the card's window corner at (15, 25); at
// two or four, or the one large card, each sheet holds that many cards alone (SheetLayout) within
// a margin. The file
// replaces an earlier export only once every page is written. Pages in TrueType fonts, showing
// no more of the window than the card over its background, are written by CardPdfWriter; any
// other goes through QPdfWriter.
class PdfFileOutput final : public CardPageOutput
{
public:
    PdfFileOutput(const CardPageDrawing& drawing, const PrintLayout& layout);
    ~PdfFileOutput() override;

    // The file a PDF batch writes, in the Desktop folder.
    static QString fileName() { return QStringLiteral("Tessaline_PDF_Export.pdf"); }

    QString progressText() const override;
    bool open(const CardPage& sample, qint64 count) override;
    bool write(const CardPage& page) override;
    bool finish() override;
    void discard() override;
    bool keepsPagesWhenStopped() const override { return false; }
    QString errorString() const override { return m_error; }

private:
    // Says why the file could not be written.
    void fail(const QString& reason);
    // Whether sheets hold cards alone (two, four, or the large card) rather than the window's page.
    bool cardsAlone() const { return m_layout.perSheet != PrintLayout::PerSheet::One; }
    // Writes the page of the cards gathered so far, if any: one card's page, or a sheet of several.
    void writeSheet();
    // False, with the message set, once the file takes nothing more.
    bool deviceTakesMore();

    CardPageDrawing m_drawing;
    PrintLayout m_layout;
    QRectF m_paper;
    // What a one-a-sheet page shows of the window: no more than US Letter landscape.
    QRectF m_shown;
    CardDrawing m_cards;
    SheetLayout m_sheet;
    QList<CardPage> m_gathered;
    QString m_path;
    std::unique_ptr<ReplacingFile> m_file;
    std::unique_ptr<CardPdfWriter> m_direct;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_firstPage = true;
    QString m_error;
};
