#include "support/sandbox_thread.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include <algorithm>

namespace vantoro::bench {

namespace {

// This process's threads, by id.
std::vector<pid_t> processThreads()
{
    std::vector<pid_t> threads;
    for (const QString& name : QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        threads.push_back(name.toInt());
    std::ranges::sort(threads);
    return threads;
}

// The time a thread of this process ran so far, as the scheduler counts it; 0 once it ended.
double scheduledMs(pid_t thread)
{
    QFile stats(u"/proc/self/task/%1/schedstat"_qs.arg(thread));
    if (!stats.open(QIODevice::ReadOnly))
        return 0;
    return stats.readLine().split(' ').value(0).toDouble() / 1e6;
}

// Waits until the HTTP server has answered one request: by then it started its workers.
void awaitAnswer(const QUrl& server)
{
    QTcpSocket socket;
    socket.connectToHost(server.host(), static_cast<quint16>(server.port()));
    if (!socket.waitForConnected(5000))
        return;
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    socket.waitForReadyRead(5000);
}

} // namespace

SandboxThread::SandboxThread()
{
    const std::vector<pid_t> before = processThreads();
    start();
    m_ready.acquire();
    std::ranges::set_difference(processThreads(), before, std::back_inserter(m_threads));
}

SandboxThread::~SandboxThread()
{
    quit();
    wait();
}

double SandboxThread::cpuMs() const
{
    double total = 0;
    for (const pid_t thread : m_threads)
        total += scheduledMs(thread);
    return total;
}

void SandboxThread::run()
{
    m_service.emplace(sandbox::SandboxService::Options{});
    QObject::connect(&m_service->sessions(), &sandbox::InterviewSessionServer::audioReceived,
                     &m_service->sessions(), [this](const QByteArray& message) { m_audioBytes += message.size(); });
    awaitAnswer(m_service->http().baseUrl());
    m_ready.release();
    exec();
    m_service.reset();
}

} // namespace vantoro::bench
