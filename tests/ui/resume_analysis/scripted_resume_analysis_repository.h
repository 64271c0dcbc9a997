#pragma once

#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "utils/completer.h"

#include <QList>

#include <functional>
#include <optional>

namespace vantoro::test {

// The analysis service as a test plays it: every call is recorded and waits for its reply,
// which the test gives when it wants, unless an answer function answers it at once.
class ScriptedResumeAnalysisRepository final : public ResumeAnalysisRepository {
public:
    template<typename T>
    struct Call {
        Completer<Result<T>> reply{};
        void answer(Result<T> result) { reply.complete(std::move(result)); }
        [[nodiscard]] bool answered() const { return reply.isCompleted(); }
    };
    struct ListCall : Call<ResumeAnalysisAttemptList> {
        qint64 page = 0;
        std::optional<qint64> resumeId;
    };
    struct DetailCall : Call<ResumeAnalysisAttemptDetail> {
        qint64 attemptId = 0;
    };
    struct CreateCall : Call<ResumeAnalysisCreateResult> {
        QString requestId;
        qint64 resumeId = 0;
        QString tier;
    };

    template<typename T, typename... Args>
    using Answer = std::function<std::optional<Result<T>>(Args...)>;

    QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() override
    {
        return await(configCalls, Call<ResumeAnalysisConfig>{}, answerConfig);
    }
    QCoro::Task<Result<ResumeAnalysisAttemptList>> listAttempts(qint64 page, std::optional<qint64> resumeId) override
    {
        ListCall call;
        call.page = page;
        call.resumeId = resumeId;
        return await(listCalls, std::move(call), answerList, page, resumeId);
    }
    QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64 attemptId) override
    {
        DetailCall call;
        call.attemptId = attemptId;
        return await(detailCalls, std::move(call), answerDetail, attemptId);
    }
    QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString requestId, qint64 resumeId,
                                                                   QString tier) override
    {
        CreateCall call;
        call.requestId = requestId;
        call.resumeId = resumeId;
        call.tier = tier;
        return await(createCalls, std::move(call), answerCreate, requestId, resumeId, tier);
    }

    // Ends every call still waiting, so no caller's frame is left suspended.
    void failUnanswered(const Failure& failure)
    {
        const auto fail = [&failure](auto& calls) {
            for (auto& call : calls) {
                if (!call.answered())
                    call.answer(Error{failure});
            }
        };
        fail(configCalls);
        fail(listCalls);
        fail(detailCalls);
        fail(createCalls);
    }

    Answer<ResumeAnalysisConfig> answerConfig;
    Answer<ResumeAnalysisAttemptList, qint64, std::optional<qint64>> answerList;
    Answer<ResumeAnalysisAttemptDetail, qint64> answerDetail;
    Answer<ResumeAnalysisCreateResult, QString, qint64, QString> answerCreate;

    QList<Call<ResumeAnalysisConfig>> configCalls;
    QList<ListCall> listCalls;
    QList<DetailCall> detailCalls;
    QList<CreateCall> createCalls;

private:
    template<typename C, typename A, typename... Args>
    static QCoro::Task<decltype(C{}.reply.future().await_resume())> await(QList<C>& calls, C call, const A& answer,
                                                                          Args... args)
    {
        calls.append(call);
        if (answer) {
            if (auto result = answer(args...))
                call.answer(std::move(*result));
        }
        co_return co_await call.reply.future();
    }
};

} // namespace vantoro::test
