#pragma once

#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "ui/resume/scripted_calls.h"
#include "utils/network_exception.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace vantoro::test {

// The analysis service as a test plays it. Every call is kept with its arguments and waits for
// the test's answer unless a scripted reply or `respond` answers it at once.
class ScriptedResumeAnalysisRepository final : public ResumeAnalysisRepository {
public:
    struct NoArgument { };
    struct ListCall {
        qint64 page = 0;
        std::optional<qint64> resumeId;
    };
    struct CreateCall {
        QString requestId;
        qint64 resumeId = 0;
        QString tier;
    };

    ScriptedCalls<ResumeAnalysisConfig, NoArgument> configs;
    ScriptedCalls<ResumeAnalysisAttemptList, ListCall> lists;
    ScriptedCalls<ResumeAnalysisAttemptDetail, qint64> details;
    ScriptedCalls<ResumeAnalysisCreateResult, CreateCall> creates;

    [[nodiscard]] static Failure offline()
    {
        return makeFailure<NetworkException>(u"offline"_qs, QUrl(u"https://service.test/api/resume-analysis"_qs));
    }

    // `attempts`, `pageSize` to a page, in the order given.
    [[nodiscard]] static ResumeAnalysisAttemptList page(const QList<ResumeAnalysisAttemptSummary>& attempts,
                                                        qint64 number, qsizetype pageSize)
    {
        const qsizetype from = std::min((number - 1) * pageSize, attempts.size());
        const qsizetype pages = std::max<qsizetype>((attempts.size() + pageSize - 1) / pageSize, 1);
        return {.attempts = attempts.mid(from, pageSize), .totalPages = pages};
    }

    // The list answers at once with these attempts, in pages.
    void serve(QList<ResumeAnalysisAttemptSummary> attempts, qsizetype pageSize = 2)
    {
        lists.respond = [attempts = std::move(attempts), pageSize](const ListCall& call) {
            return std::optional<Result<ResumeAnalysisAttemptList>>(Ok{page(attempts, call.page, pageSize)});
        };
    }

    void fail()
    {
        lists.respond
            = [](const ListCall&) { return std::optional<Result<ResumeAnalysisAttemptList>>(Error{offline()}); };
    }

    // List calls wait until the test answers them.
    void hold() { lists.respond = {}; }

    // Ends every call still waiting, so no caller's frame is left suspended.
    void failWaiting()
    {
        configs.failWaiting(offline());
        lists.failWaiting(offline());
        details.failWaiting(offline());
        creates.failWaiting(offline());
    }

    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() override { return configs.take({}); }
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptList>> listAttempts(qint64 page,
                                                                              std::optional<qint64> resumeId) override
    {
        return lists.take(ListCall{page, resumeId});
    }
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64 attemptId) override
    {
        return details.take(attemptId);
    }
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString requestId, qint64 resumeId,
                                                                                 QString tier) override
    {
        return creates.take(CreateCall{std::move(requestId), resumeId, std::move(tier)});
    }
};

} // namespace vantoro::test
