// A job-description analysis attempt and its report, as the service sends them.

#include "data/services/api/model/jd_analysis/jd_analysis_attempt_detail_api_model.h"
#include "data/services/api/model/jd_analysis/jd_analysis_report_api_model.h"
#include "json_input.h"

// Tries one parsed document as both shapes, whether or not the first fits, so a single input can
// reach both readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const std::optional<Json> json = fuzz::jsonOf(data, size);
    if (!json)
        return 0;
    if (const auto report = jdAnalysisReportFromJson(&*json)) {
        // Traps when the report changes on its way through JSON and back; the calls after it only
        // have to survive.
        fuzz::expectRoundTrip(*report);
        static_cast<void>(report->toDomain());
        static_cast<void>(report->toString());
    }
    if (const auto detail = JdAnalysisAttemptDetailApiModel::fromJson(*json); detail.ok())
        static_cast<void>(detail.value().toDomain());
    return 0;
}
