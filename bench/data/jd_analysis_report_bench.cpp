// An analysis detail whose report is about 1 MB, read from the reply's bytes to the app's value
// as the client and the repository read it, beside the project's JSON parser alone on the same
// bytes.

#include "data/services/api/base_api_client.h"
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_detail_api_model.h"
#include "support/ratio_reporter.h"
#include "utils/bounded_json.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vantoro {
namespace {

using WireJson = nlohmann::ordered_json;

// Gives `count` strings that differ only in the number at the end: texts("a", 3) is ["a 0", "a 1",
// "a 2"].
WireJson texts(const std::string& stem, int count)
{
    // An explicit array, since a default-made value is null and a count of zero would then be
    // written as null instead of [].
    WireJson list = WireJson::array();
    for (int i = 0; i < count; ++i)
        list.push_back(stem + " " + std::to_string(i));
    return list;
}

// Every list holds `items` entries of Chinese and English text.
WireJson largeReport(int items)
{
    const std::string evidence = "JD 原文：负责数据平台的架构设计与演进，建设实时与离线数仓 / Own the data platform";
    WireJson validation = WireJson::array();
    WireJson capability = WireJson::array();
    WireJson families = WireJson::array();
    WireJson cases = WireJson::array();
    WireJson limits = WireJson::array();
    for (int i = 0; i < items; ++i) {
        const std::string n = std::to_string(i);
        // Each inner pair starts with a string, so the JSON library reads the braces as an object
        // with these keys; one entry that is not such a pair would turn the whole list into an
        // array.
        validation.push_back({{"title", "证明你能做到 " + n},
                              {"summary", "面试官会请你用一段真实经历说明这一点"},
                              {"evidence", texts(evidence, 3)}});
        // array() marks the single signal entry as a list of one, not leaving it to how nested
        // braces are read.
        capability.push_back({{"title", "专业能力 " + n},
                              {"summary", "JD 写明的硬性要求"},
                              {"items",
                               WireJson::array({{{"name", "Flink"},
                                                 {"signal", "核心要求"},
                                                 {"why", "JD 直接写出了这一条"},
                                                 {"evidence", texts(evidence, 2)}}})},
                              {"evidence", texts(evidence, 1)}});
        families.push_back({{"priority", "高"},
                            {"title", "围绕实时数仓的追问 " + n},
                            {"summary", "从你做过的事出发，逐层追问取舍与结果"},
                            {"possible_questions", texts("请讲一个你做得最好的例子？", 3)},
                            {"evidence", texts(evidence, 2)},
                            {"good_signal", "给出具体数字与可验证的结果"},
                            {"risk_signal", "说不清自己的贡献"}});
        cases.push_back({{"title", "一个能代表你水平的项目 " + n},
                         {"why", "能同时覆盖 JD 的前两条要求"},
                         {"proof_points", texts("项目规模与你的角色", 3)},
                         {"evidence", texts(evidence, 1)}});
        limits.push_back({{"title", "只依据 JD 文本 " + n}, {"description", "分析没有读取你的简历"}});
    }
    return WireJson{{"hero", {{"title", "数据平台工程师"}, {"subtitle", "这份 JD 最看重规模与稳定性"}}},
                    {"validation_points", validation},
                    {"capability_map", capability},
                    {"question_families", families},
                    {"preparation_cases", cases},
                    {"limits", limits},
                    {"next_step",
                     {{"title", "带着这份分析做一次模拟面试"},
                      {"description", "把分析用于面试"},
                      {"primary_action", "用于面试"},
                      {"secondary_action", "重新分析"}}}};
}

// About 1 MB: the size of the largest reports the service sends.
QByteArray detailReply()
{
    // Each item carries nine evidence strings (3 + 3 + 2 + 1 across the lists) of about 110 bytes
    // in UTF-8, so 520 items put roughly half a megabyte into evidence alone. The reply grows in
    // step with this number.
    const WireJson data{{"attempt_id", 208},          {"status", "succeeded"},         {"tier_id", "deep"},
                        {"report", largeReport(520)}, {"raw_jd_text", "负责数据平台"}, {"error_code", nullptr},
                        {"error_message", nullptr}};
    // dump() without an indent writes compact JSON and leaves the Chinese text as UTF-8, three
    // bytes a character, instead of escaping it.
    return QByteArray::fromStdString(WireJson{{"code", 0}, {"data", data}, {"msg", "ok"}}.dump());
}

// The client's reading of a 200 reply, then the detail's reader and the repository's mapping.
std::optional<JdAnalysisAttemptDetail> readDetail(const QByteArray& bytes)
{
    const Result<std::optional<Json>> data = decodeServiceEnvelope(bytes);
    // A reply can be decoded and still hold no data, so both are checked before the value is
    // dereferenced.
    if (!data.ok() || !data.value())
        return std::nullopt;
    const Result<JdAnalysisAttemptDetailApiModel> model = JdAnalysisAttemptDetailApiModel::fromJson(*data.value());
    // A detail without a report counts as unread; otherwise the benchmark could time a nearly
    // empty mapping and look fast.
    if (!model.ok() || !model.value().report)
        return std::nullopt;
    return model.value().toDomain();
}

void readJdDetailToDomain(benchmark::State& state)
{
    // Built once outside the loop, so making the JSON is not timed.
    const QByteArray bytes = detailReply();
    for ([[maybe_unused]] auto _ : state) {
        // Declared in the loop body, so freeing the value is timed along with reading it, as it is
        // for the parsed JSON in the floor.
        std::optional<JdAnalysisAttemptDetail> detail = readDetail(bytes);
        if (!detail)
            state.SkipWithError("the reply was not read");
        benchmark::DoNotOptimize(detail);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(readJdDetailToDomain)->Repetitions(5);

// The floor: the same bytes parsed into JSON and nothing more.
void boundedJsonParseOfJdDetail(benchmark::State& state)
{
    const QByteArray bytes = detailReply();
    for ([[maybe_unused]] auto _ : state) {
        Result<Json> parsed = parseBoundedJson(bytes, u"The reply");
        if (!parsed.ok())
            state.SkipWithError("the reply was refused");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(boundedJsonParseOfJdDetail)->Repetitions(5);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // The two benchmarks are named here by strings, which must follow the function names
    // registered above if those change. The detail comes first: 12 ms for it against 10 ms for the
    // parse is 1.2x. The goal stands only in the label's words.
    return vantoro::bench::runWithRatios(argc, argv,
                                         {{"1 MB detail to domain against parseBoundedJson (goal: at most 1.5x)",
                                           "readJdDetailToDomain", "boundedJsonParseOfJdDetail"}});
}
