/*
 * Loads the full-screen resume page in a window and checks leaving it, its tabs, its actions and
 * its change of form at a width of 980. open() builds the screen model and pushes an empty page
 * that stands for the screen on the navigator; show() adds the window and the QML. Leaving runs a
 * save gate: it waits for a running save, asks to retry a failed one, and pops the page once the
 * edits are stored. Tests steer the gate by failing or answering saves and closing dialogs, then
 * look at the navigator's stack.
 */
#include "support/pending.h"
#include "ui/qml_window.h"
#include "ui/resume/tab_chain.h"
#include "ui/resume/view/resume_view_controller.h"
#include "ui/resume/workspace/resume_display_screen_model.h"
#include "ui/scoped_language.h"
#include "workspace_fixture.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace vantoro {
namespace {

using test::analysisAttempt;
using AttemptStatus = ResumeAnalysisAttemptStatus;

const QUrl kDisplayScreen{u"qrc:/qt/qml/Vantoro/ui/resume/workspace/ResumeDisplayScreen.qml"_qs};

// The screen pushed over the list in an offscreen window; the navigator's top page stands for it.
class ResumeDisplayScreenTest : public test::WorkspaceFixture {
protected:
    // The page points at the screen model without owning it, so the window goes first.
    ~ResumeDisplayScreenTest() override
    {
        closeWindow();
        screen.reset();
    }

    // Used alone by tests that need the leave logic but no window.
    void open(ResumeWorkspaceTab::Value tab = ResumeWorkspaceTab::Content)
    {
        // The record is passed twice, as its document and as a whole, so it is not moved. It must
        // carry a document, because the pointer is dereferenced unchecked.
        const Thread shown = record();
        screen = std::make_unique<ResumeDisplayScreenModel>(dependencies(), *shown.resume, shown, makeAnalysis(), tab);
        // Page and view model stay empty, since the tests look at the depth of the stack. The
        // pending result is held here until the next open() replaces it.
        pushed.emplace(navigator.push(PageRoute{.name = u"ResumeDisplayScreen"_qs, .page = {}, .viewModel = {}}));
    }

    // Every window shown says nothing wrong about its QML.
    void closeWindow()
    {
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        window.reset();
    }

    // Pushes another page on each call, so a loop that looks at the stack has to leave or pop
    // before it shows the screen again.
    QQuickItem* show(QSize size, ResumeWorkspaceTab::Value tab = ResumeWorkspaceTab::Content)
    {
        closeWindow();
        open(tab);
        window = std::make_unique<test::QmlWindow>(size);
        QQuickItem* page = window->load(kDisplayScreen, {{u"viewModel"_qs, QVariant::fromValue(screen.get())}});
        window->settle();
        return page;
    }

    // True at a depth of exactly one: it is false once the screen has left, and also while a page
    // lies on top of it.
    [[nodiscard]] bool shown() const { return navigator.stack().size() == 1; }
    [[nodiscard]] QQuickItem* find(const QString& name) const { return window->find(name); }
    [[nodiscard]] bool visible(const QString& name) const
    {
        const QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window->window(), key, modifiers);
        window->settle();
    }

    test::ScopedLanguage english{u"en"_qs};
    std::unique_ptr<ResumeDisplayScreenModel> screen;
    std::optional<test::Pending<QVariant>> pushed;
    std::unique_ptr<test::QmlWindow> window;
};

// The state of the record's save at the moment the user starts to leave.
enum class Before { nothingEdited, saveRunning, saveFailed };

struct LeaveCase {
    const char* name;
    Before before;
    // How the user closes each retry dialog; a retried save succeeds.
    std::vector<bool> retries;
    // Whether the screen should be gone after the dialogs above were answered.
    bool left;
};

void PrintTo(const LeaveCase& row, std::ostream* out)
{
    *out << row.name;
}

// The base fixture is not parameterized, so the parameter interface is added beside it and the
// plain screen tests stay ordinary TEST_F cases.
class ResumeDisplayLeaveTest : public ResumeDisplayScreenTest, public ::testing::WithParamInterface<LeaveCase> { };

