#pragma once

#include "gui/printing/CardPageDrawing.h"
#include "gui/printing/CardPageOutput.h"

#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class CardPdfWriter;
class QPdfWriter;
class QWidget;
class ReplacingFile;

// Card pages as the pages of one PDF file on the Desktop, US Letter landscape, each with the
// card's window corner at (15, 25). The file replaces an earlier export only once every page is
// written. Pages that show just the card over the window's background, in TrueType fonts, are
// written by CardPdfWriter; any other goes through QPdfWriter.
class PdfFileOutput final : public CardPageOutput
{
public:
    explicit PdfFileOutput(const CardPageDrawing& drawing);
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

    CardPageDrawing m_drawing;
    QString m_path;
    std::unique_ptr<ReplacingFile> m_file;
    std::unique_ptr<CardPdfWriter> m_direct;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_firstPage = true;
    QString m_error;
};
