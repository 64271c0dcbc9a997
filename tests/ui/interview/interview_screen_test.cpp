// The running interview screen as a user meets it, found by objectName: the narrow layout's
// title, questions drawer, transcript and keys; the wide layout's follow-tail notices and the
// original under a translated question; a view model that goes before the page; and its
// pictures in both languages and sizes.

#include "copilot_fixture.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/pending.h"
#include "support/recording_notifications.h"
#include "ui/colour_contrast.h"
#include "ui/core/themes/theme.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/follow_bottom/follow_bottom_list_adapter.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "ui/text_cut_check.h"
#include "utils/fake_navigation.h"
#include "utils/notification/flash_notification.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

const QUrl kScreen(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewScreen.qml"_qs);
constexpr QSize kWide(1280, 832);
// The narrowest window that still gets the three columns.
constexpr QSize kWideNarrowest(980, 832);
constexpr QSize kNarrow(390, 844);

InterviewCopilotMessage pair(int number)
{
    return {.id = u"qa-%1"_qs.arg(number),
            .question = u"第 %1 个问题：你在项目中如何保证服务的高可用？"_qs.arg(number),
            .answer = u"**结论**：多可用区部署，核心链路限流、熔断和降级。"_qs};
}

InterviewCopilotMessage speech(int number)
{
    if (number % 2 == 1)
        return {.id = u"me-%1"_qs.arg(number), .microphone = u"我会先按峰值估算，再压测确定单实例能力。"_qs};
    return {.id = u"them-%1"_qs.arg(number), .sound = u"好的，请继续说说你是怎么做容量规划的。"_qs};
}

// A screen over a view model whose sessions open on a fake processing node.
class InterviewScreenTest : public testing::Test {
protected:
    explicit InterviewScreenTest(const QString& language = u"en"_qs)
        : m_language(language)
    {
        services.routes.edgeSocketUrl = node.baseUrl();
        services.routes.installOn(services.api.service);
        EXPECT_TRUE(test::eventually([&] { return !viewModel->load()->running(); }));
        screen = std::make_unique<InterviewScreenModel>(
            *viewModel, InterviewScreenServices{.notifications = notifications, .navigator = navigator});
    }

    ~InterviewScreenTest() override
    {
        window.reset();
        // Leaving ends the session; the host hears its stop before the services go.
        screen.reset();
        if (navigator.canPop())
            navigator.pop({});
        EXPECT_TRUE(test::eventually([&] {
            services.api.clock.advance(100ms);
            return !services.host.isCapturing() && (!viewModel || !viewModel->isConnected());
        }));
    }

    void show(QSize size)
    {
        window.emplace(size);
        window->load(kScreen, {{u"viewModel"_qs, QVariant::fromValue(screen.get())}});
        window->settle();
    }

    void connect()
    {
        CopilotEdgeNodes& nodes = viewModel->edgeNodes();
        ASSERT_FALSE(nodes.interviewEdgeNodes().isEmpty());
        ASSERT_TRUE(nodes.selectInterviewEdgeNode(nodes.interviewEdgeNodes().first()));
        screen->startInterview();
        ASSERT_TRUE(test::eventually([&] { return screen->isConnected(); }));
    }

    CopilotSessionState& session() { return *viewModel->session(); }
    void receive(const InterviewCopilotMessage& message) { session().handleIncomingServerMessage(message); }
    // One question whose answer is `paragraphs` paragraphs long.
    void receiveLongAnswer(int paragraphs)
    {
        QString answer;
        for (int line = 1; line <= paragraphs; ++line)
            answer += u"第 %1 段：先估算峰值流量，再压测确定单实例能力。\n\n"_qs.arg(line);
        receive({.id = u"qa-1"_qs, .question = u"如何做容量规划？"_qs, .answer = answer});
    }
    void fill(int questions, int speeches)
    {
        for (int number = 1; number <= std::max(questions, speeches); ++number) {
            if (number <= speeches)
                receive(speech(number));
            if (number <= questions)
                receive(pair(number));
        }
        window->settle();
    }

    [[nodiscard]] QQuickItem* shown(const QString& objectName) const
    {
        for (QQuickItem* item : window->findAll(objectName)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    [[nodiscard]] QString textOf(const QString& objectName) const
    {
        QQuickItem* item = shown(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // The text of the part named `part` inside the shown item named `objectName`.
    [[nodiscard]] QString textIn(const QString& objectName, const QString& part) const
    {
        QQuickItem* item = shown(objectName);
        QQuickItem* inner = item ? item->findChild<QQuickItem*>(part) : nullptr;
        return inner && inner->isVisible() ? inner->property("text").toString() : QString();
    }
    // The wide timeline's items, in the order of the questions.
    [[nodiscard]] QList<QQuickItem*> timelineItems() const
    {
        QList<QQuickItem*> items = window->findAll(u"questionTimelineItem"_qs);
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return items;
    }
    void press(QKeySequence keys)
    {
        QTest::keySequence(&window->window(), keys);
        window->settle();
    }

    test::ScopedLanguage m_language;
    test::CopilotServicesFixture services;
    test::FakeSocketServer node;
    std::unique_ptr<CopilotViewModel> viewModel = std::make_unique<CopilotViewModel>(services.services());
    test::RecordingNotifications notifications;
    test::FakePageNavigator navigator;
    test::Pending<QVariant> page{navigator.pushLocation(u"/copilot/interview/session"_qs, {})};
    std::unique_ptr<InterviewScreenModel> screen;
    std::optional<test::QmlWindow> window;
};

TEST_F(InterviewScreenTest, TheNarrowTitleDrawerAndTranscriptFollowTheSession)
{
    show(kNarrow);
    // New questions are announced the narrow way.
    EXPECT_FALSE(screen->usesExpandedContent());
    EXPECT_EQ(textOf(u"compactStatusText"_qs), u"Not started"_qs);
    ASSERT_NO_FATAL_FAILURE(connect());
    EXPECT_EQ(textOf(u"compactStatusText"_qs), u"Connected"_qs);
    EXPECT_NE(shown(u"compactSend"_qs), nullptr);
    fill(3, 4);
    EXPECT_EQ(textOf(u"compactStatusText"_qs), u"Question 1/3"_qs);

    // The drawer lists the questions as they were when it opened, the one shown highlighted.
    window->click(shown(u"compactQuestionsList"_qs));
    ASSERT_NE(shown(u"questionsDrawerPanel"_qs), nullptr);
    receive(pair(4));
    window->settle();
    QList<QQuickItem*> rows = window->findAll(u"questionsDrawerRow"_qs);
    ASSERT_EQ(rows.size(), 3);
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    EXPECT_TRUE(rows[0]->property("current").toBool());
    EXPECT_FALSE(rows[2]->property("current").toBool());
    window->click(rows[2]);
    EXPECT_EQ(session().currentQuestionIndex(), 2);
    EXPECT_EQ(shown(u"questionsDrawerPanel"_qs), nullptr);
    EXPECT_EQ(textOf(u"compactStatusText"_qs), u"Question 3/4"_qs);

    // The transcript opens and closes from its header; its count follows the entries.
    EXPECT_EQ(textOf(u"compactTranscriptCount"_qs), u"4 records"_qs);
    EXPECT_EQ(shown(u"compactTranscriptList"_qs), nullptr);
    window->click(shown(u"compactTranscriptHeader"_qs));
    EXPECT_TRUE(session().isTranscriptExpanded());
    QQuickItem* area = window->find(u"compactTranscriptArea"_qs);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(test::eventually([&] { return area->height() == 200; }));
    EXPECT_NE(shown(u"compactTranscriptList"_qs), nullptr);
    window->click(shown(u"compactTranscriptHeader"_qs));
    EXPECT_FALSE(session().isTranscriptExpanded());
}

TEST_F(InterviewScreenTest, BackKeysDoNothingAndOnlyTheArrowLeaves)
{
    for (const QSize size : {kNarrow, kWide}) {
        SCOPED_TRACE(size.width());
        show(size);
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
                                         QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Back)})
            press(keys);
        EXPECT_TRUE(navigator.canPop());
    }
    window->click(shown(u"sessionBack"_qs));
    EXPECT_FALSE(navigator.canPop());
}

TEST_F(InterviewScreenTest, TheWideNoticesAppearOnlyForNewContentBelowWhereTheUserReads)
{
    show(kWide);
    fill(12, 30);
    QQuickItem* transcript = shown(u"desktop-transcript-list"_qs);
    ASSERT_NE(transcript, nullptr);
    auto* follow = window->root()->findChild<QObject*>(u"transcriptFollow"_qs);
    ASSERT_NE(follow, nullptr);
    const auto following = [&] { return follow->property("following").toBool(); };
    // The last entry in view: the list's own estimate of its height may run past it.
    const auto lastInView = [&] {
        int shownIndex = -1;
        QMetaObject::invokeMethod(transcript, "indexAt", Q_RETURN_ARG(int, shownIndex), Q_ARG(qreal, 20),
                                  Q_ARG(qreal, transcript->property("contentY").toReal() + transcript->height() - 2));
        return shownIndex == transcript->property("count").toInt() - 1;
    };
    // The window draws a frame whenever asked, as a shown one does on its own.
    const auto settledAtEnd = [&] {
        window->settle();
        return following() && lastInView();
    };
    ASSERT_TRUE(test::eventually(settledAtEnd));
    EXPECT_EQ(shown(u"transcriptFollowTailNotice"_qs), nullptr);

    // The user drags the list to its top (again, should one of the list's own eases still be
    // under way): the next entry shows the notice instead of moving it.
    ASSERT_TRUE(test::eventually([&] {
        QMetaObject::invokeMethod(transcript, "movementStarted");
        // Off the top first: a drag the list ignored while it moved itself left it there.
        transcript->setProperty("contentY", transcript->property("originY").toReal() + 1);
        transcript->setProperty("contentY", transcript->property("originY"));
        QMetaObject::invokeMethod(transcript, "movementEnded");
        return !following();
    }));
    receive(speech(31));
    window->settle();
    ASSERT_NE(shown(u"transcriptFollowTailNotice"_qs), nullptr);
    EXPECT_TRUE(transcript->property("atYBeginning").toBool());

    window->click(shown(u"transcriptFollowTailNotice"_qs));
    window->settle();
    EXPECT_EQ(shown(u"transcriptFollowTailNotice"_qs), nullptr);
    EXPECT_TRUE(test::eventually(settledAtEnd));
}

TEST_F(InterviewScreenTest, ATranslatedQuestionShowsItsOriginalUnderItOnlyWhenBothAreShown)
{
    show(kWide);
    EXPECT_TRUE(screen->usesExpandedContent());
    receive({.id = u"qa"_qs, .question = u"如何估算实例数？"_qs, .answer = u"先估算峰值。"_qs,
             .questionTranslation = u"How do you estimate instances?"_qs});
    window->settle();
    EXPECT_EQ(textOf(u"answerQuestion"_qs), u"如何估算实例数？"_qs);
    EXPECT_EQ(shown(u"answerQuestionOriginal"_qs), nullptr);

    viewModel->settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);
    window->settle();
    EXPECT_EQ(textOf(u"answerQuestion"_qs), u"How do you estimate instances?"_qs);
    EXPECT_EQ(textOf(u"answerQuestionOriginal"_qs), u"如何估算实例数？"_qs);

    viewModel->settings().setShowTranslation(ShowTranslation::onlyTranslation);
    window->settle();
    EXPECT_EQ(shown(u"answerQuestionOriginal"_qs), nullptr);
}

// With the jump to new questions off, each question that arrives while another is shown is
// marked until the user selects it; with it on, the newest is shown and nothing is marked.
TEST_F(InterviewScreenTest, NewWideQuestionsAreMarkedUntilSelected)
{
    show(kWide);
    ASSERT_FALSE(viewModel->settings().autoJumpToNewQuestion());
    fill(3, 0);
    const auto marks = [&] {
        QList<bool> marked;
        for (QQuickItem* item : timelineItems()) {
            const bool badge = item->findChild<QQuickItem*>(u"questionNewBadge"_qs)->isVisible();
            const bool bar = item->findChild<QQuickItem*>(u"questionNewBar"_qs)->isVisible();
            EXPECT_EQ(badge, bar);
            marked << badge;
        }
        return marked;
    };
    // The shown question carries no mark, though the user has not chosen it yet.
    EXPECT_EQ(marks(), (QList<bool>{false, true, true}));
    EXPECT_EQ(timelineItems()[1]->property("borderColor").value<QColor>(), Theme::accent());

    window->click(timelineItems()[2]);
    EXPECT_EQ(session().currentQuestionIndex(), 2);
    EXPECT_EQ(marks(), (QList<bool>{true, true, false}));
    window->click(timelineItems()[0]);
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));

    viewModel->settings().setAutoJumpToNewQuestion(true);
    receive(pair(4));
    window->settle();
    EXPECT_EQ(session().currentQuestionIndex(), 3);
    EXPECT_EQ(marks(), (QList<bool>{false, true, false, false}));
}

