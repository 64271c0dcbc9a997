// The processing-region picker in both forms: its rows following held pings, which rows can
// be chosen, a failed node list, and a choice reaching the settings screen.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "platform/audio/scripted_microphone_permission.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "ui/core/layout/app_layout.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/interview/settings/interview_edge_node_picker.h"
#include "ui/pushed_page.h"
#include "ui/qml_window.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using Answer = test::HeldLatencyProbe::Answer;

// Runs the region picker offscreen against a fake service and a latency probe that holds each ping
// until the test answers it, so every intermediate state can be looked at. The fixture serves
// three nodes, presents the picker as a coroutine kept in `shown`, and finds rows and badges by
// item name. A test opens the picker, answers pings by address, clicks a row, waits for the
// coroutine to finish and then reads the choice back from the settings. The screenshot tests reuse
// the fixture for both layouts, while the last test goes through the settings screen's own route
// and builds its services itself.
const QString kFrankfurt = u"edge-node-fra-1-EU-Frankfurt-1"_qs;
// Row names are "edge-node-", the node's id, a dash and the region as the service sent it: id
// "usw-1" and region "us-west" give this one. They must match the nodes in `pickerNodes`, or the
// lookups find nothing.
const QString kWarming = u"edge-node-usw-1-us-west"_qs;
const QString kUnchecked = u"edge-node-new-1-ap-east"_qs;

// Builds the three kinds of node the picker has to tell apart: ready, checked but not ready, and
// not checked yet. The ids and regions here are what the row names above are made of.
Json pickerNodes(const QUrl& service)
{
    // `checked` fills three fields at once, healthy, alive and readiness_checked, so an unchecked
    // node is also reported as neither healthy nor alive.
    const auto node = [&](const char* id, const char* region, bool checked, bool ready) {
        // Each node gets its own ping address under the service's base, such as "/ping/fra-1",
        // which lets `answer` pick out one node's ping by address alone.
        return Json{
            {"id", id},
            {"region", region},
            {"ping_url", service.resolved(QUrl(u"/ping/"_qs + QString::fromLatin1(id))).toString().toStdString()},
            {"healthy", checked},
            {"alive", checked},
            {"ready", ready},
            {"readiness_checked", checked}};
    };
    return Json::array({node("fra-1", "EU-Frankfurt-1", true, true), node("usw-1", "us-west", true, false),
                        node("new-1", "ap-east", false, false)});
}

// List rows are found through the item tree only.
QQuickItem* rowIn(const test::QmlWindow& window, const QString& name)
{
    // Gives null when nothing has the name, so callers can poll for a row that has not been
    // created yet or has already gone.
    const QList<QQuickItem*> found = window.findAll(name);
    return found.isEmpty() ? nullptr : found.first();
}

// A successful measurement that took `time`. The optional inside the result matters: an empty one
// is also a valid answer and means that the address did not respond, which the rows show as
// "Network unreachable".
Answer after(std::chrono::milliseconds time)
{
    return Ok{std::optional<std::chrono::microseconds>(time)};
}

