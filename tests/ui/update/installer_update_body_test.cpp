/*
 * Runs the update dialog with the installer bodies for Windows and Android. The updaters are
 * scripted: a test sets a state and reads what the open dialog shows, or clicks the button and
 * reads the installs and downloads the updater recorded. The tests rest on a difference between
 * the two: an optional Windows dialog leaves the updater's state alone and a forced one resets it
 * and downloads by itself, while the Android dialog resets the state when shown and waits for its
 * button. A last test checks how the body is chosen from the updaters at hand.
 */
#include "platform/channels/local_messenger_pair.h"
#include "support/scripted_installer_updaters.h"
#include "ui/core/themes/theme.h"
#include "ui/keyboard_focus.h"
#include "ui/update/update_dialog_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::eventually;
using test::Pending;
using Choice = AppUpdateChoice::Value;
using WindowsPhase = WindowsUpdatePhase;
using WindowsKind = WindowsUpdateErrorKind;
using AndroidPhase = AndroidUpdatePhase;
using AndroidKind = AndroidUpdateErrorKind;

// What the installer body shows below the release's message and versions, and the dialog's
// buttons; empty texts are parts not shown.
struct InstallerView {
    QString status;
    bool error = false;
    bool bar = false;
    bool running = false;
    QString dismiss{};
    QString action{};

    // Compares all the fields, so one EXPECT_EQ covers the whole view, including parts that should
    // be absent.
    friend bool operator==(const InstallerView&, const InstallerView&) = default;
};

// Lets a failed comparison print the view in readable form, for example "Updating 43%" bar [] [].
void PrintTo(const InstallerView& view, std::ostream* out)
{
    *out << '"' << view.status.toStdString() << '"' << (view.error ? " error" : "") << (view.bar ? " bar" : "")
         << (view.running ? " running" : "") << " [" << view.dismiss.toStdString() << "] [" << view.action.toStdString()
         << ']';
}

// The dialog over the other editions' updaters, reached through the platform's body.
class InstallerUpdateBodyTest : public test::UpdateDialogFixture {
protected:
    // The body and its updater are set together, since a body without its updater falls back to
    // the plain one.
    Pending<Choice>& showWindows(AppUpdateAction action)
    {
        return show(test::updateDecision(action),
                    AppUpdaters{.body = AppUpdateBody::WindowsInstaller, .windows = &m_windows});
    }
    Pending<Choice>& showAndroid(AppUpdateAction action)
    {
        return show(test::updateDecision(action),
                    AppUpdaters{.body = AppUpdateBody::AndroidInstaller, .android = &m_android});
    }

    // Reads the dialog into one value. A text counts only while its item is visible, so a hidden
    // button that still has a label comes out as empty.
    [[nodiscard]] InstallerView seen()
    {
        const auto shownText = [this](const QString& name) { return shown(name) ? text(name) : QString(); };
        const QQuickItem* status = find(u"installerUpdateStatus"_qs);
        const QQuickItem* bar = find(u"installerUpdateProgress"_qs);
        const bool barShown = shown(u"installerUpdateProgress"_qs);
        // The status item may be missing, so its colour is read only after a null check. The bar
        // is touched only when it is shown, which also keeps a hidden bar from counting as
        // running.
        return InstallerView{
            .status = shownText(u"installerUpdateStatus"_qs),
            .error = status && status->property("color").value<QColor>() == Theme::danger(),
            .bar = barShown,
            .running = barShown && bar->property("indeterminate").toBool(),
            .dismiss = shownText(u"installerUpdateDismiss"_qs),
            .action = shownText(u"installerUpdateAction"_qs),
        };
    }

    // What shows whatever the step: the release's message and versions, no other body.
    void expectReleaseLines()
    {
        EXPECT_EQ(text(u"appUpdateMessage"_qs), u"Faster answers."_qs);
        EXPECT_TRUE(shown(u"appUpdateVersionLine"_qs));
        EXPECT_EQ(text(u"appUpdateVersionLine"_qs), u"2.3.0 -> 2.4.0"_qs);
        EXPECT_FALSE(shown(u"desktopUpdateBanner"_qs));
        EXPECT_FALSE(shown(u"appUpdateNow"_qs));
        EXPECT_FALSE(shown(u"appUpdateCancel"_qs));
    }

