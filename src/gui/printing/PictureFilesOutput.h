#pragma once

#include "gui/page/CardDrawing.h"
#include "gui/printing/CardPageOutput.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <future>

class QWidget;

// Each card of a batch as a picture of the card alone (CardDrawing::picture, two pixels a point),
// a PNG file in a folder the user chooses: "Card 01.png" to "Card 30.png", numbered to the
// count's width. Each file is written beside its name and then takes it, so none is ever half
// written. Names already taken are replaced only once the user agrees, asked once. A batch that
// stops early keeps the pictures of the cards dealt and says how many there are. Pictures are
// drawn here and made PNG files on other threads, a few at a time, and written in their order.
class PictureFilesOutput final : public CardPageOutput
{
public:
    explicit PictureFilesOutput(QWidget* parent);

    // The file of card `card` of `count`.
    static QString fileName(qint64 card, qint64 count);

    bool open(const CardPage& sample, qint64 count) override;
    bool writeSheet(const QList<CardPage>& cards) override;
    bool finish() override;
    void discard() override;
    QString errorString() const override { return m_error; }

    // The folder chosen; empty before open().
    QString folder() const { return m_folder; }
    qint64 written() const { return m_written; }

    ~PictureFilesOutput() override;

private:
    // Starts making the picture of one card.
    bool write(const CardPage& page);
    // The message for a failure with `reason`, saying how many pictures were written before it.
    void fail(const QString& path, const QString& reason);
    // Writes the oldest picture made, once it is ready. False when it could not be written.
    bool writeOldest();

    QWidget* m_parent;
    CardDrawing m_drawing;
    QString m_folder;
    qint64 m_count = 0;
    qint64 m_written = 0;
    // The pictures being made as PNG files, oldest first.
    std::deque<std::future<QByteArray>> m_making;
    QString m_error;
};
