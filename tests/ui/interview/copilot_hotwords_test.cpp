// Professional terms: normalised and limited before they are sent, replaced by what the
// service keeps, generated only from a chosen resume.

#include "copilot_fixture.h"
#include "support/run_task.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

// Runs the professional terms against a scripted service and checks the result of each call, the
// list that hotwords keeps and the requests the service recorded. The constructor installs a PUT
// reply that echoes the sent items with new ids, so a term coming back through replaced() has made
// the whole round trip. A test may put another reply over it, as the failed save does. The members
// depend on each other in declaration order: settings is built from services and link, hotwords
// from services and settings.
class CopilotHotwordsTest : public ::testing::Test {
protected:
    CopilotHotwordsTest()
    {
        // The service keeps what it is sent and answers with it.
        services.api.service.respond("PUT", "/api/interview/hotwords", [](const test::RecordedRequest& request) {
            const Json sent = Json::parse(request.body);
            Json items = Json::array();
            for (const Json& item : sent.at("items"))
                items.push_back({{"id", items.size() + 1}, {"text", item.at("text")}});
            return test::ServiceReply::envelope({{"term_count", items.size()}, {"items", items}});
        });
    }

    // Folds both outcomes into one string, the failure's text or the kept terms joined with '|',
    // so that one table column can hold either.
    QString replaced(const QStringList& texts)
    {
        const Result<QList<InterviewHotword>> result = test::runTask(hotwords.replaceInterviewHotwords(texts));
        if (result.error())
            return result.failure()->toString();
        QStringList stored;
        for (const InterviewHotword& term : result.value())
            stored << term.text;
        return stored.join(u'|');
    }

    test::CopilotServicesFixture services;
    CopilotSessionLink link{.isConnected = [] { return false; }, .send = [](const auto&) { return false; }};
    CopilotSettings settings{{.appSettings = services.appSettings,
                              .preferences = services.interviewPreferences,
                              .catalogs = services.interviews},
                             link,
                             true};
    CopilotHotwords hotwords{services.interviews, settings};
};

TEST_F(CopilotHotwordsTest, TermsAreNormalisedAndLimitedBeforeTheyAreSent)
{
    QStringList many;
    for (int i = 0; i < 201; ++i)
        many << u"term"_qs + QString::number(i);
    // A character outside the basic plane takes two QChars. With 63 x's that makes 65 QChars but
    // 64 characters, so the last row passes only if length is counted in code points.
    const QString astral = QString::fromUcs4(U"\U0001D4B3");
    struct Case {
        QStringList texts;
        QString expected;
    };
    // The count limit applies after trimming, dropping blanks and removing repeats that differ
    // only in case, where the first spelling wins. The third row has 202 entries, but TERM0
    // repeats term0 and the blank goes, which leaves the permitted 200.
    const Case cases[] = {
        {{u"  gRPC "_qs, u"GRPC"_qs, u""_qs, u"grpc"_qs, u"Raft"_qs}, u"gRPC|Raft"_qs},
        {many, u"Exception: 最多可设置 200 个热词。"_qs},
        {many.mid(0, 200) + QStringList{u"TERM0"_qs, u"  "_qs}, many.mid(0, 200).join(u'|')},
        {{QString(65, u'x')}, u"Exception: 每个热词最多 64 个字符。"_qs},
        {{QString(63, u'x') + astral}, QString(63, u'x') + astral},
    };
    const std::size_t before = services.api.service.requests().size();
    int sends = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(replaced(c.texts), c.expected) << c.texts.size();
        sends += c.expected.startsWith(u"Exception") ? 0 : 1;
    }
    // A refused list never reaches the service: three of the five rows are sent, so the count
    // grows by 3.
    EXPECT_EQ(services.api.service.requests().size(), before + sends);
    // Each success replaces the whole list, so only the last row's term is left.
    EXPECT_EQ(hotwords.interviewHotwords(), (QList<InterviewHotword>{{QString(63, u'x') + astral}}));
}

TEST_F(CopilotHotwordsTest, AFailedSaveKeepsTheListAndShowsTheFailure)
{
    ASSERT_TRUE(test::runTask(hotwords.reloadInterviewHotwords()).ok());
    EXPECT_EQ(hotwords.interviewHotwords().size(), 2);
    services.api.service.route("PUT", "/api/interview/hotwords", test::ServiceReply{.status = 503});
    QSignalSpy changed(&hotwords, &CopilotHotwords::changed);
    EXPECT_TRUE(test::runTask(hotwords.replaceInterviewHotwords({u"Kafka"_qs})).error());
    EXPECT_EQ(hotwords.interviewHotwords().size(), 2);
    EXPECT_TRUE(hotwords.error().has_value());
    EXPECT_FALSE(hotwords.isSaving());
    // The spy is created after the reload, so both notifications belong to the one failed save.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(CopilotHotwordsTest, GenerationNeedsAResumeAndKeepsTheListAsItIs)
{
    QSignalSpy changed(&hotwords, &CopilotHotwords::changed);
    const auto withoutResume = test::runTask(hotwords.generateInterviewHotwords());
    ASSERT_TRUE(withoutResume.error());
    EXPECT_EQ(withoutResume.failure()->toString(), u"Exception: 请先选择一份简历。"_qs);
    // A missing resume is refused before any change is announced.
    EXPECT_EQ(changed.size(), 0);

    settings.setInterviewResume(Thread{.id = u"101"_qs, .title = u"Backend engineer"_qs});
    settings.setInterviewJdAttachment(InterviewJdAttachment{.attemptId = 7, .title = u"Platform"_qs});
    const auto generated = test::runTask(hotwords.generateInterviewHotwords());
    ASSERT_TRUE(generated.ok());
    EXPECT_EQ(generated.value().items.size(), 2);
    // Generated terms are only returned to the caller; the kept list stays empty, in line with
    // apply being false in the request below.
    EXPECT_TRUE(hotwords.interviewHotwords().isEmpty());
    const auto sent = services.api.service.requests().all().back();
    // The resume id is held as text but sent as the number 101. ordered_json also compares the
    // order of keys, so the three fields must come in this order.
    EXPECT_EQ(Json::parse(sent.body), (Json{{"resume_id", 101}, {"jd_analysis_attempt_id", 7}, {"apply", false}}));
}

} // namespace
} // namespace vantoro
