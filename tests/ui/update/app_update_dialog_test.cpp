/*
 * Runs the update dialog in a real window, from the decision that asks for it to the choice it
 * ends with. The fixture shows a decision and returns a pending choice; tests then click, press
 * Escape or tap outside, and compare the choice with the pages recorded by the launcher. For the
 * self-update banner, events travel from a scripted plug-in through a messenger pair into the real
 * updater, whose phase drives the banner. That path is asynchronous, so the helpers wait for a
 * phase before anything is checked. A parameterized suite repeats the bodies in several window
 * sizes and languages.
 */
#include "platform/channels/local_messenger_pair.h"
#include "platform/update/desktop_auto_updater.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/scripted_self_update_plugin.h"
#include "ui/update/app_update_dialog_model.h"
#include "ui/update/update_dialog_fixture.h"
#include "ui/update/update_page.h"

#include <QDir>
#include <QSignalSpy>

namespace vantoro {
namespace {

using Choice = AppUpdateChoice::Value;
using test::eventually;
using test::Pending;

const QString kPage = test::kUpdatePage;

// The defaults make a decision that can be shown: a usable page and a short message. Tests
// override only the part they are about.
AppUpdateDecision decision(AppUpdateAction action, QString page = kPage, QString message = u"Faster answers."_qs)
{
    return test::updateDecision(action, std::move(page), std::move(message));
}

// Animations in the window that are running.
int runningAnimations(const QQuickItem& root)
{
    int running = 0;
    // findChildren searches the whole tree below the root. The class is matched by name because Qt
    // declares it in a private header.
    for (const QObject* child : root.findChildren<QObject*>()) {
        if (child->inherits("QQuickAbstractAnimation") && child->property("running").toBool())
            ++running;
    }
    return running;
}

// The dialog with the plain body or the self-update banner; the self-update plug-in is
// scripted, so each test says which events it sends.
class AppUpdateDialogTest : public test::UpdateDialogFixture {
protected:
    void SetUp() override
    {
        UpdateDialogFixture::SetUp();
        // The updater has to be initialised and the plug-in has to see a listener before a test
        // sends events, or the first ones would have nobody to receive them.
        test::runTask(m_updater.init());
        ASSERT_TRUE(eventually([this] { return m_plugin.listening(); }));
    }

    // Without selfUpdating the updaters stay at their defaults, which gives the plain body. With
    // it, the body and the updater it needs are set together.
    Pending<Choice>& show(AppUpdateDecision shown, bool selfUpdating)
    {
        AppUpdaters updaters;
        if (selfUpdating)
            updaters = AppUpdaters{.body = AppUpdateBody::SelfUpdateBanner, .desktop = &m_updater};
        return UpdateDialogFixture::show(std::move(shown), std::move(updaters));
    }

    enum class Closing { UpdateNow, Cancel, CloseButton, Escape, TapOutside };
    // Each way of closing goes through real window input, so the tests also cover the wiring of
    // the buttons, which are found by object name.
    void close(Closing how)
    {
        switch (how) {
        case Closing::UpdateNow:
            return m_window->click(find(u"appUpdateNow"_qs));
        case Closing::Cancel:
            return m_window->click(find(u"appUpdateCancel"_qs));
        case Closing::CloseButton:
            return m_window->click(find(u"adaptiveAppDialogClose"_qs));
        case Closing::Escape:
            return pressEscape();
        case Closing::TapOutside:
            return tapOutside();
        }
    }

    // The banner's check reaches the plug-in, which answers with `events`.
    void answerCheck(const QStringList& events)
    {
        // Waiting for the call first keeps the events in the order a real check would produce
        // them. A failed ASSERT in this helper ends only the helper, not the test that called it.
        ASSERT_TRUE(eventually([this] { return m_plugin.calls.contains(u"checkForUpdates"_qs); }));
        for (const QString& event : events)
            send(event);
    }

    // Sends one event without a payload and waits until the updater has reached the phase it leads
    // to, so the caller can look at the banner right after.
    void send(const QString& event)
    {
        m_plugin.send(event);
        ASSERT_TRUE(eventually([&] { return m_updater.state().phase == phaseAfter(event); }));
    }

