// Start-up as a user meets it: a process of its own from launch to the first frame that shows
// the first page filled in, against a bare Qt Quick window started the same way (the program
// beside this one). Each run of the program starts this benchmark again in its child mode.

#include "main/entry_points.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/rendering/scene_graph_backend.h"
#include "utils/detached.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickView>

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>

namespace vantoro {
namespace {

constexpr const char* kProgramMode = "--program-window";

// As the desktop host starts the program: the page the sign-in state decides, in its window.
QCoro::Task<void> startProgram(UiInstance instance, std::unique_ptr<MainAppInstance>* app)
{
    *app = co_await entry::main(instance);
    instance.view.show();
}

// Quits at the first frame after which `filled` holds.
void quitOnFilledFrame(QQuickWindow& window, std::function<bool()> filled)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [filled = std::move(filled)] {
        if (filled())
            QCoreApplication::quit();
    });
}

int runProgramWindow(int argc, char* argv[])
{
    // No service answers there: a signed-out start, and a session and preferences of its own,
    // apart from the production service's.
    if (!qEnvironmentVariableIsSet("VANTORO_SERVICE_URL"))
        qputenv("VANTORO_SERVICE_URL", "http://127.0.0.1:9");
    QGuiApplication application(argc, argv);
    preferSoftwareSceneGraphOnEmulatedOpenGl();
    LocalMessengerPair channels;
    QQuickView view;
    view.resize(1280, 832);
    std::unique_ptr<MainAppInstance> app;
    quitOnFilledFrame(view, [&app, &view] {
        const auto* stack
            = view.rootObject() ? view.rootObject()->findChild<QQuickItem*>(u"rootRouteStack"_qs) : nullptr;
        return app && stack && stack->property("currentItem").value<QQuickItem*>() != nullptr;
    });
    runDetached(&view, startProgram({view, channels.appSide()}, &app));
    const int status = QGuiApplication::exec();
    app.reset();
    return status;
}

void runChild(benchmark::State& state, const QString& program, const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, arguments);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            state.SkipWithError("the child did not reach its first frame");
    }
}

// The floor draws with the renderer the program picks on this display, so that neither pays
// for a renderer the other does without (an emulated GPU compiles its shaders first).
QProcessEnvironment floorEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (preferSoftwareSceneGraphOnEmulatedOpenGl())
        environment.insert(u"QT_QUICK_BACKEND"_qs, u"software"_qs);
    return environment;
}

QString self()
{
    return QFileInfo(u"/proc/self/exe"_qs).symLinkTarget();
}

void BM_BareQuickWindowFirstFrame(benchmark::State& state)
{
    runChild(state, QFileInfo(self()).dir().filePath(u"bare_quick_window"_qs), {}, floorEnvironment());
}
BENCHMARK(BM_BareQuickWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_ProgramFirstFilledPage(benchmark::State& state)
{
    runChild(state, self(), {QString::fromLatin1(kProgramMode)});
}
BENCHMARK(BM_ProgramFirstFilledPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
} // namespace vantoro

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], vantoro::kProgramMode) == 0)
        return vantoro::runProgramWindow(argc, argv);
    // A GUI application, to ask the display which renderer the program will pick.
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
