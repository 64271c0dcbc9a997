#pragma once

#include "data/services/interview_session/interview_edge_latency.h"
#include "domain/models/interview/interview_edge_node.h"
#include "utils/exception.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace vantoro {

class CopilotSettings;
class InterviewCatalogRepository;
class InterviewEdgeLatencyProbe;

// The processing nodes a session may go through, their measured response times and the
// service's own, and the user's choice in the settings record. Reloads and measurements
// may overlap: only the newest of each kind writes, and nothing writes after disposal.
class CopilotEdgeNodes final : public QObject {
    Q_OBJECT

public:
    using ProbeFactory = std::function<std::unique_ptr<InterviewEdgeLatencyProbe>()>;
    // A node's id and region.
    using Key = std::pair<QString, QString>;

    // The probe is made on the first measurement and kept until disposal.
    CopilotEdgeNodes(InterviewCatalogRepository& catalogs, CopilotSettings& settings, ProbeFactory probes,
                     QUrl servicePingUrl, QObject* parent = nullptr);
    ~CopilotEdgeNodes() override;

    [[nodiscard]] const QList<InterviewEdgeNode>& interviewEdgeNodes() const { return m_nodes; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] const std::optional<Failure>& error() const { return m_error; }
    [[nodiscard]] const std::map<Key, InterviewEdgeLatency>& latencies() const { return m_latencies; }
    [[nodiscard]] const InterviewEdgeLatency& serviceLatency() const { return m_serviceLatency; }
    [[nodiscard]] bool isMeasuring() const { return m_measuring; }

    // The result also when a newer reload overtook it.
    [[nodiscard]] QCoro::Task<Result<QList<InterviewEdgeNode>>> reloadInterviewEdgeNodes();
    // Ends when every node and the service have been measured.
    [[nodiscard]] QCoro::Task<void> measureInterviewEdgeLatencies();
    [[nodiscard]] InterviewEdgeLatency interviewEdgeLatencyForNode(const InterviewEdgeNode& node) const;
    // None chooses the default route. False when nothing changed, or the node cannot be chosen.
    bool selectInterviewEdgeNode(const std::optional<InterviewEdgeNode>& node);
    [[nodiscard]] std::optional<InterviewEdgeNode> selectedInterviewEdgeNode() const;
    // True without a choice; else only for a listed node that is healthy and ready.
    [[nodiscard]] bool isSelectedInterviewEdgeNodeAvailable() const;

    void dispose();

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<void> measureOne(QString address, std::optional<Key> node, quint64 generation);
    [[nodiscard]] const InterviewEdgeNode* find(const QString& id, const QString& region) const;

    InterviewCatalogRepository& m_catalogs;
    CopilotSettings& m_settings;
    ProbeFactory m_probes;
    const QUrl m_servicePingUrl;
    std::unique_ptr<InterviewEdgeLatencyProbe> m_probe;

    QList<InterviewEdgeNode> m_nodes;
    bool m_loading = false;
    std::optional<Failure> m_error;
    std::map<Key, InterviewEdgeLatency> m_latencies;
    InterviewEdgeLatency m_serviceLatency;
    bool m_measuring = false;
    quint64 m_nodesGeneration = 0;
    quint64 m_latencyGeneration = 0;
    bool m_disposed = false;
};

} // namespace vantoro