    // Names that are not listed lead to idle, which is right for "update-not-available" and
    // "dismissed". An event that leads to another phase, such as "update-available", has to be
    // sent through m_plugin with its own wait.
    static DesktopUpdatePhase phaseAfter(const QString& event)
    {
        if (event == u"checking")
            return DesktopUpdatePhase::checking;
        if (event == u"update-ready")
            return DesktopUpdatePhase::readyToInstall;
        if (event == u"error")
            return DesktopUpdatePhase::error;
        return DesktopUpdatePhase::idle;
    }

    // Members are built in this order and destroyed in reverse, so the pair exists before its two
    // sides are handed out and goes after the plug-in and the updater that use them.
    LocalMessengerPair m_pair;
    test::ScriptedSelfUpdatePlugin m_plugin{m_pair.hostSide()};
    DesktopAutoUpdater m_updater{m_pair.appSide()};
};

TEST(UpdatePageTest, OnlyHttpsAddressesWithAHostCount)
{
    const auto pageOf
        = [](const QString& address) { return updatePageOf(decision(AppUpdateAction::optionalUpdate, address)); };
    EXPECT_EQ(pageOf(kPage), QUrl(kPage));
    // QUrl turns the scheme to lower case, so an address written with HTTPS is accepted and equals
    // the lower-case one; the query is kept.
    EXPECT_EQ(pageOf(u"HTTPS://www.vantoro.app/dl?channel=mac"_qs), QUrl(u"https://www.vantoro.app/dl?channel=mac"_qs));
    // Refused are an empty address, other schemes, an address without a scheme, one without a host
    // and one with a space in its host. All give nullopt, not an empty QUrl.
    for (const QString& refused : {u""_qs, u"http://www.vantoro.app/download"_qs, u"ftp://www.vantoro.app/x.dmg"_qs,
                                   u"file:///tmp/Vantoro.dmg"_qs, u"javascript:alert(1)"_qs,
                                   u"www.vantoro.app/download"_qs, u"https://"_qs, u"https://exa mple.com/"_qs})
        EXPECT_EQ(pageOf(refused), std::nullopt) << refused.toStdString();
}

// Two actions, three addresses and two bodies make twelve attempts. Even a forced update gives way
// when there is no page it could open.
TEST_F(AppUpdateDialogTest, WithoutAnHttpsPageNothingIsShownOrOpened)
{
    for (const AppUpdateAction action : {AppUpdateAction::forceUpdate, AppUpdateAction::optionalUpdate}) {
        for (const QString& address : {u""_qs, u"http://www.vantoro.app/download"_qs, u"file:///tmp/Vantoro.dmg"_qs}) {
            for (const bool selfUpdating : {true, false}) {
                SCOPED_TRACE(describe(action).toStdString() + ' ' + address.toStdString());
                const Pending<Choice>& dialog = show(decision(action, address), selfUpdating);
                // No waiting here: the answer has to be there as soon as show returns, since no
                // dialog is left to give it later.
                ASSERT_TRUE(dialog.done());
                EXPECT_EQ(dialog.value(), AppUpdateChoice::NotShown);
                EXPECT_FALSE(dialogOpen());
            }
        }
    }
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    // Six of the attempts asked for the banner, so a banner built before the page was checked
    // would have left a call here.
    EXPECT_FALSE(m_plugin.calls.contains(u"checkForUpdates"_qs));
}

TEST_F(AppUpdateDialogTest, OptionalPlainDialogClosesAndOnlyUpdateNowOpensThePage)
{
    struct Row {
        Closing how;
        Choice choice;
        bool opens;
    };
    const Row rows[] = {
        {Closing::UpdateNow, AppUpdateChoice::OpenedUpdatePage, true},
        {Closing::Cancel, AppUpdateChoice::Dismissed, false},
        {Closing::CloseButton, AppUpdateChoice::Dismissed, false},
        {Closing::Escape, AppUpdateChoice::Dismissed, false},
        {Closing::TapOutside, AppUpdateChoice::Dismissed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.how));
        // The launcher keeps its list across the rows, so each row compares with the count before
        // it. The first row takes it from 0 to 1, and the others have to leave it at 1.
        const qsizetype opened = m_launcher.opened().size();
        const Pending<Choice>& dialog = show(decision(AppUpdateAction::optionalUpdate), false);
        ASSERT_TRUE(dialogOpen());
        EXPECT_TRUE(shown(u"appUpdateCancel"_qs));
        EXPECT_TRUE(shown(u"adaptiveAppDialogClose"_qs));
        EXPECT_FALSE(shown(u"appUpdateDownloadPage"_qs));

        close(row.how);
        // The choice can arrive some time after the click. Waiting for it also makes sure the
        // dialog is finished before the next row shows another.
        ASSERT_TRUE(eventually([&] { return dialog.done(); }));
        EXPECT_EQ(dialog.value(), row.choice);
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(m_launcher.opened().size(), opened + (row.opens ? 1 : 0));
    }
    // Only the first row opens a page, so the first entry is the one from "Update now". value(0)
    // would give an empty QUrl if the list were empty.
    EXPECT_EQ(m_launcher.opened().value(0), QUrl(kPage));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(AppUpdateDialogTest, ForcedPlainDialogStaysAndOpensThePageEachTime)
{
    const Pending<Choice>& dialog = show(decision(AppUpdateAction::forceUpdate), false);
    ASSERT_TRUE(dialogOpen());
    EXPECT_FALSE(shown(u"appUpdateCancel"_qs));
    EXPECT_FALSE(shown(u"adaptiveAppDialogClose"_qs));

    // Both ways out are tried before the clicks: had either closed the dialog, the button would be
    // gone and the page count below would be wrong.
    pressEscape();
    tapOutside();
    m_window->click(find(u"appUpdateNow"_qs));
    m_window->click(find(u"appUpdateNow"_qs));
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog.done());
    // Two clicks give two entries, so the button keeps working after its first use and the forced
    // dialog has still not answered.
    EXPECT_EQ(m_launcher.opened(), (QList<QUrl>{QUrl(kPage), QUrl(kPage)}));
}

TEST_F(AppUpdateDialogTest, PlainBodyShowsTheMessageThenTheVersions)
{
    // One row leaves the title empty and gets the standard one; the other leaves the message empty
    // and loses the message line.
    struct Row {
        QString title;
        QString message;
        QString shownTitle;
    };
    const Row rows[] = {
        {{}, u"Faster answers."_qs, u"New version available"_qs},
        {u"Update required"_qs, {}, u"Update required"_qs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shownTitle.toStdString());
        AppUpdateDecision shownDecision = decision(AppUpdateAction::optionalUpdate, kPage, row.message);
        shownDecision.messageTitle = row.title;
        const Pending<Choice>& dialog = show(shownDecision, false);
        EXPECT_EQ(text(u"adaptiveAppDialogTitle"_qs), row.shownTitle);
        EXPECT_EQ(shown(u"appUpdateMessage"_qs), !row.message.isEmpty());
        // For the row without a message the hidden line also has to hold an empty text, not one
        // left over from an earlier dialog.
        EXPECT_EQ(text(u"appUpdateMessage"_qs), row.message);
        EXPECT_TRUE(shown(u"appUpdateVersionLine"_qs));
        EXPECT_EQ(text(u"appUpdateVersionLine"_qs), u"2.3.0 -> 2.4.0"_qs);
        EXPECT_FALSE(shown(u"desktopUpdateBanner"_qs));
        // Closes this row's dialog, so the next row starts with none open.
        m_window->click(find(u"appUpdateCancel"_qs));
        ASSERT_TRUE(eventually([&] { return dialog.done(); }));
    }
}

TEST_F(AppUpdateDialogTest, OptionalBannerChecksAndLaterOnlyCloses)
{
    const Pending<Choice>& dialog = show(decision(AppUpdateAction::optionalUpdate), true);
    ASSERT_TRUE(shown(u"desktopUpdateBanner"_qs));
    EXPECT_FALSE(shown(u"appUpdateMessage"_qs));
    // The banner brings its own buttons, so the dialog's button row stays hidden.
    EXPECT_FALSE(shown(u"adaptiveAppDialogActions"_qs));
    answerCheck({u"checking"_qs});
    EXPECT_TRUE(shown(u"bannerProgress"_qs));
    // Together with the zero expected after the check ends, this shows that the counter really
    // sees the animation and does not pass by finding none.
    EXPECT_GT(runningAnimations(*m_window->root()), 0);
    send(u"update-not-available"_qs);
    // Nothing under way: nothing moves, and the banner says what the release brings and
    // offers its page.
    EXPECT_EQ(runningAnimations(*m_window->root()), 0);
    EXPECT_FALSE(shown(u"appUpdateDownloadPage"_qs));
    EXPECT_EQ(text(u"bannerTitle"_qs), u"New version available 2.4.0"_qs);
    EXPECT_EQ(text(u"bannerSubtitle"_qs), u"Faster answers."_qs);
    EXPECT_EQ(text(u"bannerAction"_qs), u"Open download page"_qs);
    EXPECT_FALSE(shown(u"bannerProgress"_qs));

    // Sent directly because it carries a version and leads to downloading, which phaseAfter does
    // not know.
    m_plugin.send(u"update-available"_qs, {{u"version"_qs, u"2.4.1"_qs}});
    ASSERT_TRUE(eventually([this] { return m_updater.state().phase == DesktopUpdatePhase::downloading; }));
    m_window->click(find(u"bannerLater"_qs));
    ASSERT_TRUE(eventually([&] { return dialog.done(); }));
    EXPECT_EQ(dialog.value(), AppUpdateChoice::Dismissed);
    // The download goes on: only the home screen's "Later" dismisses the driver.
    EXPECT_EQ(m_updater.state().phase, DesktopUpdatePhase::downloading);
    // Closing the dialog must not reach the plug-in as a cancel, or a dialog put off until later
    // would throw away a download in progress.
    EXPECT_FALSE(m_plugin.calls.contains(u"cancelUpdate"_qs));
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(AppUpdateDialogTest, ForcedBannerAlwaysOffersTheDownloadPageUnlessTheSelfUpdateGoesOn)
{
    const Pending<Choice>& dialog = show(decision(AppUpdateAction::forceUpdate), true);
    ASSERT_TRUE(shown(u"desktopUpdateBanner"_qs));
    EXPECT_FALSE(shown(u"bannerLater"_qs));
    EXPECT_FALSE(shown(u"adaptiveAppDialogClose"_qs));

    // Where the page is offered: the banner's own button while nothing is under way, the
    // dialog's beside "Retry" once the self-update failed.
    struct Step {
        QString event;
        bool bannerOffersPage;
        bool dialogOffersPage;
    };
    // The order matters, as all steps run on one open dialog and each starts from the phase the
    // one before left. The last one leaves the error phase, which the click after the loop needs.
    const Step steps[] = {
        {u"checking"_qs, false, false},     {u"update-not-available"_qs, true, false},
        {u"update-ready"_qs, false, false}, {u"dismissed"_qs, true, false},
        {u"error"_qs, false, true},
    };
    // With no events this only waits until the banner has asked for its check; the steps then send
    // the answers one by one.
    answerCheck({});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event.toStdString());
        send(step.event);
        // The label is compared as well as the visibility, because the same button stays visible
        // with another text: "Install & Relaunch" when the update is ready and "Retry" after an
        // error. The text is read only if the button is shown.
        EXPECT_EQ(shown(u"bannerAction"_qs) && text(u"bannerAction"_qs) == u"Open download page",
                  step.bannerOffersPage);
        EXPECT_EQ(shown(u"appUpdateDownloadPage"_qs), step.dialogOffersPage);
        // In the banner dialog this row exists only for the download page button, so both appear
        // and vanish together.
        EXPECT_EQ(shown(u"adaptiveAppDialogActions"_qs), step.dialogOffersPage);
    }

