/*
 * Asks written-test questions with an image through the real interview API and a fake service, and
 * checks the three requests this takes: reserve an upload, send the image to the returned target,
 * then stream the answer. WrittenQuestionFixture holds the client and the fake's routes; a test
 * first changes the routes, then calls ask() and gathers the stream in a Collected. The values,
 * errors and requests seen by the service are then compared. Since each step depends on the one
 * before, the number of requests tells how far a question got: 1 after the reservation, 2 after
 * the upload, 3 once the answer is asked for.
 */
#include "api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "support/collected_stream.h"
#include "support/fake_written_test_routes.h"
#include "support/run_task.h"
#include "utils/sse_client/sse_response_exception.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantoro {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it has to stay outside the one below. Without it a failed comparison would not
// print the message's own text.
void PrintTo(const StreamMessageApiModel& message, std::ostream* out)
{
    *out << message.toString().toStdString();
}

namespace {

using test::Collected;
using test::FakeWrittenTestRoutes;
using test::RecordedRequest;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;
using Message = StreamMessageApiModel;

QString requestFailed()
{
    return u"request failed"_qs;
}

// A reply with a failing HTTP status.
Message failureMessage(const QString& text)
{
    // The text goes into both members, unlike a business code, which fills errorMsg and errorCode
    // and leaves error unset.
    return Message{.error = text, .errorMsg = text};
}

// Any failure that is not the service's answer.
Message requestFailedMessage()
{
    // Sets error alone, so a comparison also proves that no errorMsg or errorCode came along.
    return Message{.error = requestFailed()};
}

// A question over a real service client and the fake's written-test routes.
struct WrittenQuestionFixture {
    // Built before service, which works through its client, and destroyed after it.
    test::ApiFixture api;
    InterviewApiImpl service{api.client};
    FakeWrittenTestRoutes routes;

    // Installs the routes here and not in a constructor, so a test can change them first; settings
    // belong before this call. The image is a run of 'x' of the wanted size, which makes both the
    // reported size and the stored body easy to predict.
    StreamResponse<Message> ask(qsizetype imageBytes = 100, QString requestId = u"q-1"_qs)
    {
        routes.installOn(api.service);
        return service.getAnswerToWrittenTestQuestion(
            WrittenTestRequestApiModel{.questionType = u"simple"_qs,
                                       .language = u"zh-CN"_qs,
                                       .simpleQuestionInstruction = u"Be brief"_qs,
                                       .algoProgrammingLang = u"python"_qs,
                                       .requestId = std::move(requestId)},
            WrittenQuestionV3ImageUploadInput{
                .bytes = QByteArray(imageBytes, 'x'), .contentType = u"image/png"_qs, .fileName = u"question.png"_qs});
    }

    [[nodiscard]] std::vector<RecordedRequest> requestsTo(const char* path)
    {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& request : api.service.requests().all()) {
            if (request.path == path)
                found.push_back(std::move(request));
        }
        return found;
    }

    // Counts every path, so a request to an unexpected place is noticed too.
    [[nodiscard]] std::size_t sent() { return api.service.requests().size(); }
};

