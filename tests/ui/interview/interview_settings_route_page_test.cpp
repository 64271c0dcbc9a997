// The interview settings route's page: the panel over the settings while a handed-over
// resume loads, its failure with the retry, and pictures of both in each language and size.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "platform/audio/desktop_microphone_permission.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "platform/pc_relay/pc_relay_purpose.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "ui/text_cut_check.h"
#include "ui/text_scale_check.h"
#include "utils/fake_navigation.h"

#include <QFontMetricsF>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::Shot;

// Shows the real settings page over a real route host and checks what reaches the screen: the
// hand-over panel, row layout, keyboard focus, text scaling and the phone's pairing card.
// prepare() sets up the service's replies, the window and the host in that order, then open()
// loads the page alone and openStacked() loads it inside a page stack. Tests wait for the host's
// load or hand-over and then settle the window, because geometry and texts are only right after
// the layout has caught up with the data. Many tests open the page several times, once for each
// size or language.
class InterviewSettingsRoutePageTest : public testing::Test {
protected:
    // Opens the page with a resume that the service does not know yet, or with none handed over;
    // `nativeCapture` false opens it as the phone does.
    QQuickItem* open(const QString& language, QSize size, bool handsOver = true, bool nativeCapture = true,
                     InterviewCopilotSessionMode mode = InterviewCopilotSessionMode::singleStream)
    {
        prepare(language, size, handsOver, nativeCapture, mode);
        // The page's `viewModel` is the route host, and the copilot view model is reached through
        // it.
        QQuickItem* page = m_window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewSettingsRoutePage.qml"_qs),
                                          {{u"viewModel"_qs, QVariant::fromValue(m_host.get())}});
        m_window->settle();
        return page;
    }
    // The page at the bottom of a page stack, as the router shows it; `openPage` and `closePage`
    // put another page over it and take it away again.
    QQuickItem* openStacked(QSize size)
    {
        prepare(u"en"_qs, size, false, true, InterviewCopilotSessionMode::singleStream);
        // Pushes and pops are immediate, so no transition is under way when a test has settled the
        // window and looks at the items.
        QQuickItem* stack = m_window->load(uR"(
import QtQuick.Controls

StackView {
    id: stack

    required property InterviewSettingsRouteHost host

    function openPage() { push(coverPage, {}, StackView.Immediate) }
    function closePage() { pop(StackView.Immediate) }

    initialItem: InterviewSettingsRoutePage { viewModel: stack.host }

    Component {
        id: coverPage

        Rectangle { color: "white" }
    }
})"_qs,
                                           {{u"host"_qs, QVariant::fromValue(m_host.get())}});
        m_window->settle();
        return stack;
    }
    void prepare(const QString& language, QSize size, bool handsOver, bool nativeCapture,
                 InterviewCopilotSessionMode mode)
    {
        // Registered before the host exists, since a hand-over starts with it. It fails for as
        // long as a test leaves this route in place, and no request reaches it when nothing is
        // handed over.
        services.api.service.route("GET", "/api/resumes/777", test::ServiceReply{.status = 503});
        // On a repeated open this destroys the old window before the old host is replaced below,
        // so no page is left bound to a host that is gone.
        m_window.emplace(size);
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        InterviewSettingsRouteExtra extra;
        extra.interviewMode = mode;
        if (handsOver)
            extra.pendingResumeId = u"777"_qs;
        // No analyses can be listed here. Tests that need a job description set it straight in the
        // settings.
        m_host = std::make_unique<InterviewSettingsRouteHost>(
            services.services(nativeCapture),
            RouteState::of(u"/copilot/interview/settings"_qs, QVariant::fromValue(extra)),
            InterviewSettingsActions::Services{.dialogs = dialogs,
                                               .navigator = navigator,
                                               .notifications = notifications,
                                               .jdAnalyses = {},
                                               .microphonePermission = microphone});
    }
    QString titleShown() const { return m_window->find(u"resumeHandoffTitle"_qs)->property("text").toString(); }
    // The panel is hidden rather than removed, so the item is found either way and its visibility
    // is what tells.
    bool panelShown() const { return m_window->find(u"resumeHandoffPanel"_qs)->isVisible(); }
    // The compact column at its end, where the phone's own card is.
    void scrollToTheEnd()
    {
        // The furthest scroll position is the content's height less the view's: 1500 of content in
        // a view 800 high gives 700. The column exists in the compact layout, so this is for
        // narrow windows.
        QQuickItem* column = m_window->find(u"compactSettingsColumn"_qs);
        column->setProperty("contentY", column->property("contentHeight").toReal() - column->height());
        m_window->settle();
    }

    test::CopilotServicesFixture services;
    test::FakePageNavigator navigator;
    test::RecordingNotifications notifications;
    DesktopMicrophonePermission microphone;
    test::ScriptedDialogPresenter dialogs;
    AppLocalizations m_texts;
    // Goes after the window that shows it.
    std::unique_ptr<InterviewSettingsRouteHost> m_host;
    std::optional<test::QmlWindow> m_window;
};

