#include "gui/printing/PdfFileOutput.h"

#include "core/documents/ReplacingFile.h"
#include "gui/card/CardPicture.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardBatch.h"
#include "gui/printing/CardPage.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/pdf/CardPdfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

PdfFileOutput::PdfFileOutput(const CardPageDrawing& drawing, const PrintLayout& layout)
    : m_drawing(drawing)
    , m_layout(layout)
{}

PdfFileOutput::~PdfFileOutput()
{
    discard();
}

QString PdfFileOutput::progressText() const
{
    return QCoreApplication::translate("CardBatch", "Saving cards to the PDF file: %1 of %2 done");
}

void PdfFileOutput::fail(const QString& reason)
{
    m_error = QCoreApplication::translate("CardBatch", "The cards could not be saved as \"%1\": %2")
                  .arg(QDir::toNativeSeparators(m_path), reason);
}

bool PdfFileOutput::open(const CardPage& sample, qint64)
{
    const QString desktop = Platform::instance().desktopFolder();
    m_path = desktop.isEmpty() ? fileName() : QDir(desktop).filePath(fileName());
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir()) {
        fail(QCoreApplication::translate("CardBatch", "there is no Desktop folder."));
        return false;
    }

    // The export is written beside the old one and takes its place only once complete.
    m_file = std::make_unique<ReplacingFile>(m_path);
    if (!m_file->open()) {
        fail(m_file->errorString());
        m_file.reset();
        return false;
    }
    const QPageLayout::Orientation orientation = SheetLayout::orientation(m_layout.perSheet);
    m_paper = PageSetup::paperRect(m_layout.pdfPaper, orientation);
    const QString creator = QStringLiteral("Tessaline");
    const QString title = QStringLiteral("Tessaline cards");
    // The fonts of the sample page stand for those of every page.
    bool direct = false;
    if (cardsAlone()) {
        m_sheet = SheetLayout::of(m_layout.perSheet,
                                  m_paper.adjusted(SheetLayout::PdfMargin, SheetLayout::PdfMargin,
                                                   -SheetLayout::PdfMargin, -SheetLayout::PdfMargin),
                                  m_layout.cutMarks);
        direct = CardPdfWriter::keepsText(m_sheet.scene(m_cards, {sample}, m_paper));
    } else {
        // A page never shows more of the window than US Letter landscape would.
        m_shown = m_paper & PageSetup::letterLandscape();
        direct = m_drawing.hasScene(CardBatch::cardPosition(), m_shown) &&
                 CardPdfWriter::keepsText(m_drawing.scene(sample, CardBatch::cardPosition(), m_shown));
    }
    if (direct) {
        m_direct = std::make_unique<CardPdfWriter>(&m_file->device(), m_paper.size());
        m_direct->setCreator(creator);
        m_direct->setTitle(title);
        m_direct->setPicture(CardPicture::sharpPixmap(), CardPicture::sharpPath());
        return true;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file->device());
    m_writer->setCreator(creator);
    m_writer->setTitle(title);
    PageSetup::preparePdf(*m_writer, m_layout.pdfPaper, orientation);
    if (!PageSetup::begin(m_painter, m_writer.get())) {
        fail(m_file->errorString());
        discard();
        return false;
    }
    return true;
}

bool PdfFileOutput::write(const CardPage& page)
{
    m_gathered << page;
    if (m_gathered.size() == m_layout.cardsPerSheet())
        writeSheet();
    return deviceTakesMore();
}

void PdfFileOutput::writeSheet()
{
    if (m_gathered.isEmpty())
        return;
    const bool one = !cardsAlone();
    if (m_direct) {
        m_direct->writePage(one ? m_drawing.scene(m_gathered.constFirst(), CardBatch::cardPosition(), m_shown)
                                : m_sheet.scene(m_cards, m_gathered, m_paper));
    } else {
        if (!m_firstPage)
            m_writer->newPage();
        if (one)
            m_drawing.draw(m_painter, m_gathered.constFirst(), CardBatch::cardPosition(),
                           PageSetup::cardPageRect(*m_writer));
        else
            m_sheet.draw(m_painter, m_cards, m_gathered);
    }
    m_firstPage = false;
    m_gathered.clear();
}

bool PdfFileOutput::deviceTakesMore()
{
    // A device that failed (a full disk) takes nothing more: the batch stops rather than go on
    // dealing cards into it.
    if (m_file->failed()) {
        fail(m_file->errorString());
        return false;
    }
    return true;
}

bool PdfFileOutput::finish()
{
    writeSheet();
    if (m_direct)
        m_direct->finish();
    else
        m_painter.end();
    const bool committed = m_file->commit();
    if (!committed)
        fail(m_file->errorString());
    m_direct.reset();
    m_writer.reset();
    m_file.reset();
    return committed;
}

void PdfFileOutput::discard()
{
    if (m_painter.isActive())
        m_painter.end();
    m_direct.reset();
    m_writer.reset();
    m_gathered.clear();
    if (m_file)
        m_file->cancel();
    m_file.reset();
}
