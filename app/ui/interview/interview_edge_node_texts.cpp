/*
 * Makes the texts and badge colours that present interview nodes: region names, titles, readiness
 * and latency. Titles build on the region names, which come from a table searched from top to
 * bottom. Latency text and colour read the same phase and duration, so a badge's two halves agree.
 */
#include "ui/interview/interview_edge_node_texts.h"

#include <array>

namespace vantoro {

namespace {

struct RegionName {
    bool (*matches)(const QString& region);
    const char* id;
};

// The first matching line wins; the last one matches everything.
constexpr std::array kRegionNames{
    RegionName{[](const QString& r) {
                   // Keys arrive trimmed and in lower case, which is why these comparisons can be
                   // exact.
                   return r.isEmpty() || r == u"main" || r.startsWith(u"beijing") || r.startsWith(u"cn-beijing");
               },
               "interview_region_beijing"},
    RegionName{[](const QString& r) { return r.startsWith(u"eu-frankfurt") || r == u"frankfurt"; },
               "interview_region_frankfurt"},
    RegionName{[](const QString& r) { return r.startsWith(u"us-west"); }, "interview_region_us_west"},
    RegionName{[](const QString&) { return true; }, "interview_region_other"},
};

// Both bounds belong to the worse side: 79 ms is green, 80 to 199 ms amber, 200 ms red.
constexpr auto kGoodBelow = std::chrono::milliseconds(80);
constexpr auto kPoorFrom = std::chrono::milliseconds(200);

} // namespace

QString interviewEdgeRegionDisplayName(const QString& region)
{
    const QString key = region.trimmed().toLower();
    for (const RegionName& name : kRegionNames) {
        if (name.matches(key))
            return qtTrId(name.id);
    }
    // Holds only while the table ends in a line that matches everything; a line added after that
    // one would not be reached.
    Q_UNREACHABLE();
}

QString interviewEdgeNodeTitle(const InterviewEdgeNode& node, const QList<InterviewEdgeNode>& nodes)
{
    const QString name = interviewEdgeRegionDisplayName(node.region);
    const QString region = node.region.trimmed();
    // The default route bears the name of the empty region, so a node of that name gets a suffix
    // even when it is alone on the list.
    bool nameShared = name == interviewEdgeRegionDisplayName({});
    bool regionShared = false;
    for (const InterviewEdgeNode& other : nodes) {
        // Skips the node itself, known by id and region together, and nodes that go by another
        // name.
        if ((other.id == node.id && other.region == node.region) || interviewEdgeRegionDisplayName(other.region) != name)
            continue;
        nameShared = true;
        regionShared = regionShared || other.region.trimmed().compare(region, Qt::CaseInsensitive) == 0;
    }
    if (!nameShared)
        return name;
    // Nodes in "eu-frankfurt-1" and "eu-frankfurt-2" share a name and are told apart by region.
    // Two nodes in "eu-frankfurt-1" need their ids, and so does a node whose region is blank.
    return name + u" · "_qs + (regionShared || region.isEmpty() ? node.id : region);
}

std::optional<QString> interviewEdgeNodeReadinessLabel(const InterviewEdgeNode& node)
{
    if (node.healthy && node.ready)
        return std::nullopt;
    // Asked before the health flags, so that a node still waiting for its check does not read as
    // failed.
    if (!node.readinessChecked)
        return qtTrId("interview_region_checking_readiness");
    if (!node.alive || !node.healthy)
        return qtTrId("interview_region_status_failed");
    return qtTrId("interview_region_not_ready");
}

QString interviewEdgeLatencyText(const InterviewEdgeLatency& latency)
{
    switch (latency.phase) {
    case InterviewEdgeLatencyPhase::idle:
        return qtTrId("interview_latency_not_tested");
    case InterviewEdgeLatencyPhase::measuring:
        return qtTrId("interview_latency_testing");
    case InterviewEdgeLatencyPhase::measured:
        break;
    }
    if (!latency.duration)
        return qtTrId("interview_latency_unreachable");
    return QString::number(latency.duration->count()) + u" ms"_qs;
}

InterviewEdgeLatencyColors interviewEdgeLatencyColors(const InterviewEdgeLatency& latency)
{
    static const InterviewEdgeLatencyColors neutral{QColor(0xFB, 0xF9, 0xF6), QColor(0x73, 0x6C, 0x64)};
    static const InterviewEdgeLatencyColors green{QColor(0xE4, 0xF3, 0xEA), QColor(0x0A, 0x6E, 0x3A)};
    static const InterviewEdgeLatencyColors amber{QColor(0xFE, 0xF1, 0xD6), QColor(0xA0, 0x47, 0x0A)};
    static const InterviewEdgeLatencyColors red{QColor(0xFE, 0xEC, 0xEC), QColor(0xB9, 0x1C, 0x1C)};
    if (latency.phase != InterviewEdgeLatencyPhase::measured)
        return neutral;
    // A finished measurement without a duration is an unreachable node and shares the colour of a
    // slow one.
    if (!latency.duration || *latency.duration >= kPoorFrom)
        return red;
    return *latency.duration < kGoodBelow ? green : amber;
}

} // namespace vantoro