TEST_F(InterviewSettingsRoutePageTest, ThePanelCoversTheSettingsUntilTheResumeIsThere)
{
    ASSERT_NE(open(u"en"_qs, {1280, 832}), nullptr);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(titleShown(), u"Loading the selected resume…"_qs);
    ASSERT_TRUE(test::eventually([&] { return m_host->resumeHandoffFailed(); }));
    m_window->settle();
    EXPECT_EQ(titleShown(), u"Couldn’t load the selected resume"_qs);

    services.routes.installOn(services.api.service);
    // Takes the place of the 503 from prepare(), so the retry below gets the resume.
    services.api.service.route("GET", "/api/resumes/777",
                               test::ServiceReply::envelope({{"id", 777}, {"title", "Handed over"}, {"update_at", 1}}));
    m_window->click(m_window->find(u"resumeHandoffRetry"_qs));
    ASSERT_TRUE(
        test::eventually([&] { return m_host->resumeHandoff() == InterviewSettingsRouteHost::ResumeHandoff::done; }));
    m_window->settle();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(m_window->find(u"interviewSettingsScreen"_qs)->isVisible());
    // The title comes from the reply, so seeing it in the row shows that the fetched resume is the
    // one selected, not merely that the panel has gone.
    EXPECT_EQ(m_window->find(u"resumeRow"_qs)->findChild<QQuickItem*>(u"settingCaption"_qs)->property("text"),
              u"Handed over"_qs);
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(InterviewSettingsRoutePageTest, TheKnowledgeBaseLinkStaysInsideItsRowAboveTheDivider)
{
    // The wide layout, then the compact one.
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        ASSERT_NE(open(u"en"_qs, size, false), nullptr);
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
        m_window->settle();
        const QQuickItem* row = m_window->find(u"knowledgeBaseRow"_qs);
        const QQuickItem* link = m_window->find(u"manageKnowledgeBase"_qs);
        ASSERT_TRUE(row && link && link->isVisible());
        // Row and link have different parents, so both are mapped to the scene before their edges
        // are compared.
        const QRectF rowArea = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF linkArea = link->mapRectToScene(QRectF(0, 0, link->width(), link->height()));
        // Equal bottoms pass. A link even slightly lower would run over the divider under the row.
        EXPECT_LE(linkArea.bottom(), rowArea.bottom());
        EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
    }
}

TEST_F(InterviewSettingsRoutePageTest, EveryRowKeepsItsPartsAfterAPageOverItHasClosed)
{
    // Lists a name once for each item that is visible and has a size, so an item squeezed to zero
    // width or height counts as missing. The order is that of the names here, not of the screen,
    // which lets one list serve both layouts.
    const auto shownParts = [&] {
        QStringList shown;
        for (const QString& name :
             {u"jdClear"_qs, u"termChip"_qs, u"manageKnowledgeBase"_qs, u"silenceSlider"_qs, u"silenceRange"_qs}) {
            for (const QQuickItem* part : m_window->findAll(name)) {
                if (part->isVisible() && part->width() > 0 && part->height() > 0)
                    shown.append(name);
            }
        }
        return shown;
    };
    // The service's two terms, each a chip.
    const QStringList everyPart{u"jdClear"_qs,       u"termChip"_qs,    u"termChip"_qs, u"manageKnowledgeBase"_qs,
                                u"silenceSlider"_qs, u"silenceRange"_qs};
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        QQuickItem* stack = openStacked(size);
        ASSERT_NE(stack, nullptr);
        // The terms and the job description arrive while the screen shows.
        ASSERT_TRUE(test::eventually(
            [&] { return !m_host->viewModel()->load()->running() && !m_host->viewModel()->hotwords().isLoading(); }));
        // The button that clears the job description needs one to clear. Setting it after the load
        // also means the row changes while it is on screen.
        m_host->viewModel()->settings().setInterviewJdAttachment(
            InterviewJdAttachment{.attemptId = 4, .title = u"Product manager"_qs});
        m_window->settle();
        EXPECT_EQ(shownParts(), everyPart);

        QMetaObject::invokeMethod(stack, "openPage");
        m_window->settle();
        // Makes sure the cover really hid the screen. If it had not, the comparison after closing
        // would prove nothing.
        EXPECT_FALSE(m_window->find(u"interviewSettingsScreen"_qs)->isVisible());
        QMetaObject::invokeMethod(stack, "closePage");
        m_window->settle();
        // In Qt Quick an item inside a hidden parent reports itself as not visible. A part whose
        // own visibility is worked out from another item's could therefore stay hidden after the
        // page returns, which is what this comparison catches.
        EXPECT_EQ(shownParts(), everyPart);
        EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
    }
}