// The picker over an offscreen window, driven by its items' names.
class InterviewEdgeNodePickerTest : public ::testing::Test {
protected:
    // The node list is routed before any picker opens, so a test that wants another reply replaces
    // the route or queues one first. The host item has to be loaded before the presenter, which is
    // built on a reference to it.
    InterviewEdgeNodePickerTest()
    {
        services.api.service.route("GET", "/api/interview/session/edge_nodes",
                                   test::ServiceReply::envelope({{"nodes", pickerNodes(baseUrl())}}));
        EXPECT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), window.engine()));
        host = window.load(u"Rectangle { color: Theme.pageBackground }"_qs);
        presenter.emplace(window.engine(), *host);
    }

    ~InterviewEdgeNodePickerTest() override
    {
        // Pings still held are answered here, while the picker, settings and window are all alive,
        // since the members are destroyed only after this body. The probe pointer is null if no
        // measurement has created one.
        if (services.probe)
            services.probe->answerAllUnreachable();
    }

    [[nodiscard]] QUrl baseUrl() const { return services.api.service.baseUrl(); }
    // Resolves a path the same way `pickerNodes` does, so the strings compare equal to the
    // addresses held by the probe.
    [[nodiscard]] QString ping(const char* path) const
    {
        return baseUrl().resolved(QUrl(QString::fromLatin1(path))).toString();
    }
    // Answers the newest measurement's ping of `address`, once it has been asked for.
    void answer(const QString& address, Answer value)
    {
        // The ping may not have been asked for yet, since node addresses are known only once the
        // list has loaded, so the wait comes first. A failed assertion returns from this helper
        // alone; the calling test goes on.
        ASSERT_TRUE(test::eventually([&] {
            return services.probe
                && std::any_of(services.probe->pending.begin(), services.probe->pending.end(),
                               [&](const auto& held) { return held.first == address; });
        })) << address.toStdString();
        services.probe->answer(address, std::move(value));
    }
    void openDialog()
    {
        // Presents the dialog form and keeps its coroutine in `shown`. Waiting for Frankfurt's row
        // means the node list has arrived, so tests that hold or fail the list present the picker
        // themselves.
        shown.emplace(
            presentEdgeNodePicker(AppLayoutData(AppLayoutSize::Expanded), *presenter, navigator, edges, settings));
        ASSERT_TRUE(test::eventually([&] { return visible(kFrankfurt); }));
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return rowIn(window, name); }
    // A missing item counts as not visible, so a negative check passes both for a hidden item and
    // for one that was never created.
    [[nodiscard]] bool visible(const QString& name) const
    {
        const QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    // Turns a row's name into its badge's name by swapping the prefix: "edge-node-main" becomes
    // "edge-latency-main". It works on a copy because `replace` changes the string in place.
    // "(none)" keeps a missing badge apart from one with empty text.
    [[nodiscard]] QString badge(const QString& rowKey) const
    {
        const QQuickItem* found = item(QString(rowKey).replace(u"edge-node-"_qs, u"edge-latency-"_qs));
        return found ? found->property("text").toString() : u"(none)"_qs;
    }
    void click(const QString& name)
    {
        QQuickItem* found = item(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        window.click(found);
    }
    // True once the picker's coroutine has finished. It is false after a test has taken the task
    // out of `shown`, so wait for closing first and empty `shown` afterwards.
    [[nodiscard]] bool closed() const { return shown && shown->isReady(); }
    // No value stands for the default route, the "edge-node-main" row.
    [[nodiscard]] std::optional<QString> chosen() const { return settings.record().selectedEdgeNodeId; }

    // The order of these members matters: `settings` is built from `services` and `link`, and
    // `edges` from `services` and `settings`. Destruction runs backwards, so `shown` goes first,
    // while everything the coroutine was given still exists.
    test::CopilotServicesFixture services;
    // A session link that is not connected and refuses to send, so choices are made here with no
    // interview running.
    CopilotSessionLink link{.isConnected = [] { return false; }, .send = [](const auto&) { return false; }};
    CopilotSettings settings{{.appSettings = services.appSettings,
                              .preferences = services.interviewPreferences,
                              .catalogs = services.interviews},
                             link,
                             true};
    // The address given here is the default route's own ping, which is why answering "/ping" fills
    // the badge of "edge-node-main".
    CopilotEdgeNodes edges{services.interviews, settings, services.services().latencyProbes,
                           services.api.service.baseUrl().resolved(QUrl(u"/ping"_qs))};
    AppLocalizations texts;
    test::QmlWindow window;
    QQuickItem* host = nullptr;
    std::optional<QmlDialogPresenter> presenter;
    test::FakePageNavigator navigator;
    std::optional<QCoro::Task<void>> shown;
};

TEST_F(InterviewEdgeNodePickerTest, RowsShowEachPingAsItArrivesAndTestAgainWaitsForTheLast)
{
    openDialog();
    // The pings are still held at this point, and a new round cannot start while one is running.
    EXPECT_EQ(window.find<QQuickItem>(u"edgeNodeRetest"_qs)->isEnabled(), false);
    struct Step {
        const char* name;
        QString ping;
        Answer answer;
        QString main;
        QString frankfurt;
        QString warming;
        bool testAgain;
    };
    // The steps build on each other: each answers one more ping and lists what the badges read
    // afterwards. A row without an answer stays at "Testing…", and the button is enabled only by
    // the fourth answer, even though the third was a failure to reach the node.
    const Step steps[] = {
        {"service answers", ping("/ping"), after(30ms), u"30 ms"_qs, u"Testing…"_qs, u"Testing…"_qs, false},
        {"Frankfurt answers", ping("/ping/fra-1"), after(180ms), u"30 ms"_qs, u"180 ms"_qs, u"Testing…"_qs, false},
        {"US West never answers", ping("/ping/usw-1"), Ok{std::optional<std::chrono::microseconds>()}, u"30 ms"_qs,
         u"180 ms"_qs, u"Network unreachable"_qs, false},
        {"the last node answers", ping("/ping/new-1"), after(450ms), u"30 ms"_qs, u"180 ms"_qs,
         u"Network unreachable"_qs, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        answer(step.ping, step.answer);
        ASSERT_TRUE(test::eventually([&] { return badge(u"edge-node-main"_qs) == step.main; }));
        EXPECT_EQ(badge(kFrankfurt), step.frankfurt);
        EXPECT_EQ(badge(kWarming), step.warming);
        EXPECT_EQ(window.find<QQuickItem>(u"edgeNodeRetest"_qs)->isEnabled(), step.testAgain);
    }
    // A node that cannot be chosen yet is measured all the same.
    EXPECT_EQ(badge(kUnchecked), u"450 ms"_qs);
    // Colours carry the quality: green below 80 ms, amber below 200, red otherwise.
    const auto badgeBackground = [&](const QString& key) {
        return item(QString(key).replace(u"edge-node-"_qs, u"edge-latency-"_qs))->property("color").value<QColor>();
    };
    // 30 ms falls in the green band and 180 ms in the amber one. A node that did not respond has
    // no time to compare and takes the red of a slow connection.
    EXPECT_EQ(badgeBackground(u"edge-node-main"_qs), QColor(0xE4, 0xF3, 0xEA));
    EXPECT_EQ(badgeBackground(kFrankfurt), QColor(0xFE, 0xF1, 0xD6));
    EXPECT_EQ(badgeBackground(kWarming), QColor(0xFE, 0xEC, 0xEC));

    // Test again measures every row anew.
    click(u"edgeNodeRetest"_qs);
    // The old 30 ms must give way to "Testing…" at once. Nothing answers this second round, so the
    // state holds until the fixture's destructor releases the pings.
    ASSERT_TRUE(test::eventually([&] { return badge(u"edge-node-main"_qs) == u"Testing…"_qs; }));
    EXPECT_EQ(window.find<QQuickItem>(u"edgeNodeRetest"_qs)->isEnabled(), false);
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewEdgeNodePickerTest, OnlyAReadyNodeTakesTapsAndChoosingOneCloses)
{
    openDialog();
    // Counts change signals over the whole test, so the figures in the table below are running
    // totals.
    QSignalSpy changed(&settings, &CopilotSettings::changed);
    struct Case {
        const char* name;
        QString row;
        bool closes;
        std::optional<QString> chosen;
        int settingsChanges;
    };
    // The order of the cases matters, as they share one settings object. Choosing Frankfurt raises
    // the count to 1, choosing it again closes the picker but leaves the count at 1, and going
    // back to the default route clears the id and raises it to 2.
    const Case cases[] = {
        {"a node not ready", kWarming, false, std::nullopt, 0},
        {"a node not yet checked", kUnchecked, false, std::nullopt, 0},
        {"Frankfurt", kFrankfurt, true, u"fra-1"_qs, 1},
        {"Frankfurt again, already chosen", kFrankfurt, true, u"fra-1"_qs, 1},
        {"the default route", u"edge-node-main"_qs, true, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused row leaves the dialog open, so the next case goes on in it; after an accepted
        // one `shown` is empty and a new dialog is needed.
        if (!shown)
            openDialog();
        // Fails just when a row that must not close the picker is enabled. The click follows
        // either way, to show that a disabled row ignores it.
        EXPECT_FALSE(item(c.row)->isEnabled() && !c.closes);
        click(c.row);
        if (c.closes) {
            ASSERT_TRUE(test::eventually([&] { return closed(); }));
            // Takes the finished task out and leaves `shown` empty, which is what makes the next
            // case open a new dialog.
            test::runTask(std::move(*std::exchange(shown, std::nullopt)));
            EXPECT_FALSE(visible(kFrankfurt));
        } else {
            // Shows that something does not happen, so it waits a short fixed time instead of the
            // usual limit.
            ASSERT_FALSE(test::eventually([&] { return closed(); }, 50ms));
        }
        EXPECT_EQ(chosen(), c.chosen);
        EXPECT_EQ(changed.size(), c.settingsChanges);
    }
    // Going back to the default route has to clear the region together with the id, or the
    // settings would describe a node that is no longer chosen.
    EXPECT_EQ(settings.record().selectedEdgeRegion, std::nullopt);
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewEdgeNodePickerTest, AnEmptyListLoadingShowsASpinnerUnderBeijing)
{
    // Holding the reply keeps the picker in its loading state for as long as the test needs.
    auto held = test::ServiceReply::envelope({{"nodes", pickerNodes(baseUrl())}});
    held.holdBeforeAnswering = true;
    services.api.service.enqueue("GET", "/api/interview/session/edge_nodes", held);
    // `openDialog` cannot be used here: it waits for Frankfurt's row, which cannot appear before
    // the reply is released.
    shown.emplace(
        presentEdgeNodePicker(AppLayoutData(AppLayoutSize::Expanded), *presenter, navigator, edges, settings));
    ASSERT_TRUE(test::eventually([&] { return visible(u"edgeNodeListSpinner"_qs); }));
    // The default route does not come from the list, so its row is there before the list is.
    EXPECT_TRUE(visible(u"edge-node-main"_qs));
    EXPECT_FALSE(item(u"edgeNodeRetest"_qs)->isEnabled());
    EXPECT_FALSE(visible(kFrankfurt));

    // Only a request that has reached the service is let go.
    ASSERT_TRUE(test::eventually([&] { return services.api.service.requests().size() > 0; }));
    services.api.service.release();
    ASSERT_TRUE(test::eventually([&] { return visible(kFrankfurt); }));
    EXPECT_FALSE(visible(u"edgeNodeListSpinner"_qs));
    // No ping has been answered in this test, so a choice does not have to wait for the
    // measurements.
    click(u"edge-node-main"_qs);
    ASSERT_TRUE(test::eventually([&] { return closed(); }));
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewEdgeNodePickerTest, AFailedListKeepsBeijingAndRetryLoadsItAgain)
{
    // Replaces the constructor's reply before the picker opens, so the first load already fails.
    services.api.service.route("GET", "/api/interview/session/edge_nodes", test::ServiceReply{.status = 503});
    shown.emplace(
        presentEdgeNodePicker(AppLayoutData(AppLayoutSize::Expanded), *presenter, navigator, edges, settings));
    ASSERT_TRUE(test::eventually([&] { return visible(u"edgeNodeLoadFailed"_qs); }));
    EXPECT_FALSE(visible(kFrankfurt));
    // With no list, the default route's ping is the one measurement there is to answer, and the
    // retry button is waited for after it. Clicking a disabled button would do nothing.
    answer(ping("/ping"), after(40ms));
    ASSERT_TRUE(test::eventually([&] { return item(u"edgeNodeRetry"_qs)->isEnabled(); }));

    // The working reply has to be in place before the click, since the retry sends its request to
    // whatever is routed then.
    services.api.service.route("GET", "/api/interview/session/edge_nodes",
                               test::ServiceReply::envelope({{"nodes", pickerNodes(baseUrl())}}));
    click(u"edgeNodeRetry"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(kFrankfurt); }));
    EXPECT_FALSE(visible(u"edgeNodeLoadFailed"_qs));
    // Beijing stayed usable all along.
    click(u"edge-node-main"_qs);
    ASSERT_TRUE(test::eventually([&] { return closed(); }));
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewEdgeNodePickerTest, ThePageFormPopsOnBackWithoutAChoiceAndOnAChoice)
{
    // Going back comes first on purpose: the settings outlive the round, so after a choice of
    // Frankfurt the other round would find "fra-1" where it expects no value.
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "choose Frankfurt" : "back");
        shown.emplace(
            presentEdgeNodePicker(AppLayoutData(AppLayoutSize::Compact), *presenter, navigator, edges, settings));
        // The page is on the stack as soon as the call returns, without waiting for the node list.
        ASSERT_EQ(navigator.stack().size(), 1U);
        EXPECT_EQ(navigator.stack().back()->page.fileName(), u"InterviewEdgeNodePickerPage.qml"_qs);
        // The pushed page is shown in a window of its own with its own engine, so the language has
        // to be applied again for that engine.
        test::QmlWindow page({390, 844});
        ASSERT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), page.engine()));
        ASSERT_NE(test::loadPushedPage(page, navigator), nullptr);
        ASSERT_TRUE(test::eventually([&] { return rowIn(page, kFrankfurt) != nullptr; }));
        // Later ones come from the page this navigator leaves without its model.
        EXPECT_EQ(page.warnings(), QStringList());
        // Both ways out finish the same coroutine and empty the navigator's stack; what differs is
        // whether the settings have changed.
        page.click(rowIn(page, choose ? kFrankfurt : u"globalAppBarBack"_qs));
        ASSERT_TRUE(test::eventually([&] { return closed(); }));
        EXPECT_TRUE(navigator.stack().empty());
        test::runTask(std::move(*std::exchange(shown, std::nullopt)));
        EXPECT_EQ(chosen(), choose ? std::optional(u"fra-1"_qs) : std::nullopt);
    }
}