TEST_F(InterviewScreenTest, TheWidePanelsAndPillsSayWhatTheyHoldWithTheirIcons)
{
    show(kWide);
    fill(3, 5);
    // The loaded catalog's default tier.
    ASSERT_FALSE(screen->modelTierLabel().isEmpty());
    EXPECT_EQ(textIn(u"questionsHeader"_qs, u"panelTitle"_qs), u"Q&A List"_qs);
    EXPECT_EQ(textIn(u"questionsHeader"_qs, u"panelSubtitle"_qs), u"3 个问题"_qs);
    EXPECT_EQ(textIn(u"transcriptHeader"_qs, u"panelTitle"_qs), u"Transcript"_qs);
    EXPECT_EQ(textIn(u"transcriptHeader"_qs, u"panelSubtitle"_qs), u"5 records"_qs);
    EXPECT_EQ(textIn(u"sessionControlPanel"_qs, u"panelTitle"_qs), u"会话控制"_qs);
    EXPECT_EQ(textIn(u"sessionControlPanel"_qs, u"panelSubtitle"_qs), u"面试中的即时操作"_qs);

    const struct {
        QString pill;
        QString text;
    } pills[] = {
        {u"sessionConnectionPill"_qs, u"Not started"_qs},
        {u"sessionQuestionPill"_qs, u"问题 1/3"_qs},
        {u"sessionModelTierPill"_qs, screen->modelTierLabel()},
    };
    for (const auto& pill : pills) {
        SCOPED_TRACE(pill.pill.toStdString());
        EXPECT_EQ(textIn(pill.pill, u"appBadgeLabel"_qs), pill.text);
        const QQuickItem* icon = shown(pill.pill)->findChild<QQuickItem*>(u"appBadgeIcon"_qs);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_FALSE(icon->property("text").toString().isEmpty());
    }
}

