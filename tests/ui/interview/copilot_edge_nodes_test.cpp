// Processing nodes: which can be chosen, the choice across reloads, and measurements that
// overlap, with pings the test answers.

#include "copilot_fixture.h"
#include "support/eventually.h"
#include "support/pending.h"
#include "support/run_task.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using Phase = InterviewEdgeLatencyPhase;

// Healthy and ready are separate, so a test can list a node that meets only one of the two.
Json node(const char* id, const char* region, const std::string& ping, bool healthy, bool ready)
{
    return {{"id", id}, {"region", region}, {"ping_url", ping}, {"healthy", healthy}, {"ready", ready}};
}

// A finished measurement without a duration reads as unreachable, so failed and unanswered pings
// look alike in the expectations.
QString latencyText(const InterviewEdgeLatency& latency)
{
    if (latency.phase == Phase::idle)
        return u"idle"_qs;
    if (latency.phase == Phase::measuring)
        return u"measuring"_qs;
    return latency.duration ? QString::number(latency.duration->count()) + u" ms"_qs : u"unreachable"_qs;
}

// The node list comes from the fixture's service, while pings go to a probe that answers only when
// the test tells it to. That makes the order of overlapping results a matter of the test.
class CopilotEdgeNodesTest : public ::testing::Test {
protected:
    // Replaces the served list. The nodes under test stay as they were until the next reload.
    void serveNodes(const Json& nodes)
    {
        services.api.service.route("GET", "/api/interview/session/edge_nodes",
                                   test::ServiceReply::envelope({{"nodes", nodes}}));
    }
    void reload() { ASSERT_TRUE(test::runTask(edges.reloadInterviewEdgeNodes()).ok()); }
    // An id that is not listed yields a made-up node instead of failing, which lets a test try to
    // choose something the service never offered.
    InterviewEdgeNode listed(const QString& id) const
    {
        for (const InterviewEdgeNode& item : edges.interviewEdgeNodes()) {
            if (item.id == id)
                return item;
        }
        return {.id = id, .region = u"nowhere"_qs};
    }
    // Must be the same address that is passed to edges below, because the probe's answers are
    // matched by address.
    QString servicePing() const { return services.api.service.baseUrl().resolved(QUrl(u"/ping"_qs)).toString(); }

    // Comes first because the settings and the nodes below are built from its parts, and they are
    // destroyed before it.
    test::CopilotServicesFixture services;
    CopilotSessionLink link{.isConnected = [] { return false; }, .send = [](const auto&) { return false; }};
    CopilotSettings settings{{.appSettings = services.appSettings,
                              .preferences = services.interviewPreferences,
                              .catalogs = services.interviews},
                             link,
                             true};
    CopilotEdgeNodes edges{services.interviews, settings, services.services().latencyProbes,
                           services.api.service.baseUrl().resolved(QUrl(u"/ping"_qs))};
};

