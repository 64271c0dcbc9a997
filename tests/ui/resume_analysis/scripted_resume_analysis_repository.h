#pragma once

#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "ui/resume/scripted_calls.h"
#include "utils/network_exception.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace vantoro::test {

// The attempt list as the service pages it. Calls wait for the test unless `serve` or `fail`
// answers them at once; every call is counted with its arguments.
class ScriptedResumeAnalysisRepository final : public ResumeAnalysisRepository {
public:
    struct ListCall {
        qint64 page = 0;
        std::optional<qint64> resumeId;
    };

    ScriptedCalls<ResumeAnalysisAttemptList, ListCall> lists;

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

    // Calls wait until the test answers them.
    void hold() { lists.respond = {}; }

    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptList>> listAttempts(qint64 page,
                                                                              std::optional<qint64> resumeId) override
    {
        return lists.take(ListCall{page, resumeId});
    }

    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() override { co_return Error{offline()}; }
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64) override
    {
        co_return Error{offline()};
    }
    [[nodiscard]] QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString, qint64, QString) override
    {
        co_return Error{offline()};
    }
};

} // namespace vantoro::test
