/*
 * Stands in for the analysis repository in tests. Each overridden request packs its arguments into
 * one value and hands it to the queue for its kind, which returns the task the caller awaits. The
 * test reads that value and answers through the same public queue, so it decides when and in what
 * order the requests finish.
 */
#pragma once

#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/api/jd_analysis_image_upload.h"
#include "ui/resume/scripted_calls.h"
#include "utils/network_exception.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace vantoro::test {

// The analysis service as a test plays it: every call is kept with its arguments and waits
// for the test's answer unless a scripted reply or `respond` answers it at once.
class ScriptedJdAnalysisRepository final : public JdAnalysisRepository {
public:
    // Each queue keeps one argument value for a call, so a request without arguments still needs a
    // type.
    struct NoArgument { };
    struct CreateCall {
        QStringList imageKeys;
        QString jdText;
        QString requestId;
        std::optional<QString> tierId;
    };
    struct UploadCall {
        JdAnalysisImageUploadInput input;
        // Shared with the caller, so a test can see a cancel that is made after the upload has
        // begun.
        std::shared_ptr<JdAnalysisUploadCancellation> cancellation;
    };

    ScriptedCalls<JdAnalysisConfig, NoArgument> configs;
    ScriptedCalls<JdAnalysisAttemptList, int> lists;
    ScriptedCalls<JdAnalysisAttemptDetail, qint64> details;
    ScriptedCalls<JdAnalysisCreateResult, CreateCall> creates;
    ScriptedCalls<QString, UploadCall> uploads;

    [[nodiscard]] static Failure offline()
    {
        return makeFailure<NetworkException>(u"offline"_qs, QUrl(u"https://service.test/api/jd-analysis"_qs));
    }

    // Only the id and status are set. A succeeded detail made here therefore has no report until
    // the test adds one.
    [[nodiscard]] static JdAnalysisAttemptDetail detail(qint64 id, JdAnalysisAttemptStatus status)
    {
        return {.attemptId = id, .status = status};
    }

    // Ends every call still waiting, so no caller's frame is left suspended.
    void failWaiting()
    {
        // Each queue has to be listed here; one left out would keep its waiting callers suspended.
        configs.failWaiting(offline());
        lists.failWaiting(offline());
        details.failWaiting(offline());
        creates.failWaiting(offline());
        uploads.failWaiting(offline());
    }

    [[nodiscard]] QCoro::Task<Result<JdAnalysisConfig>> getConfig() override { return configs.take({}); }
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptList>> listAttempts(int page) override
    {
        return lists.take(page);
    }
    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptDetail>> getAttempt(qint64 attemptId) override
    {
        return details.take(attemptId);
    }
    [[nodiscard]] QCoro::Task<Result<JdAnalysisCreateResult>>
    createAnalysis(QStringList imageKeys, QString jdText, QString requestId, std::optional<QString> tierId) override
    {
        // The parameters are taken by value and moved into the record, which keeps them readable
        // after the caller's own copies are gone.
        return creates.take(
            CreateCall{std::move(imageKeys), std::move(jdText), std::move(requestId), std::move(tierId)});
    }
    [[nodiscard]] QCoro::Task<Result<QString>>
    uploadImage(JdAnalysisImageUploadInput input, std::shared_ptr<JdAnalysisUploadCancellation> cancellation) override
    {
        return uploads.take(UploadCall{std::move(input), std::move(cancellation)});
    }
};

} // namespace vantoro::test
