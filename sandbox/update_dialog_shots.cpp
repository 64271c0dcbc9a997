/*
 * Opens the update dialog once for each updater state, saves a picture and closes it again. run()
 * lists the states, first for Windows and then for Android, and shoot() works through one list.
 * The dialogs talk to scripted updaters owned by the tour, so a step changes what is on screen by
 * setting an updater's state. A dialog that stays open ends its own list, but the other edition
 * still gets its turn.
 */
#include "update_dialog_shots.h"

#include "main/main_app_instance.h"
#include "main/main_app_state.h"
#include "support/pending.h"
#include "support/running_app.h"
#include "support/scripted_installer_updaters.h"
#include "ui/update/show_app_update_dialog.h"
#include "utils/fake_navigation.h"

#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace vantoro::sandbox {

namespace {

// Time for the dialog to open or close and its texts to settle.
constexpr int kUpdateDialogSettleMs = 400;

// One picture: the step's name and how the updater gets there.
struct UpdateStep {
    // Becomes part of the file name, so it must be unique within an edition's list.
    QString name;
    std::function<void()> reach;
};

// A fixed offer, build 57 to build 64, so the pictures don't depend on the installed version or on
// an update check.
AppUpdateDecision sampleDecision()
{
    return AppUpdateDecision{
        .action = AppUpdateAction::optionalUpdate,
        .current = {.version = u"2.3.0"_qs, .build = 57},
        .target = {.version = u"2.4.0"_qs, .build = 64},
        .primaryUrl = u"https://www.vantoro.app/download"_qs,
        .messageBody = u"回答更快，转写更清晰；知识库支持导入 PDF。"_qs,
    };
}

// The updaters as an edition whose platform names `body` hands them to the dialog.
AppUpdaters updatersFor(AppUpdateBody::Value body, WindowsAppUpdater& windows, AndroidAppUpdater& android)
{
    // Only the update body changes; the other flags stay those of the machine the tour runs on.
    AppPlatformFlags flags = AppPlatform::current().flags();
    flags.updateBody = body;
    AppUpdaters updaters = AppUpdaters::of(AppPlatform(flags), nullptr);
    // Stored as plain pointers, so both updaters must outlive the dialog that uses them.
    updaters.windows = &windows;
    updaters.android = &android;
    return updaters;
}

class UpdateDialogTour {
public:
    UpdateDialogTour(test::RunningApp& app, const ShotSink& sink)
        : m_app(app)
        , m_sink(sink)
    {
    }

    void run()
    {
        using WPhase = WindowsUpdatePhase;
        const std::vector<UpdateStep> windows{
            {u"idle"_qs, [this] { m_windows.setState({}); }},
            {u"downloading"_qs,
             [this] {
                 // Progress is a fraction: 0.426 is a little under half, and the phases after the
                 // download pass 1.
                 m_windows.setState({WPhase::downloading, 0.426});
             }},
            {u"verifying"_qs,
             [this] {
                 m_windows.setState({WPhase::verifying, 1});
             }},
            {u"ready-to-install"_qs,
             [this] {
                 m_windows.setState({WPhase::readyToInstall, 1});
             }},
            {u"installing"_qs,
             [this] {
                 m_windows.setState({WPhase::installing, 1});
             }},
            {u"failed"_qs,
             [this] {
                 // The only Windows step that names an error kind.
                 m_windows.setState({WPhase::failed, 0, WindowsUpdateErrorKind::invalidArtifactMetadata});
             }},
        };
        shoot(u"windows"_qs, AppUpdateBody::WindowsInstaller, windows);

        using APhase = AndroidUpdatePhase;
        const std::vector<UpdateStep> android{
            {u"idle"_qs, [this] { m_android.setState({}); }},
            {u"downloading"_qs,
             [this] {
                 m_android.setState({APhase::downloading, 0.426});
             }},
            {u"verifying"_qs,
             [this] {
                 m_android.setState({APhase::verifying, 1});
             }},
            {u"opening-installer"_qs,
             [this] {
                 m_android.setState({APhase::openingInstaller, 1});
             }},
            {u"failed"_qs,
             [this] {
                 m_android.setState({APhase::failed, 0, AndroidUpdateErrorKind::permissionDenied});
             }},
        };
        shoot(u"android"_qs, AppUpdateBody::AndroidInstaller, android);
    }

private:
    void shoot(const QString& edition, AppUpdateBody::Value body, const std::vector<UpdateStep>& steps)
    {
        for (const UpdateStep& step : steps) {
            // Each step gets a dialog of its own, held here until it has finished.
            test::Pending<AppUpdateChoice::Value> dialog(showAppUpdateDialog(
                m_app.app().state().dialogs(), sampleDecision(), updatersFor(body, m_windows, m_android), m_launcher));
            // The Android body starts over when it opens, so each step is reached once it shows.
            QTest::qWait(kUpdateDialogSettleMs);
            step.reach();
            QTest::qWait(kUpdateDialogSettleMs);
            // For example, edition "windows" and step "verifying" give
            // "update-dialog-windows-verifying.png".
            m_sink.save(u"update-dialog-"_qs + edition + u'-' + step.name + u".png"_qs);
            // The dialog has to be done before the next turn, or the next one would open while it
            // is still up.
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return dialog.done(); }))
                return m_sink.fail(u"the "_qs + edition + u" update dialog did not close"_qs);
        }
    }

    test::RunningApp& m_app;
    const ShotSink& m_sink;
    test::ScriptedWindowsUpdater m_windows;
    test::ScriptedAndroidUpdater m_android;
    test::RecordingUrlLauncher m_launcher;
};

} // namespace

void shootUpdateDialogs(test::RunningApp& app, const ShotSink& sink)
{
    // The tour and its updaters live until run() returns, which is after the last dialog wait.
    UpdateDialogTour(app, sink).run();
}

} // namespace vantoro::sandbox
