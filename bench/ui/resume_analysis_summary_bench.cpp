// The resume list's analysis cues: a refresh of every attempt the service pages, and the
// summaries of all rows, against one 60 Hz frame and against the least work that finds them.

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "support/frame_share_reporter.h"
#include "support/idle_clock.h"
#include "support/ratio_reporter.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantoro {
namespace {

// An in-memory repository serves generated attempts page by page to the summary coordinator, which
// the benchmarks then ask for the status of each row. One case loads once and times only the rows;
// another times a whole refresh plus the rows. The floor case reads the same generated attempts
// straight from the list, without repository or coordinator. Resume ids run from 1 to kResumes in
// the generator, the row ids and the floor alike, so these must change together.
constexpr qint64 kResumes = 200;
constexpr qsizetype kPageSize = 100;

// A user's attempts: every resume analysed a few times, mostly finished, a few still running,
// in the service's newest-first order.
QList<ResumeAnalysisAttemptSummary> attemptsOf(qint64 count)
{
    constexpr std::array kStatuses = {ResumeAnalysisAttemptStatus::succeeded, ResumeAnalysisAttemptStatus::failed,
                                      ResumeAnalysisAttemptStatus::succeeded, ResumeAnalysisAttemptStatus::abandoned};
    QList<ResumeAnalysisAttemptSummary> attempts;
    attempts.reserve(count);
    for (qint64 i = count; i > 0; --i) {
        // Every 97th attempt is running, which makes 51 of 5,000. The others follow i % 4, and
        // since 200 is a multiple of 4, the finished attempts of one resume share a status: 5, 205
        // and 405 all fall to resume 6 as failed.
        const auto status = i % 97 == 0 ? ResumeAnalysisAttemptStatus::running : kStatuses.at(i % kStatuses.size());
        attempts.append({.attemptId = i,
                         .status = status,
                         .title = u"Analysis "_qs + QString::number(i),
                         .resumeId = i % kResumes + 1,
                         .createdAt = 1'700'000'000'000 + i * 1'000});
    }
    return attempts;
}

// The service's pages from memory, answered at once.
class MemoryResumeAnalysisRepository final : public ResumeAnalysisRepository {
public:
    explicit MemoryResumeAnalysisRepository(QList<ResumeAnalysisAttemptSummary> attempts)
        : m_attempts(std::move(attempts))
    {
    }

    QCoro::Task<Result<ResumeAnalysisAttemptList>> listAttempts(qint64 page, std::optional<qint64>) override
    {
        // Rounds up, so 1,250 attempts make 13 pages and an empty list makes none. Pages count
        // from 1; page 13 starts at index 1,200 and mid() cuts it to the 50 attempts left.
        const qsizetype pages = (m_attempts.size() + kPageSize - 1) / kPageSize;
        // Nothing is awaited before this, so the task is already finished when the call returns
        // and the benchmarks need no event loop.
        co_return Ok{ResumeAnalysisAttemptList{.attempts = m_attempts.mid((page - 1) * kPageSize, kPageSize),
                                               .totalPages = pages}};
    }
    QCoro::Task<Result<ResumeAnalysisConfig>> getConfig() override { co_return Ok{ResumeAnalysisConfig{}}; }
    QCoro::Task<Result<ResumeAnalysisAttemptDetail>> getAttempt(qint64) override
    {
        co_return Ok{ResumeAnalysisAttemptDetail{}};
    }
    QCoro::Task<Result<ResumeAnalysisCreateResult>> createAnalysis(QString, qint64, QString) override
    {
        co_return Ok{ResumeAnalysisCreateResult{}};
    }

private:
    QList<ResumeAnalysisAttemptSummary> m_attempts;
};

QStringList rowIds()
{
    QStringList ids;
    for (qint64 id = 1; id <= kResumes; ++id)
        ids.append(QString::number(id));
    return ids;
}

// Adds up the statuses only to give the optimizer one result that depends on every lookup; the
// total has no meaning of its own.
int statusSum(const ResumeAnalysisSummaryCoordinator& coordinator, const QStringList& ids)
{
    int sum = 0;
    for (const QString& id : ids)
        sum += static_cast<int>(coordinator.summaryFor(id).status);
    return sum;
}

// What the list asks on every change: the summary of each of its 200 rows.
void summaryRows(benchmark::State& state)
{
    MemoryResumeAnalysisRepository repository(attemptsOf(state.range(0)));
    bench::IdleClock clock;
    ResumeAnalysisSummaryCoordinator coordinator(repository, clock);
    coordinator.load();
    // Loading stays outside the timed loop. Without this check an unfinished load would be timed
    // as lookups in missing data.
    if (!coordinator.hasLoaded()) {
        state.SkipWithError("the refresh did not complete");
        return;
    }
    const QStringList ids = rowIds();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(statusSum(coordinator, ids));
}
BENCHMARK(summaryRows)->Arg(5'000)->Unit(benchmark::kMicrosecond);

// A refresh through every page, then the 200 rows: linear total time means a flat cost per attempt.
void refreshAndRows(benchmark::State& state)
{
    MemoryResumeAnalysisRepository repository(attemptsOf(state.range(0)));
    bench::IdleClock clock;
    ResumeAnalysisSummaryCoordinator coordinator(repository, clock);
    const QStringList ids = rowIds();
    for ([[maybe_unused]] auto _ : state) {
        coordinator.refresh();
        // The coordinator is kept between passes, so from the second pass on a refresh works over
        // earlier results. A refresh still under way here would leave part of its cost out of the
        // time, so the run is given up.
        if (coordinator.isRefreshing()) {
            state.SkipWithError("the refresh did not complete");
            return;
        }
        benchmark::DoNotOptimize(statusSum(coordinator, ids));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(refreshAndRows)->Arg(1'250)->Arg(2'500)->Arg(5'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The floor: the same attempts already in one list, one pass keeping the newest of each kind
// per resume, then each row's status from its three slots. No paging, no lists per resume.
struct NewestOfEachKind {
    // A null slot means the resume has no attempt of that kind.
    std::array<const ResumeAnalysisAttemptSummary*, 3> slot{};
};

// The later creation time wins, and the higher attempt id decides between equal times, so two
// different attempts always have a definite order.
bool newer(const ResumeAnalysisAttemptSummary& a, const ResumeAnalysisAttemptSummary& b)
{
    return a.createdAt != b.createdAt ? a.createdAt > b.createdAt : a.attemptId > b.attemptId;
}

int floorStatusSum(const QList<ResumeAnalysisAttemptSummary>& attempts)
{
    QHash<qint64, NewestOfEachKind> byResume;
    byResume.reserve(kResumes);
    for (const ResumeAnalysisAttemptSummary& attempt : attempts) {
        // Slot 0 takes active attempts, slot 1 succeeded ones and slot 2 everything else, so
        // failed and abandoned attempts compete for the same place.
        const auto kind = isActive(attempt.status)                     ? 0
            : attempt.status == ResumeAnalysisAttemptStatus::succeeded ? 1
                                                                       : 2;
        // A reference to the pointer inside the hash, so the assignment below updates the entry
        // itself. It is used only before the next lookup, which may insert. The stored pointers
        // refer into attempts, which stays unchanged throughout.
        const ResumeAnalysisAttemptSummary*& slot = byResume[attempt.resumeId].slot.at(kind);
        // With the newest first, the first attempt seen fills the slot and later ones lose the
        // comparison; the check keeps the result independent of that order.
        if (!slot || newer(attempt, *slot))
            slot = &attempt;
    }
    int sum = 0;
    for (qint64 id = 1; id <= kResumes; ++id) {
        // value() inserts nothing and gives three null slots for a resume without attempts, which
        // then counts as 5.
        const auto [active, succeeded, failed] = byResume.value(id).slot;
        // An active attempt outranks the rest. A failure newer than the last success gives 2, an
        // older one or none gives 3, and a failure without any success gives 4.
        sum += active ? 1 : succeeded ? (failed && newer(*failed, *succeeded) ? 2 : 3) : failed ? 4 : 5;
    }
    return sum;
}

void floorRows(benchmark::State& state)
{
    const QList<ResumeAnalysisAttemptSummary> attempts = attemptsOf(state.range(0));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(floorStatusSum(attempts));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(floorRows)->Arg(1'250)->Arg(2'500)->Arg(5'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The names must match the registered benchmarks with their argument, written without digit
    // separators. The 2,500 size has no ratio and serves the linear fit.
    std::vector<vantoro::bench::Ratio> ratios = {
        {"refresh and 200 rows against the floor, 1,250 attempts", "refreshAndRows/1250", "floorRows/1250"},
        {"refresh and 200 rows against the floor, 5,000 attempts", "refreshAndRows/5000", "floorRows/5000"},
    };
    return vantoro::bench::runWithReporter(
        argc, argv, [&ratios](std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console) {
            auto withRatios = std::make_unique<vantoro::bench::RatioReporter>(std::move(inner), console, ratios);
            return std::make_unique<vantoro::bench::FrameShareReporter>(
                std::move(withRatios), console,
                std::vector<std::string>{"summaryRows/5000", "refreshAndRows/5000", "floorRows/5000"});
        });
}