// While a session starts, the main button keeps its label and its size and takes no second
// tap; nothing beside it moves, then or once the session runs.
TEST_F(InterviewScreenTest, TheMainButtonKeepsItsLabelAndPlaceWhileTheSessionStarts)
{
    show(kWide);
    QQuickItem* button = shown(u"sessionStartOrEnd"_qs);
    QQuickItem* settingsButton = shown(u"sessionSettings"_qs);
    ASSERT_TRUE(button && settingsButton);
    const QRectF before = button->mapRectToScene({0, 0, button->width(), button->height()});
    const qreal settingsX = settingsButton->mapToScene({0, 0}).x();
    const auto spinnerShown = [&] {
        return button->findChild<QQuickItem*>(u"progressButtonSpinner"_qs)->isVisible();
    };
    EXPECT_FALSE(spinnerShown());

    CopilotEdgeNodes& nodes = viewModel->edgeNodes();
    ASSERT_TRUE(nodes.selectInterviewEdgeNode(nodes.interviewEdgeNodes().first()));
    window->click(button);
    ASSERT_TRUE(screen->busy());
    window->settle();
    EXPECT_EQ(textIn(u"sessionStartOrEnd"_qs, u"progressButtonLabel"_qs), u"Start Interview Copilot"_qs);
    EXPECT_TRUE(spinnerShown());
    EXPECT_FALSE(button->findChild<QQuickItem*>(u"progressButtonIcon"_qs)->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->mapRectToScene({0, 0, button->width(), button->height()}), before);
    EXPECT_EQ(settingsButton->mapToScene({0, 0}).x(), settingsX);

    ASSERT_TRUE(test::eventually([&] { return screen->isConnected() && !screen->busy(); }));
    window->settle();
    EXPECT_EQ(textIn(u"sessionStartOrEnd"_qs, u"progressButtonLabel"_qs), u"End Interview"_qs);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(button->mapRectToScene({0, 0, button->width(), button->height()}), before);
    EXPECT_EQ(settingsButton->mapToScene({0, 0}).x(), settingsX);
}

