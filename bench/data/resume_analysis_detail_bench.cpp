// An analysis detail whose report holds 50, 100 and 200 items per list (about 500 KB at 200),
// read from the reply's bytes to the app's value as the client and the repository read it,
// beside the project's JSON parser alone on the same bytes.

#include "data/services/api/base_api_client.h"
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_detail_api_model.h"
#include "support/ratio_reporter.h"
#include "support/resume_analysis_report_sample.h"
#include "utils/bounded_json.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vantoro {
namespace {

QByteArray detailReply(int itemsPerList)
{
    const nlohmann::ordered_json data{
        {"attempt_id", 9041},
        {"status", "succeeded"},
        {"tier_id", "best"},
        {"resume_id", 201},
        {"is_stale", false},
        {"report", test::sampleResumeAnalysisReport(test::ReportLanguage::chinese, itemsPerList)},
        {"error_code", nullptr},
        {"error_message", nullptr},
    };
    const nlohmann::ordered_json envelope{{"code", 0}, {"data", data}, {"msg", "ok"}};
    return QByteArray::fromStdString(envelope.dump());
}

// The client's reading of a 200 reply, then the detail's reader and the repository's mapping.
std::optional<ResumeAnalysisAttemptDetail> readDetail(const QByteArray& bytes)
{
    const Result<std::optional<Json>> data = decodeServiceEnvelope(bytes);
    if (!data.ok() || !data.value())
        return std::nullopt;
    const Result<ResumeAnalysisAttemptDetailApiModel> model
        = ResumeAnalysisAttemptDetailApiModel::fromJson(*data.value());
    if (!model.ok() || !model.value().report)
        return std::nullopt;
    return model.value().toDomain();
}

void readToDomain(benchmark::State& state)
{
    const QByteArray bytes = detailReply(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        std::optional<ResumeAnalysisAttemptDetail> detail = readDetail(bytes);
        if (!detail)
            state.SkipWithError("the reply was not read");
        benchmark::DoNotOptimize(detail);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(readToDomain)->Arg(50)->Arg(100)->Arg(200)->Repetitions(5);

// The floor: the same bytes parsed into JSON and nothing more.
void boundedJsonParse(benchmark::State& state)
{
    const QByteArray bytes = detailReply(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        Result<Json> parsed = parseBoundedJson(bytes, u"The reply");
        if (!parsed.ok())
            state.SkipWithError("the reply was refused");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(boundedJsonParse)->Arg(50)->Arg(100)->Arg(200)->Repetitions(5);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    std::vector<vantoro::bench::Ratio> ratios;
    for (const char* items : {"50", "100", "200"}) {
        ratios.push_back({std::string("detail to domain against parseBoundedJson, ") + items + " items per list",
                          std::string("readToDomain/") + items, std::string("boundedJsonParse/") + items});
    }
    ratios.push_back(
        {"detail to domain, 200 against 50 items per list (4x the items)", "readToDomain/200", "readToDomain/50"});
    ratios.push_back(
        {"detail to domain, 100 against 50 items per list (2x the items)", "readToDomain/100", "readToDomain/50"});
    return vantoro::bench::runWithRatios(argc, argv, std::move(ratios));
}