TEST_P(ResumeDisplayLeaveTest, LeavesOnlyOnceTheEditsAreStored)
{
    const LeaveCase& row = GetParam();
    // Starts a save and leaves it unanswered, so it is still in flight when leave() is called. The
    // result is dropped because the test answers the repository itself.
    if (row.before == Before::saveRunning)
        static_cast<void>(resumes->updateResume().execute(recordId(), document(u"一"_qs)));
    if (row.before == Before::saveFailed)
        failSave(u"一"_qs);
    open();

    // The second call comes while the first may still be waiting. It has to join that wait and not
    // open a second dialog.
    screen->leave();
    screen->leave();
    if (row.before == Before::saveRunning) {
        EXPECT_TRUE(shown()) << "leaving waits for the save in flight";
        repository.saves.answer(Ok{});
    }
    // A retry starts a new save that needs its own answer, while a refusal starts none. For
    // FailedThenRetried that is one dialog, one answer, and then the screen leaves.
    for (const bool retry : row.retries) {
        ASSERT_TRUE(dialogs.isOpen());
        dialogs.close(QVariant(retry));
        if (retry)
            repository.saves.answer(Ok{});
    }

    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(static_cast<size_t>(dialogs.shown().size()), row.retries.size()) << "one gate for two attempts";
    EXPECT_EQ(shown(), !row.left);
    // After a refusal the gate has ended, so the next leave() must start a fresh one. Its dialog
    // is refused as well, so that nothing is left waiting at the end.
    if (!row.left) {
        EXPECT_EQ(resumes->saveStatusFor(recordId()), ResumeSaveStatus::error) << "the edit is kept, unsaved";
        screen->leave();
        EXPECT_TRUE(dialogs.isOpen()) << "a later attempt asks again";
        dialogs.close(QVariant(false));
    }
}

