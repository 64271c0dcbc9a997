// The knowledge base's work that grows with the data: a page of 20 items appended to 10,000
// loaded ones with the check that keeps an id listed once, beside a plain append of the same
// page; and the snapshot key that tells one set of reviewed candidates from another, for 200
// candidates with 1,000-character answers, beside turning the same texts into UTF-8 alone.

#include "support/ratio_reporter.h"
#include "ui/knowledge_base/knowledge_import_snapshot_key.h"
#include "ui/knowledge_base/qa_pair_list_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace vantoro {
namespace {

constexpr int kLoaded = 10'000;
constexpr int kPageSize = 20;
constexpr int kPagesPerBatch = 50;

QList<QaPair> itemsFrom(int first, int count)
{
    QList<QaPair> items;
    items.reserve(count);
    for (int id = first; id < first + count; ++id)
        items.append({u"qa_"_qs + QString::number(id), u"关键词 "_qs + QString::number(id), u"参考答案"_qs});
    return items;
}

QList<QList<QaPair>> pagesAfter(int loaded)
{
    QList<QList<QaPair>> pages;
    for (int page = 0; page < kPagesPerBatch; ++page)
        pages.append(itemsFrom(loaded + 1 + page * kPageSize, kPageSize));
    return pages;
}

// Pages arrive one after another; the list starts again from 10,000 rows, untimed, after a
// batch of pages.
void appendCheckedPage(benchmark::State& state)
{
    const QList<QaPair> loaded = itemsFrom(1, kLoaded);
    const QList<QList<QaPair>> pages = pagesAfter(kLoaded);
    auto model = std::make_unique<QaPairListModel>();
    int next = kPagesPerBatch;
    for (auto _ : state) {
        if (next == kPagesPerBatch) {
            state.PauseTiming();
            model = std::make_unique<QaPairListModel>();
            model->append(loaded);
            next = 0;
            state.ResumeTiming();
        }
        model->append(pages.at(next++));
        benchmark::DoNotOptimize(model->rowCount());
    }
}
BENCHMARK(appendCheckedPage)->Unit(benchmark::kMicrosecond);

void appendPlainPage(benchmark::State& state)
{
    const QList<QaPair> loaded = itemsFrom(1, kLoaded);
    const QList<QList<QaPair>> pages = pagesAfter(kLoaded);
    QList<QaPair> list;
    int next = kPagesPerBatch;
    for (auto _ : state) {
        if (next == kPagesPerBatch) {
            state.PauseTiming();
            list = loaded;
            list.detach();
            next = 0;
            state.ResumeTiming();
        }
        list.append(pages.at(next++));
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(appendPlainPage)->Unit(benchmark::kMicrosecond);

QList<KnowledgeImportCandidate> reviewedCandidates()
{
    QList<KnowledgeImportCandidate> candidates;
    for (int i = 0; i < 200; ++i)
        candidates.append({u"问题 "_qs + QString::number(i), QString(1'000, QChar(u'答')),
                           u"evidence, p. "_qs + QString::number(i)});
    return candidates;
}

void snapshotKey(benchmark::State& state)
{
    const QList<KnowledgeImportCandidate> candidates = reviewedCandidates();
    for (auto _ : state)
        benchmark::DoNotOptimize(knowledgeImportSnapshotKey(u"batch:31"_qs, candidates));
}
BENCHMARK(snapshotKey)->Unit(benchmark::kMicrosecond);

void candidateTextsAsUtf8(benchmark::State& state)
{
    const QList<KnowledgeImportCandidate> candidates = reviewedCandidates();
    for (auto _ : state) {
        std::string all;
        for (const KnowledgeImportCandidate& candidate : candidates) {
            all += candidate.question.toStdString();
            all += candidate.answer.toStdString();
            all += candidate.evidence.toStdString();
        }
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(candidateTextsAsUtf8)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return vantoro::bench::runWithRatios(
        argc, argv,
        {{"a 20-item page appended to 10,000 items with the id check against a plain append", "appendCheckedPage",
          "appendPlainPage"},
         {"the snapshot key of 200 candidates against their texts as UTF-8", "snapshotKey", "candidateTextsAsUtf8"}});
}