// Lets every reply and continuation that is already due run, so a step that was going to
// send something has sent it.
void settle()
{
    // One round can post work for the next, such as a finished reply that resumes a coroutine, so
    // a single pass would not do. The fixed count ends the wait even when nothing happens, which
    // is what the callers expect.
    for (int round = 0; round < 20; ++round) {
        // processEvents() does not carry out deleteLater() when no event loop is running around
        // it, so these deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

TEST(WrittenQuestionV3Test, ReservesUploadsAndStreamsTheAnswerWithTheFirstTargetOnly)
{
    WrittenQuestionFixture f;
    // A second target that would fail if it were used: its host does not resolve and its limit of
    // 1 byte is below the 100-byte image.
    f.routes.uploads.push_back({.imageRef = "img-ref-2", .url = "https://storage.invalid/second", .maxBytes = 1});
    // The blanks around the id must be gone in both bodies below, which carry "q-7".
    Collected<Message> answer(f.ask(100, u"  q-7  "_qs).stream);
    ASSERT_TRUE(answer.waitUntilDone());

    EXPECT_TRUE(answer.errors.empty());
    ASSERT_EQ(answer.values.size(), 4U);
    EXPECT_EQ(answer.values[0], Message{.process = u"Reading the question"_qs});
    EXPECT_EQ(answer.values[1], Message{.content = u"The answer "_qs});
    EXPECT_EQ(answer.values[3], Message{.finishReason = u"stop"_qs});

    const auto reservations = f.requestsTo(FakeWrittenTestRoutes::kReservationPath);
    ASSERT_EQ(reservations.size(), 1U);
    EXPECT_EQ(reservations[0].header("authorization"), "Bearer tok-123");
    // ordered_json keeps its members in a sequence and compares them in that order, so this checks
    // the order of the members as well as their values.
    EXPECT_EQ(WireJson::parse(reservations[0].body), WireJson::parse(R"({"request_id": "q-7",
                  "files": [{"name": "question.png", "content_type": "image/png", "size": 100}]})"));

    const auto answers = f.requestsTo(FakeWrittenTestRoutes::kAnswerPath);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].header("accept"), "text/event-stream");
    // img-ref-1 is the reference of the fake's first target; img-ref-2 must not appear. The text
    // is empty because ask() sets none.
    EXPECT_EQ(WireJson::parse(answers[0].body), WireJson::parse(R"({"question_type": "simple", "text": "",
        "image_refs": ["img-ref-1"], "language": "zh-CN", "simple_question_instruction": "Be brief",
        "algo_programming_lang": "python", "request_id": "q-7"})"));
}

