/*
 * Checks the read of the public version document, from the raw HTTP reply through decoding and
 * parsing to the three values saved in the preferences. The fake host serves either the standard
 * document or a reply altered by the test, and the repository fetches it through a real API
 * object. A complete document is returned and its mac entry saved, while an incomplete or mistyped
 * one gives an error and saves nothing. One test destroys the repository while its request is
 * still open.
 */
#include "data/repositories/version/version_repository.h"
#include "data/services/api/api_error.h"
#include "data/services/api/version_api_service.h"
#include "data/services/preferences_service.h"
#include "support/fake_service.h"
#include "support/fake_update_routes.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

using test::FakeUpdateRoutes;
using test::runTask;
using test::ServiceReply;

Json document()
{
    return FakeUpdateRoutes{}.versionDocument();
}

// Builds the reply from raw text, so a test can send broken JSON, other encodings or an HTML page.
ServiceReply replyOf(std::string body, std::string contentType = "application/json", int status = 200)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

class VersionRepositoryTest : public ::testing::Test {
protected:
    Result<VersionActivityInfoResponseApiModel> read() { return runTask(m_repository.getVersionAndActivityInfo()); }

    // The host comes first because the API object below asks it for its base URL while being
    // built.
    test::FakeService m_host;
    test::MemoryPreferenceStore m_preferences;
    test::MemoryCredentialStore m_credentials;
    PreferencesService m_preferencesService{m_preferences, m_credentials};
    VersionApiImpl m_api{m_host.baseUrl()};
    VersionRepositoryImpl m_repository{m_api, m_preferencesService};
};

TEST_F(VersionRepositoryTest, ReadsTheDocumentAsUtf8AndSavesTheMacEntry)
{
    FakeUpdateRoutes{}.installVersionDocumentOn(m_host);
    // The local variable hides the fixture's method of the same name, so the call needs this->.
    const auto read = this->read();
    ASSERT_TRUE(read.ok()) << read.failure()->toString().toStdString();
    EXPECT_EQ(read.value().interview.notification.banner.app.zh, u"知识库导入功能上线"_qs);
    // Writing the model back out must give the whole document again, which catches a member that
    // is dropped or misnamed in either direction.
    EXPECT_EQ(read.value().toJson(), document());
    EXPECT_EQ(m_preferences.get<QString>(u"APP_LATEST_VERSION"_qs).value(), u"2.4.0"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"APP_MIN_VERSION"_qs).value(), u"1.5.0"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"APP_LATEST_VERSION_URL"_qs).value(), u"https://www.vantoro.app/download"_qs);
    const auto sent = m_host.requests().all().at(0);
    // The document is public, so neither the session token nor the app header may go with the
    // request.
    EXPECT_FALSE(sent.header("authorization").has_value());
    EXPECT_FALSE(sent.header("X-App-Biz").has_value());
}

// The app can go while the document is on its way (the home asks for it on opening): its
// answer then saves nothing and touches nothing of the repository.
TEST(VersionRepositoryLifetimeTest, AnAnswerAfterTheRepositoryWentSavesNothing)
{
    test::FakeService host;
    // The host takes the request but keeps back the answer until release() is called.
    ServiceReply held = ServiceReply{.body = document().dump(), .holdBeforeAnswering = true};
    host.enqueue("GET", "/", held);
    test::MemoryPreferenceStore preferences;
    test::MemoryCredentialStore credentials;
    PreferencesService preferencesService{preferences, credentials};
    VersionApiImpl api{host.baseUrl()};
    // Lives outside the block below, so the task can outlast the repository that started it.
    std::optional<QCoro::Task<Result<VersionActivityInfoResponseApiModel>>> reading;
    {
        VersionRepositoryImpl repository{api, preferencesService};
        reading.emplace(repository.getVersionAndActivityInfo());
        // Waits until the host has the request. Without this the repository could be gone before
        // anything was sent, and the test would miss the case it is about.
        ASSERT_TRUE(host.requests().waitFor(1));
    }
    host.release();
    const Result<VersionActivityInfoResponseApiModel> read = runTask(std::move(*reading));
    // The caller still gets the document, and only the saving is skipped.
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(preferences.get<QString>(u"APP_LATEST_VERSION"_qs).value(), std::nullopt);
}

