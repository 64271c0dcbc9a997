// What one keystroke costs the professional-terms editor: the whole draft is read into terms
// and checked again, on a full list of 200 terms and on a pasted text of 10,000 lines.

#include "ui/interview/hotword_terms.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// Terms as users type them: mixed scripts and cases, some repeats, blanks and separators.
QString draftOf(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 4) {
        case 0:
            text += u"Kubernetes-"_qs + QString::number(i) + u'\n';
            break;
        case 1:
            text += u"  字节跳动推荐系统"_qs + QString::number(i) + u"  \n"_qs;
            break;
        case 2:
            text += u"graphql-"_qs + QString::number(i - 2) + u"，GraphQL-"_qs + QString::number(i - 2) + u'\n';
            break;
        default:
            text += u"\n"_qs;
        }
    }
    return text;
}

void keystroke(benchmark::State& state)
{
    QString draft = draftOf(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        // One character typed at the end, then read and checked as the editor does.
        draft += u'x';
        const QStringList terms = parseHotwordTerms(draft);
        benchmark::DoNotOptimize(hotwordTermsProblem(terms));
        benchmark::DoNotOptimize(hotwordTermsKey(terms));
        draft.chop(1);
    }
    state.counters["terms"] = static_cast<double>(parseHotwordTerms(draft).size());
}
// 266 lines make 200 terms; the pasted text is 10,000 lines.
BENCHMARK(keystroke)->Arg(266)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