    // The error phase offers the page in the dialog's row. After "dismissed" the updater is idle
    // and the banner's own button offers it, so the two clicks come from two different buttons and
    // open the same page.
    m_window->click(find(u"appUpdateDownloadPage"_qs));
    send(u"dismissed"_qs);
    m_window->click(find(u"bannerAction"_qs));
    pressEscape();
    tapOutside();
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog.done());
    EXPECT_EQ(m_launcher.opened(), (QList<QUrl>{QUrl(kPage), QUrl(kPage)}));
}

TEST_F(AppUpdateDialogTest, ForcedBannerInstallsThroughTheDriver)
{
    // The pending choice is not kept: installing goes on in the updater, and this test looks only
    // at the calls that reach the plug-in.
    show(decision(AppUpdateAction::forceUpdate), true);
    answerCheck({u"checking"_qs, u"update-ready"_qs});
    ASSERT_TRUE(shown(u"bannerAction"_qs));
    // The event carried no version, so the title shows the decision's 2.4.0.
    EXPECT_EQ(text(u"bannerTitle"_qs), u"Update ready 2.4.0"_qs);
    m_window->click(find(u"bannerAction"_qs));
    EXPECT_TRUE(eventually([this] { return m_plugin.calls.contains(u"installUpdate"_qs); }));
    EXPECT_TRUE(m_launcher.opened().isEmpty());
}