TEST_F(InterviewSettingsRoutePageTest, EscAltLeftAndBackspaceGoBackInBothLayouts)
{
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        ASSERT_NE(open(u"en"_qs, size, false), nullptr);
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Escape, Qt::NoModifier), std::pair(Qt::Key_Left, Qt::AltModifier),
              std::pair(Qt::Key_Backspace, Qt::NoModifier)}) {
            SCOPED_TRACE(testing::Message() << size.width() << " key " << key);
            // Going back needs something on the stack, and each key uses it up, so each gets an
            // entry of its own.
            const QCoro::Task<QVariant> below = navigator.pushLocation(u"/copilot/interview/settings"_qs, {});
            m_window->settle();
            ASSERT_TRUE(m_host->canGoBack());
            // Sent to the window and not to a chosen item, so the keys must work with the focus
            // wherever the page put it.
            QTest::keyClick(&m_window->window(), key, modifiers);
            m_window->settle();
            EXPECT_TRUE(navigator.stack().empty());
        }
    }
}

TEST_F(InterviewSettingsRoutePageTest, TabReachesTheCaptureModesTheSliderAndEveryHelpMark)
{
    ASSERT_NE(open(u"en"_qs, {1280, 832}, false), nullptr);
    ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
    m_window->settle();
    QStringList reached;
    int helpMarks = 0;
    QSet<const QQuickItem*> seen;
    // The focus may come round to the start again within 80 presses. Items already seen are
    // skipped, so the number of presses does not change the counts.
    for (int press = 0; press < 80; ++press) {
        QTest::keyClick(&m_window->window(), Qt::Key_Tab);
        m_window->settle();
        const QQuickItem* focused = m_window->window().activeFocusItem();
        if (!focused || seen.contains(focused))
            continue;
        seen.insert(focused);
        EXPECT_TRUE(test::showsFocus(*focused)) << focused->objectName().toStdString();
        // Yields one of the listed names for the focused item. A result beginning with `<` is none
        // of them and is left out below.
        const QString name = test::focusedName(
            *m_window,
            {u"captureMode_advanced"_qs, u"captureMode_automatic"_qs, u"silenceSlider"_qs, u"settingHelp"_qs});
        if (name == u"settingHelp")
            ++helpMarks;
        else if (!name.startsWith(u'<'))
            reached.append(name);
    }
    // The order matters as well: the slider comes before the modes, and advanced before automatic.
    EXPECT_EQ(reached, (QStringList{u"silenceSlider"_qs, u"captureMode_advanced"_qs, u"captureMode_automatic"_qs}));
    // Every row of the three cards explains itself; the tier's help is its description.
    const QList<QQuickItem*> marks = m_window->findAll(u"settingHelp"_qs);
    // Hidden marks cannot take the focus, so the marks reached must equal the visible ones. One
    // more visible than reached is a mark the keyboard cannot get to.
    EXPECT_EQ(helpMarks,
              std::count_if(marks.begin(), marks.end(), [](const QQuickItem* mark) { return mark->isVisible(); }));
    // Without a lower bound the equality above would also hold with no marks at all.
    EXPECT_GE(helpMarks, 9);

    // Space on a mode chooses it.
    const QList<QQuickItem*> automatic = m_window->findAll(u"captureMode_automatic"_qs);
    // Exactly one, so the item given the focus below is the one on screen.
    ASSERT_EQ(automatic.size(), 1);
    // Focused directly, since where the Tab presses ended is not known. The Tab reason makes it
    // count as keyboard focus.
    automatic.first()->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&m_window->window(), Qt::Key_Space);
    m_window->settle();
    EXPECT_EQ(m_host->viewModel()->settings().interviewCaptureMode(), InterviewCaptureMode::automatic);
}

