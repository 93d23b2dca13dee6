/*
 * Runs a throwaway CUPS server through a bash script and reads back what its queues did. start()
 * checks the machine, launches the server into a temporary folder, exports its address as
 * CUPS_SERVER and parses one queue per requested paper. queue(), setDefault() and control() then
 * drive those queues with the CUPS command-line tools, while jobs(), jobDocument() and
 * waitForOutput() read the spool and output folders inside that temporary folder. stop() does its
 * work once per successful start, whether called directly, after a paper mismatch or from the
 * destructor.
 */
#include "support/PrivateCups.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

QString script()
{
    // The build-time support folder macro is joined to the file name by string-literal
    // concatenation.
    return QStringLiteral(TESSALINE_TEST_SUPPORT_DIR "/private-cups.sh");
}

} // namespace

PrivateCups::PrivateCups(const QStringList& papers)
    : m_papers(papers)
{}

PrivateCups::~PrivateCups()
{
    stop();
}

bool PrivateCups::start(QString* why)
{
    QProcess check;
    check.start(QStringLiteral("bash"), {script(), QStringLiteral("check")});
    check.waitForFinished(30000);
    // The script's standard output becomes the reason, with a fixed text when it printed nothing.
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0) {
        *why = QString::fromLocal8Bit(check.readAllStandardOutput()).trimmed();
        if (why->isEmpty())
            *why = QStringLiteral("private-cups.sh check failed");
        return false;
    }
    if (!m_dir.isValid()) {
        *why = QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
        return false;
    }
    QStringList arguments{script(), QStringLiteral("start"), QStringLiteral("--owner"),
                          QString::number(QCoreApplication::applicationPid())};
    for (const QString& paper : m_papers)
        arguments << QStringLiteral("--paper") << paper;
    arguments << m_dir.path();
    QProcess start;
    start.start(QStringLiteral("bash"), arguments);
    if (!start.waitForFinished(60000) || start.exitStatus() != QProcess::NormalExit ||
        start.exitCode() != 0) {
        *why = QStringLiteral("the private CUPS server did not start: %1")
                   .arg(QString::fromLocal8Bit(start.readAllStandardError()));
        return false;
    }
    // Set before the output is parsed, so the stop() after a paper mismatch below really shuts the
    // server down.
    m_running = true;
    const QString output = QString::fromLocal8Bit(start.readAllStandardOutput());
    QStringList papers;
    m_queues.clear();
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QLatin1String("CUPS_SERVER="))) {
            // 12 is the length of "CUPS_SERVER="; lpstat, lpadmin and the queue commands started
            // later inherit this process's environment, so they talk to the private server.
            qputenv("CUPS_SERVER", line.mid(12).toLocal8Bit());
        } else if (line.startsWith(QLatin1String("QUEUE="))) {
            // A line such as "QUEUE=A4 name" gives paper "A4" and queue "name"; a missing part
            // becomes an empty string.
            const QStringList paperAndQueue = line.mid(6).split(u' ');
            papers << paperAndQueue.value(0);
            m_queues << paperAndQueue.value(1);
        }
    }
    // List equality also checks order, which keeps m_queues index-aligned with m_papers for
    // queue().
    if (papers != m_papers) {
        *why = QStringLiteral("the private CUPS server made queues for %1, not for %2")
                   .arg(papers.join(u','), m_papers.join(u','));
        stop();
        return false;
    }
    return true;
}

QString PrivateCups::queue(const QString& paper) const
{
    if (paper.isEmpty())
        return m_queues.value(0);
    const qsizetype index = m_papers.indexOf(paper);
    // An unknown paper gives an empty name, not the first queue.
    return index < 0 ? QString() : m_queues.value(index);
}

bool PrivateCups::setDefault(const QString& queue) const
{
    QProcess process;
    process.start(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-d"), queue});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void PrivateCups::stop()
{
    if (!m_running)
        return;
    // Cleared before the script runs, so a repeated call and the destructor do nothing more.
    m_running = false;
    QProcess stop;
    stop.start(QStringLiteral("bash"), {script(), QStringLiteral("stop"), m_dir.path()});
    stop.waitForFinished(30000);
}

QList<int> PrivateCups::jobs() const
{
    // The spool keeps the document of every job taken, dNNNNN-001, from the moment it is taken.
    QList<int> numbers;
    const QStringList files =
        QDir(m_dir.filePath(QStringLiteral("spool"))).entryList({QStringLiteral("d*-001")}, QDir::Files);
    for (const QString& file : files) {
        bool ok = false;
        // For "d00007-001" (size 10), mid(1, 5) is "00007", so the job is 7; names whose middle is
        // not a number are skipped.
        const int number = file.mid(1, file.size() - 5).toInt(&ok);
        if (ok)
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString PrivateCups::jobDocument(int job) const
{
    // Job 7 gives spool/d00007-001, the same name jobs() parses.
    return m_dir.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

QString PrivateCups::waitForOutput(int job, int timeoutMs) const
{
    // A job is done once CUPS lists it as completed: its backend has written the file and ended.
    const QRegularExpression jobName(QStringLiteral("^\\S+-%1\\s").arg(job),
                                     QRegularExpression::MultilineOption);
    const QRegularExpression fileName(QStringLiteral("job_%1\\D").arg(job));
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
        lpstat.waitForFinished(30000);
        if (jobName.match(QString::fromLocal8Bit(lpstat.readAllStandardOutput())).hasMatch()) {
            const QDir out(m_dir.filePath(QStringLiteral("out")));
            for (const QString& file : out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
                if (fileName.match(file).hasMatch())
                    return out.filePath(file);
            }
            // Once the job is listed as completed, a missing PDF returns empty at once instead of
            // waiting out the timeout.
            return {};
        }
        // Polls every 100 ms until the deadline; each lpstat run may itself wait up to 30 s.
        QThread::msleep(100);
    }
    return {};
}

bool PrivateCups::control(const QString& command, const QString& queue) const
{
    QProcess process;
    // The command is run from /usr/sbin; an empty queue means the first queue.
    process.start(QStringLiteral("/usr/sbin/") + command, {queue.isEmpty() ? m_queues.value(0) : queue});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
