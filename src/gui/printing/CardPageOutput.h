#pragma once

#include <QString>

struct CardPage;

// Where a batch's card pages go: printer jobs, one PDF file. A batch opens the output, writes
// the page of every card it deals, and finishes it, or discards it when the batch stops early.
// Adding an output is one class; the batch's loop stays as it is.
class CardPageOutput
{
public:
    virtual ~CardPageOutput();

    // The progress's text, "%1" cards done of "%2".
    virtual QString progressText() const = 0;
    // Whether the batch count field counts down while the batch runs, by the cards sent.
    virtual bool countsDown() const { return false; }
    // The cards sent on so far: an output that gathers cards into sheets sends them a sheet at a time.
    virtual qint64 cardsSent() const { return 0; }
    // Gets ready for `count` pages like `sample` before any card is dealt. False when the output takes
    // no page; errorString() is then the message to show, or empty when one has been shown.
    virtual bool open(const CardPage& sample, qint64 count) = 0;
    // Writes one card's page. False when the output takes nothing more: the batch stops, and
    // errorString() says why.
    virtual bool write(const CardPage& page) = 0;
    // After the last page. False when not every page arrived, with errorString() saying which.
    virtual bool finish() = 0;
    // Drops what a batch that stopped early has written, where that can be undone.
    virtual void discard() = 0;
    // Whether pages written stay out when the batch stops early: jobs sent to a printer do.
    virtual bool keepsPagesWhenStopped() const = 0;
    // The message for the last failure, ready to show.
    virtual QString errorString() const = 0;
};
