// From the running session's "updateContent" to the card showing it: the app's client, the
// host's overlay service, the panel's second engine and its next frame, while a Markdown
// answer streams in up to 5,000 characters.

#include "os/unavailable_global_hotkeys.h"
#include "overlay/desktop_overlay_channel.h"
#include "overlay/quick_overlay_panel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "ui/overlay/overlay_card_model.h"
#include "platform/preferences/preference_store.h"
#include "support/percentile.h"
#include "ui/math/math_service.h"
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
    static const QString paragraph
        = u"**要点**：令牌桶按固定速率放入令牌，请求取走一个才能通过，突发流量受桶容量 $b$ 限制。\n\n"_qs;
    QString answer;
    while (answer.size() < length)
        answer += paragraph;
    return answer.left(length);
}

void updateToShownCard(benchmark::State& state)
{
    constexpr qsizetype kLength = 5000;
    const qsizetype step = state.range(0);
    LocalMessengerPair channels;
    QWindow mainWindow;
    NoPreferences preferences;
    host::UnavailableGlobalHotkeys keys;
    MathService math;
    host::QuickOverlayPanel* panel = nullptr;
    host::DesktopOverlayChannel service(
        channels.hostSide(), mainWindow, preferences, keys,
        {.makePanel =
             [&](QSize size) {
                 auto made = std::make_unique<host::QuickOverlayPanel>(size, &math);
                 panel = made.get();
                 return made;
             },
         .makeNotice = [](std::function<void()>) { return std::make_unique<NoNotice>(); }});
    ChannelDesktopOverlayClient client(channels.appSide());
    // Shown the way other callers of the host show it, and given time to draw its first frame.
    QEventLoop ready;
    runDetached(&mainWindow,
                MethodChannel(u"com.tervask.vantoro/desktop_overlay"_qs, channels.appSide()).invokeMethod(u"show"_qs));
    QTimer::singleShot(500, &ready, &QEventLoop::quit);
    ready.exec();
    auto* model = panel->rootObject()->property("model").value<OverlayCardModel*>();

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