// A double-click on 开始面试 starts the session; its second click, landing on the button that
// now reads 结束面试, does not ask to end it. A later click does.
TEST_F(InterviewScreenTest, TheSecondClickOfADoubleClickOnStartDoesNotAskToEnd)
{
    show(kWide);
    QQuickItem* button = shown(u"sessionStartOrEnd"_qs);
    ASSERT_NE(button, nullptr);
    auto* settling = button->findChild<QObject*>(u"sessionStartClickSettling"_qs);
    ASSERT_NE(settling, nullptr);
    // However long the start takes here, the second click still comes within the interval.
    settling->setProperty("interval", 3600 * 1000);
    QSignalSpy endAsked(screen.get(), &InterviewScreenModel::endDialogRequested);
    CopilotEdgeNodes& nodes = viewModel->edgeNodes();
    ASSERT_TRUE(nodes.selectInterviewEdgeNode(nodes.interviewEdgeNodes().first()));

    window->click(button);
    ASSERT_TRUE(test::eventually([&] { return screen->isConnected() && !screen->busy(); }));
    window->settle();
    window->click(button);
    EXPECT_EQ(endAsked.count(), 0);

    settling->setProperty("running", false);
    window->click(button);
    EXPECT_EQ(endAsked.count(), 1);
}

// A question without an answer is being answered only while the session runs; the status
// reads well on the shown question too.
TEST_F(InterviewScreenTest, AQuestionLeftWithoutAnAnswerSaysSoOnceTheSessionEnds)
{
    show(kWide);
    ASSERT_NO_FATAL_FAILURE(connect());
    receive({.id = u"open"_qs, .question = u"你为什么离开上一家公司？"_qs});
    receive(pair(2));
    window->settle();
    const auto statusOf = [&](int index) { return timelineItems()[index]->findChild<QQuickItem*>(u"questionTimelineStatus"_qs); };
    EXPECT_EQ(statusOf(0)->property("text").toString(), u"生成中"_qs);
    EXPECT_EQ(statusOf(1)->property("text").toString(), u"已生成回答"_qs);
    EXPECT_TRUE(shown(u"answerMissing"_qs)->findChild<QQuickItem*>(u"answerMissingSpinner"_qs)->isVisible());

    for (int selected : {0, 1}) {
        session().setCurrentQuestionIndex(selected);
        window->settle();
        for (int index : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "selected " << selected << ", item " << index);
            const QColor fill = timelineItems()[index]->property("fillColor").value<QColor>();
            EXPECT_GE(test::contrast(statusOf(index)->property("color").value<QColor>(), fill), 4.5);
        }
    }

    session().setCurrentQuestionIndex(0);
    screen->endInterview(false);
    ASSERT_TRUE(test::eventually([&] { return !screen->isConnected(); }));
    window->settle();
    EXPECT_EQ(statusOf(0)->property("text").toString(), u"未生成回答"_qs);
    EXPECT_EQ(textIn(u"answerMissing"_qs, u"answerMissingText"_qs), u"No answer was generated for this question"_qs);
    EXPECT_FALSE(shown(u"answerMissing"_qs)->findChild<QQuickItem*>(u"answerMissingSpinner"_qs)->isVisible());
}