TEST(WrittenQuestionV3Test, ABlankRequestIdBecomesOneClockIdInBothBodies)
{
    WrittenQuestionFixture f;
    Collected<Message> answer(f.ask(100, u"   "_qs).stream);
    ASSERT_TRUE(answer.waitUntilDone());

    // at(0) throws when the request was not made, which fails the test rather than reading past
    // the end.
    const auto reservation = WireJson::parse(f.requestsTo(FakeWrittenTestRoutes::kReservationPath).at(0).body);
    const auto question = WireJson::parse(f.requestsTo(FakeWrittenTestRoutes::kAnswerPath).at(0).body);
    const QString id = QString::fromStdString(reservation.at("request_id").get<std::string>());
    EXPECT_TRUE(id.startsWith(u"app-"_qs)) << id.toStdString();
    bool numeric = false;
    // mid(4) skips the four characters of "app-". toLongLong() returns 0 for text that is not a
    // number, so the bound would fail as well, and the numeric flag tells that case from a number
    // that is too small.
    EXPECT_GT(id.mid(4).toLongLong(&numeric), 1'700'000'000'000'000LL);
    EXPECT_TRUE(numeric);
    // The id must be made once and reused; reading the clock for each request could give two
    // different ids.
    EXPECT_EQ(question.at("request_id"), reservation.at("request_id"));
}

TEST(WrittenQuestionV3Test, EachReservationOutcomeEndsWithItsOneMessageAndSendsNothingMore)
{
    struct Case {
        const char* name;
        int status;
        qint64 code;
        std::optional<std::string> body; // none: the fake's envelope with its targets
        Message expected;
    };
    const QString quota = u"quota exceeded"_qs;
    // For a failing status the text is looked for in msg, then message, then error, and is
    // trimmed: "  busy  " becomes "busy". A null msg passes the turn on, but a msg of another kind
    // ends the search, so "unused" is not shown. With status 200 a nonzero code is reported with
    // its number, and an envelope that lacks usable targets counts as a plain failed request.
    const std::vector<Case> cases{
        {"500 with msg", 500, 0, R"({"msg": "  busy  ", "message": "other"})", failureMessage(u"busy"_qs)},
        {"400 with message", 400, 0, R"({"message": "bad image"})", failureMessage(u"bad image"_qs)},
        {"403 with error", 403, 0, R"({"error": "denied"})", failureMessage(u"denied"_qs)},
        {"null msg falls through", 404, 0, R"({"msg": null, "message": "gone"})", failureMessage(u"gone"_qs)},
        {"msg not text", 500, 0, R"({"msg": 5, "message": "unused"})", failureMessage(requestFailed())},
        {"blank msg", 500, 0, R"({"msg": "   "})", failureMessage(requestFailed())},
        {"not JSON", 502, 0, "<html>bad gateway</html>", failureMessage(requestFailed())},
        {"empty body", 503, 0, "", failureMessage(requestFailed())},
        {"business code", 200, 4001, std::nullopt, Message{.errorMsg = quota, .errorCode = 4001}},
        {"business code without text", 200, 4002, R"({"code": 4002, "data": null, "msg": ""})",
         Message{.errorMsg = requestFailed(), .errorCode = 4002}},
        {"no targets", 200, 0, R"({"code": 0, "data": {"expires_at": 1, "image_ref_expires_at": 2, "uploads": []},
            "msg": "ok"})",
         requestFailedMessage()},
        {"target without url", 200, 0, R"({"code": 0, "data": {"expires_at": 1, "image_ref_expires_at": 2,
            "uploads": [{"image_ref": "r", "method": "PUT", "max_bytes": 9}]}, "msg": "ok"})",
         requestFailedMessage()},
        {"header value not text", 200, 0, R"({"code": 0, "data": {"expires_at": 1, "image_ref_expires_at": 2,
            "uploads": [{"image_ref": "r", "upload_url": "http://127.0.0.1:9/x", "method": "PUT",
            "headers": {"x-size": 5}, "max_bytes": 9}]}, "msg": "ok"})",
         requestFailedMessage()},
        {"no data", 200, 0, R"({"code": 0, "msg": "ok"})", requestFailedMessage()},
    };
    for (const Case& c : cases) {
        WrittenQuestionFixture f;
        f.routes.reservationStatus = c.status;
        f.routes.reservationCode = c.code;
        // Set for every row but expected in the "business code" row alone, the one that uses the
        // fake's own envelope. In the other rows the fixed body decides.
        f.routes.reservationMessage = quota.toStdString();
        f.routes.reservationBody = c.body;
        Collected<Message> answer(f.ask().stream);
        ASSERT_TRUE(answer.waitUntilDone()) << c.name;

        EXPECT_TRUE(answer.errors.empty()) << c.name;
        ASSERT_EQ(answer.values.size(), 1U) << c.name;
        EXPECT_EQ(answer.values[0], c.expected) << c.name << ": " << answer.values[0].toString().toStdString();
        // The reservation is the single request: no image and no question may follow a failed one.
        EXPECT_EQ(f.sent(), 1U) << c.name;
    }
}

TEST(WrittenQuestionV3Test, AnExpiredSessionOnTheReservationSignsOut)
{
    WrittenQuestionFixture f;
    f.routes.reservationStatus = 401;
    f.routes.reservationBody = R"({"msg": "token expired"})";
    Collected<Message> answer(f.ask().stream);
    ASSERT_TRUE(answer.waitUntilDone());

    ASSERT_EQ(answer.values.size(), 1U);
    // The caller still gets the service's text, although the session is ended at the same time.
    EXPECT_EQ(answer.values[0], failureMessage(u"token expired"_qs));
    // The list is compared in order: logout has to come before login.
    EXPECT_EQ(f.api.hooks, (QStringList{u"logout"_qs, u"login"_qs}));
}

