// From the running session's "updateContent" to the card showing it: the app's client, the
// host's overlay service, the panel's second engine and its next frame, while a Markdown
// answer streams in up to 5,000 characters; and the GUI thread's share of one such update.

#include "os/unavailable_global_hotkeys.h"
#include "overlay/desktop_overlay_channel.h"
#include "overlay/quick_overlay_panel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "platform/preferences/preference_store.h"
#include "support/frame_cpu.h"
#include "support/percentile.h"
#include "support/streamed_answer.h"
#include "ui/markdown/math_extraction.h"
#include "ui/math/math_service.h"
#include "ui/overlay/overlay_card_model.h"
#include "utils/detached.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace vantoro {
namespace {

// Preferences nobody keeps.
class NoPreferences final : public PreferenceStore {
public:
    Result<std::optional<PreferenceValue>> value(const QString&) override { return Ok(); }
    Result<void> setValue(const QString&, PreferenceValue) override { return Ok(); }
    Result<void> remove(const QString&) override { return Ok(); }
    Result<QStringList> keys() override { return Ok(QStringList()); }
};

class NoNotice final : public host::ShareNotice {
public:
    void showBeside(const QRect&) override { }
    void hide() override { }
    [[nodiscard]] bool isShown() const override { return false; }
};

QString answerOf(qsizetype length)
{
    return bench::streamedAnswer(length);
}

// The host with its card shown, fed by the app's client as the running session feeds it.
class ShownCard {
public:
    ShownCard()
        : m_service(m_channels.hostSide(), m_mainWindow, m_preferences, m_keys,
                    {.makePanel =
                         [this](QSize size) {
                             auto made = std::make_unique<host::QuickOverlayPanel>(size, &m_math);
                             m_panel = made.get();
                             return made;
                         },
                     .makeNotice = [](std::function<void()>) { return std::make_unique<NoNotice>(); }})
        , m_client(m_channels.appSide())
    {
        // Shown the way other callers of the host show it, and given time to draw its first frame.
        QEventLoop ready;
        runDetached(
            &m_mainWindow,
            MethodChannel(u"com.tervask.vantoro/desktop_overlay"_qs, m_channels.appSide()).invokeMethod(u"show"_qs));
        QTimer::singleShot(500, &ready, &QEventLoop::quit);
        ready.exec();
        m_model = m_panel->rootObject()->property("model").value<OverlayCardModel*>();
    }

    void send(const QString& answer, bool live)
    {
        runDetached(
            &m_mainWindow,
            m_client.updateContent(
                {.index = 0, .total = 1, .question = u"限流器怎么设计？"_qs, .answer = answer, .isLive = live}));
    }

    [[nodiscard]] host::QuickOverlayPanel& panel() const { return *m_panel; }
    [[nodiscard]] OverlayCardModel& model() const { return *m_model; }
    [[nodiscard]] MathService& math() { return m_math; }
    [[nodiscard]] QWindow& mainWindow() { return m_mainWindow; }
    [[nodiscard]] ChannelDesktopOverlayClient& client() { return m_client; }

private:
    LocalMessengerPair m_channels;
    QWindow m_mainWindow;
    NoPreferences m_preferences;
    host::UnavailableGlobalHotkeys m_keys;
    MathService m_math;
    host::QuickOverlayPanel* m_panel = nullptr;
    host::DesktopOverlayChannel m_service;
    ChannelDesktopOverlayClient m_client;
    OverlayCardModel* m_model = nullptr;
};

void updateToShownCard(benchmark::State& state)
{
    constexpr qsizetype kLength = 5000;
    const qsizetype step = state.range(0);
    ShownCard card;
    host::QuickOverlayPanel* panel = &card.panel();
    OverlayCardModel* model = &card.model();
    ChannelDesktopOverlayClient& client = card.client();
    QWindow& mainWindow = card.mainWindow();

    std::vector<double> latencies;
    for ([[maybe_unused]] auto _ : state) {
        for (qsizetype length = step; length <= kLength; length += step) {
            const QString answer = answerOf(length);
            QEventLoop shown;
            bool changed = false;
            const auto contentSeen = QObject::connect(model, &OverlayCardModel::contentChanged, &shown,
                                                      [&] { changed = model->answer() == answer; });
            const auto frameSeen = QObject::connect(panel, &QQuickWindow::frameSwapped, &shown, [&] {
                if (changed)
                    shown.quit();
            });
            QElapsedTimer timer;
            timer.start();
            runDetached(
                &mainWindow,
                client.updateContent(
                    {.index = 0, .total = 1, .question = u"限流器怎么设计？"_qs, .answer = answer, .isLive = true}));
            shown.exec();
            latencies.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            QObject::disconnect(contentSeen);
            QObject::disconnect(frameSeen);
        }
    }
    state.counters["p50_ms"] = bench::percentile(latencies, 0.5);
    state.counters["p99_ms"] = bench::percentile(latencies, 0.99);
    state.counters["updates"] = static_cast<double>(latencies.size());
}
// One update per 100 or 500 new characters.
BENCHMARK(updateToShownCard)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// The GUI thread's CPU for one streamed piece of about two dozen characters reaching the card,
// at 500 and at 5,000 characters, every formula typeset before; each piece ends a little
// further on, so it cuts formulas, lists and code at different places. Beside it, the floor:
// the same round with the answer left as it was, so only the question's line is new.
void streamedUpdateOnCard(benchmark::State& state)
{
    ShownCard card;
    const QString answer = answerOf(bench::kLongAnswer);
    card.send(answer, false);
    const MathExtraction all = extractMath(answer, false);
    QEventLoop typeset;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &typeset, [&] {
        if (std::all_of(all.formulas.cbegin(), all.formulas.cend(),
                        [&](const auto& taken) { return card.math().typeset(taken.formula).has_value(); }))
            typeset.quit();
    });
    poll.start(20);
    typeset.exec();
    bench::FrameCpuMeter meter(card.panel());
    const auto streamTo = [&](qsizetype length) {
        const QString shown = answer.left(length);
        return meter.measure([&] { card.send(shown, true); }, [&] { return card.model().answer() == shown; });
    };
    bench::timeStreamedPieces(state, streamTo, [&](int round) {
        const QString unchanged = card.model().answer();
        return meter.measure(
            [&] {
                runDetached(&card.mainWindow(),
                            card.client().updateContent({.index = 0,
                                                         .total = 1,
                                                         .question = u"限流器怎么设计？%1"_qs.arg(round),
                                                         .answer = unchanged,
                                                         .isLive = true}));
            },
            [&] { return card.model().title().endsWith(QString::number(round)); });
    });
}
BENCHMARK(streamedUpdateOnCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
