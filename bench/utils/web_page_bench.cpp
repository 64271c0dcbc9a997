/*
 * Times opening a web page in a window and closing it again, and records the memory of the process
 * tree before, during and after. The memory comes from walking /proc from this process down
 * through its children, and the same walk tells when a closed page's processes have gone. Both
 * waits keep the event loop running and end the program if they last a minute.
 */
#include "support/child_processes.h"
#include "platform/web_page/web_page.h"
#include "platform/web_page/web_page_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <unistd.h>

namespace vantoro {
namespace {

// The resident memory of a process and every process below it.
struct TreeMemory {
    double megabytes = 0;
    int processes = 0;
};

void addProcess(const QString& pid, TreeMemory& total)
{
    // A process may exit after it was listed; then it and its children add nothing.
    QFile status(u"/proc/"_qs + pid + u"/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value is in kB: "VmRSS: 204800 kB" adds 200. Memory shared between processes is
        // counted in each of them.
        if (line.startsWith("VmRSS:"))
            total.megabytes += line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    ++total.processes;
    for (const qint64 child : test::childProcessIds(pid))
        addProcess(QString::number(child), total);
}

TreeMemory treeMemory()
{
    TreeMemory total;
    addProcess(QString::number(QCoreApplication::applicationPid()), total);
    return total;
}

void runEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // `done` is asked again at least about every 10 ms, because a process that exits need not
        // wake this event loop.
        if (waited.hasExpired(60'000))
            qFatal("The web page did not get there in a minute");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
}

// One web page opened over a window until its document has loaded, then closed until its
// program has gone: the time of the round, and the memory of the process tree before, while
// the page shows and after it closed.
void webPageOpenAndClose(benchmark::State& state)
{
    QQuickWindow window;
    window.resize(380, 420);
    window.show();
    WebPageView view(window.contentItem());
    view.setSize({368, 360});
    const QString document = u"<!DOCTYPE html><html><body><p>Security check</p></body></html>"_qs;

    // Taken once the window is shown, so its cost belongs to the baseline.
    const TreeMemory before = treeMemory();
    TreeMemory open;
    for ([[maybe_unused]] auto _ : state) {
        auto page = std::make_unique<WebPage>(WebPageSetup{.trustedFramesOnly = true});
        bool loaded = false;
        // A failed load leaves `loaded` false, so the wait below ends the program instead of
        // timing a broken page.
        QObject::connect(page.get(), &WebPage::loadFinished, [&loaded](bool ok) { loaded = ok; });
        page->loadHtml(document);
        view.setPage(page.get());
        runEventsUntil([&] { return loaded; });
        state.PauseTiming();
        // Each round overwrites this, so the counters show the last one.
        open = treeMemory();
        state.ResumeTiming();
        page.reset();
        // One process left means this one alone. Any other child still running would hold the wait
        // until it gives up.
        runEventsUntil([] { return treeMemory().processes == 1; });
    }
    const TreeMemory after = treeMemory();
    state.counters["rss_before_mb"] = before.megabytes;
    state.counters["rss_open_mb"] = open.megabytes;
    state.counters["rss_after_mb"] = after.megabytes;
    state.counters["processes_open"] = open.processes;
    state.counters["processes_after"] = after.processes;
}
BENCHMARK(webPageOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // Chromium's sandbox refuses to run as root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