TEST(WrittenQuestionV3Test, TheUploadSendsTheMethodAndExactlyTheReturnedHeaders)
{
    struct Case {
        const char* name;
        std::string method;
        test::WireHeaders headers;
        const char* sentMethod;
    };
    // Unlike the resume upload, this one adds no content type when the target names none. The POST
    // row gives image/webp for an image/png file, so the value that arrives shows that the
    // target's header was used.
    const std::vector<Case> cases{
        {"blank method", "  ", {{"x-storage-signature", "sig-1"}}, "PUT"},
        {"POST", "POST", {{"x-storage-signature", "sig-2"}, {"Content-Type", "image/webp"}}, "POST"},
        {"no headers", "PUT", {}, "PUT"},
    };
    for (const Case& c : cases) {
        WrittenQuestionFixture f;
        f.routes.uploads.front().method = c.method;
        f.routes.uploads.front().headers = c.headers;
        Collected<Message> answer(f.ask(64).stream);
        ASSERT_TRUE(answer.waitUntilDone()) << c.name;
        // Four messages are the fake's full answer, so the question went on after the upload.
        EXPECT_EQ(answer.values.size(), 4U) << c.name;

        const auto stored = f.requestsTo(FakeWrittenTestRoutes::kStoragePath);
        ASSERT_EQ(stored.size(), 1U) << c.name;
        EXPECT_EQ(stored[0].method, c.sentMethod) << c.name;
        EXPECT_EQ(stored[0].body, std::string(64, 'x')) << c.name;
        // Scheme and authority are removed because a request line carries just the path and query;
        // the query must arrive unchanged.
        EXPECT_EQ(stored[0].target,
                  FakeWrittenTestRoutes::storageUrlOn(f.api.service)
                      .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                      .toStdString())
            << c.name;
        for (const auto& [name, value] : c.headers)
            EXPECT_EQ(stored[0].header(name), value) << c.name << ' ' << name;
        // Nothing of the app's own: no session token, no content type it was not given.
        EXPECT_EQ(stored[0].header("authorization"), std::nullopt) << c.name;
        // The table spells the name one way, so an exact comparison is enough here.
        const bool typed = std::ranges::any_of(c.headers, [](const auto& h) { return h.first == "Content-Type"; });
        EXPECT_EQ(stored[0].header("content-type").has_value(), typed) << c.name;
        for (const char* base : {"X-App-Version", "X-Analytics-Anonymous-Id", "X-App-Platform"})
            EXPECT_EQ(stored[0].header(base), std::nullopt) << c.name << ' ' << base;
    }
}

TEST(WrittenQuestionV3Test, TheImageMayFillTheLimitButNotPassIt)
{
    // With a limit of 500, an image of 500 bytes goes through and one of 501 is stopped.
    for (const qint64 extra : {0, 1}) {
        WrittenQuestionFixture f;
        f.routes.uploads.front().maxBytes = 500;
        Collected<Message> answer(f.ask(500 + extra).stream);
        ASSERT_TRUE(answer.waitUntilDone());

        // The limit arrives with the target, so the reservation is made in both rounds; the
        // oversized image stops after it, before the upload.
        EXPECT_EQ(f.requestsTo(FakeWrittenTestRoutes::kStoragePath).size(), extra == 0 ? 1U : 0U) << extra;
        EXPECT_EQ(f.requestsTo(FakeWrittenTestRoutes::kAnswerPath).size(), extra == 0 ? 1U : 0U) << extra;
        if (extra == 1) {
            EXPECT_EQ(answer.values, std::vector{requestFailedMessage()});
        }
    }
}

TEST(WrittenQuestionV3Test, OnlyA2xxStorageAnswerLetsTheQuestionGoOn)
{
    // 299 and 300 sit on either side of the upper bound. 300 has to be treated like 403 and 500:
    // the image was not stored, so its reference must not be used in a question.
    for (const int status : {200, 204, 299, 300, 403, 500}) {
        WrittenQuestionFixture f;
        f.routes.storageStatus = status;
        Collected<Message> answer(f.ask().stream);
        ASSERT_TRUE(answer.waitUntilDone()) << status;

        const bool stored = status >= 200 && status <= 299;
        EXPECT_EQ(f.requestsTo(FakeWrittenTestRoutes::kAnswerPath).size(), stored ? 1U : 0U) << status;
        if (!stored) {
            EXPECT_EQ(answer.values, std::vector{requestFailedMessage()}) << status;
        }
    }
}

TEST(WrittenQuestionV3Test, AnUploadAddressThatIsNotHttpsOrLoopbackGetsNothing)
{
    // Two plain http addresses off loopback, a scheme that is not http, an https address without a
    // host and a text that is no address.
    for (const char* url : {"http://192.0.2.10/upload", "http://storage.example.com/upload", "ftp://127.0.0.1/upload",
                            "https://", "not a url"}) {
        WrittenQuestionFixture f;
        f.routes.uploads.front().url = url;
        Collected<Message> answer(f.ask().stream);
        ASSERT_TRUE(answer.waitUntilDone()) << url;

        EXPECT_EQ(answer.values, std::vector{requestFailedMessage()}) << url;
        // The one request is the reservation that returned the address.
        EXPECT_EQ(f.sent(), 1U) << url;
    }
}

