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

PdfFileOutput::PdfFileOutput(const CardPageDrawing& drawing)
    : m_drawing(drawing)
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
    const QRectF paper = PageSetup::letterLandscape();
    const QString creator = QStringLiteral("Tessaline");
    const QString title = QStringLiteral("Tessaline cards");
    // The fonts of the sample page stand for those of every page.
    if (m_drawing.hasScene(CardBatch::cardPosition(), paper) &&
        CardPdfWriter::keepsText(m_drawing.scene(sample, CardBatch::cardPosition(), paper))) {
        m_direct = std::make_unique<CardPdfWriter>(&m_file->device(), paper.size());
        m_direct->setCreator(creator);
        m_direct->setTitle(title);
        m_direct->setPicture(CardPicture::sharpPixmap(), CardPicture::sharpPath());
        return true;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file->device());
    m_writer->setCreator(creator);
    m_writer->setTitle(title);
    PageSetup::prepareLetterLandscape(*m_writer);
    if (!PageSetup::begin(m_painter, m_writer.get())) {
        fail(m_file->errorString());
        discard();
        return false;
    }
    return true;
}

bool PdfFileOutput::write(const CardPage& page)
{
    if (m_direct) {
        m_direct->writePage(m_drawing.scene(page, CardBatch::cardPosition(), PageSetup::letterLandscape()));
    } else {
        if (!m_firstPage)
            m_writer->newPage();
        m_drawing.draw(m_painter, page, CardBatch::cardPosition(), PageSetup::cardPageRect(*m_writer));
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
    if (m_file)
        m_file->cancel();
    m_file.reset();
}
