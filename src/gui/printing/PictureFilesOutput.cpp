#include "gui/printing/PictureFilesOutput.h"

#include "core/card/NumberText.h"
#include "core/documents/ReplacingFile.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>

PictureFilesOutput::PictureFilesOutput(QWidget* parent)
    : m_parent(parent)
{}

QString PictureFilesOutput::fileName(qint64 card, qint64 count)
{
    const int width = int(QString::number(std::max<qint64>(count, 1)).size());
    return QStringLiteral("Card %1.png").arg(card, width, 10, QLatin1Char('0'));
}

QString PictureFilesOutput::progressText() const
{
    return QCoreApplication::translate("CardBatch", "Saving cards as pictures: %1 of %2 done");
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
    const QStringList present =
        QDir(m_folder).entryList({QStringLiteral("Card *.png")}, QDir::Files | QDir::System);
    qint64 taken = 0;
    for (const QString& name : present) {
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

bool PictureFilesOutput::write(const CardPage& page)
{
    const QString path = QDir(m_folder).filePath(fileName(m_written + 1, m_count));
    ReplacingFile file(path);
    if (!file.open()) {
        fail(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file.device(), "png");
    // Quick to write at little cost in size: the card picture's flat colours compress well.
    writer.setCompression(1);
    if (!writer.write(m_drawing.picture(page))) {
        fail(path, file.failed() ? file.errorString() : writer.errorString());
        file.cancel();
        return false;
    }
    if (!file.commit()) {
        fail(path, file.errorString());
        return false;
    }
    ++m_written;
    return true;
}

bool PictureFilesOutput::finish()
{
    if (m_written == m_count)
        return true;
    // Stopped early: what was written stays.
    m_error = QCoreApplication::translate(
                  "CardBatch", "The saving of pictures was stopped: %1 of the %2 cards were saved in \"%3\".")
                  .arg(NumberText::fromCount(m_written), NumberText::fromCount(m_count),
                       QDir::toNativeSeparators(m_folder));
    return false;
}