    // The tables hold the optional dialog's view. A forced dialog differs only in having no
    // dismiss button, so that text is cleared here and the tables need no second copy.
    void expectShown(const InstallerView& expected, bool forced)
    {
        InstallerView view = expected;
        if (forced)
            view.dismiss.clear();
        EXPECT_EQ(seen(), view);
        // The dialog's button row shows only with a button in it.
        EXPECT_EQ(shown(u"adaptiveAppDialogActions"_qs), !view.dismiss.isEmpty() || !view.action.isEmpty());
    }

    void clickAction() { m_window->click(find(u"installerUpdateAction"_qs)); }

    test::ScriptedWindowsUpdater m_windows;
    test::ScriptedAndroidUpdater m_android;
};

// Shared by both platforms; on Windows a wrong checksum and invalid package data lead to the same
// text.
const QString kVerificationFailed = u"Package verification failed, please retry"_qs;

TEST_F(InstallerUpdateBodyTest, WindowsBodyShowsEachPhaseAndKind)
{
    struct Row {
        WindowsUpdateState state;
        InstallerView view;
    };
    const QString ready = u"Install & Relaunch"_qs;
    // The empty state stands for the check at the start. A progress of 0.426 is shown as 43%,
    // while 0 gives "0%" with a running bar. The last row has no error kind and a progress left at
    // 0.3: it gets the general failure text and no bar.
    const Row rows[] = {
        {{}, {u"Checking for updates…"_qs, false, true, true}},
        {{WindowsPhase::downloading, 0.426}, {u"Updating 43%"_qs, false, true, false}},
        {{WindowsPhase::downloading, 0}, {u"Updating 0%"_qs, false, true, true}},
        {{WindowsPhase::verifying, 1}, {u"Verifying package…"_qs, false, true, true}},
        {{WindowsPhase::readyToInstall, 1}, {u"Update ready"_qs, false, false, false, u"Cancel"_qs, ready}},
        {{WindowsPhase::installing, 1}, {u"Installing and relaunching…"_qs}},
        {{WindowsPhase::failed, 0, WindowsKind::checksumMismatch},
         {kVerificationFailed, true, false, false, u"Cancel"_qs, u"Retry"_qs}},
        {{WindowsPhase::failed, 0, WindowsKind::invalidArtifactMetadata},
         {kVerificationFailed, true, false, false, u"Cancel"_qs, u"Retry"_qs}},
        {{WindowsPhase::failed, 0, WindowsKind::download},
         {u"Update failed"_qs, true, false, false, u"Cancel"_qs, u"Retry"_qs}},
        {{WindowsPhase::failed, 0, WindowsKind::launch},
         {u"Update failed"_qs, true, false, false, u"Cancel"_qs, u"Retry"_qs}},
        {{WindowsPhase::failed, 0.3}, {u"Update failed"_qs, true, false, false, u"Cancel"_qs, u"Retry"_qs}},
    };
    // One dialog per action stays open for all the rows, so the body has to follow each change of
    // state and clear what the row before showed.
    for (const AppUpdateAction action : {AppUpdateAction::optionalUpdate, AppUpdateAction::forceUpdate}) {
        showWindows(action);
        expectReleaseLines();
        for (const Row& row : rows) {
            // A state without an error kind is traced as "-", because the optional may only be
            // read when it is set.
            SCOPED_TRACE(describe(action).toStdString() + ' ' + describe(row.state.phase).toStdString() + ' '
                         + (row.state.errorKind ? describe(*row.state.errorKind).toStdString() : "-"));
            m_windows.setState(row.state);
            expectShown(row.view, action == AppUpdateAction::forceUpdate);
        }
        replaceScreen();
    }
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(InstallerUpdateBodyTest, AndroidBodyShowsEachPhaseAndKind)
{
    struct Row {
        AndroidUpdateState state;
        InstallerView view;
    };
    const QString later = u"Later"_qs;
    const QString retry = u"Retry"_qs;
    // Unlike on Windows, the empty state shows no status but offers "Update now", as nothing
    // starts until the user asks. While the installer opens the buttons stay, so the user can
    // retry or leave. Only a denied permission and a wrong checksum have failure texts of their
    // own.
    const Row rows[] = {
        {{}, {{}, false, false, false, later, u"Update now"_qs}},
        {{AndroidPhase::downloading, 0.426}, {u"Updating 43%"_qs, false, true, false}},
        {{AndroidPhase::downloading, 0}, {u"Updating 0%"_qs, false, true, true}},
        {{AndroidPhase::verifying, 1}, {u"Verifying package…"_qs, false, true, true}},
        {{AndroidPhase::openingInstaller, 1}, {u"Opening installer…"_qs, false, false, false, later, retry}},
        {{AndroidPhase::failed, 0, AndroidKind::permissionDenied},
         {u"Allow \"install unknown apps\" in system settings"_qs, true, false, false, later, retry}},
        {{AndroidPhase::failed, 0, AndroidKind::checksumMismatch},
         {kVerificationFailed, true, false, false, later, retry}},
        {{AndroidPhase::failed, 0, AndroidKind::download}, {u"Update failed"_qs, true, false, false, later, retry}},
        {{AndroidPhase::failed, 0, AndroidKind::generic}, {u"Update failed"_qs, true, false, false, later, retry}},
        {{AndroidPhase::failed, 0}, {u"Update failed"_qs, true, false, false, later, retry}},
    };
    for (const AppUpdateAction action : {AppUpdateAction::optionalUpdate, AppUpdateAction::forceUpdate}) {
        showAndroid(action);
        expectReleaseLines();
        for (const Row& row : rows) {
            SCOPED_TRACE(describe(action).toStdString() + ' ' + row.state.toString().toStdString());
            m_android.setState(row.state);
            expectShown(row.view, action == AppUpdateAction::forceUpdate);
        }
        replaceScreen();
    }
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(InstallerUpdateBodyTest, ChineseTexts)
{
    useLanguage(u"zh"_qs);
    showWindows(AppUpdateAction::optionalUpdate);
    m_windows.setState({WindowsPhase::verifying});
    EXPECT_EQ(text(u"installerUpdateStatus"_qs), u"正在校验安装包…"_qs);
    m_windows.setState({WindowsPhase::failed, 0, WindowsKind::checksumMismatch});
    EXPECT_EQ(seen(), (InstallerView{u"安装包校验失败，请重试"_qs, true, false, false, u"取消"_qs, u"重试"_qs}));
    replaceScreen();

    showAndroid(AppUpdateAction::optionalUpdate);
    // No state is set here: showing the Android body already resets the updater, so this is its
    // first view.
    EXPECT_EQ(seen(), (InstallerView{{}, false, false, false, u"稍后"_qs, u"立即更新"_qs}));
    m_android.setState({AndroidPhase::openingInstaller});
    EXPECT_EQ(text(u"installerUpdateStatus"_qs), u"正在打开安装程序…"_qs);
    m_android.setState({AndroidPhase::failed, 0, AndroidKind::permissionDenied});
    EXPECT_EQ(text(u"installerUpdateStatus"_qs), u"需在系统设置里允许「安装未知应用」"_qs);
}

TEST_F(InstallerUpdateBodyTest, ForcedWindowsBodyStartsOverAndDownloadsOnceOptionalOneOnlyShows)
{
    // Set before either dialog is shown, to tell apart the one that keeps an earlier failure from
    // the one that clears it.
    const WindowsUpdateState failedLaunch{WindowsPhase::failed, 0, WindowsKind::launch};
    m_windows.setState(failedLaunch);
    showWindows(AppUpdateAction::optionalUpdate);
    EXPECT_EQ(seen().status, u"Update failed"_qs);
    EXPECT_EQ(m_windows.state(), failedLaunch);
    EXPECT_TRUE(m_windows.downloads.isEmpty());
    replaceScreen();

    showWindows(AppUpdateAction::forceUpdate);
    // The forced dialog starts its download without a click and possibly after show has returned,
    // so the test waits for it.
    ASSERT_TRUE(eventually([this] { return !m_windows.downloads.isEmpty(); }));
    // Gives a second download the time to appear before the list is compared with exactly one
    // entry.
    m_window->settle();
    EXPECT_EQ(m_windows.downloads, QList{test::updateDecision(AppUpdateAction::forceUpdate)});
    // The failure from the start of the test is gone, so a forced dialog does not open on an old
    // error.
    EXPECT_EQ(m_windows.state(), WindowsUpdateState{});
    EXPECT_EQ(seen(), (InstallerView{u"Checking for updates…"_qs, false, true, true}));
    EXPECT_EQ(m_windows.installs, 0);
}

TEST_F(InstallerUpdateBodyTest, WindowsButtonInstallsWhenReadyOrTheLaunchFailedAndDownloadsAgainOtherwise)
{
    // What one click has to cause in each state, as counts of installs and downloads.
    struct Row {
        WindowsUpdateState state;
        int installs;
        int downloads;
    };
    // After a failed launch the button installs again without a new download. The other failures,
    // with or without a kind, download again.
    const Row rows[] = {
        {{WindowsPhase::readyToInstall, 1}, 1, 0},
        {{WindowsPhase::failed, 0, WindowsKind::launch}, 1, 0},
        {{WindowsPhase::failed, 0, WindowsKind::checksumMismatch}, 0, 1},
        {{WindowsPhase::failed, 0, WindowsKind::download}, 0, 1},
        {{WindowsPhase::failed, 0}, 0, 1},
    };
    showWindows(AppUpdateAction::optionalUpdate);
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.state.phase).toStdString());
        // The counters belong to the updater and add up over the rows, so they are cleared before
        // each click.
        m_windows.installs = 0;
        m_windows.downloads.clear();
        m_windows.setState(row.state);
        clickAction();
        // Waits for either kind of call, so that a click that leads to the wrong one fails on the
        // counts below and not by running out of time.
        ASSERT_TRUE(eventually([&] { return m_windows.installs + m_windows.downloads.size() > 0; }));
        EXPECT_EQ(m_windows.installs, row.installs);
        EXPECT_EQ(m_windows.downloads.size(), row.downloads);
        EXPECT_TRUE(dialogOpen());
    }
    // The list was cleared before the last row, so its first entry is that row's download; it has
    // to carry the decision the dialog was shown with.
    EXPECT_EQ(m_windows.downloads.value(0), test::updateDecision(AppUpdateAction::optionalUpdate));
}