// A choice is accepted only for a node that is listed, healthy and ready. The steps share one
// selection, so each starts from what the previous one left.
TEST_F(CopilotEdgeNodesTest, OnlyAListedHealthyReadyNodeCanBeChosen)
{
    serveNodes(Json::array({node("ok", "eu", "http://127.0.0.1:9/p", true, true),
                            node("warming", "eu", "http://127.0.0.1:9/p", true, false),
                            node("sick", "eu", "http://127.0.0.1:9/p", false, true)}));
    reload();
    // Created after the reload, so it counts only the signals that the choices cause.
    QSignalSpy changed(&settings, &CopilotSettings::changed);
    struct Step {
        std::optional<QString> id;
        bool chosen;
        const char16_t* selected;
    };
    // The answer tells whether the selection changed, not whether the node is usable: choosing
    // "ok" a second time, or clearing an empty choice, gives false. A rejected node leaves the
    // current choice standing.
    const Step steps[] = {
        {u"warming"_qs, false, u"default"}, {u"sick"_qs, false, u"default"},  {u"absent"_qs, false, u"default"},
        {std::nullopt, false, u"default"},  {u"ok"_qs, true, u"ok"},          {u"ok"_qs, false, u"ok"},
        {u"warming"_qs, false, u"ok"},      {std::nullopt, true, u"default"}, {std::nullopt, false, u"default"},
    };
    for (const Step& step : steps) {
        const auto target = step.id ? std::optional<InterviewEdgeNode>(listed(*step.id)) : std::nullopt;
        EXPECT_EQ(edges.selectInterviewEdgeNode(target), step.chosen) << step.id.value_or(u"none"_qs).toStdString();
        const auto selected = edges.selectedInterviewEdgeNode();
        EXPECT_EQ(selected ? selected->id : u"default"_qs, QString::fromUtf16(step.selected));
    }
    // Only the two steps that answered true, choosing "ok" and clearing it, may signal a change.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(CopilotEdgeNodesTest, TheChoiceFollowsItsNodesRegionAndAMissingNodeBlocksTheStart)
{
    serveNodes(Json::array({node("fra-1", "eu-central", "http://127.0.0.1:9/p", true, true)}));
    reload();
    ASSERT_TRUE(edges.selectInterviewEdgeNode(listed(u"fra-1"_qs)));
    // The same id in another region: the reload must carry the new region into the stored choice,
    // with no new selection.
    serveNodes(Json::array({node("fra-1", "eu-west", "http://127.0.0.1:9/p", true, true)}));
    reload();
    EXPECT_EQ(settings.record().selectedEdgeRegion, u"eu-west"_qs);
    EXPECT_TRUE(edges.isSelectedInterviewEdgeNodeAvailable());

    serveNodes(Json::array({node("fra-1", "eu-west", "http://127.0.0.1:9/p", true, false)}));
    reload();
    EXPECT_FALSE(edges.isSelectedInterviewEdgeNodeAvailable());
    // A node that vanishes from the list stays chosen and only counts as unavailable, so the
    // selection does not silently fall back to the default.
    serveNodes(Json::array());
    reload();
    EXPECT_EQ(settings.record().selectedEdgeNodeId, u"fra-1"_qs);
    EXPECT_FALSE(edges.isSelectedInterviewEdgeNodeAvailable());

    serveNodes(Json::array({node("fra-1", "eu-west", "http://127.0.0.1:9/p", true, true)}));
    reload();
    // A failed reload keeps the last good list and sets the error, so the node served just before
    // is still there.
    services.api.service.route("GET", "/api/interview/session/edge_nodes", test::ServiceReply{.status = 500});
    EXPECT_TRUE(test::runTask(edges.reloadInterviewEdgeNodes()).error());
    EXPECT_EQ(edges.interviewEdgeNodes().size(), 1);
    EXPECT_TRUE(edges.error().has_value());
}

// Three addresses can't be pinged, because of their scheme, a missing host or no valid form. They
// get their verdict without the probe being asked.
TEST_F(CopilotEdgeNodesTest, AddressesThatCannotBePingedAreUnreachableWithoutARequest)
{
    serveNodes(
        Json::array({node("ftp", "a", "ftp://127.0.0.1/p", true, true), node("hostless", "b", "http:///p", true, true),
                     node("garbage", "c", "not an address", true, true),
                     node("good", "d", "http://127.0.0.1:9/good", true, true)}));
    reload();
    // The measurement is started and left open, so that the state between question and answer can
    // be examined.
    test::Pending<bool> measured(test::finished(edges.measureInterviewEdgeLatencies()));
    ASSERT_NE(services.probe, nullptr);
    // The service's own address is asked first, then the one usable node. The exact list shows
    // that the other three were never sent.
    EXPECT_EQ(services.probe->asked, (QStringList{servicePing(), u"http://127.0.0.1:9/good"_qs}));
    for (const char16_t* id : {u"ftp", u"hostless", u"garbage"})
        EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(QString::fromUtf16(id)))), u"unreachable"_qs);
    EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(u"good"_qs))), u"measuring"_qs);

    // 12500 microseconds are 12.5 ms and must show as 13, so the half is rounded up and not cut
    // off.
    services.probe->answer(u"http://127.0.0.1:9/good"_qs, Ok{std::optional(std::chrono::microseconds(12500))});
    // A ping that succeeds without a duration counts as unreachable, just like a failed one.
    services.probe->answer(servicePing(), Ok{std::optional<std::chrono::microseconds>()});
    ASSERT_TRUE(measured.done());
    EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(u"good"_qs))), u"13 ms"_qs);
    EXPECT_EQ(latencyText(edges.serviceLatency()), u"unreachable"_qs);
    EXPECT_FALSE(edges.isMeasuring());
}

