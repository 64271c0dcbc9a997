#pragma once

#include "domain/models/interview/stream_message.h"
#include "domain/models/interview/written_test_request.h"
#include "ui/written_test/written_question_answer.h"
#include "ui/written_test/written_test_answer_text.h"
#include "utils/exception.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class UserRatingRepository;
class WrittenTestRepository;

// The question pages of a written test: each screenshot becomes a page whose answer grows from
// its own stream, independently of the others. Pages stay until this object goes.
class WrittenTestQuestionPages {
public:
    struct Hooks {
        // A failure the session screen should show (code 0 for an unreadable screenshot or a
        // failed stream, the service's code for a business error).
        std::function<void(qint64 code, const QString& message)> reportError;
        std::function<void()> changed;
    };

    // The streams' closes run detached under `context`.
    WrittenTestQuestionPages(QObject& context, WrittenTestRepository& writtenTests, UserRatingRepository& ratings,
                             Hooks hooks);
    // Stops every stream still open.
    ~WrittenTestQuestionPages();
    WrittenTestQuestionPages(const WrittenTestQuestionPages&) = delete;
    WrittenTestQuestionPages& operator=(const WrittenTestQuestionPages&) = delete;

    // Asks `request` with the screenshot `dataUri` and a new id; the new page's index, or none
    // when the screenshot cannot be read (reported as an error) or after `dispose`.
    std::optional<int> start(const QString& dataUri, WrittenTestRequest request);
    [[nodiscard]] QList<WrittenQuestionAnswer> pages() const;
    [[nodiscard]] int count() const { return static_cast<int>(m_order.size()); }
    // Ends every open stream; handlers that still run change nothing.
    void dispose();
    // Counts one completed question for the rating prompt; a failure is only logged.
    void recordOneCompletedWrittenTest();

private:
    struct AnswerStream;
    struct Question {
        WrittenQuestionAnswer page;
        WrittenTestAnswerText text;
        bool endedByFailure = false;
        std::shared_ptr<AnswerStream> stream;
    };

    void onMessage(const QString& id, const StreamMessage& message);
    void onStreamError(const QString& id, const Failure& failure);
    void onStreamDone(const QString& id);
    void fail(const QString& id, qint64 code, const QString& message);
    void refresh(const QString& id);
    void closeStream(const QString& id);

    QObject& m_context;
    WrittenTestRepository& m_writtenTests;
    UserRatingRepository& m_ratings;
    Hooks m_hooks;
    QStringList m_order;
    QHash<QString, Question> m_questions;
    bool m_disposed = false;
};

} // namespace vantoro
