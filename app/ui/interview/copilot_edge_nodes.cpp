/*
 * Keeps the list of edge nodes, measures the latency to each one and to the service itself, and
 * records which node the user chose. A reload fills the list, and both measuring and selecting
 * work from it; the choice lives in the settings record as an id and a region, not here. Reloading
 * and measuring have separate generation counters, so a newer run of one kind makes the older
 * run's answers fall away without disturbing the other.
 */
#include "ui/interview/copilot_edge_nodes.h"

#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/services/interview_session/interview_edge_latency_probe.h"
#include "ui/interview/copilot_settings.h"
#include "utils/await_all.h"

#include <QPointer>

namespace vantoro {

namespace {

bool canBePinged(const QString& address)
{
    // Strict mode rejects a malformed address instead of repairing it. A bare host name parses as
    // a path with no host and so fails, and QUrl lower-cases the scheme, which makes the plain
    // comparison enough.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool canBeChosen(const InterviewEdgeNode& node)
{
    return node.healthy && node.ready;
}

InterviewEdgeLatency measuredLatency(std::optional<std::chrono::milliseconds> duration)
{
    // An empty duration in the measured phase means that there is no time to show and nothing is
    // pending.
    return {.phase = InterviewEdgeLatencyPhase::measured, .duration = duration};
}

} // namespace

CopilotEdgeNodes::CopilotEdgeNodes(InterviewCatalogRepository& catalogs, CopilotSettings& settings, ProbeFactory probes,
                                   QUrl servicePingUrl, QObject* parent)
    : QObject(parent)
    , m_catalogs(catalogs)
    , m_settings(settings)
    , m_probes(std::move(probes))
    , m_servicePingUrl(std::move(servicePingUrl))
{
}

CopilotEdgeNodes::~CopilotEdgeNodes()
{
    dispose();
}

QCoro::Task<Result<QList<InterviewEdgeNode>>> CopilotEdgeNodes::reloadInterviewEdgeNodes()
{
    // After disposal the last known list is returned without asking the catalog.
    if (m_disposed)
        co_return Ok{m_nodes};
    const quint64 generation = ++m_nodesGeneration;
    m_loading = true;
    m_error.reset();
    emit changed();

    QPointer<CopilotEdgeNodes> self(this);
    Result<QList<InterviewEdgeNode>> loaded = co_await m_catalogs.listInterviewEdgeNodes();
    // An overtaken reload still hands its result to its own caller but leaves the list, the error
    // and the loading flag to the newer one.
    if (!self || m_disposed || generation != m_nodesGeneration)
        co_return loaded;
    if (loaded.ok()) {
        m_nodes = loaded.value();
        const auto& record = m_settings.record();
        if (record.selectedEdgeNodeId) {
            // The selection is looked up by id and region together, so a node that came back under
            // another region would no longer be found. With "n1" stored under "east" and now
            // listed under "west", the stored region becomes "west".
            const auto sameId = std::find_if(m_nodes.cbegin(), m_nodes.cend(), [&](const InterviewEdgeNode& node) {
                return node.id == *record.selectedEdgeNodeId;
            });
            if (sameId != m_nodes.cend() && std::optional<QString>(sameId->region) != record.selectedEdgeRegion)
                m_settings.replace({.selectedEdgeRegion = std::optional<QString>(sameId->region)});
        }
    } else {
        // The previous list stays in place, so a failed reload does not empty the choices.
        m_error = loaded.failure();
    }
    m_loading = false;
    emit changed();
    co_return loaded;
}

QCoro::Task<void> CopilotEdgeNodes::measureInterviewEdgeLatencies()
{
    if (m_disposed)
        co_return;
    const quint64 generation = ++m_latencyGeneration;

    // Keys and addresses are copied because a reload may replace m_nodes while the pings run.
    // Building `next` from scratch also drops latencies of nodes no longer listed.
    std::vector<std::pair<Key, QString>> planned;
    std::map<Key, InterviewEdgeLatency> next;
    for (const InterviewEdgeNode& node : std::as_const(m_nodes)) {
        const Key key{node.id, node.region};
        if (canBePinged(node.pingUrl)) {
            planned.emplace_back(key, node.pingUrl);
            next[key] = {.phase = InterviewEdgeLatencyPhase::measuring};
        } else {
            // Nothing will be sent to this node, so it goes straight to measured rather than
            // staying in the measuring phase.
            next[key] = measuredLatency(std::nullopt);
        }
    }
    m_latencies = std::move(next);
    m_serviceLatency = {.phase = InterviewEdgeLatencyPhase::measuring};
    m_measuring = true;
    emit changed();

    // Created on the first round and reused by later ones.
    if (!m_probe)
        m_probe = m_probes();
    // A QCoro task runs up to its first wait as soon as it is called, so the pings overlap instead
    // of queueing. The entry without a key stands for the service.
    std::vector<QCoro::Task<void>> steps;
    steps.push_back(measureOne(m_servicePingUrl.toString(), std::nullopt, generation));
    for (auto& [key, address] : planned)
        steps.push_back(measureOne(address, key, generation));

    QPointer<CopilotEdgeNodes> self(this);
    co_await awaitAll(std::move(steps));
    // An overtaken round must not clear m_measuring, which now belongs to the newer round.
    if (!self || m_disposed || generation != m_latencyGeneration)
        co_return;
    m_measuring = false;
    emit changed();
}

// Takes its arguments by value because the coroutine outlives the call, and the service address is
// passed as a temporary.
QCoro::Task<void> CopilotEdgeNodes::measureOne(QString address, std::optional<Key> node, quint64 generation)
{
    QPointer<CopilotEdgeNodes> self(this);
    const Result<std::optional<std::chrono::microseconds>> time = co_await m_probe->measure(address);
    if (!self || m_disposed || generation != m_latencyGeneration)
        co_return;
    // Stays empty when the measurement failed or brought no time. Otherwise 1499 microseconds
    // become 1 millisecond and 1500 become 2.
    std::optional<std::chrono::milliseconds> duration;
    // Halves round up, away from zero.
    if (time.ok() && time.value())
        duration = std::chrono::milliseconds((time.value()->count() + 500) / 1000);
    if (node)
        m_latencies[*node] = measuredLatency(duration);
    else
        m_serviceLatency = measuredLatency(duration);
    emit changed();
}

InterviewEdgeLatency CopilotEdgeNodes::interviewEdgeLatencyForNode(const InterviewEdgeNode& node) const
{
    const auto found = m_latencies.find(Key{node.id, node.region});
    return found == m_latencies.end() ? InterviewEdgeLatency{} : found->second;
}

// The pointer leads into m_nodes and is good only until the list is replaced, so it must not be
// kept across a wait.
const InterviewEdgeNode* CopilotEdgeNodes::find(const QString& id, const QString& region) const
{
    for (const InterviewEdgeNode& node : m_nodes) {
        if (node.id == id && node.region == region)
            return &node;
    }
    return nullptr;
}

bool CopilotEdgeNodes::selectInterviewEdgeNode(const std::optional<InterviewEdgeNode>& node)
{
    std::optional<QString> id;
    std::optional<QString> region;
    if (node) {
        // The caller's copy may be older than the list, so health and readiness are read from the
        // listed entry. Passing no node skips this and clears both stored fields.
        const InterviewEdgeNode* listed = find(node->id, node->region);
        if (!listed || !canBeChosen(*listed))
            return false;
        id = listed->id;
        region = listed->region;
    }
    const auto& record = m_settings.record();
    // Choosing what is already stored returns false and writes nothing.
    if (record.selectedEdgeNodeId == id && record.selectedEdgeRegion == region)
        return false;
    m_settings.replace({.selectedEdgeNodeId = id, .selectedEdgeRegion = region});
    return true;
}

std::optional<InterviewEdgeNode> CopilotEdgeNodes::selectedInterviewEdgeNode() const
{
    const auto& record = m_settings.record();
    if (!record.selectedEdgeNodeId)
        return std::nullopt;
    const InterviewEdgeNode* listed = find(*record.selectedEdgeNodeId, record.selectedEdgeRegion.value_or(QString()));
    return listed ? std::optional<InterviewEdgeNode>(*listed) : std::nullopt;
}

bool CopilotEdgeNodes::isSelectedInterviewEdgeNodeAvailable() const
{
    // Having no choice counts as available; a chosen node that has left the list does not.
    if (!m_settings.record().selectedEdgeNodeId)
        return true;
    const auto node = selectedInterviewEdgeNode();
    return node && canBeChosen(*node);
}

void CopilotEdgeNodes::dispose()
{
    if (m_disposed)
        return;
    // Set before the probe is closed, so a measurement that resumes because of the close finds the
    // flag and changes nothing.
    m_disposed = true;
    ++m_nodesGeneration;
    ++m_latencyGeneration;
    if (m_probe)
        m_probe->close();
}

} // namespace vantoro
