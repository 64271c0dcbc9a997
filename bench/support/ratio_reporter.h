#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantoro::bench {

// One figure against its floor measured in the same run: benchmark names with their arguments
// and nothing else ("newEntry/5000").
struct Ratio {
    std::string label;
    std::string measured;
    std::string floor;
};

// Of the repetitions, as one loaded moment of a shared machine skews a mean.
inline double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Passes every report on to Google Benchmark's own reporter, then writes a summary of its own:
// on the report's own output for the console, beside it for JSON, which stays readable by
// machines.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    SummaryReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console)
        : m_inner(std::move(inner))
        , m_console(console)
    {
    }

    bool ReportContext(const Context& context) final
    {
        m_inner->SetOutputStream(&GetOutputStream());
        m_inner->SetErrorStream(&GetErrorStream());
        return m_inner->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) final
    {
        m_inner->ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred)
                collect(run);
        }
    }

    void Finalize() final
    {
        m_inner->Finalize();
        summarize(m_console ? GetOutputStream() : GetErrorStream());
    }

protected:
    virtual void collect(const Run& run) = 0;
    virtual void summarize(std::ostream& out) = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_inner;
    bool m_console;
};

// Writes each ratio of the median times per iteration, in nanoseconds.
class RatioReporter final : public SummaryReporter {
public:
    RatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console, std::vector<Ratio> ratios)
        : SummaryReporter(std::move(inner), console)
        , m_ratios(std::move(ratios))
    {
    }

private:
    void collect(const Run& run) override
    {
        // With --benchmark_report_aggregates_only only the aggregates come here.
        if (run.run_type == Run::RT_Iteration)
            m_times[nameOf(run)].push_back(nanoseconds(run));
        else if (run.aggregate_name == "median")
            m_medians[nameOf(run)] = nanoseconds(run);
    }

    void summarize(std::ostream& out) override
    {
        for (const Ratio& ratio : m_ratios) {
            const std::optional<double> a = timeOf(ratio.measured);
            const std::optional<double> b = timeOf(ratio.floor);
            if (!a || !b)
                continue;
            out << ratio.label << ": " << ratio.measured << " " << *a << " ns / " << ratio.floor << " " << *b
                << " ns = " << *a / *b << "x\n";
        }
    }

    // CPU time, which other work on a shared machine disturbs least, unless the benchmark
    // times itself.
    static double nanoseconds(const Run& run)
    {
        const double time = run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        return time * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    static std::string nameOf(const Run& run)
    {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }

    [[nodiscard]] std::optional<double> timeOf(const std::string& name) const
    {
        if (const auto median = m_medians.find(name); median != m_medians.end())
            return median->second;
        const auto times = m_times.find(name);
        return times == m_times.end() ? std::nullopt : std::optional(medianOf(times->second));
    }

    std::vector<Ratio> m_ratios;
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

// Runs the registered benchmarks through the reporter `wrap` makes around Google Benchmark's own
// (console or JSON, as asked; `console` says which); returns main's exit status.
inline int runWithReporter(int argc, char** argv,
                           const std::function<std::unique_ptr<benchmark::BenchmarkReporter>(
                               std::unique_ptr<benchmark::BenchmarkReporter>, bool console)>& wrap)
{
    std::string_view format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_format="))
            format = arg.substr(std::string_view("--benchmark_format=").size());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::unique_ptr<benchmark::BenchmarkReporter> inner;
    if (format == "json")
        inner = std::make_unique<benchmark::JSONReporter>();
    else
        inner = std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
    const std::unique_ptr<benchmark::BenchmarkReporter> reporter = wrap(std::move(inner), format != "json");
    benchmark::RunSpecifiedBenchmarks(reporter.get());
    benchmark::Shutdown();
    return 0;
}

// Runs the registered benchmarks through a `RatioReporter`; returns main's exit status.
inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    return runWithReporter(argc, argv, [&ratios](std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console) {
        return std::make_unique<RatioReporter>(std::move(inner), console, std::move(ratios));
    });
}

} // namespace vantoro::bench
