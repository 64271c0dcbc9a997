/*
 * Turns each readable screenshot into a page and feeds that page from its own answer stream.
 * `start` registers the page under a new id before listening, and the stream handlers find it
 * again by that id. Messages grow the page's text, while failures go through `fail`, which
 * reports, shows the message on the page and closes the stream. Every ending goes through
 * `closeStream`, which can be called repeatedly. Once `m_disposed` is set, late events leave pages
 * and hooks alone.
 */
#include "ui/written_test/written_test_question_pages.h"

#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/written_test/written_test_repository.h"
#include "ui/written_test/written_test_question_image_reader.h"
#include "utils/completer.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/stream.h"

#include <QUuid>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcWrittenTestQuestionPages, "WrittenTestCopilotViewModel")

// One question's stream: closing cancels the subscription first, which stops the service
// calls, then runs the response's own cancel action. Closing twice waits for the first close.
struct WrittenTestQuestionPages::AnswerStream {
    std::function<QCoro::Task<void>()> cancelAction;
    StreamSubscription subscription;
    std::optional<Completer<bool>> closing;

    // A handler that runs inside `listen` can close the stream while `subscription` is still
    // empty, so that close had nothing to cancel. `closing` records it, and the subscription is
    // cancelled as soon as it arrives.
    void attach(StreamSubscription listening)
    {
        subscription = std::move(listening);
        if (closing)
            subscription.cancel();
    }

    static QCoro::Task<void> close(std::shared_ptr<AnswerStream> stream)
    {
        if (stream->closing) {
            co_await stream->closing->future();
            co_return;
        }
        // Set before anything is cancelled, so a second close entering meanwhile waits on this one
        // instead of running the cancel action again.
        stream->closing.emplace();
        stream->subscription.cancel();
        if (stream->cancelAction)
            co_await stream->cancelAction();
        stream->closing->complete(true);
    }
};

WrittenTestQuestionPages::WrittenTestQuestionPages(QObject& context, WrittenTestRepository& writtenTests,
                                                   UserRatingRepository& ratings, Hooks hooks)
    : m_context(context)
    , m_writtenTests(writtenTests)
    , m_ratings(ratings)
    , m_hooks(std::move(hooks))
{
}

// The stream handlers capture `this`, so open streams have to be ended before the members go.
WrittenTestQuestionPages::~WrittenTestQuestionPages()
{
    dispose();
}

std::optional<int> WrittenTestQuestionPages::start(const QString& dataUri, WrittenTestRequest request)
{
    // Nothing would close a stream opened now.
    if (m_disposed)
        return std::nullopt;
    // Checked before an id is made: an unreadable screenshot reports an error but leaves no page
    // behind.
    auto image = writtenTestQuestionImageFromData(dataUri);
    if (const Error* error = image.error()) {
        const auto* format = dynamic_cast<const FormatException*>(error->error.get());
        m_hooks.reportError(0, format ? format->message() : error->error->toString());
        return std::nullopt;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_order.append(id);
    Question& question = m_questions[id];
    question.page.questionImg = dataUri;

    request.requestId = id;
    request.image = image.value();
    StreamResponse<StreamMessage> response = m_writtenTests.getAnswerToWrittenTestQuestion(std::move(request));
    question.stream = std::make_shared<AnswerStream>();
    question.stream->cancelAction = std::move(response.cancel);
    // A failure delivered inside `listen` empties `question.stream` through `closeStream`; this
    // copy keeps the handle alive for `attach`.
    const std::shared_ptr<AnswerStream> stream = question.stream;
    // Events that waited in the stream may arrive inside `listen`, before the subscription is held.
    stream->attach(response.stream.listen({
        .onData = [this, id](const StreamMessage& message) { onMessage(id, message); },
        .onError = [this, id](const Failure& failure) { onStreamError(id, failure); },
        .onDone = [this, id] { onStreamDone(id); },
    }));
    return count() - 1;
}

QList<WrittenQuestionAnswer> WrittenTestQuestionPages::pages() const
{
    QList<WrittenQuestionAnswer> pages;
    pages.reserve(m_order.size());
    // The hash has no useful order, so `m_order` supplies the order in which the pages were
    // started, matching the indexes `start` returns.
    for (const QString& id : m_order)
        pages.append(m_questions.value(id).page);
    return pages;
}

void WrittenTestQuestionPages::dispose()
{
    if (m_disposed)
        return;
    // Set before closing, so a handler triggered by a close already sees it and returns early.
    m_disposed = true;
    for (const QString& id : std::as_const(m_order))
        closeStream(id);
}

void WrittenTestQuestionPages::recordOneCompletedWrittenTest()
{
    const Result<void> recorded = m_ratings.recordCompletedWrittenTest();
    if (const Error* error = recorded.error())
        qCWarning(lcWrittenTestQuestionPages).noquote() << u"记录单道笔试题完成失败: "_qs + error->error->toString();
    else
        qCDebug(lcWrittenTestQuestionPages).noquote() << u"记录完成一道笔试题"_qs;
}

void WrittenTestQuestionPages::onMessage(const QString& id, const StreamMessage& message)
{
    // A refresh message is dropped whole, even if it also carries text or an error.
    if (m_disposed || message.refresh.value_or(false))
        return;
    if (message.err) {
        fail(id, message.err->code,
             message.err->message.value_or(u"Failed to get answer: Error "_qs + message.err->toString()));
        return;
    }
    if (message.error && !message.error->isEmpty()) {
        fail(id, 0, *message.error);
        return;
    }
    WrittenTestAnswerText& text = m_questions[id].text;
    // Both appends run before the test; joining the calls with || would skip the content whenever
    // process text was added.
    const bool addedProcess = text.appendProcess(message.process.value_or(QString()));
    const bool addedContent = text.appendContent(message.content.value_or(QString()));
    if (addedProcess || addedContent) {
        refresh(id);
        m_hooks.changed();
    }
}

void WrittenTestQuestionPages::onStreamError(const QString& id, const Failure& failure)
{
    if (!m_disposed)
        fail(id, 0, u"An Error occured: "_qs + failure->toString());
}

void WrittenTestQuestionPages::onStreamDone(const QString& id)
{
    // After `fail` the slot is already empty and this does nothing; after a normal end it still
    // runs the response's cancel action.
    closeStream(id);
    const Question& question = m_questions[id];
    if (m_disposed || question.endedByFailure)
        return;
    // A stream that ended without any text is not counted as a completed question.
    if (question.text.hasText())
        recordOneCompletedWrittenTest();
}

void WrittenTestQuestionPages::fail(const QString& id, qint64 code, const QString& message)
{
    Question& question = m_questions[id];
    // `fail` appends its message to the text, so `hasText` alone would let `onStreamDone` count a
    // failed question as completed.
    question.endedByFailure = true;
    m_hooks.reportError(code, message);
    // Appended after a blank line, so the part of the answer already received stays readable.
    question.text.appendContent(u"\n\n"_qs + message);
    refresh(id);
    m_hooks.changed();
    closeStream(id);
}

void WrittenTestQuestionPages::refresh(const QString& id)
{
    Question& question = m_questions[id];
    question.page.answer = question.text.shown();
}

void WrittenTestQuestionPages::closeStream(const QString& id)
{
    // Emptying the slot first makes each stream's close start from here once; later calls find
    // null and return.
    auto stream = std::exchange(m_questions[id].stream, nullptr);
    if (!stream)
        return;
    // Nobody waits for the close: the coroutine holds the handle until it is over.
    runDetached(&m_context, AnswerStream::close(std::move(stream)));
}

} // namespace vantoro
