#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

class JdAnalysisApi;

// The job-description analyses as the app uses them.
class JdAnalysisRepository {
public:
    virtual ~JdAnalysisRepository() = default;
    JdAnalysisRepository(const JdAnalysisRepository&) = delete;
    JdAnalysisRepository& operator=(const JdAnalysisRepository&) = delete;

    // One page (from 1) in the service's order; `totalPages` is 1 when the service omits it.
    [[nodiscard]] virtual QCoro::Task<Result<JdAnalysisAttemptList>> listAttempts(int page) = 0;

protected:
    JdAnalysisRepository() = default;
};

// Maps the service's wire models to the app's values and passes failures on unchanged.
class JdAnalysisRepositoryImpl final : public JdAnalysisRepository {
public:
    explicit JdAnalysisRepositoryImpl(JdAnalysisApi& api);

    [[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptList>> listAttempts(int page) override;

private:
    JdAnalysisApi& m_api;
};

} // namespace vantoro
