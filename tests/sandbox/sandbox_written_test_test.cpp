/*
 * Asks the app's written-test repository for answers while the app runs against a sandbox in the
 * same process. The fixture points the app's environment at the sandbox before starting it, and
 * ask() sends one picture and gathers the streamed messages into process notes and answer text.
 * The tests then look for marks in that text, a formula or a code fence, and for the uploaded
 * picture in the sandbox's storage.
 */
#include "data/repositories/written_test/written_test_repository.h"
#include "sandbox_service.h"
#include "support/collected_stream.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The app's written-test question against the sandbox: process notes first, then a Markdown
// answer whose shape follows the question's mode.
class SandboxWrittenTestTest : public testing::Test {
protected:
    SandboxWrittenTestTest()
    {
        // The settings have to be applied before start(), which takes the environment over by
        // move.
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_app.start(std::move(environment.environment));
    }

    // The answer's process notes and its text, each joined.
    std::pair<QString, QString> ask(WrittenTestRequestQuestionType type, WrittenTestAlgoProgrammingLang lang)
    {
        auto& interviews = m_app.app().scope().get<WrittenTestRepository>();
        test::Collected<StreamMessage> answer(
            interviews
                .getAnswerToWrittenTestQuestion(WrittenTestRequest{
                    .questionType = type,
                    .algoProgrammingLang = lang,
                    .requestId = u"sandbox-q"_qs,
                    .image = {.bytes = QByteArray(2048, 'p'), .format = WrittenTestQuestionImageFormat::png},
                })
                .stream);
        // The lists are complete once the stream is done, so the messages are read after this
        // wait.
        EXPECT_TRUE(answer.waitUntilDone());
        EXPECT_TRUE(answer.errors.empty());
        QString process;
        QString content;
        for (const StreamMessage& message : answer.values) {
            // Checked before this message's content is added, so one message may carry both the
            // last note and the first piece of the answer.
            EXPECT_FALSE(message.process && !content.isEmpty()) << "process after the answer began";
            process += message.process.value_or(QString());
            content += message.content.value_or(QString());
        }
        return {process, content};
    }

    // Declared before the app and so destroyed after it: the service outlives its client.
    sandbox::SandboxService m_sandbox;
    test::RunningApp m_app;
};

TEST_F(SandboxWrittenTestTest, AGeneralQuestionGetsAWorkedAnswerWithAFormula)
{
    // A language is passed here too, but a general question's answer must hold no code fence.
    const auto [process, content] = ask(WrittenTestRequestQuestionType::simple, WrittenTestAlgoProgrammingLang::python);

    EXPECT_FALSE(process.isEmpty());
    EXPECT_TRUE(content.contains(u"$$"_qs)) << content.toStdString();
    EXPECT_FALSE(content.contains(u"```"_qs)) << content.toStdString();
    // The picture went to the signed storage, which kept it.
    EXPECT_EQ(m_sandbox.storage().received("written-test/1"), std::string(2048, 'p'));
}

TEST_F(SandboxWrittenTestTest, AnAlgorithmQuestionGetsCodeInTheChosenLanguage)
{
    const auto [process, content]
        = ask(WrittenTestRequestQuestionType::algorithm, WrittenTestAlgoProgrammingLang::golang);

    EXPECT_FALSE(process.isEmpty());
    // The newline pins the whole tag: a fence marked golang would not match.
    EXPECT_TRUE(content.contains(u"```go\n"_qs)) << content.toStdString();
}

} // namespace
} // namespace vantoro