// Tab reaches the questions after the toolbar; the arrow keys, Home and End then choose the
// question shown, and the list shows that it has the keyboard.
TEST_F(InterviewScreenTest, TabReachesTheWideQuestionsAndTheKeysChooseAmongThem)
{
    show(kWide);
    fill(4, 2);
    const QStringList names{u"sessionBack"_qs, u"sessionSettings"_qs, u"sessionStartOrEnd"_qs,
                            u"desktop-question-list"_qs};
    const QStringList visited = test::tabThrough(*window, names, 4);
    EXPECT_EQ(visited, names);
    QQuickItem* list = shown(u"desktop-question-list"_qs);
    ASSERT_TRUE(list && list->hasActiveFocus());
    EXPECT_TRUE(test::showsFocus(*list));

    const struct {
        Qt::Key key;
        int shown;
    } presses[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 3},
                   {Qt::Key_Down, 3}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
    for (const auto& press : presses) {
        QTest::keyClick(&window->window(), press.key);
        window->settle();
        EXPECT_EQ(session().currentQuestionIndex(), press.shown) << press.key;
    }
    // Seen by keyboard, the questions are no longer new.
    EXPECT_EQ(screen->newQuestionIds(), QStringList{});
}

// The app going to the background pauses the session's microphone and coming back resumes
// it; the session itself goes on. Seen in the diagnostics the session sends every 10 s.
TEST_F(InterviewScreenTest, TheAppsLifecycleReachesTheMicrophoneAndLeavesTheSessionRunning)
{
    // The app records the microphone itself where no desktop host captures for it.
    screen.reset();
    viewModel = std::make_unique<CopilotViewModel>(services.services(false));
    ASSERT_TRUE(test::eventually([&] { return !viewModel->load()->running(); }));
    screen = std::make_unique<InterviewScreenModel>(
        *viewModel, InterviewScreenServices{.notifications = notifications, .navigator = navigator});
    viewModel->settings().setInterviewMode(InterviewCopilotSessionMode::singleStream);
    show(kNarrow);
    ASSERT_NO_FATAL_FAILURE(connect());
    const auto phaseAfter = [&](Qt::ApplicationState state) {
        QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, state));
        const qsizetype sent = node.receivedTexts().size();
        services.api.clock.advance(10s);
        std::string phase;
        EXPECT_TRUE(test::eventually([&] {
            for (qsizetype i = sent; i < node.receivedTexts().size(); ++i) {
                const auto message = nlohmann::json::parse(node.receivedTexts()[i].toStdString(), nullptr, false);
                if (message.contains("diagnostics"))
                    phase = message["diagnostics"].value("microphone_health_phase", "");
            }
            return !phase.empty();
        }));
        return phase;
    };
    EXPECT_EQ(phaseAfter(Qt::ApplicationHidden), "suspended");
    // Back in front the microphone picks up again, however its recorder fared meanwhile.
    EXPECT_NE(phaseAfter(Qt::ApplicationActive), "suspended");
    EXPECT_EQ(phaseAfter(Qt::ApplicationInactive), "suspended");
    EXPECT_TRUE(screen->isConnected());
}

