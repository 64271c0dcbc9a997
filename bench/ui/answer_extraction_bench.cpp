#include "ui/markdown/answer_document.h"
#include "ui/markdown/math_extraction.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

// How an answer's cost grows with its length: each benchmark runs at three lengths and reports
// the fitted complexity, which must stay O(N). Answers are outside input; the pieces below are
// what made the extraction read the rest of the answer again for every piece.
namespace vantoro {
namespace {

const QString answerPiece = uR"(## 解答

速度$v=\frac{s}{t}$米每秒，勾股定理给出$c=\sqrt{a^2+b^2}$，而前$n$个正整数之和为

$$\sum_{i=1}^{n} i = \frac{n(n+1)}{2}$$

1. 先写出$\left(\frac{a}{b}\right)^2$，再两边开方。
2. 价格 $5 和 $10 不是公式，代码 `$x$` 也不是。

```python
def area(r):
    return 3.14159 * r * r
```

> 提示：至少写出 $\frac{n(n+1)}{2}$ 并说明每一步的理由。

)"_qs;

QString repeatedTo(QStringView piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    return text;
}

// Backtick runs of every length up to the one that fills the answer, none of them closed.
QString unclosedBacktickRuns(qsizetype length)
{
    QString text;
    for (qsizetype run = 1; text.size() < length; ++run)
        text += QString(run, u'`') + u" x "_qs;
    return text;
}

void extract(benchmark::State& state, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(extractMath(text, false));
    state.SetComplexityN(text.size());
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

void BM_ExtractAnswer(benchmark::State& state)
{
    extract(state, repeatedTo(answerPiece, state.range(0)));
}
BENCHMARK(BM_ExtractAnswer)->RangeMultiplier(5)->Range(200 << 10, 5 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Dollars that never close, in one paragraph.
void BM_ExtractOpenDollars(benchmark::State& state)
{
    extract(state, repeatedTo(u"$a ", state.range(0)));
}
BENCHMARK(BM_ExtractOpenDollars)->RangeMultiplier(4)->Range(200 << 10, 3200 << 10)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ExtractOpenParentheses(benchmark::State& state)
{
    extract(state, repeatedTo(u"\\(a ", state.range(0)));
}
BENCHMARK(BM_ExtractOpenParentheses)->RangeMultiplier(4)->Range(200 << 10, 3200 << 10)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ExtractUnclosedBackticks(benchmark::State& state)
{
    extract(state, unclosedBacktickRuns(state.range(0)));
}
BENCHMARK(BM_ExtractUnclosedBackticks)->RangeMultiplier(4)->Range(200 << 10, 3200 << 10)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Formulas on lines of their own, all on one line of a list item.
void BM_ExtractDisplaysOnOneLine(benchmark::State& state)
{
    extract(state, u"- "_qs + repeatedTo(u"$$a$$ ", state.range(0)));
}
BENCHMARK(BM_ExtractDisplaysOnOneLine)->RangeMultiplier(4)->Range(200 << 10, 3200 << 10)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The whole fill as a view does it, Qt's Markdown reader included, without typesetting.
void BM_FillLongAnswer(benchmark::State& state)
{
    const QString text = repeatedTo(answerPiece, state.range(0));
    QTextDocument document;
    AnswerDocument answer(document);
    for (auto _ : state)
        answer.fill(text, false, nullptr);
    state.SetComplexityN(text.size());
}
BENCHMARK(BM_FillLongAnswer)->RangeMultiplier(5)->Range(200 << 10, 5 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// An answer of one piece repeated (one paragraph, but for the ordinary answer), the whole fill into a fresh document each time: Markdown's
// reader takes a paragraph of many pieces at a cost that grows with their number times the
// paragraph's length, unless the paragraph reaches it as code.
void BM_FillRepeatedPiece(benchmark::State& state, const QString& piece)
{
    const QString text = repeatedTo(piece, state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        AnswerDocument(document).fill(text, false, nullptr);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetComplexityN(text.size());
}
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, inline_code, u"`a` "_qs)->RangeMultiplier(2)->Range(25 << 10, 200 << 10)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, lone_backticks, u"` "_qs)->RangeMultiplier(2)->Range(25 << 10, 200 << 10)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, open_parentheses, u"\\( "_qs)->RangeMultiplier(2)
    ->Range(25 << 10, 200 << 10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, escapes, u"\\* "_qs)->RangeMultiplier(2)->Range(25 << 10, 200 << 10)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, text_then_pieces, u"text text text text text text text `a` "_qs)
    ->RangeMultiplier(2)->Range(25 << 10, 200 << 10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
// The ordinary answer beside them, in the same sizes.
BENCHMARK_CAPTURE(BM_FillRepeatedPiece, ordinary_answer, answerPiece)->RangeMultiplier(2)
    ->Range(25 << 10, 200 << 10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantoro
