#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QVariant>

namespace vantoro {

// The outcome of a call whose answered value means nothing to the caller.
inline QCoro::Task<Result<void>> replyWithoutValue(QCoro::Task<Result<QVariant>> call)
{
    const Result<QVariant> reply = co_await std::move(call);
    if (const Error* failed = reply.error())
        co_return *failed;
    co_return Ok();
}

} // namespace vantoro