TEST(WrittenQuestionV3Test, TheAnswerStreamPassesEventsAndReportsItsFailures)
{
    struct Case {
        const char* name;
        std::vector<std::string> events;
        ServiceReply::Ending ending = ServiceReply::Ending::Finish;
        std::string contentType = "text/event-stream";
        std::vector<Message> messages;
        // The kinds of the errors, in order.
        std::vector<std::string> errors{};
    };
    // A bad event is reported as an error without ending the stream: after the non-JSON event, "b"
    // still arrives. A wrong content type fails the whole reply, so its event is not delivered.
    // When the connection breaks, what came before is kept and the error follows it.
    const std::vector<Case> cases{
        {"refresh",
         {FakeWrittenTestRoutes::event({{"refresh", true}}), FakeWrittenTestRoutes::event({{"content", "a"}})},
         ServiceReply::Ending::Finish,
         "text/event-stream",
         {Message{.refresh = true}, Message{.content = u"a"_qs}}},
        {"code with msg",
         {FakeWrittenTestRoutes::event({{"code", 5001}, {"msg", "over quota"}})},
         ServiceReply::Ending::Finish,
         "text/event-stream",
         {Message{.errorMsg = u"over quota"_qs, .errorCode = 5001}}},
        {"error",
         {FakeWrittenTestRoutes::event({{"error", "model down"}})},
         ServiceReply::Ending::Finish,
         "text/event-stream",
         {Message{.error = u"model down"_qs}}},
        {"non-JSON event then more",
         {"data: {not json\n\n", FakeWrittenTestRoutes::event({{"content", "b"}})},
         ServiceReply::Ending::Finish,
         "text/event-stream",
         {Message{.content = u"b"_qs}},
         {"FormatException"}},
        {"member of the wrong kind",
         {FakeWrittenTestRoutes::event({{"content", 3}})},
         ServiceReply::Ending::Finish,
         "text/event-stream",
         {},
         {"FormatException"}},
        {"wrong content type",
         {FakeWrittenTestRoutes::event({{"content", "c"}})},
         ServiceReply::Ending::Finish,
         "application/json",
         {},
         {"SseResponseException"}},
        {"abrupt end",
         {FakeWrittenTestRoutes::event({{"content", "d"}})},
         ServiceReply::Ending::Abort,
         "text/event-stream",
         {Message{.content = u"d"_qs}},
         {"NetworkException"}},
    };
    for (const Case& c : cases) {
        WrittenQuestionFixture f;
        f.routes.answerEvents = c.events;
        f.routes.answerEnding = c.ending;
        f.routes.answerContentType = c.contentType;
        Collected<Message> answer(f.ask().stream);
        ASSERT_TRUE(answer.waitUntilDone()) << c.name;

        EXPECT_EQ(answer.values, c.messages) << c.name;
        std::vector<std::string> kinds;
        // Keeps the leading letters of the failure's text, which are its kind: "FormatException:
        // ..." gives "FormatException". The wording after it can then change without breaking the
        // test.
        for (const Failure& failure : answer.errors)
            kinds.push_back(failure->toString().section(QRegularExpression(u"[^A-Za-z]"_qs), 0, 0).toStdString());
        EXPECT_EQ(kinds, c.errors) << c.name;
    }
}