// Both measurements ask for the same two addresses. The first pair of answers goes to the older
// one, which must finish without its values being shown.
TEST_F(CopilotEdgeNodesTest, ANewerMeasurementDropsTheOlderOnesResults)
{
    const std::string ping = "http://127.0.0.1:9/fra";
    serveNodes(Json::array({node("fra-1", "eu", ping, true, true)}));
    reload();
    test::Pending<bool> first(test::finished(edges.measureInterviewEdgeLatencies()));
    test::Pending<bool> second(test::finished(edges.measureInterviewEdgeLatencies()));
    const QString address = QString::fromStdString(ping);

    services.probe->answer(address, Ok{std::optional(std::chrono::microseconds(80000))});
    services.probe->answer(servicePing(), Ok{std::optional(std::chrono::microseconds(5000))});
    EXPECT_TRUE(first.done());
    // The 80 ms just answered belong to the older run, so the node still waits for the newer one.
    EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(u"fra-1"_qs))), u"measuring"_qs);
    EXPECT_EQ(latencyText(edges.serviceLatency()), u"measuring"_qs);
    EXPECT_TRUE(edges.isMeasuring());

    services.probe->answer(address, Ok{std::optional(std::chrono::microseconds(30400))});
    EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(u"fra-1"_qs))), u"30 ms"_qs);
    // The node has its value, but the measurement goes on until the service's ping is answered
    // too.
    EXPECT_TRUE(edges.isMeasuring());
    // A probe failure ends the ping like a missing duration and does not make the whole
    // measurement fail.
    services.probe->answer(servicePing(), Error{makeFailure<InterviewEdgeLatencyProbeClosedException>()});
    ASSERT_TRUE(second.done());
    EXPECT_EQ(latencyText(edges.serviceLatency()), u"unreachable"_qs);
    EXPECT_FALSE(edges.isMeasuring());
}

// Disposes with a measurement and a reload both open. Each must still finish, but neither may
// change what the nodes show.
TEST_F(CopilotEdgeNodesTest, DisposalDropsWhatIsStillUnderWay)
{
    serveNodes(Json::array({node("fra-1", "eu", "http://127.0.0.1:9/p", true, true)}));
    reload();
    test::Pending<bool> measuring(test::finished(edges.measureInterviewEdgeLatencies()));
    // The open reload would bring an empty list. The one node still present at the end therefore
    // shows that its result was dropped.
    serveNodes(Json::array());
    test::Pending<Result<QList<InterviewEdgeNode>>> reloading(edges.reloadInterviewEdgeNodes());
    edges.dispose();
    EXPECT_EQ(services.probe->closes, 1);
    // The answers come after disposal. The measurement ends with them, yet both latencies stay at
    // "measuring" as they were when it was disposed.
    services.probe->answer(u"http://127.0.0.1:9/p"_qs, Ok{std::optional(std::chrono::microseconds(1000))});
    services.probe->answer(servicePing(), Ok{std::optional(std::chrono::microseconds(1000))});
    ASSERT_TRUE(test::eventually([&] { return reloading.done(); }));
    EXPECT_TRUE(measuring.done());
    EXPECT_EQ(edges.interviewEdgeNodes().size(), 1);
    EXPECT_EQ(latencyText(edges.interviewEdgeLatencyForNode(listed(u"fra-1"_qs))), u"measuring"_qs);
    EXPECT_EQ(latencyText(edges.serviceLatency()), u"measuring"_qs);
}

} // namespace
} // namespace vantoro
