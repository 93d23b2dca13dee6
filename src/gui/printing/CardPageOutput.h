#pragma once

#include "gui/page/CardPage.h"

#include <QList>
#include <QString>

// Where a batch's sheets go: printer jobs, one PDF file, picture files. The batch opens the
// output, writes the cards of each sheet as it fills, and finishes it, or discards it when the
// batch stops early where what was written can be dropped. The batch's loop owns the dealing,
// the progress and the gathering of cards into sheets; an output only takes sheets.
class CardPageOutput
{
public:
    virtual ~CardPageOutput();

    // Gets ready for `count` cards like `sample` before any card is dealt. False when the output
    // takes nothing; errorString() is then the message to show, or empty when there is none.
    virtual bool open(const CardPage& sample, qint64 count) = 0;
    // Writes one sheet: its cards, the first in the first place; the last sheet of a batch may
    // hold fewer. False when the output takes nothing more: the batch stops, and errorString()
    // says why.
    virtual bool writeSheet(const QList<CardPage>& cards) = 0;
    // After the last sheet. False when not everything arrived, with errorString() saying what.
    virtual bool finish() = 0;
    // Drops what a batch that stopped early has written, where that can be undone.
    virtual void discard() = 0;
    // The message for the last failure, ready to show.
    virtual QString errorString() const = 0;
};
