/*
 * Follows one written test question with an image from the request struct to the HTTP bodies it
 * turns into, and its streamed answer back into StreamMessage values. Scripted events are put on
 * the fake routes before the question is asked, then the stream is collected to its end and
 * compared as a whole. Only after that are the recorded requests read, since by then the upload
 * and the question have been sent.
 */
#include "interview_repository_fixture.h"
#include "support/collected_stream.h"
#include "support/fake_written_test_routes.h"

namespace vantoro {

// GoogleTest finds this overload by argument-dependent lookup, which does not look into unnamed
// namespaces, so it has to stay outside the one below. Without it a failed comparison of messages
// would print raw bytes.
void PrintTo(const StreamMessage& message, std::ostream* out)
{
    *out << message.toString().toStdString();
}

namespace {

using test::Collected;
using test::FakeWrittenTestRoutes;
using WireJson = nlohmann::ordered_json;

TEST(WrittenTestImageUploadInputTest, EachFormatHasItsContentTypeAndFileName)
{
    struct Case {
        WrittenTestQuestionImageFormat format;
        QString contentType;
        QString fileName;
    };
    const Case cases[] = {
        {WrittenTestQuestionImageFormat::png, u"image/png"_qs, u"question.png"_qs},
        {WrittenTestQuestionImageFormat::jpeg, u"image/jpeg"_qs, u"question.jpg"_qs},
        {WrittenTestQuestionImageFormat::webp, u"image/webp"_qs, u"question.webp"_qs},
        {WrittenTestQuestionImageFormat::gif, u"image/gif"_qs, u"question.gif"_qs},
    };
    for (const Case& c : cases) {
        const auto input = WrittenQuestionV3ImageUploadInput::fromImage({.bytes = "abc", .format = c.format});
        EXPECT_EQ(input.contentType, c.contentType);
        EXPECT_EQ(input.fileName, c.fileName);
        EXPECT_EQ(input.bytes, QByteArray("abc"));
    }
}

TEST(WrittenTestAnswerTest, SendsTheQuestionInWireWordsAndMapsEachMessage)
{
    test::InterviewRepositoryFixture f;
    FakeWrittenTestRoutes routes;
    // The second event has a code beside its msg and becomes an Err of 5001. The third has msg
    // alone, and that text reaches no field of the message, so it is the code that makes an error.
    routes.answerEvents = {
        FakeWrittenTestRoutes::event({{"process", "thinking"}, {"reasoning_content", "r"}}),
        FakeWrittenTestRoutes::event({{"code", 5001}, {"msg", "over quota"}}),
        FakeWrittenTestRoutes::event({{"msg", "lonely text"}, {"content", "x"}, {"audio_transcription", "t"}}),
        FakeWrittenTestRoutes::event({{"error", "boom"}, {"finish_reason", "stop"}, {"function", "f"}}),
    };
    routes.installOn(f.api.service);

    Collected<StreamMessage> answer(
        f.repository
            .getAnswerToWrittenTestQuestion(WrittenTestRequest{
                .questionType = WrittenTestRequestQuestionType::algorithm,
                .algoProgrammingLang = WrittenTestAlgoProgrammingLang::golang,
                .requestId = u"q-9"_qs,
                .image = {.bytes = QByteArray(10, 'j'), .format = WrittenTestQuestionImageFormat::jpeg},
            })
            .stream);
    ASSERT_TRUE(answer.waitUntilDone());

    EXPECT_EQ(answer.values,
              (std::vector<StreamMessage>{
                  {.process = u"thinking"_qs, .reasoningContent = u"r"_qs},
                  {.err = Err{.code = 5001, .message = u"over quota"_qs}},
                  {.content = u"x"_qs, .audioTranscription = u"t"_qs},
                  {.finishReason = u"stop"_qs, .function = u"f"_qs, .error = u"boom"_qs},
              }));
    const auto requests = f.api.service.requests().all();
    ASSERT_EQ(requests.size(), 3U);
    // Three requests in order: the description of the file, its 10 raw bytes, then the question,
    // which names the image only by reference. Fields the caller left unset still go out, as empty
    // text or as "zh-CN" for the language.
    EXPECT_EQ(WireJson::parse(requests[0].body), WireJson::parse(R"({"request_id": "q-9",
        "files": [{"name": "question.jpg", "content_type": "image/jpeg", "size": 10}]})"));
    EXPECT_EQ(requests[1].body, std::string(10, 'j'));
    EXPECT_EQ(WireJson::parse(requests[2].body), WireJson::parse(R"({"question_type": "algo", "text": "",
        "image_refs": ["img-ref-1"], "language": "zh-CN", "simple_question_instruction": "",
        "algo_programming_lang": "golang", "request_id": "q-9"})"));
}

} // namespace
} // namespace vantoro
