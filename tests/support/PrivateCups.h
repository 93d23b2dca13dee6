#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A private CUPS server with a cups-pdf queue as its default printer, run by
// tests/support/private-cups.sh for the life of this object. Every job the queue takes is kept in
// its spool (the document the program sent) and written as a PDF of its own into the output
// folder (what the printer made of it). Jobs are numbered from 1.
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();

    // Starts the server and points this process's CUPS client at it (CUPS_SERVER); false, with
    // the reason, when this machine cannot run it.
    bool start(QString* why);
    void stop();

    QString queue() const { return m_queue; }
    // Runs one of CUPS's queue commands on the queue ("cupsdisable", "cupsenable", "cupsreject",
    // "cupsaccept"); true when it worked.
    bool control(const QString& command) const;
    // The jobs the queue has taken so far, in order.
    QList<int> jobs() const;
    // The document that was sent for a job.
    QString jobDocument(int job) const;
    // Waits until the queue has written the job's PDF and it can be read; its path, or an empty
    // string after the timeout.
    QString waitForOutput(int job, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
    QString m_queue;
    bool m_running = false;
};
