#include "support/frame_cpu.h"
#include "support/streamed_answer.h"
#include "ui/markdown/math_extraction.h"
#include "ui/math/math_image_provider.h"
#include "ui/math/math_service.h"
#include "ui/math/math_typesetter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace vantoro {
namespace {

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
BENCHMARK(BM_LongFormula)
    ->Arg(1024)
    ->Arg(MathTypesetter::Settings().maxLength)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

// A streamed piece of about two dozen characters reaching the session screen's answer: the
// view in its column at the width the screen gives it, every formula typeset before. Each
// piece ends a little further on, so it cuts formulas, lists and code at different places.
// Beside it, the floor: one frame in which a line of text beside the answer changes.
void BM_StreamedUpdateOnScreen(benchmark::State& state)
{
    MathService service;
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_qs);
    MathImageProvider::install(engine, service);
    QQuickWindow window;
    window.resize(1280, 832);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtQuick.Layouts
import Vantoro
Flickable {
    width: 720
    height: 800
    contentHeight: column.implicitHeight
    ColumnLayout {
        id: column
        width: parent.width
        spacing: 12
        Text { objectName: "line"; Layout.fillWidth: true }
        MarkdownAnswerView { objectName: "answer"; Layout.fillWidth: true; streaming: true }
    }
})",
                      QUrl(u"qrc:/bench/screen.qml"_qs));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    root->setParentItem(window.contentItem());
    window.show();
    QObject* view = root->findChild<QObject*>(u"answer"_qs);
    QObject* line = root->findChild<QObject*>(u"line"_qs);
    const QString answer = bench::streamedAnswer(bench::kLongAnswer);
    view->setProperty("markdown", answer);
    const MathExtraction all = extractMath(answer, false);
    pump([&] {
        return std::all_of(all.formulas.cbegin(), all.formulas.cend(),
                           [&](const auto& taken) { return service.typeset(taken.formula).has_value(); });
    });
    bench::FrameCpuMeter meter(window);
    const auto streamTo = [&](qsizetype length) {
        const QString shown = answer.left(length);
        return meter.measure([&] { view->setProperty("markdown", shown); }, [] { return true; });
    };
    bench::timeStreamedPieces(state, streamTo, [&](int round) {
        return meter.measure([&] { line->setProperty("text", QString::number(round)); }, [] { return true; });
    });
}
BENCHMARK(BM_StreamedUpdateOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The phone's first answer: from a finished answer with formulas reaching its view until every
// formula is typeset, the view just made, so the engine only starting to load (0), or the engine
// loaded while the view waited for its answer (1).
void BM_FirstAnswerFormulas(benchmark::State& state)
{
    const bool prepared = state.range(0) != 0;
    // About as long as a spoken answer.
    const QString answer = bench::streamedAnswer(1200);
    const MathExtraction all = extractMath(answer, false);
    for (auto _ : state) {
        MathService service;
        if (prepared) {
            service.prepare();
            pump([&] { return service.isPrepared(); });
        }
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_qs);
        MathImageProvider::install(engine, service);
        QQmlComponent component(&engine);
        component.setData("import Vantoro\nMarkdownAnswerView { width: 358 }", QUrl(u"qrc:/bench/first.qml"_qs));
        std::unique_ptr<QObject> view(component.create());
        if (!view) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        QElapsedTimer clock;
        clock.start();
        view->setProperty("markdown", answer);
        pump([&] {
            return std::all_of(all.formulas.cbegin(), all.formulas.cend(),
                               [&](const auto& taken) { return service.typeset(taken.formula).has_value(); });
        });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["formulas"] = double(all.formulas.size());
}
BENCHMARK(BM_FirstAnswerFormulas)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
