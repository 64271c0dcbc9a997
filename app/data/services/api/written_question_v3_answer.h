#pragma once

#include "data/services/api/model/interview/stream_message_api_model.h"
#include "data/services/api/model/interview/written_question_v3_image_upload_input.h"
#include "data/services/api/model/interview/written_test_request_api_model.h"
#include "data/services/api/signed_upload.h"
#include "utils/lifetime_guard.h"
#include "utils/stream_response.h"

namespace vantoro {

class BaseApiClient;

// One written-test question: reserve an upload for its picture, send the picture to the
// signed address, then stream the answer. Nothing is sent before the stream is listened to.
// A failure before the answer stream arrives as one message and the end; a cancel at any
// step sends nothing more and emits nothing but the end. The picture goes through `uploads`
// with exactly the headers the reservation returned.
// While `owner` lives the question may use `client`; when it goes, the question is cancelled.
[[nodiscard]] StreamResponse<StreamMessageApiModel> writtenQuestionV3Answer(BaseApiClient& client, SignedUpload uploads,
                                                                            LifetimeGuard& owner,
                                                                            WrittenTestRequestApiModel request,
                                                                            WrittenQuestionV3ImageUploadInput image);

} // namespace vantoro
