#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantoro::test {

// The written-test question calls on one fake service: the upload reservation, a storage
// route on the same origin (the service's request log keeps the method, headers and body it
// got), and the answer stream. Every part is scripted by the fields; `installOn` puts them
// in place. The sandbox's answers come from `sandbox()`.
struct FakeWrittenTestRoutes {
    static constexpr const char* kReservationPath = "/api/interview/written_exam_question/v3/image_uploads";
    static constexpr const char* kStoragePath = "/storage/written-test/question";
    static constexpr const char* kAnswerPath = "/api/interview/written_exam_question/v3";

    struct Upload {
        std::string imageRef = "img-ref-1";
        // Empty: the storage route on the service's own origin, with a signature query.
        std::string url{};
        std::string method = "PUT";
        WireHeaders headers{{"x-storage-signature", "sig-1"}, {"Content-Type", "image/png"}};
        qint64 maxBytes = 1024 * 1024;
    };

    std::vector<Upload> uploads{Upload{}};
    // When set, each reservation asks it for every file's target (name, content type, size)
    // in place of `uploads`; it runs on the server's threads.
    using Reserve = std::function<Upload(const std::string& name, const std::string& contentType, qint64 size)>;
    Reserve reserve{};
    // The reservation's answer: an envelope holding `uploads`, with this status and business
    // code; `reservationBody` replaces the whole body when set.
    int reservationStatus = 200;
    qint64 reservationCode = 0;
    std::string reservationMessage = "ok";
    std::optional<std::string> reservationBody{};
    bool holdReservation = false;

    int storageStatus = 200;
    bool holdStorage = false;

    // The answer stream's raw pieces (see `event`), its ending and its content type.
    std::vector<std::string> answerEvents = defaultAnswer();
    ServiceReply::Ending answerEnding = ServiceReply::Ending::Finish;
    std::string answerContentType = "text/event-stream";
    // Answers made from each question, paced like a live service, in place of the script.
    bool pacedSandboxAnswers = false;

    // One server-sent event carrying `data` as JSON.
    [[nodiscard]] static std::string event(const nlohmann::ordered_json& data);
    // A process note, then the answer in two pieces.
    [[nodiscard]] static std::vector<std::string> defaultAnswer();
    // The sandbox's: answers paced like a live service, a worked answer with a formula for a
    // general question and a code block in the chosen language for an algorithm question.
    [[nodiscard]] static FakeWrittenTestRoutes sandbox();

    // Where the storage route is on `service`, as the reservation hands it out.
    [[nodiscard]] static QUrl storageUrlOn(const FakeService& service);

    void installOn(FakeService& service) const;
};

} // namespace vantoro::test
