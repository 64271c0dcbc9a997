#pragma once

#include "data/services/interview_session/interview_edge_latency_probe.h"
#include "utils/http_client_factory.h"

#include <QObject>
#include <QUrl>

#include <chrono>

namespace vantoro {

class Clock;

struct InterviewEdgeLatencyProbeOptions {
    // Attempts whose time is dropped: they open the connection.
    int warmUpAttempts = 1;
    int measuredAttempts = 3;
    // How long an attempt waits for the response head.
    std::chrono::milliseconds attemptTimeout{3000};
};

// Times GET requests to http(s) addresses up to the response head; the status and the body
// do not matter. Requests carry no credentials: no cookies, no user info, no authorization,
// no redirect followed. Other addresses are refused without a request.
class HttpInterviewEdgeLatencyProbe final : public QObject, public InterviewEdgeLatencyProbe {
    Q_OBJECT

public:
    HttpInterviewEdgeLatencyProbe(HttpClientFactory httpClients, Clock& clock,
                                  InterviewEdgeLatencyProbeOptions options = {}, QObject* parent = nullptr);

    [[nodiscard]] QCoro::Task<Result<std::optional<std::chrono::microseconds>>> measure(QString address) override;
    // Requests in flight are dropped with the HTTP client.
    void close() override;

private:
    // The time to the response head; none on a time-out or failure.
    [[nodiscard]] QCoro::Task<std::optional<std::chrono::microseconds>> attempt(QUrl address);
    // A query pair no cache has seen, distinct across interleaved measurements too.
    [[nodiscard]] QUrl cacheBusting(QUrl address);

    const HttpClientFactory m_httpClients;
    Clock& m_clock;
    const InterviewEdgeLatencyProbeOptions m_options;
    // One client for all attempts, so the warm-up's connection is reused; none once closed.
    HttpClientPtr m_client;
    quint64 m_requestCounter = 0;
};

} // namespace vantoro
