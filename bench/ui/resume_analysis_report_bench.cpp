// The analysis report's rows: building them for four sections of 50 items, and applying the same
// attempt again as each poll or refresh does, against the least work each has to do.

#include "support/ratio_reporter.h"
#include "ui/resume_analysis/views/resume_analysis_report_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vantoro {
namespace {

// Every field filled, as a long report writes it.
ResumeAnalysisAttemptDetail detailOf(int perSection)
{
    ResumeAnalysisReport report;
    const QString text = u"  面试官会顺着这条经历追问规模、分工和结果，准备好可以核对的数字。  "_qs;
    for (int i = 0; i < perSection; ++i) {
        const QString n = QString::number(i);
        report.probeMap.append({.title = u"追问 "_qs + n,
                                .severity = u"高"_qs,
                                .uncertaintyTags = {u"口径"_qs, u"归因"_qs, u"  "_qs},
                                .whyProbed = text,
                                .likelyQuestions = {text, text, u" "_qs},
                                .whatHolds = text,
                                .prep = text,
                                .evidence = {u"工作经历第 2 条"_qs}});
        report.realityCheck.append({.resumeQuote = text,
                                    .sourceSection = u"工作经历"_qs,
                                    .whatItClaims = u"主张 "_qs + n,
                                    .whatEvidenceCovers = text,
                                    .theGap = text,
                                    .likelyReaction = text,
                                    .prepAnswer = text});
        report.strongCards.append({.title = u"长处 "_qs + n,
                                   .evidence = {u"SQL"_qs, u"A/B"_qs},
                                   .whyDefensible = text,
                                   .stillUnproven = text,
                                   .comesWith = text,
                                   .howToPlay = text});
        report.consistencyFlags.append({.gapType = u"时间线"_qs,
                                        .title = u"疑点 "_qs + n,
                                        .detail = text,
                                        .benignReading = text,
                                        .alignAction = text});
    }
    report.hero = {.title = text, .subtitle = text, .strongestCard = text, .bottomLine = text};
    report.limits = {{u"看不出"_qs, text}};
    return {.attemptId = 1, .status = ResumeAnalysisAttemptStatus::succeeded, .report = std::move(report)};
}

// A fresh model showing the report: what the report page costs when it first shows.
void buildModel(benchmark::State& state)
{
    const ResumeAnalysisAttemptDetail detail = detailOf(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        ResumeAnalysisReportModel model;
        model.apply(detail);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(buildModel)->Arg(50)->Unit(benchmark::kMillisecond);

// The floor of building: the rows alone, without the model or its page texts.
void buildRowsOnly(benchmark::State& state)
{
    const ResumeAnalysisAttemptDetail detail = detailOf(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(resumeAnalysisReportRows(*detail.report));
}
BENCHMARK(buildRowsOnly)->Arg(50)->Unit(benchmark::kMillisecond);

// The same attempt again, read afresh as after every poll: no row may change.
void reapplySame(benchmark::State& state)
{
    const ResumeAnalysisAttemptDetail detail = detailOf(int(state.range(0)));
    // Equal but sharing no text with the one shown, as a new reply is.
    const ResumeAnalysisAttemptDetail again = detailOf(int(state.range(0)));
    ResumeAnalysisReportModel model;
    model.apply(detail);
    int changes = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&changes] { ++changes; });
    QObject::connect(&model, &ResumeAnalysisReportModel::pageChanged, [&changes] { ++changes; });
    for ([[maybe_unused]] auto _ : state)
        model.apply(again);
    if (changes != 0)
        state.SkipWithError("applying the same attempt changed rows");
}
BENCHMARK(reapplySame)->Arg(50)->Unit(benchmark::kMicrosecond);

// The floor of applying again: telling that the attempt is the same as the one shown.
void compareOnly(benchmark::State& state)
{
    const ResumeAnalysisAttemptDetail detail = detailOf(int(state.range(0)));
    const ResumeAnalysisAttemptDetail shown = detailOf(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(detail == shown);
}
BENCHMARK(compareOnly)->Arg(50)->Unit(benchmark::kMicrosecond);

// Writes each figure beside its goal.
class GoalReporter final : public bench::SummaryReporter {
public:
    using SummaryReporter::SummaryReporter;

private:
    void collect(const Run& run) override
    {
        // With --benchmark_report_aggregates_only only the aggregates come here.
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            m_times[run.run_name.function_name + "/" + run.run_name.args].push_back(
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
    }

    void summarize(std::ostream& out) override
    {
        const auto line = [&](const std::string& name, double goalMs) {
            if (const auto times = m_times.find(name); times != m_times.end())
                out << name << ": " << bench::medianOf(times->second) / 1e6 << " ms, goal under " << goalMs << " ms\n";
        };
        line("buildModel/50", 16);
        line("reapplySame/50", 0.1);
    }

    std::map<std::string, std::vector<double>> m_times;
};

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::vector<vantoro::bench::Ratio> ratios = {
        {"building the report model against its rows alone", "buildModel/50", "buildRowsOnly/50"},
        {"applying the same attempt against comparing it", "reapplySame/50", "compareOnly/50"},
    };
    return vantoro::bench::runWithReporter(
        argc, argv, [&ratios](std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console) {
            auto withRatios = std::make_unique<vantoro::bench::RatioReporter>(std::move(inner), console, ratios);
            return std::make_unique<vantoro::GoalReporter>(std::move(withRatios), console);
        });
}
