// Appending a page of resumes to the list: the cost with 1,000 rows loaded against 10, which
// should be the same, since a page touches only its own rows (the list's growth is shared out
// over the pages, as it is when they arrive).

#include "support/ratio_reporter.h"
#include "ui/resume/resume_thread_list_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace vantoro {
namespace {

constexpr int kPageSize = 20;

QList<Thread> recordsFrom(int first, int count)
{
    QList<Thread> records;
    records.reserve(count);
    for (int id = first; id < first + count; ++id)
        records.append(Thread{.id = QString::number(id), .title = u"简历 "_qs + QString::number(id)});
    return records;
}

// Pages arrive one after another, so the list grows by them; it starts again from `loaded`
// rows, untimed, after a batch of pages.
void appendPage(benchmark::State& state)
{
    constexpr int kPagesPerBatch = 50;
    const auto loaded = static_cast<int>(state.range(0));
    const QList<Thread> before = recordsFrom(1, loaded);
    QList<QList<Thread>> pages;
    for (int page = 0; page < kPagesPerBatch; ++page)
        pages.append(recordsFrom(loaded + 1 + page * kPageSize, kPageSize));
    auto model = std::make_unique<ResumeThreadListModel>();
    int next = kPagesPerBatch;
    for (auto _ : state) {
        if (next == kPagesPerBatch) {
            state.PauseTiming();
            model = std::make_unique<ResumeThreadListModel>();
            model->reset(before);
            next = 0;
            state.ResumeTiming();
        }
        model->append(pages.at(next++));
        benchmark::DoNotOptimize(model->count());
    }
}
BENCHMARK(appendPage)->Arg(10)->Arg(1'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return vantoro::bench::runWithRatios(
        argc, argv, {{"a page appended with 1,000 rows loaded against 10", "appendPage/1000", "appendPage/10"}});
}