TEST_F(InterviewSettingsRoutePageTest, ReadinessLabelsBreakOnlyBetweenWordsAndShowWhole)
{
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        ASSERT_NE(open(language, {1280, 832}, false), nullptr);
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
        test::FontScaleGuard scale;
        for (const qreal factor : {1.0, 1.5}) {
            SCOPED_TRACE(QString(language + u" scale "_qs + QString::number(factor)).toStdString());
            scale.set(factor);
            m_window->settle();
            const QList<QQuickItem*> labels = m_window->findAll(u"readinessLabel"_qs);
            // Also keeps the loop below from passing on an empty list.
            ASSERT_EQ(labels.size(), 10);
            for (const QQuickItem* label : labels) {
                const QString text = label->property("text").toString();
                const QFontMetricsF metrics(label->property("font").value<QFont>());
                // Measured in the label's own font, so the text scale is included. A word 64 wide
                // in a label 60 wide could only be shown broken or cut. A label without spaces
                // counts as one word and must fit on a single line.
                for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                    EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << word.toStdString();
                EXPECT_FALSE(label->property("truncated").toBool()) << text.toStdString();
            }
            // When the panel scrolls, its bar lies beside the marks, never over them.
            const QQuickItem* column = m_window->find(u"readinessColumn"_qs);
            ASSERT_NE(column, nullptr);
            const auto* bar = column->findChild<QQuickItem*>(u"appScrollBar"_qs);
            if (bar && bar->isVisible()) {
                // Compares the bar's left edge with each mark's right edge in scene coordinates.
                // Touching is allowed, overlapping is not.
                const qreal barLeft = bar->mapToScene(QPointF(0, 0)).x();
                for (const QQuickItem* mark : m_window->findAll(u"readinessMark"_qs))
                    EXPECT_LE(mark->mapToScene(QPointF(mark->width(), 0)).x(), barLeft);
            }
        }
        EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
    }
}

TEST_F(InterviewSettingsRoutePageTest, WideRowsShowTheirTitleOnOneLineWithTheHelpMarkBesideIt)
{
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_NE(open(language, {1280, 832}, false), nullptr);
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
        m_window->settle();
        const QList<QQuickItem*> titles = m_window->findAll(u"settingTitle"_qs);
        // Too few titles would mean that the rows were not built, and the loop would then check
        // little or nothing.
        ASSERT_GE(titles.size(), 8);
        for (const QQuickItem* title : titles) {
            // Hidden titles are skipped, as their line count and position say nothing about what
            // is drawn.
            if (!title->isVisible())
                continue;
            const QString text = title->property("text").toString();
            EXPECT_EQ(title->property("lineCount").toInt(), 1) << text.toStdString();
            // Looked up under the title's own parent, so each title is measured against the mark
            // of its own row.
            const auto* help = title->parentItem()->findChild<QQuickItem*>(u"settingHelp"_qs);
            ASSERT_NE(help, nullptr) << text.toStdString();
            // Half of the text's height, not the item's: an item stretched taller than its text
            // would put the middle too low. A title starting at 100 with text 20 high has its
            // middle at 110.
            const qreal titleMiddle = title->mapToScene(QPointF(0, title->property("contentHeight").toReal() / 2)).y();
            const qreal helpMiddle = help->mapToScene(QPointF(0, help->height() / 2)).y();
            // Two pixels either way are accepted, so a middle at 110 allows a mark centred from
            // 108 to 112.
            EXPECT_NEAR(helpMiddle, titleMiddle, 2.0) << text.toStdString();
        }
    }
}

