#pragma once

#include "support/fake_service.h"

namespace vantoro::test {

// The user's job-description analyses on two pages of the list call, finished, running and
// failed among them, installed on a fake service in one call by tests and the sandbox.
struct FakeJdAnalysisRoutes {
    static constexpr const char* kAttemptsPath = "/api/jd-analysis/attempts";
    static constexpr int kTotalPages = 2;

    // The `data` of page `page` (from 1); a page past the last is empty.
    [[nodiscard]] static nlohmann::ordered_json page(int page);

    static void installOn(FakeService& service);
};

} // namespace vantoro::test
