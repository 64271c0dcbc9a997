#pragma once

#include "support/fake_service.h"

#include <functional>
#include <memory>
#include <string>

namespace vantoro::test {

// The service's job-description analysis, installed on a fake service by tests and the
// sandbox: two tiers with a limit of four screenshots of 5 MiB; the seeded attempts of
// `FakeJdAnalysisRoutes` (and new ones on top of page 1), four to a page, each with its detail
// (full reports, a failure with its message, an abandoned one, a success without report,
// running ones that finish); screenshot targets on a storage route of the same origin that
// checks the signature and the bytes against the declared type and the size limit; and the
// start of an analysis from text or uploaded keys with a known tier, which answers a repeated
// request id with its attempt again. A new attempt is queued for 2 s, runs until 10 s and
// succeeds with a report made from its text, as read from the time source; "[fail]" in the
// text ends it failed with a message. Every call but the storage's wants the account's token.
// Copies share the attempts; the service's threads may call in at any time.
class FakeJdAnalysisService {
public:
    // Now, in milliseconds on any steady scale.
    using Now = std::function<qint64()>;

    static constexpr const char* kConfigPath = "/api/jd-analysis/config";
    static constexpr const char* kImagesPath = "/api/jd-analysis/images";
    static constexpr const char* kAnalyzePath = "/api/jd-analysis/analyze";
    static constexpr const char* kStoragePrefix = "/jd-storage/";
    static constexpr int kPerPage = 4;
    static constexpr int kMaxImages = 4;
    static constexpr qint64 kMaxImageBytes = 5 * 1024 * 1024;
    static constexpr qint64 kQueuedMs = 2'000;
    static constexpr qint64 kFinishedMs = 10'000;
    static constexpr qint64 kFirstNewAttemptId = 301;

    FakeJdAnalysisService(std::string token, Now now);

    void installOn(FakeService& service) const;

    // The report the service makes of a job description, as its wire JSON.
    [[nodiscard]] static nlohmann::ordered_json reportFor(const std::string& title, const std::string& jdText);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace vantoro::test