// The picker as a dialog on wide windows and a page on narrow ones, once every ping has
// answered and after a failed list; with VANTORO_UI_SHOTS set, the pictures are kept there.
class InterviewEdgeNodePickerShotsTest : public InterviewEdgeNodePickerTest,
                                         public testing::WithParamInterface<test::Shot> {
protected:
    void showScene()
    {
        const test::Shot& shot = GetParam();
        ASSERT_TRUE(texts.apply(AppLocale::parse(shot.language), window.engine()));
        window.resize(shot.size);
        // The failing route must be set before the picker is presented, because presenting it
        // starts the load.
        if (shot.scene == u"failed")
            services.api.service.route("GET", "/api/interview/session/edge_nodes", test::ServiceReply{.status = 503});
        const AppLayoutData layout = AppLayout::forWidth(shot.size.width());
        shown.emplace(presentEdgeNodePicker(layout, *presenter, navigator, edges, settings));
        // The narrow layout only pushes a page on the navigator. Loading that page into the
        // fixture's own window lets `item`, `visible` and `click` work the same for both forms.
        if (!layout.usesExpandedContent()) {
            ASSERT_EQ(navigator.stack().size(), 1U);
            ASSERT_NE(test::loadPushedPage(window, navigator), nullptr);
        }
        answer(ping("/ping"), after(30ms));
        // After a failed list no node addresses are known, so waiting for their pings would time
        // out; the default route's ping above is the whole measurement.
        if (shot.scene == u"measured") {
            answer(ping("/ping/fra-1"), after(180ms));
            answer(ping("/ping/usw-1"), Ok{std::optional<std::chrono::microseconds>()});
            answer(ping("/ping/new-1"), after(450ms));
        }
        // The button is enabled once the last ping is answered, so the picture cannot catch a
        // badge that still reads "Testing…".
        ASSERT_TRUE(test::eventually([&] { return item(u"edgeNodeRetest"_qs)->isEnabled(); }));
        window.settle();
    }
    void closePicker()
    {
        // Repeats the layout choice of `showScene`: Esc closes the dialog, while the page is
        // popped without a result. Waiting for the coroutine keeps it from being cut off when the
        // fixture goes.
        if (AppLayout::forWidth(GetParam().size.width()).usesExpandedContent())
            QTest::keyClick(&window.window(), Qt::Key_Escape);
        else
            navigator.pop({});
        ASSERT_TRUE(test::eventually([&] { return closed(); }));
    }
    // The suffix keeps the enlarged picture from overwriting the plain one of the same shot.
    void keep(const QImage& image, const QString& suffix = {}) const
    {
        test::keepPicture(image, u"edge-node-picker-"_qs + test::shotFileName(GetParam()) + suffix);
    }
};

