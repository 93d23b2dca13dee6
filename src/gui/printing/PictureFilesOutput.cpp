#include "gui/printing/PictureFilesOutput.h"

#include "core/card/NumberText.h"
#include "core/documents/ReplacingFile.h"
#include "gui/page/CardPage.h"
#include "gui/platform/Platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>
#include <QThread>

PictureFilesOutput::PictureFilesOutput(QWidget* parent)
    : m_parent(parent)
{}

QString PictureFilesOutput::fileName(qint64 card, qint64 count)
{
    const int width = int(QString::number(std::max<qint64>(count, 1)).size());
    return QStringLiteral("Card %1.png").arg(card, width, 10, QLatin1Char('0'));
}

bool PictureFilesOutput::open(const CardPage&, qint64 count)
{
    m_count = count;
    m_error.clear();
    Platform& platform = Platform::instance();
    Platform::OpenRequest request;
    request.folder = platform.desktopFolder();
    request.title = QCoreApplication::translate("CardBatch", "Save Cards as Pictures");
    m_folder = platform.chooseFolder(m_parent, request);
    if (m_folder.isEmpty())
        return false;

    const QFileInfo folder(m_folder);
    const QString shown = QDir::toNativeSeparators(m_folder);
    if (!folder.isDir() || !folder.isWritable()) {
        m_error =
            QCoreApplication::translate("CardBatch", "The cards could not be saved as pictures in \"%1\": %2")
                .arg(shown, folder.exists()
                                ? QCoreApplication::translate("CardBatch", "the folder cannot be written to.")
                                : QCoreApplication::translate("CardBatch", "the folder does not exist."));
        return false;
    }

    // The names the batch will take that are there already, found from one listing of the folder.
    // A name counts as it is, not as what a link there points to: a link, one to nothing or to a
    // folder too, is taken, and a picture would replace the link itself. A folder is not replaced
    // (writing there says so), and is left out.
    const QFileInfoList present = QDir(m_folder).entryInfoList(
        {QStringLiteral("Card *.png")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    qint64 taken = 0;
    for (const QFileInfo& entry : present) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        const QString name = entry.fileName();
        bool ok = false;
        const qint64 card = name.mid(5, name.size() - 9).toLongLong(&ok);
        if (ok && card >= 1 && card <= count && name == fileName(card, count))
            ++taken;
    }
    if (taken > 0) {
        const QString question =
            taken == 1 ? QCoreApplication::translate("CardBatch",
                                                     "One of the pictures' names is already taken in \"%1\". "
                                                     "Replace that file?")
                             .arg(shown)
                       : QCoreApplication::translate("CardBatch",
                                                     "%1 of the pictures' names are already taken in \"%2\". "
                                                     "Replace those files?")
                             .arg(NumberText::fromCount(taken), shown);
        if (!platform.confirm(m_parent, question, QCoreApplication::translate("CardBatch", "Replace")))
            return false;
    }
    return true;
}

void PictureFilesOutput::fail(const QString& path, const QString& reason)
{
    m_error = QCoreApplication::translate("CardBatch", "The picture \"%1\" could not be saved: %2")
                  .arg(QDir::toNativeSeparators(path), reason);
    if (m_written > 0)
        m_error += QLatin1Char(' ') +
                   QCoreApplication::translate("CardBatch", "The %1 pictures before it were saved.")
                       .arg(NumberText::fromCount(m_written));
}

bool PictureFilesOutput::writeSheet(const QList<CardPage>& cards)
{
    for (const CardPage& page : cards) {
        if (!write(page))
            return false;
    }
    return true;
}

bool PictureFilesOutput::write(const CardPage& page)
{
    // One picture more than there are cores is being made at most: enough to keep them busy
    // while this thread draws, no more memory whatever the count.
    const size_t most = size_t(std::max(1, QThread::idealThreadCount())) + 1;
    while (m_making.size() >= most) {
        if (!writeOldest())
            return false;
    }
    m_making.push_back(std::async(std::launch::async, [image = m_drawing.picture(page)] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // Quick to write, at little cost in size: the card's flat colours compress well even so.
        writer.setQuality(80);
        return writer.write(image) ? png : QByteArray();
    }));
    return true;
}

bool PictureFilesOutput::writeOldest()
{
    const QByteArray png = m_making.front().get();
    m_making.pop_front();
    const QString path = QDir(m_folder).filePath(fileName(m_written + 1, m_count));
    if (png.isEmpty()) {
        fail(path, QCoreApplication::translate("CardBatch", "the picture could not be made."));
        return false;
    }
    ReplacingFile file(path);
    if (!file.open()) {
        fail(path, file.errorString());
        return false;
    }
    if (file.device().write(png) != png.size() || !file.commit()) {
        fail(path, file.errorString());
        file.cancel();
        return false;
    }
    ++m_written;
    return true;
}

void PictureFilesOutput::discard()
{
    // Pictures being made are waited for and dropped; the files written stay.
    for (std::future<QByteArray>& making : m_making)
        making.wait();
    m_making.clear();
}

PictureFilesOutput::~PictureFilesOutput()
{
    discard();
}

bool PictureFilesOutput::finish()
{
    while (!m_making.empty()) {
        if (!writeOldest()) {
            discard();
            return false;
        }
    }
    if (m_written == m_count)
        return true;
    // Stopped early: what was written stays.
    m_error = QCoreApplication::translate(
                  "CardBatch", "The saving of pictures was stopped: %1 of the %2 cards were saved in \"%3\".")
                  .arg(NumberText::fromCount(m_written), NumberText::fromCount(m_count),
                       QDir::toNativeSeparators(m_folder));
    return false;
}