TEST_F(InterviewSettingsRoutePageTest, ThePhonesRelayCardScansBesideThePasteField)
{
    // Opened as the phone does and with two streams, the combination in which this test expects
    // the pairing card.
    ASSERT_NE(open(u"en"_qs, {390, 844}, false, false, InterviewCopilotSessionMode::doubleStream), nullptr);
    ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
    scrollToTheEnd();
    // Compared as a whole further down, so each field must survive being written into the pairing
    // address and read back from it.
    const PcRelayPairingInfo pairing{.host = u"192.168.1.20"_qs,
                                     .port = 8765,
                                     .protocolVersion = 1,
                                     .purpose = PcRelayWirePurpose::interview,
                                     .token = QString(43, u'A'),
                                     .certificatePin = QString(43, u'g')};
    QQuickItem* field = m_window->find(u"pairingAddressField"_qs);
    QQuickItem* scan = m_window->find(u"scanPairingCodeButton"_qs);
    ASSERT_TRUE(field && scan && scan->isVisible());
    // Side by side in one line.
    const QRectF fieldArea = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    const QRectF scanArea = scan->mapRectToScene(QRectF(0, 0, scan->width(), scan->height()));
    EXPECT_LE(fieldArea.right(), scanArea.left());
    // With the line above, this tells one line from two: the button starts to the right of the
    // field and above the field's bottom edge.
    EXPECT_LT(scanArea.top(), fieldArea.bottom());
    // The button must end at 374 or less, 16 short of the window's right edge.
    EXPECT_LE(scanArea.right(), 390 - 16);

    // A stale paste first: the scanner's address replaces it and its error.
    field->setProperty("text", u"wss://192.168.1.20:1/"_qs);
    // The model is given the same text directly, so the error does not depend on the field passing
    // on a value set from code.
    m_host->screen()->setPairingAddress(field->property("text").toString());
    // There has to be an error first, or finding none after the scan would prove nothing.
    ASSERT_FALSE(m_host->screen()->pairingError().isEmpty());
    m_window->click(scan);
    ASSERT_EQ(navigator.stack().size(), 1u);
    EXPECT_EQ(navigator.location(), u"/copilot/written-test/scanner"_qs);
    // The scanner page lives under the written test's path, so the extra is what tells it that
    // this pairing is for the interview.
    EXPECT_EQ(route_extra::as<PcRelayPurpose>(navigator.stack().back()->extra), PcRelayPurpose::interview);
    // Returns the address as a successful scan would. The settings must then hold the pairing, and
    // the stale text and its error must both be gone.
    navigator.pop(pairing.pairingAddress());
    m_window->settle();
    EXPECT_EQ(m_host->viewModel()->settings().interviewPairing(), pairing);
    EXPECT_TRUE(m_host->screen()->pairingError().isEmpty());
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_EQ(m_window->find(u"relayPairingCard"_qs)->findChild<QQuickItem*>(u"settingCaption"_qs)->property("text"),
              u"Paired with the computer"_qs);

    // Leaving the scanner without a code keeps the pairing.
    m_window->click(scan);
    // An empty result means that nothing was scanned. It must not be taken for an empty address
    // that clears the pairing.
    navigator.pop({});
    m_window->settle();
    EXPECT_EQ(m_host->viewModel()->settings().interviewPairing(), pairing);
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

// At the largest text the readiness panel grows with its rows, and the column it stands in
// scrolls when it is taller than the window: no row is half hidden in a box of its own.
TEST_F(InterviewSettingsRoutePageTest, TheReadinessPanelShowsEveryRowWholeAtTheLargestText)
{
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        // Both widths use the wide layout, and 980 is the narrowest that does.
        for (const QSize size : {QSize(980, 832), QSize(1280, 832)}) {
            SCOPED_TRACE(QString(language + u' ' + QString::number(size.width())).toStdString());
            ASSERT_NE(open(language, size, false), nullptr);
            ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
            m_host->viewModel()->settings().setInterviewJdAttachment(
                InterviewJdAttachment{.attemptId = 4, .title = u"Product manager"_qs});
            test::FontScaleGuard scale;
            scale.set(1.5);
            m_window->settle();
            const QQuickItem* panel = m_window->find(u"interviewReadinessPanel"_qs);
            ASSERT_NE(panel, nullptr);
            // Panel and rows are both taken in scene coordinates, so a row counts as inside only
            // if its whole box lies within the panel's.
            const QRectF card = panel->mapRectToScene(panel->boundingRect());
            const QList<QQuickItem*> rows = m_window->findAll(u"readinessRow"_qs);
            // As many items as the model has rows: a row that was never created would otherwise go
            // unnoticed by the loop.
            ASSERT_EQ(rows.size(), m_host->screen()->readinessRows().size());
            for (const QQuickItem* row : rows) {
                const QRectF box = row->mapRectToScene(row->boundingRect());
                EXPECT_TRUE(card.contains(box)) << "a row lies past the panel's edge at " << box.top();
            }
            // Kept under one name for each language and width, for example
            // interview-settings-readiness-en-980-large.
            test::keepPicture(m_window->grab(), u"interview-settings-readiness-"_qs + language + u'-'
                                              + QString::number(size.width()) + u"-large"_qs);
        }
    }
}

