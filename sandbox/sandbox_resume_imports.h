#pragma once

#include "support/fake_service.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vantoro::sandbox {

class SandboxResumeStore;
class SignedStorage;

// The service's resume import for the run: upload targets on the signed storage, jobs made
// from received uploads that go queued → running → succeeded over twenty ticks (ten seconds
// at the usual pace) while their event stream sends job events and the parsed resume as a
// fenced JSON preview in deltas, and the finished resume in the store, titled after the file.
// Bytes that are neither PDF nor DOCX fail the job. A file's name picks a failure: "fail"
// (the job fails half way), "reject" (the create is refused), "lost" (the first create
// answers 503 though the job was made), "flaky" (the event stream is cut once), "slow"
// (queued for forty ticks). Every call wants the account's token.
class SandboxResumeImports : public QObject {
    Q_OBJECT

public:
    using Log = std::function<void(const QString&)>;

    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    static constexpr int kQueuedTicks = 4;
    static constexpr int kSlowQueuedTicks = 40;
    static constexpr int kRunningTicks = 16;

    SandboxResumeImports(std::string token, SignedStorage& storage, SandboxResumeStore& resumes,
                         std::chrono::milliseconds tick, Log log);

    void installOn(test::FakeService& service);

private:
    using Clock = std::chrono::steady_clock;
    enum class Outcome { succeeds, fails, unreadable };

    struct Upload {
        std::string storageKey;
        std::string fileName;
        bool lostOnce = false;
    };
    struct Job {
        qint64 id = 0;
        std::string requestId;
        std::string fileName;
        Outcome outcome = Outcome::succeeds;
        Clock::time_point created;
        qint64 createdAtMs = 0;
        int runningFrom = kQueuedTicks;
        int endsAt = kQueuedTicks + kRunningTicks;
        int resumeId = 0;
        std::vector<std::string> previewSlices;
        int acknowledgements = 0;
        bool cutStreamOnce = false;
        std::string loggedStatus;
    };

    [[nodiscard]] test::ServiceReply reserveUpload(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply create(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply recoverable(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply byRequest(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply byId(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply acknowledge(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply events(const test::RecordedRequest& request);

    // What follows hold the lock.
    [[nodiscard]] int tickOf(const Job& job) const;
    [[nodiscard]] nlohmann::ordered_json jobJson(const Job& job, int tick) const;
    [[nodiscard]] std::vector<std::string> eventsAt(const Job& job, int tick, int afterSequence) const;
    [[nodiscard]] Job* jobWithId(const std::string& path, const std::string& suffix);
    Job& makeJob(const std::string& requestId, const Upload& upload, const std::string& bytes);
    void logChanges();

    const std::string m_token;
    SignedStorage& m_storage;
    SandboxResumeStore& m_resumes;
    const std::chrono::milliseconds m_tick;
    const Log m_log;
    QTimer m_logPace;

    std::mutex m_mutex;
    std::map<std::string, Upload> m_uploads;
    std::vector<Job> m_jobs;
    qint64 m_nextUpload = 1;
};

} // namespace vantoro::sandbox