// With nothing edited or a save that succeeds, no dialog is expected. A failed save brings one
// dialog, and its answer decides whether the screen leaves.
INSTANTIATE_TEST_SUITE_P(Saves, ResumeDisplayLeaveTest,
                         ::testing::Values(LeaveCase{"NothingEdited", Before::nothingEdited, {}, true},
                                           LeaveCase{"SaveInFlight", Before::saveRunning, {}, true},
                                           LeaveCase{"FailedThenRetried", Before::saveFailed, {true}, true},
                                           LeaveCase{"FailedThenCancelled", Before::saveFailed, {false}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ResumeDisplayScreenTest, RefusedSaveShowsOnTheContentTabUntilARetryGoesThrough)
{
    // One width on each side of 980, since the notice must appear in both forms.
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        ASSERT_NE(show(size), nullptr);
        EXPECT_FALSE(visible(u"resume-workspace-unsaved-notice"_qs));

        // The save fails after the screen is shown, so the notice has to appear on its own and not
        // merely be there on loading.
        failSave(u"一"_qs);
        window->settle();
        ASSERT_TRUE(visible(u"resume-workspace-unsaved-notice"_qs)) << "the refused save shows where it was made";
        EXPECT_FALSE(dialogs.isOpen());

        // The button is searched for inside the notice, so one of the same name elsewhere on the
        // page cannot be clicked by mistake.
        window->click(
            find(u"resume-workspace-unsaved-notice"_qs)->findChild<QQuickItem*>(u"resumeAnalysisIssueButton"_qs));
        // The click alone puts the record in the saving state; the notice is checked again after
        // the repository has answered.
        EXPECT_EQ(resumes->saveStatusFor(recordId()), ResumeSaveStatus::saving);
        repository.saves.answer(Ok{});
        window->settle();
        EXPECT_FALSE(visible(u"resume-workspace-unsaved-notice"_qs));
    }
}

TEST_F(ResumeDisplayScreenTest, EveryWayBackRunsTheLeave)
{
    struct Way {
        const char* name;
        // Chooses the form: 800 shows the app bar with its arrow, 1280 the header with the other
        // one.
        QSize size;
        std::function<void()> go;
    };
    // The actions look up their items when they run, because no window exists yet while the list
    // is built.
    const std::vector<Way> ways{
        {"escape", {800, 700}, [this] { press(Qt::Key_Escape); }},
        {"alt-left", {1280, 800}, [this] { press(Qt::Key_Left, Qt::AltModifier); }},
        {"app bar arrow", {800, 700}, [this] { window->click(find(u"globalAppBarBack"_qs)); }},
        {"header arrow", {1280, 800}, [this] { window->click(find(u"resumeDisplayBack"_qs)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Needed in each round, since the retry at the end of the round before stored the edit.
        failSave(u"一"_qs);
        ASSERT_NE(show(way.size), nullptr);
        way.go();
        ASSERT_TRUE(dialogs.isOpen()) << "the gate runs";
        dialogs.close(QVariant(true));
        repository.saves.answer(Ok{});
        // Leaving has emptied the stack, so the next round's push brings it back to one.
        EXPECT_FALSE(shown());
    }
}

TEST_F(ResumeDisplayScreenTest, CrossingTheWideBoundaryKeepsTheEditsAndTheTab)
{
    // 979 is the last compact width, so the first resize below crosses the boundary by a single
    // pixel.
    ASSERT_NE(show({979, 720}), nullptr);
    QQuickItem* view = find(u"resume-workspace-resume-view"_qs);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(visible(u"resumeDisplayAppBar"_qs));
    EXPECT_FALSE(visible(u"resumeDisplayHeader"_qs));
    EXPECT_EQ(view->property("layout").toInt(), ResumeViewLayout::Compact);

    // Opens the editor through the controller and answers it with a new name, which gives the view
    // an edited copy that a rebuilt view would not have.
    screen->workspace()->controller()->editPersonalInfo(ResumeViewLayout::Compact);
    editors.saveName(u"林晓（改）"_qs);
    window->click(find(u"resume-workspace-analysis-tab"_qs));
    ASSERT_EQ(screen->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);

    // Crosses the boundary up, down and up again, because state could be lost in either direction.
    for (const auto& [size, expanded] :
         std::vector<std::pair<QSize, bool>>{{{980, 720}, true}, {{979, 720}, false}, {{1400, 900}, true}}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        EXPECT_EQ(find(u"resume-workspace-resume-view"_qs), view) << "the same view, with its edited copy";
        EXPECT_EQ(view->property("layout").toInt(), expanded ? ResumeViewLayout::Expanded : ResumeViewLayout::Compact);
        EXPECT_EQ(visible(u"resumeDisplayHeader"_qs), expanded);
        EXPECT_EQ(visible(u"resumeDisplayAppBar"_qs), !expanded);
        EXPECT_EQ(screen->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);
        EXPECT_TRUE(visible(u"resume-workspace-analysis-view"_qs));
        // The named item is a holder, and the analysis view itself is read from its item property.
        const auto* analysis = find(u"resume-workspace-analysis-view"_qs)->property("item").value<QQuickItem*>();
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(analysis->property("compact").toBool(), !expanded);
        EXPECT_EQ(screen->workspace()->controller()->shownResume().personalInfo.name, u"林晓（改）"_qs);
    }
    // One save for the one edit: the three changes of form neither repeat it nor drop it.
    ASSERT_EQ(repository.saves.count(), 1);
    EXPECT_EQ(repository.saves.last().first, recordId());
    EXPECT_EQ(repository.saves.last().second.personalInfo.name, u"林晓（改）"_qs);
}

TEST_F(ResumeDisplayScreenTest, OpensOnTheTabItIsGiven)
{
    for (const ResumeWorkspaceTab::Value tab : {ResumeWorkspaceTab::Content, ResumeWorkspaceTab::Analysis}) {
        SCOPED_TRACE(tab);
        ASSERT_NE(show({800, 700}, tab), nullptr);
        const bool analysis = tab == ResumeWorkspaceTab::Analysis;
        EXPECT_EQ(visible(u"resume-workspace-analysis-view"_qs), analysis);
        EXPECT_EQ(visible(u"resume-workspace-resume-view"_qs), !analysis);
        EXPECT_EQ(find(u"resume-workspace-analysis-tab"_qs)->property("selected").toBool(), analysis);
        EXPECT_EQ(find(u"resume-workspace-content-tab"_qs)->property("selected").toBool(), !analysis);
        // Asks the accessibility interface as a screen reader would, so the selected state must be
        // announced and not just drawn.
        QAccessibleInterface* announced
            = QAccessible::queryAccessibleInterface(find(u"resume-workspace-analysis-tab"_qs));
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->role(), QAccessible::Button);
        // No attempts were served, which is why the tab says that nothing was analyzed.
        EXPECT_EQ(announced->text(QAccessible::Name), u"Interviewer view · Not analyzed"_qs);
        EXPECT_EQ(announced->state().selected, analysis);
        QQuickItem* analysisView = find(u"resumeAnalysisWorkspace"_qs);
        ASSERT_NE(analysisView, nullptr);
        EXPECT_EQ(analysisView->property("viewModel").value<QObject*>(), screen->workspace()->analysis())
            << "the analysis view is made with the workspace's analysis";
        // Takes the page off again, so the stack does not grow from one tab to the next.
        navigator.pop({});
    }
}

TEST_F(ResumeDisplayScreenTest, InterviewControlsShowProgressWhileTheSaveGateWaits)
{
    // With an unsaved edit the interview action has to ask first, and the open dialog holds it in
    // its loading state.
    failSave(u"一"_qs);
    ASSERT_NE(show({800, 700}), nullptr);
    // Found in the compact form and read again at the end, after a resize to 1280 and back, so the
    // button must live on while it is hidden.
    QQuickItem* play = find(u"resumeDisplayInterviewAction"_qs);
    const QQuickItem* spinner = play->findChild<QQuickItem*>(u"appIconButtonSpinner"_qs);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->isVisible());
    window->click(play);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FALSE(play->isEnabled());

    // The header's button was never clicked, so its loading state must come from something both
    // forms share.
    window->resize({1280, 800});
    EXPECT_TRUE(find(u"resumeDisplayInterviewButton"_qs)->property("loading").toBool());
    // Refusing the retry ends the wait: both buttons become usable again and no interview starts.
    dialogs.close(QVariant(false));
    window->settle();
    EXPECT_FALSE(find(u"resumeDisplayInterviewButton"_qs)->property("loading").toBool());
    window->resize({800, 700});
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_TRUE(copilot.interviews.isEmpty());
}

TEST_F(ResumeDisplayScreenTest, TabsAndBarActionsRunTheWorkspace)
{
    // Served before the screen is built, so the tab can report a finished analysis at once.
    analyses.serve({analysisAttempt(31, AttemptStatus::succeeded, 100)});
    ASSERT_NE(show({800, 700}), nullptr);
    EXPECT_EQ(find(u"resume-workspace-analysis-tab"_qs)->property("text").toString(),
              u"Interviewer view · Report ready"_qs);
    EXPECT_EQ(find(u"resume-workspace-content-tab"_qs)->property("text").toString(), u"Resume"_qs);

    window->click(find(u"resumeDisplayHistoryAction"_qs));
    // The screen's own page and the history page on top of it; the pop below removes only the
    // latter.
    ASSERT_EQ(navigator.stack().size(), 2U);
    navigator.pop({});
    window->settle();
    // The screen opened on the Content tab, so opening the history is what moved it to Analysis.
    EXPECT_TRUE(find(u"resume-workspace-analysis-tab"_qs)->property("selected").toBool());
    window->click(find(u"resume-workspace-content-tab"_qs));
    EXPECT_EQ(screen->workspace()->selectedTab(), ResumeWorkspaceTab::Content);

    window->click(find(u"resumeDisplayInterviewAction"_qs));
    EXPECT_EQ(copilot.interviews, QStringList{recordId()});
}

TEST_F(ResumeDisplayScreenTest, EveryControlIsReachedByTabWithAFocusRing)
{
    // Both forms have the same five stops in the same order, under different item names.
    for (const auto& [size, chain] : std::vector<std::pair<QSize, QStringList>>{
             {{800, 700},
              {u"globalAppBarBack"_qs, u"resumeDisplayHistoryAction"_qs, u"resumeDisplayInterviewAction"_qs,
               u"resume-workspace-content-tab"_qs, u"resume-workspace-analysis-tab"_qs}},
             {{1280, 800},
              {u"resumeDisplayBack"_qs, u"resumeDisplayHistoryButton"_qs, u"resumeDisplayInterviewButton"_qs,
               u"resume-workspace-content-tab"_qs, u"resume-workspace-analysis-tab"_qs}}}) {
        SCOPED_TRACE(size.width());
        ASSERT_NE(show(size), nullptr);
        test::expectTabChain(*window, chain);
        navigator.pop({});
    }
}

} // namespace
} // namespace vantoro