// Both routes close together when the app goes elsewhere; the view model may go first.
TEST_F(InterviewScreenTest, AViewModelGoneBeforeThePageLeavesNoErrors)
{
    for (const QSize size : {kNarrow, kWide}) {
        SCOPED_TRACE(size.width());
        viewModel = std::make_unique<CopilotViewModel>(services.services());
        screen = std::make_unique<InterviewScreenModel>(
            *viewModel, InterviewScreenServices{.notifications = notifications, .navigator = navigator});
        show(size);
        fill(2, 3);
        session().setTranscriptExpanded(true);
        window->settle();
        viewModel.reset();
        window->settle();
        EXPECT_EQ(window->warnings(), QStringList());
        EXPECT_FALSE(screen->hasViewModel());
        window.reset();
        screen.reset();
    }
}

// The narrow screen under its window's real banners: new questions keep coming during a relayed
// interview, each with a banner, and the user's presses must still land.
class InterviewScreenBurstTest : public InterviewScreenTest {
protected:
    InterviewScreenBurstTest()
    {
        screen = std::make_unique<InterviewScreenModel>(
            *viewModel, InterviewScreenServices{.notifications = banners, .navigator = navigator});
        window.emplace(kNarrow);
        window->load(u"Item { required property InterviewScreenModel viewModel\n"
                     "  required property FlashNotificationManager manager\n"
                     "  InterviewScreen { anchors.fill: parent; viewModel: parent.viewModel }\n"
                     "  NotificationHost { manager: parent.manager } }"_qs,
                     {{u"viewModel"_qs, QVariant::fromValue(screen.get())},
                      {u"manager"_qs, QVariant::fromValue(&banners)}});
        window->settle();
    }
    ~InterviewScreenBurstTest() override
    {
        // The screen announces through the banners: both go before them.
        window.reset();
        screen.reset();
    }

