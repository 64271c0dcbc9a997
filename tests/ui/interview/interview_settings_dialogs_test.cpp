// The settings screen's choice dialogs and its permission dialog, opened through the screen's
// actions over an offscreen window and driven by their items' names: what each way of closing
// them leaves in the settings, the resume list's pages, and the phone's microphone refused for
// good.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "platform/audio/scripted_microphone_permission.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "support/run_task.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/interview/settings/interview_language_dialogs.h"
#include "ui/qml_window.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;
using Mode = InterviewCopilotSessionMode;
using test::ServiceReply;

// `count` resumes on each of `pages` pages, numbered from 1 across them.
void serveResumePages(test::FakeService& service, int pages, int count)
{
    // The handler runs long after this function has returned, so it captures both numbers by
    // value.
    service.respond("GET", "/api/resumes", [pages, count](const test::RecordedRequest& request) {
        // A request without a page parameter is answered as page 1.
        int page = 1;
        for (const auto& [name, value] : request.query()) {
            if (name == u"page")
                page = value.toInt();
        }
        // An explicit array keeps "resumes" a list when count is 0; a default Json value would be
        // sent as null.
        Json records = Json::array();
        for (int i = 1; i <= count; ++i) {
            // Ids run on across the pages: with 10 a page, the first record of page 2 is (2 - 1) *
            // 10 + 1 = 11. A row's index in the full list is therefore its id less one.
            const int id = (page - 1) * count + i;
            records.push_back({{"id", id}, {"title", "Resume " + std::to_string(id)}, {"update_at", 1767225600000}});
        }
        return ServiceReply::envelope({{"total_pages", pages}, {"resumes", records}});
    });
}

// Drives the real settings host over fake services. A test serves its resumes and sets the
// microphone first, then calls open(), run() and click(), waits for closed(), and reads the
// outcome from record(), the requests or the doubles. The services and doubles live for the whole
// test while each open() rebuilds window, presenter and host, so recorded requests and
// notifications add up over several openings.
class InterviewSettingsDialogsTest : public testing::Test {
protected:
    InterviewSettingsDialogsTest() { services.routes.installOn(services.api.service); }