TEST_F(VersionRepositoryTest, CharsetOfTheContentTypeDecidesTheDecoding)
{
    Json latin = document();
    // The letter "é" is two bytes in UTF-8 and one in Latin-1, so decoding with the wrong charset
    // changes this text.
    latin["interview"]["notification"]["banner"]["app"]["en"] = "Caf\u00e9";
    const std::string utf8 = latin.dump();
    QByteArray latin1 = QString::fromStdString(utf8).toLatin1();
    latin1.replace("\xe6\x96\xb0", "?"); // the Chinese texts cannot be Latin-1; keep the test about "é"
    // The same text is expected from three replies: UTF-8 named in the header, plain text with no
    // charset, which is read as Latin-1, and JSON whose header names iso-8859-1. The last shows
    // that a named charset counts for JSON too.
    for (const auto& [body, contentType] : {std::pair{utf8, std::string("text/json; charset=UTF-8")},
                                            std::pair{latin1.toStdString(), std::string("text/plain")},
                                            std::pair{latin1.toStdString(), std::string("application/json; charset=iso-8859-1")}}) {
        m_host.enqueue("GET", "/", replyOf(body, contentType));
        const auto read = this->read();
        ASSERT_TRUE(read.ok()) << contentType;
        EXPECT_EQ(read.value().interview.notification.banner.app.en, u"Caf\u00e9"_qs) << contentType;
    }
}

TEST_F(VersionRepositoryTest, IncompleteDocumentIsAnErrorAndSavesNothing)
{
    Json incomplete = document();
    // The saved values come from the mac entry, yet a missing ios entry must stop the save: the
    // whole document is checked first.
    incomplete["interview"]["versions"].erase("ios");
    Json mistyped = document();
    mistyped["interview"]["versions"]["mac"]["latest"] = 24;
    // The four bodies lack an entry, hold a number where text belongs, are JSON but no object, and
    // are no JSON at all.
    for (const std::string& body : {incomplete.dump(), mistyped.dump(), std::string("[]"), std::string("{oops")}) {
        m_host.enqueue("GET", "/", replyOf(body));
        const auto read = this->read();
        ASSERT_TRUE(read.error()) << body;
        EXPECT_TRUE(read.failure()->toString().startsWith(u"Exception: "_qs));
    }
    // The four reads share one store, so a single look at the end covers them all.
    EXPECT_TRUE(m_preferences.keys().value().isEmpty());
}

TEST_F(VersionRepositoryTest, OtherStatusIsAnApiErrorWithTheBody)
{
    m_host.route("GET", "/", replyOf("<html>missing</html>", "text/html", 404));
    const auto read = this->read();
    const auto* api = dynamic_cast<const ApiError*>(read.failure().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->httpStatusCode(), 404);
    // A plain HTTP failure has no business code and reports 0, with the page itself kept as the
    // response text.
    EXPECT_EQ(api->businessCode(), 0);
    EXPECT_EQ(api->response(), u"<html>missing</html>"_qs);
}

TEST(VersionModelsTest, TextFormNamesEveryMemberInOrder)
{
    const VersionDetailApiModel detail{.min = u"1"_qs, .latest = u"2"_qs, .url = u"u"_qs};
    EXPECT_EQ(detail.toString(), u"VersionDetailApiModel(min: 1, latest: 2, url: u)"_qs);
    EXPECT_TRUE(VersionsApiModel{}.toString().startsWith(u"VersionsApiModel(windows: "_qs));
    // Equal values must hash alike, or lookups in a hash container would miss them.
    EXPECT_EQ(qHash(detail), qHash(VersionDetailApiModel(detail)));
}

} // namespace
} // namespace vantoro
