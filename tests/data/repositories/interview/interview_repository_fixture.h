#pragma once

#include "data/repositories/interview/interview_repository.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "domain/models/interview/interview_printers.h"

#include <gtest/gtest.h>

namespace vantoro::test {

using Query = QList<std::pair<QString, QString>>;

// The repository over a real service client that talks to the fake service.
struct InterviewRepositoryFixture {
    ApiFixture api;
    InterviewApiImpl service{api.client};
    InterviewRepositoryImpl repository{service, api.clock};
};

// The query of a recorded request as a form decoder reads it, in the order sent.
inline Query queryOf(const RecordedRequest& request)
{
    return request.query();
}

// The failure of an `Error` as `E`; null for an `Ok` or another kind of failure.
template<typename E, typename T>
const E* failureAs(const Result<T>& result)
{
    return result.error() ? dynamic_cast<const E*>(result.failure().get()) : nullptr;
}

template<typename T>
std::string describeOutcome(const Result<T>& result)
{
    return result.error() ? result.failure()->toString().toStdString() : std::string("ok");
}

} // namespace vantoro::test