TEST_F(InstallerUpdateBodyTest, AndroidBodyStartsOverAndItsButtonDownloadsAndInstalls)
{
    for (const AppUpdateAction action : {AppUpdateAction::optionalUpdate, AppUpdateAction::forceUpdate}) {
        SCOPED_TRACE(describe(action).toStdString());
        // A failure left from an earlier attempt. It is set again for each action, because the
        // dialog clears it.
        m_android.setState({AndroidPhase::failed, 0, AndroidKind::download});
        showAndroid(action);
        EXPECT_EQ(m_android.state(), AndroidUpdateState{});
        // The button does the same in all three states: the first try, a retry after the installer
        // was opened, and a retry after a denied permission each start one download with the
        // dialog's decision.
        for (const AndroidUpdateState& state :
             {AndroidUpdateState{}, AndroidUpdateState{AndroidPhase::openingInstaller, 1},
              AndroidUpdateState{AndroidPhase::failed, 0, AndroidKind::permissionDenied}}) {
            m_android.downloads.clear();
            m_android.setState(state);
            clickAction();
            ASSERT_TRUE(eventually([this] { return !m_android.downloads.isEmpty(); }));
            EXPECT_EQ(m_android.downloads, QList{test::updateDecision(action)});
        }
        replaceScreen();
    }
}