    // The settings of `mode`, as the desktop or (`nativeCapture` false) the phone opens them,
    // once their catalogs have loaded.
    void open(const QString& language = u"en"_qs, QSize size = {1280, 832}, bool nativeCapture = true,
              Mode mode = Mode::doubleStream)
    {
        // Torn down from the user to the used: the host holds the presenter, and the presenter was
        // built on the window's engine and page. On a second open() in one test, replacing the
        // window first would leave both pointing at destroyed objects.
        m_host.reset();
        m_presenter.reset();
        m_window.emplace(size);
        // The texts are applied to this window's engine before its page loads; a new window has a
        // new engine, so this is repeated on every opening.
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        QQuickItem* page = m_window->load(u"Rectangle { color: Theme.pageBackground }"_qs);
        // A fatal check here leaves only open(), not the test that called it.
        ASSERT_NE(page, nullptr);
        m_presenter.emplace(m_window->engine(), *page);
        m_host = std::make_unique<InterviewSettingsRouteHost>(
            services.services(nativeCapture),
            RouteState::of(u"/copilot/interview/settings"_qs,
                           QVariant::fromValue(InterviewSettingsRouteExtra{.interviewMode = mode})),
            InterviewSettingsActions::Services{.dialogs = *m_presenter,
                                               .navigator = navigator,
                                               .notifications = notifications,
                                               .jdAnalyses = {},
                                               .microphonePermission = microphone});
        // Loading also brings the first resume page and the preselected resume, so tests may read
        // and change the settings only after it has finished.
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
    }
    // Opens the dialog of a row's action and waits until it shows.
    void run(const QString& action)
    {
        // Meant for actions that open a dialog; for any other action the wait below would time
        // out. Tests call actions()->run() directly for those.
        m_host->actions()->run(action);
        ASSERT_TRUE(test::eventually([&] { return dialogShown(); }, std::chrono::seconds(5))) << action.toStdString();
        m_window->settle();
    }
    // The title's name is shared by all the dialogs here, so this tells that some dialog is open,
    // not which one.
    [[nodiscard]] bool dialogShown() const { return shown(u"adaptiveAppDialogTitle"_qs); }
    [[nodiscard]] bool shown(const QString& name) const
    {
        // An item that exists may still be hidden, by itself or through a parent, and isVisible()
        // covers both.
        const QList<QQuickItem*> found = m_window->findAll(name);
        return !found.isEmpty() && found.first()->isVisible();
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = m_window->findAll(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A missing row or part reads as empty text, the same as a blank one, so callers check the
    // number of rows before they compare titles.
    [[nodiscard]] QString textOf(const QString& rowName, const QString& part) const
    {
        QQuickItem* row = item(rowName);
        auto* text = row ? row->findChild<QQuickItem*>(part) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    // False both for an unmarked row and for a row that is not there.
    [[nodiscard]] bool marked(const QString& rowName) const
    {
        QQuickItem* row = item(rowName);
        auto* check = row ? row->findChild<QQuickItem*>(u"choiceRowCheck"_qs) : nullptr;
        return check && check->isVisible();
    }
    // The number of rows named `prefix` followed by their index.
    [[nodiscard]] int rowsNamed(const QString& prefix) const
    {
        // Counts up from 0 and stops at the first index without an item: rows 0, 1 and 3 would
        // give 2. Only rows that have been created are found.
        int count = 0;
        while (item(prefix + QString::number(count)))
            ++count;
        return count;
    }
    void click(const QString& name)
    {
        QQuickItem* found = item(name);
        // Stops this helper alone; the calling test carries on and would then fail on closed().
        ASSERT_NE(found, nullptr) << name.toStdString();
        m_window->click(found);
    }
    // A tap on the dim backdrop, outside the dialog.
    void tapOutside()
    {
        m_window->settle();
        // A point by the window's top left corner, which is backdrop as long as the dialog does
        // not reach that far.
        QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Polls until the title is gone, since a dialog need not vanish within the click that closes
    // it.
    [[nodiscard]] bool closed() const { return test::eventually([&] { return !dialogShown(); }); }
    // Refers into the current host's view model, so the reference must not be kept across another
    // open().
    [[nodiscard]] const InterviewCopilotSessionSettings& record() const
    {
        return m_host->viewModel()->settings().record();
    }
    // The pages in the order they were requested, repeats included. Comparing with {"1", "2"}
    // therefore proves the order and also that neither page was asked for twice.
    [[nodiscard]] QStringList resumePagesAsked()
    {
        QStringList pages;
        for (const auto& request : services.api.service.requests().all()) {
            if (request.method != "GET" || request.path != "/api/resumes")
                continue;
            for (const auto& [name, value] : request.query()) {
                if (name == u"page")
                    pages << value;
            }
        }
        return pages;
    }

    // Members are destroyed from the last to the first, so the host goes before the presenter, the
    // window and the doubles it was given. Keep new members that the host uses above it.
    test::CopilotServicesFixture services;
    test::FakePageNavigator navigator;
    test::RecordingNotifications notifications;
    test::ScriptedMicrophonePermission microphone;
    AppLocalizations m_texts;
    // Optional so that open() can destroy the old window and build another at a different size or
    // in another language within one test.
    std::optional<test::QmlWindow> m_window;
    std::optional<QmlDialogPresenter> m_presenter;
    std::unique_ptr<InterviewSettingsRouteHost> m_host;
};

TEST_F(InterviewSettingsDialogsTest, TranslationKeepsItsTargetUnlessDisabledOrALanguageIsChosen)
{
    using Language = InterviewCopilotSessionSpeechLanguage;
    struct Case {
        const char* name;
        // The item clicked; empty for a tap outside.
        QString click;
        // The target expected afterwards; nullopt stands for translation turned off.
        std::optional<Language> target;
    };
    const Case cases[] = {
        {"cancel keeps it", u"translationCancel"_qs, Language::ukEnglish},
        {"the close button keeps it", u"adaptiveAppDialogClose"_qs, Language::ukEnglish},
        {"a tap outside keeps it", {}, Language::ukEnglish},
        {"disabled turns it off", u"translationDisabled"_qs, std::nullopt},
        // Mandarin is spoken, so the list starts at the next language.
        {"a language replaces it", u"translationLanguage_0"_qs, Language::cnInformationTechnology},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one opening, so each begins by restoring the same pair. Without this the
        // case after "disabled" would start with no target at all.
        m_host->viewModel()->settings().setInterviewSpeechLanguage(Language::cnMandarin);
        m_host->viewModel()->settings().setTranslateTo(Language::ukEnglish);
        run(u"selectTranslation"_qs);
        // Every language but the spoken one, the target marked.
        EXPECT_EQ(rowsNamed(u"translationLanguage_"_qs), 32);
        for (int row = 0; row < 32; ++row) {
            const QString name = u"translationLanguage_"_qs + QString::number(row);
            EXPECT_NE(textOf(name, u"choiceRowTitle"_qs), label(Language::cnMandarin));
            // Checks both directions at once: the target's row must be marked and every other row
            // must not.
            EXPECT_EQ(marked(name), textOf(name, u"choiceRowTitle"_qs) == label(Language::ukEnglish)) << row;
        }
        EXPECT_FALSE(marked(u"translationDisabled"_qs));
        if (c.click.isEmpty())
            tapOutside();
        else
            click(c.click);
        ASSERT_TRUE(closed());
        // The choice may reach the record a moment after the dialog has gone, so the value is
        // waited for.
        EXPECT_TRUE(test::eventually([&] { return record().translateTo == c.target; }));
    }
    // With translation off the "Disabled" row is the marked one.
    m_host->viewModel()->settings().setTranslateTo(std::nullopt);
    run(u"selectTranslation"_qs);
    EXPECT_TRUE(marked(u"translationDisabled"_qs));
    click(u"translationCancel"_qs);
    ASSERT_TRUE(closed());
    // Read at the end so that QML warnings from every dialog opened in the test count.
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(InterviewSettingsDialogsTest, SpeechLanguageListsEveryLanguageAndOnlyAChoiceChangesIt)
{
    using Language = InterviewCopilotSessionSpeechLanguage;
    open();
    m_host->viewModel()->settings().setInterviewSpeechLanguage(Language::deGerman);
    run(u"selectLanguage"_qs);
    // Fatal, since the loop below relies on all 33 rows being there.
    ASSERT_EQ(rowsNamed(u"speechLanguage_"_qs), 33);
    for (int row = 0; row < 33; ++row) {
        // The rows follow the enum's values from 0 to 32, so a reordered enum and a reordered list
        // both show up as a wrong title.
        const auto language = static_cast<Language>(row);
        const QString name = u"speechLanguage_"_qs + QString::number(row);
        EXPECT_EQ(textOf(name, u"choiceRowTitle"_qs), label(language));
        EXPECT_EQ(marked(name), language == Language::deGerman) << row;
    }
    click(u"adaptiveAppDialogClose"_qs);
    ASSERT_TRUE(closed());
    EXPECT_EQ(record().speechLanguage, Language::deGerman);

    run(u"selectLanguage"_qs);
    // By the same numbering row 2 is the enum's value 2, cnCantonese.
    click(u"speechLanguage_2"_qs);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(test::eventually([&] { return record().speechLanguage == Language::cnCantonese; }));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(InterviewSettingsDialogsTest, ScrollingNearTheEndAsksForEachResumePageOnce)
{
    // Three pages of ten: page 2 begins at row 10 and the last row, 29, has id 30.
    serveResumePages(services.api.service, 3, 10);
    open();
    run(u"selectResume"_qs);
    auto* list = item(u"resumeDialogList"_qs);
    ASSERT_NE(list, nullptr);
    // The count is that of the list's model and includes rows the view has not created, unlike
    // rowsNamed().
    const auto rows = [&] { return list->property("count").toInt(); };
    ASSERT_EQ(rows(), 10);
    EXPECT_EQ(list->height(), 420);
    // The expected day is formatted from the loaded resume itself, so no fixed day is tied to the
    // machine's time zone.
    EXPECT_EQ(textOf(u"resumeRow_0"_qs, u"choiceRowSubtitle"_qs),
              u"Updated at "_qs
                  + m_host->viewModel()->resumeList().resumes().first().updatedAt.toString(u"yyyy-MM-dd"_qs));
    EXPECT_TRUE(marked(u"resumeRow_0"_qs)); // the first resume is chosen when the settings open
    EXPECT_FALSE(marked(u"resumeRow_1"_qs));
    // The one request was made while the settings loaded; opening the dialog uses that page and
    // asks for nothing more.
    EXPECT_EQ(resumePagesAsked(), QStringList{u"1"_qs});

    // The farthest the list can scroll: its content less the part in view.
    const auto contentEnd = [&] { return list->property("contentHeight").toReal() - list->height(); };
    // Takes a share of the way, 0 for the top and 1 for the end. A list view may move its origin
    // as rows come and go, so positions are measured from originY and not from 0. The share uses
    // the present content height, and the same share lies further down once a page has been added.
    const auto scrollTo = [&](qreal share) {
        list->setProperty("contentY", list->property("originY").toReal() + contentEnd() * share);
    };
    // The spinner is the list's last row.
    const auto spinnerLast = [&] {
        m_window->settle();
        const QQuickItem* more = item(u"resumeDialogMore"_qs);
        return more && more->isVisible()
            && qFuzzyCompare(more->y() + more->height() - list->property("originY").toReal(),
                             list->property("contentHeight").toReal());
    };
    EXPECT_TRUE(spinnerLast());
    scrollTo(0.5);
    EXPECT_EQ(resumePagesAsked(), QStringList{u"1"_qs}); // halfway asks nothing
    // Several positions past 90% before the page has answered ask for it once.
    scrollTo(0.9);
    // These moves follow one another without waiting for rows, so the request for page 2 is still
    // open while the threshold is crossed again.
    scrollTo(1.0);
    scrollTo(0.95);
    ASSERT_TRUE(test::eventually([&] { return rows() == 20; }));
    EXPECT_EQ(resumePagesAsked(), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_TRUE(spinnerLast());
    // The new page went under the rows in view: the list did not jump back to its top.
    EXPECT_GT(list->property("contentY").toReal() - list->property("originY").toReal(), 0);

    // The range now covers 20 rows, so 92% is a new position near the end and brings page 3.
    scrollTo(0.92);
    ASSERT_TRUE(test::eventually([&] { return rows() == 30; }));
    m_window->settle();
    EXPECT_FALSE(shown(u"resumeDialogMore"_qs)); // the last page is there
    // With all pages loaded even the very end must not ask for a fourth.
    scrollTo(1.0);
    m_window->settle();
    EXPECT_EQ(resumePagesAsked(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));

    // The view creates rows only near its visible part, so row 29 can be clicked because the list
    // stands at its end.
    click(u"resumeRow_29"_qs);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(test::eventually([&] { return record().resume && record().resume->id == u"30"_qs; }));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

// The way the optimised program once aborted; a memory checker (valgrind) sees the dialog's
// ending touch freed memory where ASan does not.
TEST_F(InterviewSettingsDialogsTest, AResumeChosenWithTheKeyboardAfterEveryPageLoadedLeavesTheSettingsSound)
{
    serveResumePages(services.api.service, 3, 10);
    open();
    run(u"selectResume"_qs);
    auto* list = item(u"resumeDialogList"_qs);
    ASSERT_NE(list, nullptr);
    // Settles after each move, so that the rows at the new end exist before they are looked up.
    const auto scrollToEnd = [&] {
        list->setProperty(
            "contentY", list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height());
        m_window->settle();
    };
    // Each round brings one page: the first scroll takes the list from 10 rows to 20, the second
    // to 30. The last page needs one more scroll before its final row is created.
    for (const int rows : {20, 30}) {
        scrollToEnd();
        ASSERT_TRUE(test::eventually([&] { return list->property("count").toInt() == rows; }));
    }
    scrollToEnd();
    ASSERT_NE(item(u"resumeRow_29"_qs), nullptr);
    // The key press goes to the window, which hands it to the item with active focus, so the row
    // must hold the focus first.
    item(u"resumeRow_29"_qs)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&m_window->window(), Qt::Key_Space);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(test::eventually([&] { return record().resume && record().resume->id == u"30"_qs; }));
    // The list starts over while the settings stay open.
    static_cast<void>(m_host->viewModel()->load()->execute());
    // The reload replaces the resumes after the dialog has closed, which would reveal anything
    // still bound to the old rows, at the latest as a warning below.
    ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
    m_window->settle();
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(InterviewSettingsDialogsTest, ShortResumePagesAreFetchedUntilTheListFillsItsBox)
{
    // Two resumes a page never fill the box, so it could never be scrolled to the rest.
    serveResumePages(services.api.service, 3, 2);
    open();
    run(u"selectResume"_qs);
    // All 3 * 2 = 6 resumes arrive although the test never scrolls.
    ASSERT_TRUE(test::eventually([&] { return item(u"resumeDialogList"_qs)->property("count").toInt() == 6; }));
    // Filling the box still asks for each page once and in order.
    EXPECT_EQ(resumePagesAsked(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    m_window->settle();
    click(u"resumeRow_5"_qs);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(test::eventually([&] { return record().resume && record().resume->id == u"6"_qs; }));
}

TEST_F(InterviewSettingsDialogsTest, WithoutResumesTheDialogSaysSoAndCancelChangesNothing)
{
    for (const auto& [language, text] : {std::pair(u"zh"_qs, u"没有可用的简历"_qs),
                                         std::pair(u"en"_qs, u"No resumes available"_qs)}) {
        SCOPED_TRACE(language.toStdString());
        // One page without records: the reply is valid and its list is empty, which is not the
        // same as a failed request.
        serveResumePages(services.api.service, 1, 0);
        // The language is set on opening, so each one gets a fresh window and host.
        open(language);
        run(u"selectResume"_qs);
        ASSERT_TRUE(shown(u"resumeDialogEmpty"_qs));
        EXPECT_EQ(item(u"resumeDialogEmpty"_qs)->property("text").toString(), text);
        EXPECT_FALSE(shown(u"resumeDialogList"_qs));
        click(u"resumeDialogCancel"_qs);
        ASSERT_TRUE(closed());
        // With no resume to preselect the record starts without one, and cancelling leaves it so.
        EXPECT_FALSE(record().resume.has_value());
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

TEST_F(InterviewSettingsDialogsTest, APhoneMicrophoneRefusedForGoodOpensThePermissionDialogInsteadOfStarting)
{
    struct Case {
        const char* name;
        QString click;
        bool hasSettingsPage;
        // Counts the attempts to open the page and not the successes: the system without such a
        // page also expects 1.
        int settingsOpened;
        // The notifications expected, each with its kind in front; an empty list means none may
        // appear.
        QStringList shown;
    };
    const Case cases[] = {
        {"set opens the system settings", u"permissionSettingsOpen"_qs, true, 1, {}},
        {"a system without the page says so", u"permissionSettingsOpen"_qs, false, 1,
         {u"bar: This system has no microphone permission settings to open."_qs}},
        {"cancel opens nothing", u"permissionSettingsCancel"_qs, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles outlive each opening, so what the previous case left in them is cleared
        // here.
        notifications.shown.clear();
        microphone.settingsOpened = 0;
        microphone.current = MicrophonePermissionStatus::permanentlyDenied;
        microphone.hasSettingsPage = c.hasSettingsPage;
        // The phone's form: a narrow window, no native capture and a single stream.
        open(u"en"_qs, {390, 844}, false, Mode::singleStream);
        m_host->screen()->startInterview();
        // Waits for this dialog's own button, since the title's name would match any dialog.
        ASSERT_TRUE(test::eventually([&] { return shown(u"permissionSettingsOpen"_qs); }));
        EXPECT_EQ(item(u"adaptiveAppDialogTitle"_qs)->property("text").toString(), u"Require permission"_qs);
        click(c.click);
        ASSERT_TRUE(closed());
        EXPECT_TRUE(test::eventually([&] { return microphone.settingsOpened == c.settingsOpened; }));
        EXPECT_TRUE(test::eventually([&] { return notifications.shown == c.shown; })) << notifications.shown.join(u'|').toStdString();
        // Nobody was asked and nothing started: the user starts again after the settings.
        EXPECT_EQ(microphone.requests, 0);
        // The start command has no result at all, so it never ran to an end, neither well nor
        // badly.
        EXPECT_FALSE(m_host->viewModel()->startSingleStreamInterviewWithRecording()->result().has_value());
        EXPECT_TRUE(navigator.stack().empty());
    }
}

TEST_F(InterviewSettingsDialogsTest, ThePhoneReadsItsMicrophonePermissionOnOpeningAndItsCardAsksForIt)
{
    struct Case {
        const char* name;
        MicrophonePermissionStatus status;
        bool grantOnRequest;
        // What the screen must show before anything is asked, taken from the status alone; the
        // next field is what it shows after the answer.
        bool grantedOnOpening;
        bool grantedAfterAsking;
    };
    const Case cases[] = {
        {"granted already", MicrophonePermissionStatus::granted, false, true, true},
        {"refused, then granted", MicrophonePermissionStatus::denied, true, false, true},
        {"refused again", MicrophonePermissionStatus::denied, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before opening, because the screen reads the permission as it opens.
        microphone.current = c.status;
        microphone.grantOnRequest = c.grantOnRequest;
        microphone.requests = 0;
        open(u"en"_qs, {390, 844}, false, Mode::singleStream);
        ASSERT_TRUE(test::eventually([&] { return m_host->screen()->microphonePermissionGranted() == c.grantedOnOpening; }));
        // Goes to the actions directly, since this one opens no dialog for run() to wait for.
        m_host->actions()->run(u"requestMicrophonePermission"_qs);
        // The request is made in every case, even where the permission was granted already.
        ASSERT_TRUE(test::eventually([&] { return microphone.requests == 1; }));
        EXPECT_TRUE(test::eventually([&] { return m_host->screen()->microphonePermissionGranted() == c.grantedAfterAsking; }));
    }
}

// Each dialog in both languages at both sizes; the pictures are kept for looking at.
class InterviewSettingsDialogShotsTest : public InterviewSettingsDialogsTest,
                                         public testing::WithParamInterface<test::Shot> { };

TEST_P(InterviewSettingsDialogShotsTest, Renders)
{
    const test::Shot& shot = GetParam();
    // Has to come before open(), which already loads the first page. The other scenes keep the
    // resumes the fixture installed.
    if (shot.scene == u"resume")
        serveResumePages(services.api.service, 2, 8);
    if (shot.scene == u"resume-empty")
        serveResumePages(services.api.service, 1, 0);
    const bool permission = shot.scene == u"permission";
    open(shot.language, shot.size, !permission, permission ? Mode::singleStream : Mode::doubleStream);
    // Gives the translation dialog a marked language to show.
    m_host->viewModel()->settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);
    if (shot.scene == u"prompts") {
        ASSERT_TRUE(test::eventually([&] { return !m_host->viewModel()->load()->running(); }));
        CopilotAnswerInstructions& prompts = m_host->viewModel()->answerInstructions();
        // Each instruction is added to completion before the dialog opens, so the picture shows
        // both.
        ASSERT_TRUE(test::runTask(prompts.addInterviewAnswerInstruction(
                                {u"Structured answers"_qs, u"Conclusion first, then two points with an example."_qs}))
                        .ok());
        ASSERT_TRUE(test::runTask(prompts.addInterviewAnswerInstruction({u"Short"_qs, u"Keep it under a minute."_qs})).ok());
    }
    // Not a row's action: this dialog comes from starting the interview on the phone with the
    // microphone refused for good, so run() cannot open it.
    if (permission) {
        microphone.current = MicrophonePermissionStatus::permanentlyDenied;
        m_host->screen()->startInterview();
        ASSERT_TRUE(test::eventually([&] { return dialogShown(); }));
    } else {
        // Both resume scenes fall through to the last branch and differ only in what was served
        // above, so a misspelled scene name would open the resume dialog too.
        run(shot.scene == u"translation" ? u"selectTranslation"_qs
            : shot.scene == u"language"  ? u"selectLanguage"_qs
            : shot.scene == u"tier"      ? u"selectTier"_qs
            : shot.scene == u"prompts"   ? u"managePrompts"_qs
                                         : u"selectResume"_qs);
    }
    m_window->settle();
    // The picture at the normal font scale is taken first, before the next check enlarges the
    // texts.
    test::keepPicture(test::expectCleanShot(*m_window, shot.size), u"settings-dialog-"_qs + test::shotFileName(shot));
    test::keepPicture(test::expectTextsGrowWholeWithFontScale(*m_window),
                      u"settings-dialog-"_qs + test::shotFileName(shot) + u"-large"_qs);
    // Every scene is closed by the same button, so this also checks that each dialog has one that
    // works, even after the texts were enlarged.
    click(u"adaptiveAppDialogClose"_qs);
    ASSERT_TRUE(closed());
}

std::vector<test::Shot> dialogShots()
{
    // These scenes are drawn at the standard set of sizes; the loop below adds the ones that need
    // other widths.
    std::vector<test::Shot> shots = test::everyShotOf(
        {u"translation"_qs, u"language"_qs, u"resume"_qs, u"resume-empty"_qs, u"permission"_qs, u"tier"_qs});
    // Below the wide layout the prompts are a page of their own.
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        for (const QSize size : {QSize(1280, 832), QSize(980, 832)})
            shots.push_back({u"prompts"_qs, language, size});
        // Adds the tier dialog at the narrower width as well. With the two prompts shots that
        // makes three more per language, six in all.
        shots.push_back({u"tier"_qs, language, QSize(980, 832)});
    }
    return shots;
}

// The shots are listed while the tests are being registered, before a fixture exists. The name
// function must give each shot a different name, since the test framework rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Dialogs, InterviewSettingsDialogShotsTest, testing::ValuesIn(dialogShots()), test::shotName);

} // namespace
} // namespace vantoro
