#include "ui/markdown/answer_document.h"
#include "ui/math/math_service.h"
#include "ui/math/math_typesetter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>


namespace vantoro {
namespace {

const QString answer = uR"(## 解答

速度$v=\frac{s}{t}$米每秒，时间加倍时速度减半。勾股定理给出$c=\sqrt{a^2+b^2}$，而前$n$个正整数之和为

$$\sum_{i=1}^{n} i = \frac{n(n+1)}{2}$$

旋转矩阵写作
$$R(\theta) = \begin{pmatrix}\cos\theta & -\sin\theta\\ \sin\theta & \cos\theta\end{pmatrix}$$

1. 先写出$\left(\frac{a}{b}\right)^2$，再两边开方。
2. The derivative of $f(x)=x^3$ is $f'(x)=3x^2$, so the slope at $x=2$ is $12$.
3. 价格 $5 和 $10 不是公式，代码 `$x$` 也不是。

```python
def area(r):
    return 3.14159 * r * r
```

The expected value is $E[X]=\sum_x x\,p(x)$ and the variance $\operatorname{Var}(X)=E[X^2]-E[X]^2$.

## Why it works

Pair the first and last terms: $1+n$, then $2+(n-1)$, and so on. Each pair sums to $n+1$ and
there are $\frac{n}{2}$ pairs, which gives the formula above. For the rotation, note that
$R(\alpha)R(\beta)=R(\alpha+\beta)$ and $\det R(\theta)=\cos^2\theta+\sin^2\theta=1$, so lengths
are kept. In an interview, say this out loud before writing: the interviewer wants the idea,
then the algebra, then a quick check with a small case such as $n=4$, where $1+2+3+4=10=\frac{4\cdot 5}{2}$.

> 提示：先说思路，再写推导，最后用小例子验证；若时间不够，至少写出 $\frac{n(n+1)}{2}$ 并说明每一步的理由，再检查边界。)"_qs;

// Resident memory of the process in bytes.
qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_qs);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

void pump(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// Until the service has typeset every formula of the answer.
void waitForFormulas(const AnswerDocument& answerDocument, const MathService& service)
{
    pump([&] {
        const auto& formulas = answerDocument.extraction().formulas;
        return std::all_of(formulas.cbegin(), formulas.cend(),
                           [&](const auto& taken) { return service.typeset(taken.formula).has_value(); });
    });
}

// MathJax's script loaded into a fresh engine, as the service's thread does on the first formula.
void BM_EngineLoad(benchmark::State& state)
{
    for (auto _ : state) {
        MathTypesetter typesetter;
        benchmark::DoNotOptimize(typesetter.load());
    }
}
BENCHMARK(BM_EngineLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewFormula(benchmark::State& state)
{
    MathTypesetter typesetter;
    typesetter.load();
    int serial = 0;
    for (auto _ : state) {
        const QString tex = u"\\frac{a_{%1}+\\sqrt{b}}{\\sum_{i=1}^{%1} x_i^2}"_qs.arg(++serial);
        benchmark::DoNotOptimize(typesetter.typeset({tex, false}));
    }
}
BENCHMARK(BM_NewFormula)->Unit(benchmark::kMillisecond);

// A formula of the given length: the typesetter's bounds keep its cost below the time a formula
// may take (one at the length cap), or refuse it at once (a longer one).
void BM_LongFormula(benchmark::State& state)
{
    MathTypesetter typesetter;
    typesetter.load();
    int serial = 0;
    bool failed = false;
    for (auto _ : state) {
        QString tex = u"%1+"_qs.arg(++serial);
        QString piece = u"\\frac{a}{b^{2}}+"_qs;
        while (tex.size() + piece.size() < state.range(0)) {
            tex += piece;
            piece = u"\\frac{a_{%1}}{b^{2}}+"_qs.arg(tex.size() % 97);
        }
        tex += QString(state.range(0) - tex.size(), u'y');
        const TypesetFormula drawn = typesetter.typeset({tex, true});
        failed = drawn.failed();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["failed"] = failed ? 1 : 0;
}
BENCHMARK(BM_LongFormula)->Arg(1024)->Arg(MathTypesetter::Settings().maxLength)->Arg(4096)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// A formula typeset before, drawn at a size drawn before: what every repaint after the first asks.
void BM_CachedFormula(benchmark::State& state)
{
    MathService service;
    const MathFormula formula{u"\\frac{n(n+1)}{2}"_qs, false};
    service.request(formula);
    pump([&] { return service.typeset(formula).has_value(); });
    benchmark::DoNotOptimize(service.image(formula, Qt::black, {60, 40}));
    for (auto _ : state) {
        service.request(formula);
        benchmark::DoNotOptimize(service.typeset(formula));
        benchmark::DoNotOptimize(service.image(formula, Qt::black, {60, 40}));
    }
}
BENCHMARK(BM_CachedFormula)->Unit(benchmark::kMicrosecond);

// One update of a streaming answer: the whole answer so far refilled, laid out and its
// formulas placed, as the view does for every piece. The answer grows to 1,100 characters.
void BM_GrowingAnswer(benchmark::State& state)
{
    MathService service;
    QTextDocument document;
    document.setTextWidth(600);
    AnswerDocument answerDocument(document);
    answerDocument.fill(answer, false, &service);
    waitForFormulas(answerDocument, service);
    qsizetype length = 0;
    for (auto _ : state) {
        length = length >= answer.size() ? 20 : qMin(answer.size(), length + 20);
        answerDocument.fill(QStringView(answer).left(length), true, &service);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
        benchmark::DoNotOptimize(answerDocument.placements());
    }
    state.counters["characters"] = double(answer.size());
}
BENCHMARK(BM_GrowingAnswer)->Unit(benchmark::kMillisecond);

// The last and largest update: the whole answer at once.
void BM_WholeAnswerUpdate(benchmark::State& state)
{
    MathService service;
    QTextDocument document;
    document.setTextWidth(600);
    AnswerDocument answerDocument(document);
    answerDocument.fill(answer, false, &service);
    waitForFormulas(answerDocument, service);
    for (auto _ : state) {
        answerDocument.fill(answer, true, &service);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
        benchmark::DoNotOptimize(answerDocument.placements());
    }
    state.counters["characters"] = double(answer.size());
}
BENCHMARK(BM_WholeAnswerUpdate)->Unit(benchmark::kMillisecond);

// What the math engine adds to the process: loaded, with a screenful of formulas typeset.
void BM_EngineMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 before = residentBytes();
        MathTypesetter typesetter;
        typesetter.load();
        for (int i = 0; i < 50; ++i)
            benchmark::DoNotOptimize(typesetter.typeset({u"\\sqrt{x_{%1}^2+\\frac{1}{%1}}"_qs.arg(i), true}));
        state.counters["added_MB"] = double(residentBytes() - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_EngineMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