    // Presses the item while new questions arrive, one just before, one between press and
    // release, each with its banner.
    void clickDuringBurst(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        receive(pair(++m_questions));
        window->settle();
        ASSERT_TRUE(banners.bannerShown());
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(&window->window(), Qt::LeftButton, {}, centre);
        receive(pair(++m_questions));
        window->settle();
        QTest::mouseRelease(&window->window(), Qt::LeftButton, {}, centre);
        window->settle();
    }

    FlashNotificationManager banners{services.api.clock};
    int m_questions = 0;
};

TEST_F(InterviewScreenBurstTest, PressesLandWhileQuestionsAndTheirBannersArrive)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    fill(2, 0);
    m_questions = 2;

    // The pencil opens the typed-question dialog, whose send goes out.
    clickDuringBurst(shown(u"compactSend"_qs));
    const QObject* sendDialog = window->find<QObject>(u"interviewSendDialog"_qs);
    ASSERT_TRUE(sendDialog->property("opened").toBool());
    screen->setTypedQuestion(u"请介绍一下高可用"_qs);
    clickDuringBurst(shown(u"interviewSendConfirm"_qs));
    EXPECT_FALSE(sendDialog->property("opened").toBool());
    EXPECT_EQ(screen->typedQuestion(), QString());

    // A row of the questions drawer shows its question.
    window->click(shown(u"compactQuestionsList"_qs));
    ASSERT_NE(shown(u"questionsDrawerPanel"_qs), nullptr);
    // Where its rows rest once it has opened and brought the newest into view.
    const QObject* drawer = window->find<QObject>(u"questionsDrawer"_qs);
    ASSERT_TRUE(test::eventually([&] { return drawer->property("opened").toBool(); }));
    window->settle();
    QList<QQuickItem*> rows = window->findAll(u"questionsDrawerRow"_qs);
    ASSERT_GE(rows.size(), 2);
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    clickDuringBurst(rows[1]);
    EXPECT_EQ(session().currentQuestionIndex(), 1);
    EXPECT_EQ(shown(u"questionsDrawerPanel"_qs), nullptr);
}

// At the narrowest wide window the answer column's scroll bar lies beside the answer, never
// over its end, where a formula wider than the column scrolls sideways.
TEST_F(InterviewScreenTest, TheAnswerColumnsScrollBarLiesBesideTheAnswer)
{
    show(kWideNarrowest);
    ASSERT_NO_FATAL_FAILURE(connect());
    receiveLongAnswer(12);
    session().setCurrentQuestionIndex(0);
    window->settle();

    QQuickItem* view = shown(u"answerMarkdown"_qs);
    ASSERT_NE(view, nullptr);
    const auto* bar = shown(u"answerScroll"_qs)->findChild<QQuickItem*>(u"appScrollBar"_qs);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible()) << "the answer is taller than its column";
    EXPECT_LE(view->mapToScene(QPointF(view->width(), 0)).x(), bar->mapToScene(QPointF(0, 0)).x());
    test::keepPicture(window->grab(), u"interview-screen-long-answer-980"_qs);
}

// Scrolled to its end, a narrow answer ends above the pencil and the scissors floating over the
// page, so its last lines can be read while the session runs.
TEST_F(InterviewScreenTest, TheNarrowAnswerScrollsClearOfTheFloatingActions)
{
    show(kNarrow);
    ASSERT_NO_FATAL_FAILURE(connect());
    receiveLongAnswer(20);
    window->settle();

    QQuickItem* card = shown(u"compactAnswerCard"_qs);
    QQuickItem* actions = shown(u"compactSessionActions"_qs);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(actions, nullptr);
    QQuickItem* flickable = card->parentItem();
    while (flickable && !flickable->property("contentHeight").isValid())
        flickable = flickable->parentItem();
    ASSERT_NE(flickable, nullptr);
    const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
    ASSERT_GT(end, 0) << "the answer is taller than its page";
    flickable->setProperty("contentY", end);
    window->settle();
    EXPECT_LE(card->mapToScene(QPointF(0, card->height())).y(), actions->mapToScene(QPointF(0, 0)).y());
}

// The screen's pictures: a scene is "empty", "session" (connected, with questions and a
// translated transcript), "drawer" and "transcript" (narrow only), "send" and "end" (the two
// dialogs over a session), "notices" (wide only, both follow notices and the second question
// selected).
class InterviewScreenShotsTest : public InterviewScreenTest, public testing::WithParamInterface<test::Shot> {
protected:
    InterviewScreenShotsTest()
        : InterviewScreenTest(GetParam().language)
    {
    }