TEST_F(InstallerUpdateBodyTest, DismissOnlyClosesAndTheUpdaterKeepsItsState)
{
    const WindowsUpdateState ready{WindowsPhase::readyToInstall, 1};
    // Set before the dialog is shown, so the state compared after closing is one the dialog found
    // and did not make.
    m_windows.setState(ready);
    const Pending<Choice>& windows = showWindows(AppUpdateAction::optionalUpdate);
    m_window->click(find(u"installerUpdateDismiss"_qs));
    ASSERT_TRUE(eventually([&] { return windows.done(); }));
    EXPECT_EQ(windows.value(), AppUpdateChoice::Dismissed);
    EXPECT_EQ(m_windows.state(), ready);

    const Pending<Choice>& android = showAndroid(AppUpdateAction::optionalUpdate);
    m_window->click(find(u"installerUpdateDismiss"_qs));
    ASSERT_TRUE(eventually([&] { return android.done(); }));
    EXPECT_EQ(android.value(), AppUpdateChoice::Dismissed);
    // Closing the Android dialog must not start a download, and neither dialog may install or open
    // a page on its way out.
    EXPECT_TRUE(m_android.downloads.isEmpty());
    EXPECT_EQ(m_windows.installs, 0);
    EXPECT_TRUE(m_launcher.opened().isEmpty());
}

