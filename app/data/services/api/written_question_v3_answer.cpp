/*
 * Runs one question as a chain of steps behind a single response stream: reserve an upload, send
 * the picture, then ask for the answer and forward its messages. Listening to the stream starts
 * the chain. A shared cancellation state is passed through the steps; a cancel sets its flag and
 * stops the request or stream in progress, and the steps look at the flag again after their waits.
 * The API client is borrowed, so its use after a wait also depends on the owner still being alive.
 */
#include "data/services/api/written_question_v3_answer.h"

#include "data/services/api/api_error.h"
#include "data/services/api/api_failure_message.h"
#include "data/services/api/base_api_client.h"
#include "data/services/api/model/interview/written_question_v3_image_upload_api_models.h"
#include "utils/general_exception.h"

#include <QPointer>

#include <chrono>

namespace vantoro {

namespace {

constexpr auto kReservationPath = u"/api/interview/written_exam_question/v3/image_uploads";
constexpr auto kWrittenQuestionRequestFailed = u"request failed";

// Found by a step that sees the question cancelled; it never reaches the listener.
class WrittenQuestionCancelledException final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"WrittenQuestionCancelledException"_qs; }
};

Error writtenQuestionCancelled()
{
    // One failure object serves every cancelled step, since only its type is looked at.
    static const Failure cancelled = makeFailure<WrittenQuestionCancelledException>();
    return Error{cancelled};
}

bool isWrittenQuestionCancelled(const Error& error)
{
    return dynamic_cast<const WrittenQuestionCancelledException*>(error.error.get()) != nullptr;
}

