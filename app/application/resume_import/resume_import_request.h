#pragma once

#include "utils/clock.h"
#include "utils/deadline.h"
#include "utils/result.h"
#include "utils/run_tracked.h"
#include "utils/timeout_exception.h"

#include <QCoroTask>

#include <chrono>

namespace vantoro {

inline constexpr std::chrono::milliseconds kResumeImportRequestLimit{10'000};

// A service call of an import, bounded in time. The call is not stopped at the limit; its
// late answer is dropped.
template<typename T>
QCoro::Task<Result<T>> resumeImportRequest(QCoro::Task<Result<T>> call, Clock& clock,
                                           std::chrono::milliseconds limit = kResumeImportRequestLimit)
{
    Result<T> timedOut = Error{makeFailure<TimeoutException>(u"The resume import call did not answer"_qs, limit)};
    co_return co_await awaitWithDeadline(runTracked(std::move(call)), clock, limit, std::move(timedOut));
}

} // namespace vantoro
