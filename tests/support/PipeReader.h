#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

// The reading end of a named pipe, held open while a test has the program write where the pipe
// is, and emptied on a thread of its own. A program that opened the pipe to write would then wait
// neither for a reader nor on a full pipe: the test goes on to fail rather than hang, and
// received() says how much went in.
class PipeReader
{
public:
    explicit PipeReader(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_descriptor >= 0)
            m_thread = std::thread([this] {
                while (!m_stop)
                    drain(50);
            });
    }
    ~PipeReader() { stop(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // The bytes written into the pipe; the reading ends here.
    qint64 received()
    {
        stop();
        return m_received;
    }

private:
    // Reads what is there, waiting up to `milliseconds` for something to come.
    void drain(int milliseconds)
    {
        pollfd wait{m_descriptor, POLLIN, 0};
        if (::poll(&wait, 1, milliseconds) <= 0)
            return;
        char buffer[65536];
        ssize_t got = 0;
        while ((got = ::read(m_descriptor, buffer, sizeof buffer)) > 0)
            m_received += got;
        // Nothing came though the poll said so: a writer has gone, and poll would say so at once
        // again. A short pause keeps the thread from spinning.
        if (got == 0)
            ::poll(nullptr, 0, milliseconds);
    }

    void stop()
    {
        if (m_descriptor < 0)
            return;
        m_stop = true;
        m_thread.join();
        drain(0);
        ::close(m_descriptor);
        m_descriptor = -1;
    }

    int m_descriptor;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_received{0};
};