Error writtenQuestionFailure(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

// What one question holds so that a cancel can stop whichever step runs.
struct WrittenQuestionV3Cancellation {
    // Given to both the reservation request and the picture upload, so one cancel() covers either.
    std::shared_ptr<ApiRequestCancellation> apiCancellation = std::make_shared<ApiRequestCancellation>();
    // Goes from false to true once and is never reset.
    bool cancelled = false;
    // Empty until the answer stream has been requested.
    std::function<QCoro::Task<void>()> cancelStream;
    StreamSubscription streamSubscription;
    LifetimeGuard::Tracked untilOwnerGoes;
};

using CancellationPtr = std::shared_ptr<WrittenQuestionV3Cancellation>;

// `state` is taken by value so that the coroutine's frame keeps it alive across the wait.
QCoro::Task<void> cancelWrittenQuestion(CancellationPtr state)
{
    if (state->cancelled)
        co_return;
    // Set before anything is stopped, so a step resumed by the calls below already sees the
    // question as cancelled.
    state->cancelled = true;
    state->apiCancellation->cancel();
    state->streamSubscription.cancel();
    // The function is taken out of the state before it is called, so it cannot run twice.
    if (auto cancelStream = std::exchange(state->cancelStream, {}))
        co_await cancelStream();
}

QCoro::Task<void> cancelAndCloseWrittenQuestion(CancellationPtr state,
                                                StreamController<StreamMessageApiModel>::Weak events)
{
    // The stream is closed only after the cancel has finished. The controller may be gone by then,
    // hence the weak handle.
    co_await cancelWrittenQuestion(state);
    if (auto alive = events.lock())
        alive->close();
}

QString writtenQuestionRequestId(const QString& requestId)
{
    const QString trimmed = requestId.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    // A blank id is replaced by the current time in microseconds, such as "app-1700000000000000".
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return u"app-"_qs + QString::number(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

StreamMessageApiModel streamErrorFromFailure(const Exception& failure)
{
    const QString requestFailed = QString::fromUtf16(kWrittenQuestionRequestFailed);
    // Three shapes come out: a failure that is not an ApiError gives the fixed text in `error`; a
    // non-zero business code gives `errorMsg` with that code; an ApiError with code 0 puts the
    // same text in both `error` and `errorMsg`.
    const auto* apiError = dynamic_cast<const ApiError*>(&failure);
    if (!apiError)
        return StreamMessageApiModel{.error = requestFailed};
    const QString text = messageFromApiError(apiError->response()).value_or(requestFailed);
    if (apiError->businessCode() != 0)
        return StreamMessageApiModel{.errorMsg = text, .errorCode = apiError->businessCode()};
    return StreamMessageApiModel{.error = text, .errorMsg = text};
}

RequestOptions reservationOptions(const QString& requestId, const WrittenQuestionV3ImageUploadInput& image)
{
    const WrittenQuestionV3ImageUploadInitRequestApiModel reservation{
        .requestId = requestId,
        .files = {{.name = image.fileName, .contentType = image.contentType, .size = image.bytes.size()}},
    };
    return RequestOptions{.jsonBody = reservation.toJson()};
}

QCoro::Task<Result<void>> putWrittenQuestionImage(CancellationPtr state, SignedUpload uploads,
                                                  WrittenQuestionV3ImageUploadItemApiModel target, QByteArray bytes)
{
    if (state->cancelled)
        co_return writtenQuestionCancelled();
    // Exactly the headers the reservation returned: no content type of the app's own.
    const SignedUploadTarget signedTarget{.url = target.uploadUrl, .method = target.method, .headers = target.headers};
    SignedUpload::Progress noProgress;
    const Result<void> sent = co_await uploads.send(signedTarget, std::move(bytes), std::nullopt, std::move(noProgress),
                                                    state->apiCancellation);
    // A cancelled upload comes back from send() as "transport_failed"; checking the flag first
    // keeps that from being shown as a real failure.
    if (state->cancelled)
        co_return writtenQuestionCancelled();
    co_return sent;
}

// The answer request, with the uploaded picture's reference.
QCoro::Task<Result<WrittenTestRequestApiModel>>
prepareWrittenQuestionV3Request(CancellationPtr state, BaseApiClient* client, LifetimeGuard::Watch owner,
                                SignedUpload uploads, WrittenTestRequestApiModel request,
                                WrittenQuestionV3ImageUploadInput image)
{
    if (state->cancelled)
        co_return writtenQuestionCancelled();
    // Settled once, before the reservation, so that a generated id is the same in the reservation
    // and in the answer request.
    request.requestId = writtenQuestionRequestId(request.requestId);

    RequestOptions options = reservationOptions(request.requestId, image);
    options.cancellation = state->apiCancellation;
    auto reserved = co_await client->sendRequest<WrittenQuestionV3ImageUploadInitResponseApiModel>(
        &WrittenQuestionV3ImageUploadInitResponseApiModel::fromJson, u"POST"_qs, QString::fromUtf16(kReservationPath),
        std::move(options));
    // Comes before the error check, so a request that failed because of the cancel is not reported
    // as an error.
    if (state->cancelled || !owner.alive())
        co_return writtenQuestionCancelled();
    if (const Error* error = reserved.error())
        co_return *error;
    if (reserved.value().uploads.isEmpty())
        co_return writtenQuestionFailure(u"image upload target is missing"_qs);
    // One file was reserved, so only the first target is used.
    const WrittenQuestionV3ImageUploadItemApiModel target = reserved.value().uploads.front();
    // Checked before any byte is sent; a picture of exactly `maxBytes` passes.
    if (image.bytes.size() > target.maxBytes)
        co_return writtenQuestionFailure(u"image exceeds upload limit"_qs);

    const Result<void> uploaded = co_await putWrittenQuestionImage(state, std::move(uploads), target, image.bytes);
    if (const Error* error = uploaded.error())
        co_return *error;
    if (state->cancelled || !owner.alive())
        co_return writtenQuestionCancelled();
    // Replaces whatever references the caller had put in the request.
    request.imageRefs = QStringList{target.imageRef};
    co_return Ok{request};
}

QCoro::Task<void> startWrittenQuestionV3Stream(CancellationPtr state, StreamController<StreamMessageApiModel> events,
                                               BaseApiClient* client, LifetimeGuard::Watch owner, SignedUpload uploads,
                                               WrittenTestRequestApiModel request,
                                               WrittenQuestionV3ImageUploadInput image)
{
    const auto prepared = co_await prepareWrittenQuestionV3Request(state, client, owner, std::move(uploads),
                                                                   std::move(request), std::move(image));
    // `client` is a bare pointer used again below, so the owner must be checked after this wait.
    if (state->cancelled || !owner.alive())
        co_return;
    if (const Error* error = prepared.error()) {
        if (isWrittenQuestionCancelled(*error))
            co_return;
        // The failure travels as an ordinary message rather than a stream error, and the close
        // ends the stream after it.
        events.add(streamErrorFromFailure(*error->error));
        events.close();
        co_return;
    }

    auto answer
        = client->sendStreamRequest<StreamMessageApiModel>(prepared.value().toJson(), &StreamMessageApiModel::fromJson);
    // Stored before listening, so a cancel made from the first callback already has it to call.
    state->cancelStream = answer.cancel;
    // The callbacks are kept by a subscription inside the state itself, so they refer back to it
    // weakly; a state that is gone counts as cancelled.
    const std::weak_ptr<WrittenQuestionV3Cancellation> weak = state;
    const auto live = [weak] {
        const auto alive = weak.lock();
        return alive && !alive->cancelled;
    };
    // Messages and errors are dropped once the question is cancelled, but the end is passed on
    // regardless.
    state->streamSubscription = answer.stream.listen({
        .onData =
            [events, live](const StreamMessageApiModel& message) mutable {
                if (live())
                    events.add(message);
            },
        .onError =
            [events, live](const Failure& failure) mutable {
                if (live())
                    events.addError(failure);
            },
        .onDone = [events]() mutable { events.close(); },
    });
}

} // namespace

StreamResponse<StreamMessageApiModel> writtenQuestionV3Answer(BaseApiClient& client, SignedUpload uploads,
                                                              LifetimeGuard& owner, WrittenTestRequestApiModel request,
                                                              WrittenQuestionV3ImageUploadInput image)
{
    auto state = std::make_shared<WrittenQuestionV3Cancellation>();
    // The tracking handle lives in the state, so its callback holds the state weakly. The returned
    // task is dropped: the flag is set before the coroutine's first wait.
    state->untilOwnerGoes = owner.track([weak = std::weak_ptr(state)] {
        if (const auto alive = weak.lock())
            static_cast<void>(cancelWrittenQuestion(alive));
    });

    StreamController<StreamMessageApiModel> events;
    // The controller holds this callback, so the callback holds the controller weakly. The inputs
    // are stored here until someone listens and are copied into the coroutine then.
    events.setOnListen([state, weak = events.weak(), client = &client, watch = owner.watch(),
                        uploads = std::move(uploads), request = std::move(request), image = std::move(image)] {
        if (const auto alive = weak.lock())
            static_cast<void>(startWrittenQuestionV3Stream(state, *alive, client, watch, uploads, request, image));
    });
    events.setOnCancel([state] { static_cast<void>(cancelWrittenQuestion(state)); });

    // Unlike the listener's own cancel above, this one also closes the stream.
    auto cancel = [state, weak = events.weak()] { return cancelAndCloseWrittenQuestion(state, weak); };
    return StreamResponse<StreamMessageApiModel>{events.stream(), std::move(cancel)};
}

} // namespace vantoro
