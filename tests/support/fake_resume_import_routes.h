#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <string>
#include <vector>

namespace vantoro::test {

// The resume import calls on one fake service, answered from the jobs it holds: a job by its
// id or its request id (in the path as the client encodes it), the recoverable list, an
// acknowledgement, a create, an upload target pointing at a storage route on the same origin
// (the request log keeps what storage got) and each job's event stream. An unknown id gets
// 404. Every part is scripted by the fields; `installOn` puts them in place.
struct FakeResumeImportRoutes {
    static constexpr const char* kUploadsPath = "/api/resumes/import_uploads";
    static constexpr const char* kJobsPath = "/api/resumes/import_jobs";
    static constexpr const char* kStoragePath = "/storage/resume-import/object";

    std::vector<nlohmann::ordered_json> jobs{job(7, "req-1")};
    // The id a create hands out.
    qint64 createdJobId = 41;

    std::string uploadMethod = "PUT";
    WireHeaders uploadHeaders{{"x-storage-signature", "sig-1"}};
    qint64 uploadMaxBytes = 8 * 1024 * 1024;
    int storageStatus = 200;

    // Raw pieces of every job's event stream (see `event`).
    std::vector<std::string> events{};

    // A queued job as the service sends it.
    [[nodiscard]] static nlohmann::ordered_json job(qint64 jobId, const std::string& requestId);
    // One server-sent event.
    [[nodiscard]] static std::string event(const std::string& name, const nlohmann::ordered_json& data,
                                           const std::string& id = {});
    // Where the storage route is on `service`, with a signature query.
    [[nodiscard]] static QUrl storageUrlOn(const FakeService& service);

    void installOn(FakeService& service) const;
};

} // namespace vantoro::test