TEST_F(AppUpdateDialogTest, ChineseTexts)
{
    // Set before the dialogs are shown, so both are built with Chinese texts.
    useLanguage(u"zh"_qs);
    const Pending<Choice>& plain = show(decision(AppUpdateAction::optionalUpdate), false);
    EXPECT_EQ(text(u"adaptiveAppDialogTitle"_qs), u"有新版本可用"_qs);
    EXPECT_EQ(find(u"appUpdateNow"_qs)->property("text").toString(), u"立即更新"_qs);
    EXPECT_EQ(find(u"appUpdateCancel"_qs)->property("text").toString(), u"取消"_qs);
    m_window->click(find(u"appUpdateCancel"_qs));
    // The first dialog has to be finished before the banner dialog is shown, as both are looked up
    // by object name in the same window.
    ASSERT_TRUE(eventually([&] { return plain.done(); }));

    show(decision(AppUpdateAction::forceUpdate), true);
    answerCheck({u"checking"_qs, u"error"_qs});
    EXPECT_EQ(text(u"bannerTitle"_qs), u"更新失败"_qs);
    EXPECT_EQ(find(u"appUpdateDownloadPage"_qs)->property("text").toString(), u"前往下载页面"_qs);
}

TEST_F(AppUpdateDialogTest, DialogThatGoesWithItsScreenEndsDismissed)
{
    const Pending<Choice>& dialog = show(decision(AppUpdateAction::forceUpdate), false);
    ASSERT_TRUE(dialogOpen());
    m_host = m_window->load(u"Item {}"_qs); // the screen that showed it is replaced
    ASSERT_TRUE(eventually([&] { return dialog.done(); }));
    // Even a forced dialog, which the user cannot close, gives its waiting caller an answer when
    // its screen goes. Without it the caller would wait for ever.
    EXPECT_EQ(dialog.value(), AppUpdateChoice::Dismissed);
    EXPECT_TRUE(m_launcher.opened().isEmpty());
}

