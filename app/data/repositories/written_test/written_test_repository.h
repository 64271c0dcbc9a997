#pragma once

#include "domain/models/interview/stream_message.h"
#include "domain/models/interview/written_test_request.h"
#include "utils/stream_response.h"

namespace vantoro {

// The answers to written-test questions.
class WrittenTestRepository {
public:
    virtual ~WrittenTestRepository() = default;
    WrittenTestRepository(const WrittenTestRepository&) = delete;
    WrittenTestRepository& operator=(const WrittenTestRepository&) = delete;

    // The streamed answer to one question; nothing is sent before it is listened to.
    [[nodiscard]] virtual StreamResponse<StreamMessage> getAnswerToWrittenTestQuestion(WrittenTestRequest request) = 0;

protected:
    WrittenTestRepository() = default;
};

} // namespace vantoro
