/*
 * Collects CPU times per iteration under each benchmark's name, then prints the median of the
 * requested names in milliseconds and as a share of a 60 Hz frame. Runs arrive one by one, and the
 * summary is asked for after the inner reporter has finalized, so both maps are filled before they
 * are read. Filtering by name happens only in the summary.
 */
#pragma once

#include "support/ratio_reporter.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantoro::bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Writes each named figure as a share of one 60 Hz frame, for work done while the user waits
// for the next picture. Names are benchmark names with their arguments, if any.
class FrameShareReporter final : public SummaryReporter {
public:
    FrameShareReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console,
                       std::vector<std::string> names)
        : SummaryReporter(std::move(inner), console)
        , m_names(std::move(names))
    {
    }

private:
    void collect(const Run& run) override
    {
        const std::string& args = run.run_name.args;
        const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
        // The multiplier is the number of time units in a second: 2 ms gives 2 * 1e9 / 1e3 = 2e6
        // ns.
        const double ns = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Iteration)
            m_times[name].push_back(ns);
        else if (run.aggregate_name == "median")
            m_medians[name] = ns;
    }

    void summarize(std::ostream& out) override
    {
        for (const std::string& name : m_names) {
            std::optional<double> ns;
            // The library's own median wins; without repetitions there is none, and it is taken
            // from the collected iterations.
            if (const auto median = m_medians.find(name); median != m_medians.end())
                ns = median->second;
            else if (const auto times = m_times.find(name); times != m_times.end())
                ns = medianOf(times->second);
            // A name that never ran is skipped. 2e6 ns prints as 2 ms / 16.6667 ms = 12%.
            if (ns)
                out << name << " against one 60 Hz frame: " << *ns / 1e6 << " ms / " << kFrameSeconds * 1e3
                    << " ms = " << *ns / (kFrameSeconds * 1e9) * 100 << "%\n";
        }
    }

    std::vector<std::string> m_names;
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

} // namespace vantoro::bench
