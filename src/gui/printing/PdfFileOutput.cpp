/*
 * Writes a batch of card sheets as one PDF on the desktop, through a ReplacingFile that is
 * committed or cancelled at the end. open() sets the path, lays out the sheet and picks the
 * writer: a CardPdfWriter when the sample page's text can be kept, otherwise a QPdfWriter painted
 * through m_painter. Each writeSheet() call then adds one page, and finish() or discard() closes
 * the file. The destructor calls discard(), so an output dropped before finish() cancels its file.
 */
#include "gui/printing/PdfFileOutput.h"

#include "core/documents/ReplacingFile.h"
#include "gui/card/CardPicture.h"
#include "gui/page/CardPage.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/pdf/CardPdfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

PdfFileOutput::PdfFileOutput(const WindowPage& window, const PrintLayout& layout)
    : m_window(window)
    , m_layout(layout)
{}

PdfFileOutput::~PdfFileOutput()
{
    discard();
}

void PdfFileOutput::fail(const QString& reason)
{
    m_error = QCoreApplication::translate("CardBatch", "The cards could not be saved as \"%1\": %2")
                  .arg(QDir::toNativeSeparators(m_path), reason);
}

bool PdfFileOutput::open(const CardPage& sample, qint64)
{
    const QString desktop = Platform::instance().desktopFolder();
    // The path is set even without a desktop folder, so that the message from fail() still names
    // the file.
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
    // A page never shows more of the window than US Letter landscape would.
    m_sheet = SheetLayout::forBatch(m_layout, m_window, m_paper & PageSetup::letterLandscape(),
                                    m_paper.adjusted(SheetLayout::PdfMargin, SheetLayout::PdfMargin,
                                                     -SheetLayout::PdfMargin, -SheetLayout::PdfMargin));
    const QString creator = QStringLiteral("Tessaline");
    const QString title = QStringLiteral("Tessaline cards");
    // The fonts of the sample page stand for those of every page.
    if (CardPdfWriter::keepsText(m_sheet.scene(m_drawing, {sample}, m_paper))) {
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
    // When painting cannot begin, discard() cancels the half-made file and drops the writer,
    // leaving nothing open.
    if (!PageSetup::begin(m_painter, m_writer.get())) {
        fail(m_file->errorString());
        discard();
        return false;
    }
    return true;
}

bool PdfFileOutput::writeSheet(const QList<CardPage>& cards)
{
    const PageScene scene = m_sheet.scene(m_drawing, cards, m_paper);
    if (m_direct) {
        m_direct->writePage(scene);
    } else {
        // The first page already exists once begin() has run, so newPage() is called only from the
        // second sheet on; calling it earlier would leave an empty first page.
        if (!m_firstPage)
            m_writer->newPage();
        scene.paint(m_painter);
    }
    m_firstPage = false;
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
    if (m_direct)
        m_direct->finish();
    else
        m_painter.end();
    // Commits only after the direct writer or the painter has written its last output to the
    // device.
    const bool committed = m_file->commit();
    if (!committed)
        fail(m_file->errorString());
    // The writers and file are dropped even when the commit failed, so the destructor's discard()
    // finds nothing left to cancel.
    m_direct.reset();
    m_writer.reset();
    m_file.reset();
    return committed;
}

void PdfFileOutput::discard()
{
    // discard() may run after a failed open(), after finish(), or twice; each step checks or
    // resets its object, so a repeated call does nothing.
    if (m_painter.isActive())
        m_painter.end();
    m_direct.reset();
    m_writer.reset();
    if (m_file)
        m_file->cancel();
    m_file.reset();
}
