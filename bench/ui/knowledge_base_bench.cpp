// The knowledge base's work that grows with the data: a page of 20 items appended to 10,000
// loaded ones with the check that keeps an id listed once, beside a list model that appends
// the same page without the check; and the snapshot key that tells one set of reviewed candidates from another, for 200
// candidates with 1,000-character answers, beside turning the same texts into UTF-8 alone.

#include "support/ratio_reporter.h"
#include "ui/knowledge_base/knowledge_import_snapshot_key.h"
#include "ui/knowledge_base/qa_pair_list_model.h"

#include <QAbstractListModel>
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

// The same rows and signals, without the id check.
class PlainPairList final : public QAbstractListModel {
public:
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int /*role*/) const override
    {
        return index.isValid() ? QVariant(m_items.at(index.row()).id) : QVariant();
    }
    void append(const QList<QaPair>& page)
    {
        const auto first = static_cast<int>(m_items.size());
        beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
        m_items.append(page);
        endInsertRows();
    }

private:
    QList<QaPair> m_items;
};

void appendPlainPage(benchmark::State& state)
{
    const QList<QaPair> loaded = itemsFrom(1, kLoaded);
    const QList<QList<QaPair>> pages = pagesAfter(kLoaded);
    auto model = std::make_unique<PlainPairList>();
    int next = kPagesPerBatch;
    for (auto _ : state) {
        if (next == kPagesPerBatch) {
            state.PauseTiming();
            model = std::make_unique<PlainPairList>();
            model->append(loaded);
            next = 0;
            state.ResumeTiming();
        }
        model->append(pages.at(next++));
        benchmark::DoNotOptimize(model->rowCount());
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
