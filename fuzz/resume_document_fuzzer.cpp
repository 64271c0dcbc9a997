// A resume and the stored resume record that holds it, as the service sends them.

#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread_api_model.h"
#include "json_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const std::optional<Json> json = fuzz::jsonOf(data, size);
    if (!json)
        return 0;
    if (const Result<Resume> resume = Resume::fromJson(*json); resume.ok()) {
        fuzz::expectRoundTrip(resume.value());
        static_cast<void>(resume.value().toString());
    }
    if (const Result<ThreadApiModel> record = ThreadApiModel::fromJson(*json); record.ok()) {
        fuzz::expectRoundTrip(record.value());
        static_cast<void>(record.value().toString());
    }
    return 0;
}
