#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private CUPS server with stock cups-pdf queues, one per paper, run by
// tests/support/private-cups.sh for the life of this object. Each queue is what the package makes
// (its PPD, its filters, its backend settings) but for its default paper; the first one is the
// server's default printer. Every job a queue takes is kept in the spool (the document the program
// sent) and written as a PDF of its own into the output folder (what the printer made of it). Jobs
// are numbered from 1 across all queues.
class PrivateCups
{
public:
    // Papers are the PPD's PageSize names ("A4", "Letter", ...).
    explicit PrivateCups(const QStringList& papers = {QStringLiteral("Letter")});
    ~PrivateCups();

    // Starts the server and points this process's CUPS client at it (CUPS_SERVER); false, with
    // the reason, when this machine cannot run it.
    bool start(QString* why);
    void stop();

    QStringList papers() const { return m_papers; }
    // The queue whose default paper is `paper`; the first queue without one.
    QString queue(const QString& paper = QString()) const;
    // Makes a queue the server's default printer; true when it worked.
    bool setDefault(const QString& queue) const;
    // Runs one of CUPS's queue commands on a queue, the first one by default ("cupsdisable",
    // "cupsenable", "cupsreject", "cupsaccept"); true when it worked.
    bool control(const QString& command, const QString& queue = QString()) const;
    // The jobs the queues have taken so far, in order.
    QList<int> jobs() const;
    // The document that was sent for a job.
    QString jobDocument(int job) const;
    // Waits until the queue has written the job's PDF and it can be read; its path, or an empty
    // string after the timeout.
    QString waitForOutput(int job, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
    QStringList m_papers;
    QStringList m_queues; // one for each paper
    bool m_running = false;
};