    void showScene()
    {
        const test::Shot& shot = GetParam();
        show(shot.size);
        if (shot.scene == u"empty")
            return;
        viewModel->settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);
        ASSERT_NO_FATAL_FAILURE(connect());
        fill(12, 12);
        receive({.id = u"them-2"_qs, .soundTranslation = u"Good, tell me how you plan capacity."_qs});
        receive({.id = u"qa-4"_qs, .questionTranslation = u"Question 4: how do you keep services available?"_qs});
        session().setCurrentQuestionIndex(3);
        window->settle();
        if (shot.scene == u"drawer")
            window->click(shown(u"compactQuestionsList"_qs));
        if (shot.scene == u"transcript")
            session().setTranscriptExpanded(true);
        if (shot.scene == u"send")
            window->click(shown(shot.size == kWide ? u"sessionSendQuestion"_qs : u"compactSend"_qs));
        if (shot.scene == u"end")
            screen->goBack();
        if (shot.scene == u"notices") {
            // A question near the top, so the picture shows it selected among new ones.
            screen->selectExpandedQuestionAt(1);
            for (const QString& list : {u"desktop-question-list"_qs, u"desktop-transcript-list"_qs}) {
                QQuickItem* item = shown(list);
                ASSERT_TRUE(test::eventually([&] {
                    window->settle();
                    QMetaObject::invokeMethod(item, "movementStarted");
                    // Off the top first: a drag the list ignored while it moved itself left it there.
                    item->setProperty("contentY", item->property("originY").toReal() + 1);
                    item->setProperty("contentY", item->property("originY"));
                    QMetaObject::invokeMethod(item, "movementEnded");
                    return !item->findChild<FollowBottomListAdapter*>()->following();
                }));
            }
            receive(pair(13));
            receive(speech(13));
        }
        // Past the dialogs' and the transcript's opening animations.
        ASSERT_TRUE(test::eventually([&] {
            window->settle();
            QQuickItem* area = window->find(u"compactTranscriptArea"_qs);
            return !area || area->height() == 0 || area->height() == 200;
        }));
        QTest::qWait(300);
    }
};

TEST_P(InterviewScreenShotsTest, RendersWithoutQmlWarnings)
{
    ASSERT_NO_FATAL_FAILURE(showScene());
    test::keepPicture(test::expectCleanShot(*window, GetParam().size),
                      u"interview-screen-"_qs + test::shotFileName(GetParam()));
}

// At the largest text size every text grows and shows whole. A timeline question may be
// shortened, as the answer column shows it whole; the kit's text area cuts its hint to one
// line, which the narrow send dialog shows.
TEST_P(InterviewScreenShotsTest, EveryTextGrowsAndShowsWholeWithTheFontScale)
{
    ASSERT_NO_FATAL_FAILURE(showScene());
    test::FontScaleGuard scale;
    EXPECT_EQ(test::textsThatDoNotGrow(*window, scale), QStringList());
    EXPECT_EQ(test::textsThatAreCut(*window, {u"questionTimelineText"_qs, u"interviewSendText"_qs}), QStringList());
    EXPECT_EQ(test::textsDrawnOutsideTheirFrame(*window), QStringList());
    test::keepPicture(test::expectCleanShot(*window, GetParam().size),
                      u"interview-screen-"_qs + test::shotFileName(GetParam()) + u"-x1.5"_qs);
}

std::vector<test::Shot> allShots()
{
    std::vector<test::Shot> shots;
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        for (const QString& scene : {u"empty"_qs, u"session"_qs, u"send"_qs, u"end"_qs}) {
            shots.push_back({scene, language, kWide});
            shots.push_back({scene, language, kNarrow});
        }
        for (const QString& scene : {u"empty"_qs, u"session"_qs})
            shots.push_back({scene, language, kWideNarrowest});
        shots.push_back({u"drawer"_qs, language, kNarrow});
        shots.push_back({u"transcript"_qs, language, kNarrow});
        shots.push_back({u"notices"_qs, language, kWide});
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Scenes, InterviewScreenShotsTest, testing::ValuesIn(allShots()), test::shotName);

} // namespace
} // namespace vantoro