TEST_F(InstallerUpdateBodyTest, KeyboardReachesTheButtonsAndEscClosesOnlyAnOptionalDialog)
{
    // The names are in no order the test relies on: they only say which items count as stops.
    const QStringList chain{u"adaptiveAppDialogClose"_qs, u"installerUpdateDismiss"_qs, u"installerUpdateAction"_qs};
    m_windows.setState({WindowsPhase::readyToInstall, 1});
    const Pending<Choice>& optional = showWindows(AppUpdateAction::optionalUpdate);
    QStringList visited;
    // One Tab press for each of the three buttons, so that focus can be checked at each stop.
    for (int press = 0; press < chain.size(); ++press) {
        visited += test::tabThrough(*m_window, chain, 1);
        const QQuickItem* focused = m_window->window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(test::showsFocus(*focused)) << visited.last().toStdString();
        // Space on the focused button has to work like a click. In this state it installs and
        // leaves the dialog open, so the loop can go on.
        if (visited.last() == u"installerUpdateAction") {
            QTest::keyClick(&m_window->window(), Qt::Key_Space);
            ASSERT_TRUE(eventually([this] { return m_windows.installs == 1; }));
        }
    }
    // Sorted because the stop where the first Tab lands does not matter, only that three presses
    // visit three different buttons.
    visited.sort();
    QStringList expected = chain;
    expected.sort();
    EXPECT_EQ(visited, expected);
    pressEscape();
    ASSERT_TRUE(eventually([&] { return optional.done(); }));

    const Pending<Choice>& forced = showAndroid(AppUpdateAction::forceUpdate);
    // A forced dialog has no close or dismiss button, so both presses end on the action button and
    // focus does not leave the dialog.
    EXPECT_EQ(test::tabThrough(*m_window, chain, 2),
              (QStringList{u"installerUpdateAction"_qs, u"installerUpdateAction"_qs}));
    pressEscape();
    tapOutside();
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(forced.done());
}

TEST(AppUpdatersTest, ThePlatformsBodyShowsOnlyWithItsUpdater)
{
    LocalMessengerPair pair;
    DesktopAutoUpdater desktop(pair.appSide());
    test::ScriptedWindowsUpdater windows;
    test::ScriptedAndroidUpdater android;
    const AppUpdaters all{.desktop = &desktop, .windows = &windows, .android = &android};
    for (const AppUpdateBody::Value body : {AppUpdateBody::SelfUpdateBanner, AppUpdateBody::WindowsInstaller,
                                            AppUpdateBody::AndroidInstaller, AppUpdateBody::Plain}) {
        SCOPED_TRACE(describe(body).toStdString());
        // A copy that has all the updaters, so only the chosen body decides the result.
        AppUpdaters with = all;
        with.body = body;
        EXPECT_EQ(with.shownBody(), body);
        // The same body without its updater has to fall back to the plain one, which needs none.
        EXPECT_EQ(AppUpdaters{.body = body}.shownBody(), AppUpdateBody::Plain);
    }
    // This program's editions: the desktop's banner, the phone's plain body.
    EXPECT_EQ(AppUpdaters::of(AppPlatform(AppPlatformFlags::desktop()), &desktop).shownBody(),
              AppUpdateBody::SelfUpdateBanner);
    // The desktop updater is passed for the phone as well, yet the platform decides and the body
    // stays plain.
    EXPECT_EQ(AppUpdaters::of(AppPlatform(AppPlatformFlags::phone()), &desktop).shownBody(), AppUpdateBody::Plain);
}

} // namespace
} // namespace vantoro