TEST_P(InterviewEdgeNodePickerShotsTest, RendersWithoutQmlWarnings)
{
    showScene();
    keep(test::expectCleanShot(window, GetParam().size));
    closePicker();
}

TEST_P(InterviewEdgeNodePickerShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene();
    keep(test::expectTextsGrowWholeWithFontScale(window), u"-scale1.5"_qs);
    closePicker();
}

// `showScene` compares against these same two strings, so a scene renamed here must be renamed
// there as well.
std::vector<test::Shot> edgeNodePickerShots()
{
    return test::everyShotOf({u"measured"_qs, u"failed"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, InterviewEdgeNodePickerShotsTest, testing::ValuesIn(edgeNodePickerShots()),
                         test::shotName);

// Through the settings screen's own action, over its real view model.
TEST(InterviewEdgeNodePickerScreenTest, ChoosingFrankfurtUpdatesTheReadinessPanel)
{
    test::CopilotServicesFixture services;
    services.api.service.route("GET", "/api/interview/session/edge_nodes",
                               test::ServiceReply::envelope({{"nodes", pickerNodes(services.api.service.baseUrl())}}));
    AppLocalizations texts;
    test::QmlWindow window;
    ASSERT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), window.engine()));
    QQuickItem* host = window.load(u"Rectangle { color: Theme.pageBackground }"_qs);
    QmlDialogPresenter presenter(window.engine(), *host);
    test::FakePageNavigator navigator;
    test::RecordingNotifications notifications;
    test::ScriptedMicrophonePermission microphone;
    InterviewSettingsRouteHost route(services.services(true), RouteState::of(u"/copilot/interview/settings"_qs, {}),
                                     {.dialogs = presenter,
                                      .navigator = navigator,
                                      .notifications = notifications,
                                      .jdAnalyses = {},
                                      .microphonePermission = microphone});
    // The region name is read after the view model's first load has finished; with nothing chosen
    // it is the default route's.
    ASSERT_TRUE(test::eventually([&] { return !route.viewModel()->load()->running(); }));
    EXPECT_EQ(route.screen()->regionName(), u"Beijing"_qs);

    route.actions()->run(u"selectRegion"_qs);
    // The row must be enabled as well as present, since a click on a disabled one would be ignored
    // and the wait below would fail.
    ASSERT_TRUE(test::eventually([&] {
        const QQuickItem* row = rowIn(window, kFrankfurt);
        return row && row->isEnabled();
    }));
    window.click(rowIn(window, kFrankfurt));
    // Waits for the row to be gone from the item tree, which is stricter than being hidden.
    ASSERT_TRUE(test::eventually([&] { return rowIn(window, kFrankfurt) == nullptr; }));
    // The panel shows the display name, while the record keeps the region exactly as the service
    // sent it, "EU-Frankfurt-1".
    EXPECT_EQ(route.screen()->regionName(), u"Frankfurt"_qs);
    EXPECT_TRUE(route.screen()->regionAvailable());
    EXPECT_EQ(route.viewModel()->settings().record().selectedEdgeRegion, u"EU-Frankfurt-1"_qs);
    EXPECT_EQ(window.warnings(), QStringList());
    // This test does not use the picker fixture, so it has to release the held pings itself before
    // its local objects are destroyed.
    if (services.probe)
        services.probe->answerAllUnreachable();
}

} // namespace
} // namespace vantoro