// Reuses the page fixture for pictures. Each Shot brings a scene, a language and a size, and the
// scene's name decides how the page is opened.
class InterviewSettingsRouteShotsTest : public InterviewSettingsRoutePageTest,
                                        public testing::WithParamInterface<Shot> { };

TEST_P(InterviewSettingsRouteShotsTest, Renders)
{
    const Shot& shot = GetParam();
    // Only `loading` and `failed` hand a resume over. `phone` and `relay` open without native
    // capture, and `relay` also uses two streams. `settings` is the plain desktop page.
    const bool handsOver = shot.scene == u"loading" || shot.scene == u"failed";
    const bool phone = shot.scene == u"phone" || shot.scene == u"relay";
    ASSERT_NE(open(shot.language, shot.size, handsOver, !phone,
                   shot.scene == u"relay" ? InterviewCopilotSessionMode::doubleStream
                                          : InterviewCopilotSessionMode::singleStream),
              nullptr);
    // A hand-over scene must not wait here, as `loading` is meant to be pictured while the panel
    // is still up.
    if (!handsOver) {
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
        m_window->settle();
    }
    // The phone scenes also come in sizes of 980 and wider, where there is no compact column to
    // scroll.
    if (phone && shot.size.width() < 980)
        scrollToTheEnd();
    // Settling after the failure lets the panel change from its loading text to the failure before
    // the picture is taken.
    if (shot.scene == u"failed") {
        ASSERT_TRUE(test::eventually([&] { return m_host->resumeHandoffFailed(); }));
        m_window->settle();
    }
    const QImage picture = m_window->grab();
    // The picture is in device pixels: a 1280 by 832 window at a ratio of 2 gives 2560 by 1664.
    EXPECT_EQ(picture.size(), shot.size * picture.devicePixelRatio());
    test::keepPicture(picture, u"interview-settings-"_qs + test::shotFileName(shot));
    // The text checks run for this scene alone, after its ordinary picture has been kept, so the
    // attachment added here does not show in that one.
    if (shot.scene == u"settings") {
        // The rows' parts show, so the large text reaches them too.
        m_host->viewModel()->settings().setInterviewJdAttachment(
            InterviewJdAttachment{.attemptId = 4, .title = u"Product manager"_qs});
        const QImage large = test::expectTextsGrowWholeWithFontScale(*m_window);
        test::keepPicture(large, u"interview-settings-"_qs + test::shotFileName(shot) + u"-large"_qs);
        // On a phone the rows' actions go under their captions rather than out of the card.
        test::FontScaleGuard scale;
        scale.set(1.5);
        // The helper lists the texts that leave their frames, so an empty list passes and a
        // failure prints the ones that do.
        EXPECT_EQ(test::textsDrawnOutsideTheirFrame(*m_window), QStringList());
    }
}

// Every scene in the helper's languages and sizes, plus `settings` at width 980 in both languages.
std::vector<Shot> shots()
{
    std::vector<Shot> shots
        = test::everyShotOf({u"loading"_qs, u"failed"_qs, u"settings"_qs, u"phone"_qs, u"relay"_qs});
    // The narrowest wide layout.
    for (const QString& language : {u"zh"_qs, u"en"_qs})
        shots.push_back({u"settings"_qs, language, QSize(980, 832)});
    return shots;
}

// gtest needs a different name for each instance, so a shot added to the list must not get the
// same name from shotName as another one.
INSTANTIATE_TEST_SUITE_P(Scenes, InterviewSettingsRouteShotsTest, testing::ValuesIn(shots()), test::shotName);

} // namespace
} // namespace vantoro