TEST(WrittenQuestionV3Test, ACancelAtAnyStepSendsNothingMoreAndEmitsNothingButTheEnd)
{
    // The places where a cancel can come, from before the stream has a listener to the middle of
    // the answer. The last one drops the subscription instead of cancelling the response.
    enum class Moment { beforeListening, heldReservation, heldUpload, stream, subscriptionDuringReservation };
    struct Case {
        const char* name;
        Moment moment;
        // Requests the fake has seen when the cancel comes, and after.
        std::size_t sent;
    };
    // The count grows by one for each step reached: none before listening, then reservation,
    // upload and answer. Zero in the first row also means that ask() alone sends nothing.
    const std::vector<Case> cases{
        {"before listening", Moment::beforeListening, 0},
        {"held reservation", Moment::heldReservation, 1},
        {"held upload", Moment::heldUpload, 2},
        {"streaming", Moment::stream, 3},
        {"listener leaves during the reservation", Moment::subscriptionDuringReservation, 1},
    };
    for (const Case& c : cases) {
        WrittenQuestionFixture f;
        f.routes.holdReservation
            = c.moment == Moment::heldReservation || c.moment == Moment::subscriptionDuringReservation;
        f.routes.holdStorage = c.moment == Moment::heldUpload;
        // The answer stays open after its events, so a stream that ends in the "streaming" row was
        // ended by the cancel and not by the service.
        f.routes.answerEnding = ServiceReply::Ending::Hang;
        auto response = f.ask();
        if (c.moment == Moment::beforeListening)
            test::runTask(response.cancel());
        Collected<Message> answer(response.stream);
        // The service sees the third request before its messages have come back, so this row waits
        // for the messages, for at most five seconds.
        if (c.moment == Moment::stream)
            ASSERT_TRUE(QTest::qWaitFor([&] { return answer.values.size() == 4; }, 5000)) << c.name;
        else
            ASSERT_TRUE(f.api.service.requests().waitFor(c.sent)) << c.name;
        // Taken before the cancel: 4 in the "streaming" row. The same number afterwards shows that
        // the cancel added no message of its own.
        const std::size_t messages = answer.values.size();

        if (c.moment == Moment::subscriptionDuringReservation)
            answer.subscription.cancel();
        else if (c.moment != Moment::beforeListening)
            test::runTask(response.cancel());
        // Lets the held replies go after the cancel. A step that had missed it would now carry on
        // and send the next request, and settle() gives it the time to do so.
        f.api.service.release();
        settle();

        EXPECT_EQ(f.sent(), c.sent) << c.name;
        EXPECT_EQ(answer.values.size(), messages) << c.name;
        EXPECT_TRUE(answer.errors.empty()) << c.name;
        // Cancelling the response closes the stream, so the listener is told of the end. A
        // listener that cancelled its own subscription hears nothing more, not even that.
        EXPECT_EQ(answer.done, c.moment != Moment::subscriptionDuringReservation) << c.name;
    }
}

TEST(WrittenQuestionV3Test, AnApiThatGoesMidQuestionCancelsItAndSendsNothingMore)
{
    for (const bool heldUpload : {false, true}) {
        test::ApiFixture api;
        // Optional, so that the API object can be destroyed in mid-question while the client and
        // the fake service live on. WrittenQuestionFixture holds its service as a plain member and
        // cannot do this.
        auto service = std::make_optional<InterviewApiImpl>(api.client);
        FakeWrittenTestRoutes routes;
        routes.holdReservation = !heldUpload;
        routes.holdStorage = heldUpload;
        routes.installOn(api.service);
        Collected<Message> answer(
            service
                ->getAnswerToWrittenTestQuestion(
                    WrittenTestRequestApiModel{.questionType = u"simple"_qs, .requestId = u"q-2"_qs},
                    WrittenQuestionV3ImageUploadInput{.bytes = "png", .contentType = u"image/png"_qs})
                .stream);
        // A held upload has the reservation before it, which makes two requests; a held
        // reservation is the first.
        const std::size_t sent = heldUpload ? 2 : 1;
        ASSERT_TRUE(api.service.requests().waitFor(sent)) << heldUpload;

        // Destroyed while a reply is held. The replies released next must not lead to another
        // request, a message or an error, since the object that would carry the question on is
        // gone.
        service.reset();
        api.service.release();
        settle();

        EXPECT_EQ(api.service.requests().size(), sent) << heldUpload;
        EXPECT_TRUE(answer.values.empty()) << heldUpload;
        EXPECT_TRUE(answer.errors.empty()) << heldUpload;
    }
}

} // namespace
} // namespace vantoro