TEST_F(AppUpdateDialogTest, ScreenCanDeclareTheDialogAndHearTheChoice)
{
    // The model lives on the stack and the screen only refers to it, so it has to stay alive until
    // the screen is replaced at the end. Default updaters give the plain body.
    AppUpdateDialogModel model(decision(AppUpdateAction::optionalUpdate), AppUpdaters{}, m_launcher);
    QSignalSpy finished(&model, &AppUpdateDialogModel::finished);
    // The model comes in as an initial value because the property is required. The alias lets the
    // test reach the dialog, since an id is not visible from outside its component.
    QQuickItem* screen = m_window->load(u"Item {\n"
                                        "    required property AppUpdateDialogModel updateDialog\n"
                                        "    property alias dialog: dialog\n"
                                        "    AppUpdateDialog { id: dialog; viewModel: updateDialog }\n"
                                        "}"_qs,
                                        {{u"updateDialog"_qs, QVariant::fromValue(&model)}});
    ASSERT_NE(screen, nullptr);
    // A declared dialog waits to be opened, so the test calls its open method by name.
    QMetaObject::invokeMethod(screen->property("dialog").value<QObject*>(), "open");
    m_window->click(find(u"appUpdateNow"_qs));
    // The choice arrives here as a signal argument and not through a pending result; the page is
    // opened all the same.
    ASSERT_TRUE(eventually([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.at(0).at(0).value<Choice>(), AppUpdateChoice::OpenedUpdatePage);
    EXPECT_EQ(m_launcher.opened(), QList<QUrl>{QUrl(kPage)});
    m_window->load(u"Item {}"_qs); // the screen goes before its view model
}

struct Shot {
    QString language;
    QSize size;
};

// GoogleTest finds this by argument type and uses it to name the parameter in its output, for
// example "zh 1280x832" instead of raw bytes.
void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << shot.language.toStdString() << ' ' << shot.size.width() << 'x' << shot.size.height();
}

// Every body in the window sizes the app runs at: the dialog and its buttons stay inside the
// window. With VANTORO_UI_SHOTS set, the pictures are kept in that folder.
class AppUpdateDialogShotTest : public AppUpdateDialogTest, public testing::WithParamInterface<Shot> {
protected:
    [[nodiscard]] QSize windowSize() const override { return GetParam().size; }

    void expectInsideWindow(const QString& name)
    {
        // Positions are read below, so the layout has to come to rest first.
        m_window->settle();
        // The list covers all the bodies, and each body has only some of these items. Those that
        // are absent or hidden are skipped in the loop.
        const QList<QQuickItem*> buttons{find(u"appUpdateCancel"_qs),       find(u"appUpdateNow"_qs),
                                         find(u"appUpdateDownloadPage"_qs), find(u"bannerAction"_qs),
                                         find(u"bannerLater"_qs),           find(u"adaptiveAppDialogTitle"_qs)};
        const QRectF window(QPointF(0, 0), QSizeF(windowSize()));
        for (const QQuickItem* item : buttons) {
            if (!item || !item->isVisible())
                continue;
            // An item's bounding rectangle is in its own coordinates; mapping it to the scene
            // makes it comparable with the window, whose corner is at 0,0.
            const QRectF area = item->mapRectToScene(item->boundingRect());
            EXPECT_TRUE(window.contains(area)) << name.toStdString() << ' ' << item->objectName().toStdString();
        }
        // A narrow banner moves its button below the title rather than cut the version off.
        if (const QQuickItem* title = find(u"bannerTitle"_qs); title && title->isVisible()) {
            EXPECT_FALSE(title->property("truncated").toBool()) << name.toStdString();
        }
        if (const QString shots = qEnvironmentVariable("VANTORO_UI_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            // The body named plain-forced in Chinese at a width of 390 is saved as
            // update-dialog-plain-forced-zh-390.png, so the runs do not overwrite each other's
            // pictures.
            const QString file
                = u"%1/update-dialog-%2-%3-%4.png"_qs.arg(shots, name, GetParam().language).arg(windowSize().width());
            EXPECT_TRUE(m_window->grab().save(file));
        }
    }
};

TEST_P(AppUpdateDialogShotTest, EveryBodyFitsTheWindow)
{
    useLanguage(GetParam().language);
    // A long message, so that wrapping in the narrow window has a chance to push the buttons out.
    AppUpdateDecision titled = decision(AppUpdateAction::optionalUpdate, kPage,
                                        u"Answers arrive faster, the transcript reads more clearly, and the "
                                        "knowledge base imports PDF files."_qs);
    show(titled, false);
    expectInsideWindow(u"plain-optional"_qs);
    // Ends the current dialog by replacing its screen, which works for forced dialogs too.
    replaceScreen();

    show(decision(AppUpdateAction::forceUpdate, kPage, {}), false);
    expectInsideWindow(u"plain-forced"_qs);
    replaceScreen();

    show(decision(AppUpdateAction::optionalUpdate), true);
    answerCheck({u"checking"_qs, u"update-not-available"_qs});
    expectInsideWindow(u"banner-optional"_qs);
    replaceScreen();

    show(decision(AppUpdateAction::forceUpdate), true);
    // The plug-in's calls are not cleared in this test, so the wait in answerCheck could be met by
    // the optional banner's check. The events are sent directly instead, each with its own wait
    // for the phase.
    send(u"checking"_qs);
    send(u"update-not-available"_qs);
    expectInsideWindow(u"banner-forced-no-self-update"_qs);
    // Sent directly because send passes no payload, and the error text has to take up room in the
    // banner.
    m_plugin.send(u"error"_qs, {{u"error"_qs, u"无法读取更新信息"_qs}});
    ASSERT_TRUE(eventually([this] { return m_updater.state().phase == DesktopUpdatePhase::error; }));
    expectInsideWindow(u"banner-forced-error"_qs);
    send(u"update-ready"_qs);
    expectInsideWindow(u"banner-forced-ready"_qs);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

// Two languages in a wide and a narrow window make four runs, each going through all the bodies
// above.
INSTANTIATE_TEST_SUITE_P(Shots, AppUpdateDialogShotTest,
                         testing::Values(Shot{u"zh"_qs, {1280, 832}}, Shot{u"en"_qs, {1280, 832}},
                                         Shot{u"zh"_qs, {390, 844}}, Shot{u"en"_qs, {390, 844}}));

} // namespace
} // namespace vantoro
