#pragma once

#include "gui/printing/CardDrawing.h"
#include "gui/printing/CardPageOutput.h"

#include <QString>

class QWidget;

// Each card of a batch as a picture of the card alone (CardDrawing::picture, two pixels a point),
// a PNG file in a folder the user chooses: "Card 01.png" to "Card 30.png", numbered to the
// count's width. Each file is written beside its name and then takes it, so none is ever half
// written. Names already taken are replaced only once the user agrees, asked once. A batch that
// stops early keeps the pictures written and says how many there are.
class PictureFilesOutput final : public CardPageOutput
{
public:
    explicit PictureFilesOutput(QWidget* parent);

    // The file of card `card` of `count`.
    static QString fileName(qint64 card, qint64 count);

    QString progressText() const override;
    bool open(const CardPage& sample, qint64 count) override;
    bool write(const CardPage& page) override;
    bool finish() override;
    void discard() override {}
    bool keepsPagesWhenStopped() const override { return true; }
    QString errorString() const override { return m_error; }

    // The folder chosen; empty before open().
    QString folder() const { return m_folder; }
    qint64 written() const { return m_written; }

private:
    // The message for a failure with `reason`, saying how many pictures were written before it.
    void fail(const QString& path, const QString& reason);

    QWidget* m_parent;
    CardDrawing m_drawing;
    QString m_folder;
    qint64 m_count = 0;
    qint64 m_written = 0;
    QString m_error;
};
