// Query values reach a form-decoding server as they were given, whatever they hold.

#include "data/services/api/interview_api_service.h"
#include "data/services/api/model/interview/interview_copilot_session_initial_settings_api_model.h"
#include "data/services/api/socket_client_fixture.h"
#include "support/fake_interview_routes.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using Query = QList<std::pair<QString, QString>>;

// Each character that a plain query or a form decoder reads as something else.
const QString kAwkward = u"a+b&c=d%2B#e f面试"_qs;

// The value under `name`; none when the query has no such item.
std::optional<QString> valueOf(const Query& query, const QString& name)
{
    for (const auto& [key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

// A client whose session token holds every awkward character too.
struct SocketService : test::SocketClientFixture {
    SocketService()
    {
        client.setAuthHeaderProvider(
            []() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer "_qs + kAwkward; });
    }
};

TEST(QueryEncodingTest, TheServiceClientsValuesReadBackAsSent)
{
    test::ApiFixture f;
    f.service.route("GET", "/api/items", test::ServiceReply::envelope(nullptr));
    ASSERT_TRUE(runTask(f.client.sendRequest(u"GET"_qs, u"/api/items"_qs,
                                             {.queryParams = QueryParams{{u"q"_qs, kAwkward}, {u"page"_qs, u"2"_qs}}}))
                    .ok());
    EXPECT_EQ(f.service.requests().all().at(0).query(), (Query{{u"q"_qs, kAwkward}, {u"page"_qs, u"2"_qs}}));
}

TEST(QueryEncodingTest, SocketValuesAndTheTokenReadBackAsSent)
{
    SocketService f;
    ASSERT_TRUE(runTask(f.client.connectWebSocket(u"/api/interview/session/v2"_qs, {{u"lang"_qs, kAwkward}})).ok());

    // An address the server gave keeps its own items as it spelled them.
    QUrl node = f.sockets.baseUrl();
    node.setPath(u"/edge/session"_qs);
    node.setQuery(u"region=sh%2B1&token=old"_qs);
    ASSERT_TRUE(
        runTask(f.client.connectWebSocket(node.toString(QUrl::FullyEncoded), {{u"token"_qs, kAwkward}}, false)).ok());

    ASSERT_EQ(f.sockets.handshakes().size(), 2U);
    EXPECT_EQ(f.sockets.handshakes()[0].query, (Query{{u"lang"_qs, kAwkward}, {u"token"_qs, kAwkward}}));
    EXPECT_EQ(f.sockets.handshakes()[1].query, (Query{{u"region"_qs, u"sh+1"_qs}, {u"token"_qs, kAwkward}}));
}

TEST(QueryEncodingTest, TheInterviewSessionsSettingsAndTokensReadBackAsSent)
{
    const InterviewCopilotSessionInitialSettingsApiModel settings{
        .resumeId = kAwkward,
        .modelTier = kAwkward,
        .silenceTimeout = u"800"_qs,
        .knowledgeBase = u"true"_qs,
    };

    SocketService central;
    InterviewApiImpl centralApi{central.client};
    ASSERT_TRUE(runTask(centralApi.startInterviewCopilotSession(settings)).ok());
    const Query opened = central.sockets.handshakes().at(0).query;
    for (const QString& name : {u"resume_id"_qs, u"model_tier"_qs, u"token"_qs})
        EXPECT_EQ(valueOf(opened, name), kAwkward) << name.toStdString();

    // Through a processing node: the prepare call's query, then the node's own token.
    test::FakeSocketServer nodeSockets;
    test::ApiFixture service;
    QUrl node = nodeSockets.baseUrl();
    node.setPath(u"/edge/session"_qs);
    const test::FakeInterviewRoutes routes{.edgeSocketUrl = node, .edgeSessionToken = kAwkward};
    routes.installOn(service.service);
    InterviewApiImpl nodeApi{service.client};
    InterviewCopilotSessionInitialSettingsApiModel onNode = settings;
    onNode.selectedEdgeNodeId = kAwkward;
    ASSERT_TRUE(runTask(nodeApi.startInterviewCopilotSession(onNode)).ok());

    const Query prepared = service.service.requests().all().at(0).query();
    for (const QString& name : {u"resume_id"_qs, u"model_tier"_qs, u"edge_node_id"_qs})
        EXPECT_EQ(valueOf(prepared, name), kAwkward) << name.toStdString();
    EXPECT_EQ(nodeSockets.handshakes().at(0).query, (Query{{u"token"_qs, kAwkward}}));
}

} // namespace
} // namespace vantoro
