#pragma once

#include "support/fake_service.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantoro::test {

// What the analysis needs to know of one resume.
struct AnalyzedResume {
    std::string title;
    qint64 savedAtMs = 0; // its last change, milliseconds since 1970
};

// The service's resume analysis, installed on a fake service by tests and the sandbox: the
// tiers, the attempts five to a page newest first (optionally of one resume), an attempt's
// detail with its report once it succeeded, and the start of an analysis, which answers a
// repeated request id with its attempt again. A new attempt is queued for 3 s, then runs, and
// succeeds 15, 30 or 45 s after it was made (tiers "general", "good", "best"), as read from the
// time source. Its report is in Chinese when the resume's title holds Chinese; it is stale
// once the resume was saved after the attempt was made. A word of the resume's title picks a
// behaviour (`kTitleWords`): "quota" and "plan" refuse with business codes 402001 and 402002,
// "fail" ends the attempt failed, "lost" makes it but cuts the connection instead of answering,
// "flaky" answers the resume's first start with 503 and makes nothing, "slow" keeps it queued a
// minute, "unreadable" gives it a report without its hero. Every call wants the account's token.
// Copies share the attempts; the service's threads may call in at any time.
class FakeResumeAnalysisRoutes {
public:
    // The resume with this id, or nothing for a resume the account does not have.
    using Resumes = std::function<std::optional<AnalyzedResume>(qint64 resumeId)>;
    // Now, in milliseconds since 1970.
    using Now = std::function<qint64()>;

    static constexpr const char* kConfigPath = "/api/resume-analysis/config";
    static constexpr const char* kAttemptsPath = "/api/resume-analysis/attempts";
    static constexpr const char* kAnalyzePath = "/api/resume-analysis/analyze";
    static constexpr int kPerPage = 5;
    static constexpr qint64 kQuotaCode = 402001;
    static constexpr qint64 kPlanCode = 402002;
    static constexpr std::array kTitleWords{"quota", "plan", "fail", "lost", "flaky", "slow", "unreadable"};

    // The resumes whose seeded attempts show each summary a resume can have; any other resume
    // has none.
    struct Seeded {
        qint64 running = 0; // one running attempt, after an abandoned one
        qint64 updating = 0; // a running update, begun ten minutes before, over two reports
        qint64 ready = 0; // a report made before the resume's last save, so stale, over a failure
        qint64 readyUpdateFailed = 0; // a newer failure over a report, and an unreadable report
        qint64 failed = 0; // a failed and an abandoned attempt
    };

    FakeResumeAnalysisRoutes(std::string token, Resumes resumes, Now now);

    // Adds the attempts of `resumes`: twelve in all, their times around now and the resumes'
    // last saves; the running ones run on for an hour.
    void seed(const Seeded& resumes);

    void installOn(FakeService& service) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace vantoro::test
