// The professional-terms editor in both forms, driven offscreen by its items' names: the
// counter and validation as the text changes, generation merged into the draft, saving, the
// reload after a failure, and the question before edits are dropped.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "ui/core/layout/app_layout.h"
#include "ui/core/themes/theme.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/settings/interview_hotword_editor.h"
#include "ui/pushed_page.h"
#include "ui/qml_window.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Drives the professional-terms editor offscreen against a fake service that stores and returns
// what it is sent. The fixture loads the saved terms, presents the editor as a coroutine kept in
// `shown`, and works on the field and buttons by item name. Tests then compare the draft in the
// field, the terms saved in `hotwords`, the requests the service received and the notifications
// shown. A test that closes the editor must let the coroutine finish through `expectClosed` before
// it opens another one. The screenshot tests run the same editor as a dialog or as a page,
// depending on the window's width.
const QString kSaved = u"bar: Professional terms saved"_qs;

// Shared set-up for the tests below. They count on the saved list starting as "Kubernetes" and
// "gRPC", which is what the counter's "2/200" and the unchanged drafts refer to.
class InterviewHotwordEditorTest : public ::testing::Test {
protected:
    InterviewHotwordEditorTest()
    {
        // The service keeps what it is sent and answers with it.
        services.api.service.respond("PUT", "/api/interview/hotwords", [](const test::RecordedRequest& request) {
            const Json sent = Json::parse(request.body);
            Json items = Json::array();
            // Ids are numbered from 1 in the order sent, since the size is read before the item is
            // added. The reply has the same shape as a stored list, so what the editor saved can
            // be read back through `savedTerms`.
            for (const Json& item : sent.at("items"))
                items.push_back({{"id", items.size() + 1}, {"text", item.at("text")}});
            return test::ServiceReply::envelope({{"term_count", items.size()}, {"items", items}});
        });
        EXPECT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), window.engine()));
        host = window.load(u"Rectangle { color: Theme.pageBackground }"_qs);
        presenter.emplace(window.engine(), *host);
        // The terms must be loaded before the first opening, because the editor refuses to open
        // while they are loading and reads them again after a failure.
        EXPECT_TRUE(test::runTask(hotwords.reloadInterviewHotwords()).ok());
    }

    // Presents the editor without waiting for it, for tests where it opens as a page or does not
    // open at all.
    void open(AppLayoutSize::Value size = AppLayoutSize::Expanded)
    {
        shown.emplace(presentHotwordSettings(AppLayoutData(size), *presenter, navigator, notifications, hotwords,
                                             settings, &screen));
    }
    void openDialog()
    {
        open();
        ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordField"_qs); }));
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = window.findAll(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // False both for a hidden item and for one that does not exist, so it also serves to check
    // that the editor has gone.
    [[nodiscard]] bool visible(const QString& name) const
    {
        const QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    [[nodiscard]] QString textOf(const QString& name) const
    {
        const QQuickItem* found = item(name);
        return found ? found->property("text").toString() : u"(none)"_qs;
    }
    // What typing or pasting leaves in the field.
    void type(const QString& text) { item(u"hotwordField"_qs)->setProperty("text", text); }
    void click(const QString& name)
    {
        QQuickItem* found = item(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        window.click(found);
    }
    [[nodiscard]] bool closed() const { return shown && shown->isReady(); }
    // Esc from wherever the focus is, or the close button.
    void leave(bool escape)
    {
        if (escape)
            QTest::keyClick(&window.window(), Qt::Key_Escape);
        else
            click(u"adaptiveAppDialogClose"_qs);
    }
    // Waits for the editor to close and lets its caller finish.
    void expectClosed()
    {
        ASSERT_TRUE(test::eventually([&] { return closed(); }));
        // Emptying `shown` makes `closed` false again, so a later wait cannot be satisfied by an
        // editor that closed earlier.
        test::runTask(std::move(*std::exchange(shown, std::nullopt)));
    }
    // Counts by path prefix, so a POST to "/api/interview/hotwords/generate" is included; the
    // method is what separates loading, saving and generating. Totals run from the start of the
    // test and include the constructor's load, so tests compare against a count taken just before.
    [[nodiscard]] std::size_t requests(std::string_view method)
    {
        std::size_t count = 0;
        for (const auto& request : services.api.service.requests().all())
            count += request.method == method && request.path.starts_with("/api/interview/hotwords") ? 1 : 0;
        return count;
    }
    // Reads the stored terms and not the field, which is how tests tell a saved change from a mere
    // draft.
    [[nodiscard]] QStringList savedTerms() const
    {
        QStringList terms;
        for (const InterviewHotword& hotword : hotwords.interviewHotwords())
            terms << hotword.text;
        return terms;
    }

    // Later members are built from earlier ones, `settings` from `services` and `link`, `hotwords`
    // from `services` and `settings`, so the order has to stay. `shown` is last and therefore
    // destroyed first.
    test::CopilotServicesFixture services;
    CopilotSessionLink link{.isConnected = [] { return false; }, .send = [](const auto&) { return false; }};
    CopilotSettings settings{{.appSettings = services.appSettings,
                              .preferences = services.interviewPreferences,
                              .catalogs = services.interviews},
                             link,
                             true};
    CopilotHotwords hotwords{services.interviews, settings};
    AppLocalizations texts;
    test::QmlWindow window;
    QQuickItem* host = nullptr;
    std::optional<QmlDialogPresenter> presenter;
    test::FakePageNavigator navigator;
    test::RecordingNotifications notifications;
    // Stands for the settings screen that opens the editor.
    QObject screen;
    std::optional<QCoro::Task<void>> shown;
};

// Counts from zero and adds no final newline: `numbered(3)` gives "term0", "term1" and "term2" on
// three lines, and splitting it yields exactly `count` entries.
QString numbered(int count, const QString& prefix = u"term"_qs)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(u'\n');
}

TEST_F(InterviewHotwordEditorTest, CountsValidatesAndSavesWhatIsTyped)
{
    // This character takes two UTF-16 units, so the string's size is 128 while it has 64
    // characters. It is accepted just when the limit counts characters and not units.
    const QString astral64 = QString::fromUcs4(U"\U0001D4B3").repeated(64);
    struct Case {
        const char* name;
        QString typed;
        QString counter;
        bool red;
        // None when it saves.
        std::optional<QString> error;
        QStringList saved;
    };
    // In the first case "graphql" repeats "GraphQL" in another case, the full-width semicolon
    // separates terms, the blank line is dropped and the spaces around "k8s" are trimmed, which
    // leaves 3. The others sit on each side of the limits: 200 and 201 terms, 64 and 65
    // characters. A term that is too long still counts and leaves the counter in its normal
    // colour.
    const Case cases[] = {
        {"lines, commas and semicolons",
         u"GraphQL\ngraphql；Kubernetes\n\n  k8s  "_qs,
         u"3/200"_qs,
         false,
         std::nullopt,
         {u"GraphQL"_qs, u"Kubernetes"_qs, u"k8s"_qs}},
        {"201 terms", numbered(201), u"201/200"_qs, true, u"You can save up to 200 professional terms"_qs, {}},
        {"200 terms", numbered(200), u"200/200"_qs, false, std::nullopt, numbered(200).split(u'\n')},
        {"64 characters outside the BMP", astral64, u"1/200"_qs, false, std::nullopt, {astral64}},
        {"65 Chinese characters",
         QString(65, QChar(u'词')),
         u"1/200"_qs,
         false,
         u"Each professional term must be 64 characters or fewer"_qs,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifications.shown.clear();
        openDialog();
        // Each case starts from the two original terms, because the end of the loop puts them back
        // after a save.
        EXPECT_EQ(textOf(u"hotwordCounter"_qs), u"2/200"_qs);
        type(c.typed);
        EXPECT_EQ(textOf(u"hotwordCounter"_qs), c.counter);
        EXPECT_EQ(item(u"hotwordCounter"_qs)->property("color").value<QColor>(),
                  c.red ? Theme::danger() : Theme::mutedText());
        // Taken before the click, since the restoring call at the end of each saved case sends a
        // PUT of its own.
        const std::size_t puts = requests("PUT");
        click(u"hotwordSave"_qs);
        if (c.error) {
            ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordError"_qs); }));
            EXPECT_EQ(textOf(u"hotwordMessage"_qs), *c.error);
            // Validation stops the save before any request is sent.
            EXPECT_EQ(requests("PUT"), puts);
            // Typing clears the message; the editor is left without saving.
            type(u"Kubernetes\ngRPC"_qs);
            EXPECT_FALSE(visible(u"hotwordError"_qs));
            click(u"adaptiveAppDialogClose"_qs);
            expectClosed();
            EXPECT_EQ(notifications.shown, QStringList());
            continue;
        }
        expectClosed();
        EXPECT_EQ(requests("PUT"), puts + 1);
        EXPECT_EQ(savedTerms(), c.saved);
        EXPECT_EQ(notifications.shown, QStringList{kSaved});
        // Restores the starting terms directly through the store. It shows no notification, and
        // the next case clears the list of them anyway.
        ASSERT_TRUE(test::runTask(hotwords.replaceInterviewHotwords({u"Kubernetes"_qs, u"gRPC"_qs})).ok());
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewHotwordEditorTest, GeneratingNeedsAResumeAndAddsOnlyNewTermsAfterTheDraft)
{
    openDialog();
    click(u"hotwordGenerate"_qs);
    // Checked without waiting: the missing resume is found before anything is sent.
    ASSERT_TRUE(visible(u"hotwordError"_qs));
    EXPECT_EQ(textOf(u"hotwordMessage"_qs), u"Select a resume before generating terms"_qs);
    EXPECT_EQ(requests("POST"), 0U);

    // The sandbox suggests "Resume-101" and "Kafka" for this resume.
    settings.setInterviewResume(Thread{.id = u"101"_qs, .title = u"Backend engineer"_qs});
    services.routes.installSandboxCatalogOn(services.api.service);
    // The draft is untidy on purpose and holds "KAFKA", which the suggestion "Kafka" repeats in
    // another case.
    type(u"KAFKA\n gRPC \n\nkubernetes"_qs);
    click(u"hotwordGenerate"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordNotice"_qs); }));
    EXPECT_EQ(textOf(u"hotwordMessage"_qs), u"Professional terms generated from the current material"_qs);
    QQuickItem* field = item(u"hotwordField"_qs);
    // Merging tidies the draft and keeps its spelling and order. "Kafka" is skipped because
    // "KAFKA" is there, "Resume-101" is added at the end, and three terms become four.
    EXPECT_EQ(field->property("text").toString(), u"KAFKA\ngRPC\nkubernetes\nResume-101"_qs);
    // The caret ends up after the added terms.
    EXPECT_EQ(field->property("cursorPosition").toInt(), field->property("length").toInt());
    EXPECT_EQ(textOf(u"hotwordCounter"_qs), u"4/200"_qs);
    EXPECT_EQ(requests("POST"), 1U);
    // Nothing was stored; moving the caret clears the notice.
    EXPECT_EQ(savedTerms(), (QStringList{u"Kubernetes"_qs, u"gRPC"_qs}));
    field->setProperty("cursorPosition", 0);
    EXPECT_FALSE(visible(u"hotwordNotice"_qs));

    // Replaces the sandbox's reply for the second attempt; a failure must leave the merged draft
    // as it was.
    services.api.service.route("POST", "/api/interview/hotwords/generate", test::ServiceReply{.status = 500});
    click(u"hotwordGenerate"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordError"_qs); }));
    EXPECT_EQ(textOf(u"hotwordMessage"_qs), u"Failed to generate professional terms"_qs);
    EXPECT_EQ(field->property("text").toString(), u"KAFKA\ngRPC\nkubernetes\nResume-101"_qs);
    EXPECT_EQ(window.warnings(), QStringList());
    // The draft now holds terms that were not saved, so closing brings up the question first and
    // the next click answers it.
    click(u"adaptiveAppDialogClose"_qs);
    click(u"saveChangesDiscard"_qs);
    expectClosed();
}

TEST_F(InterviewHotwordEditorTest, AFailedSaveKeepsTheDraftAndTheNextOpeningReloadsFirst)
{
    // The failing route replaces the fixture's echo of the sent terms, so nothing can be stored in
    // this test.
    services.api.service.route("PUT", "/api/interview/hotwords", test::ServiceReply{.status = 503});
    openDialog();
    type(u"Kafka"_qs);
    click(u"hotwordSave"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordError"_qs); }));
    EXPECT_EQ(textOf(u"hotwordMessage"_qs), u"Failed to save professional terms"_qs);
    EXPECT_EQ(textOf(u"hotwordField"_qs), u"Kafka"_qs);
    click(u"adaptiveAppDialogClose"_qs);
    click(u"saveChangesDiscard"_qs);
    expectClosed();
    EXPECT_EQ(notifications.shown, QStringList());

    // The last call failed: the list is read again, and a failed read opens nothing.
    services.api.service.route("GET", "/api/interview/hotwords", test::ServiceReply{.status = 500});
    // Counted before opening, so that the one read caused by the failed save can be told from the
    // constructor's.
    const std::size_t gets = requests("GET");
    open();
    // The coroutine finishes by itself when the read fails, with a notification in place of the
    // editor.
    expectClosed();
    EXPECT_EQ(requests("GET"), gets + 1);
    EXPECT_EQ(notifications.shown, QStringList{u"bar: Failed to load professional terms"_qs});
    EXPECT_FALSE(visible(u"hotwordField"_qs));

    services.api.service.route(
        "GET", "/api/interview/hotwords",
        test::ServiceReply::envelope({{"term_count", 1}, {"items", {{{"id", 1}, {"text", "Raft"}}}}}));
    openDialog();
    // One more read than before: the failed attempt leaves the list in need of loading, and this
    // opening waits for it before it shows the field.
    EXPECT_EQ(requests("GET"), gets + 2);
    EXPECT_EQ(textOf(u"hotwordField"_qs), u"Raft"_qs);
    // The text is exactly what was loaded, so the editor closes without asking.
    click(u"adaptiveAppDialogClose"_qs);
    expectClosed();
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewHotwordEditorTest, LeavingAsksOnlyWhenTermsWouldBeLost)
{
    struct Case {
        const char* name;
        QString typed;
        // How the editor is left: the close button or Esc.
        bool escape;
        // The answers given to the question, if it shows.
        QStringList answers;
    };
    // The draft is compared as a list of terms, not as text. Blank lines, spaces and a repeat in
    // another case change nothing, so no question appears, while a new order does count as a
    // change. Where answers are listed, each belongs to one attempt to leave.
    const Case cases[] = {
        {"blank lines and spaces added", u"\n Kubernetes \n\ngRPC\n\n"_qs, false, {}},
        {"a repeat in another case", u"Kubernetes\ngRPC\nKUBERNETES"_qs, true, {}},
        {"reordered, cancelled then discarded",
         u"gRPC\nKubernetes"_qs,
         false,
         {u"saveChangesCancel"_qs, u"saveChangesDiscard"_qs}},
        {"a new term, discarded from Esc", u"Kubernetes\ngRPC\nRaft"_qs, true, {u"saveChangesDiscard"_qs}},
        {"Esc on the question keeps editing", u"Raft"_qs, false, {u"Esc"_qs, u"saveChangesDiscard"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDialog();
        type(c.typed);
        for (const QString& answer : c.answers) {
            // Each answer needs a new attempt to leave, because cancelling closes the question and
            // returns to the editor.
            leave(c.escape);
            ASSERT_TRUE(test::eventually([&] { return visible(u"saveChangesDiscard"_qs); }));
            // Esc on the question acts like cancel: the question closes and the editor stays open.
            if (answer == u"Esc")
                QTest::keyClick(&window.window(), Qt::Key_Escape);
            else
                click(answer);
            ASSERT_TRUE(test::eventually([&] { return !visible(u"saveChangesDiscard"_qs); }));
            if (answer != u"saveChangesDiscard") {
                // The draft has to come back exactly as typed, including the parts that tidying
                // would change.
                EXPECT_EQ(textOf(u"hotwordField"_qs), c.typed);
            }
        }
        // With no answers listed the editor must close at the first attempt; a question here would
        // keep it open and `expectClosed` would fail.
        if (c.answers.isEmpty())
            leave(c.escape);
        expectClosed();
        EXPECT_FALSE(visible(u"hotwordField"_qs));
    }
    // Nothing was saved in any case, which is also why each opening could start from the same two
    // terms.
    EXPECT_EQ(requests("PUT"), 0U);
    EXPECT_EQ(notifications.shown, QStringList());
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewHotwordEditorTest, WhileARequestRunsNothingCanBeEditedStartedOrLeft)
{
    // Without a resume, generating would stop at its own check and no request would be running.
    settings.setInterviewResume(Thread{.id = u"101"_qs, .title = u"Backend engineer"_qs});
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        QString button;
        nlohmann::ordered_json answer;
    };
    const Case cases[] = {
        {"generating",
         "POST",
         "/api/interview/hotwords/generate",
         u"hotwordGenerate"_qs,
         {{"term_count", 1}, {"items", {{{"id", 0}, {"text", "Raft"}}}}}},
        {"saving",
         "PUT",
         "/api/interview/hotwords",
         u"hotwordSave"_qs,
         {{"term_count", 1}, {"items", {{{"id", 1}, {"text", "Kafka"}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDialog();
        type(u"Kafka"_qs);
        auto held = test::ServiceReply::envelope(c.answer);
        held.holdBeforeAnswering = true;
        // The reply is held, so the editor stays busy until `release` is called further down.
        services.api.service.enqueue(c.method, c.path, held);
        // Counted before the click, so the wait below can tell when this very request has arrived.
        const std::size_t sent = requests(c.method);
        click(c.button);
        // The disabled field is the sign that the request has started; both buttons must be
        // disabled along with it.
        ASSERT_TRUE(test::eventually([&] { return !item(u"hotwordField"_qs)->isEnabled(); }));
        EXPECT_FALSE(item(u"hotwordSave"_qs)->isEnabled());
        EXPECT_FALSE(item(u"hotwordGenerate"_qs)->isEnabled());
        // Refused silently: no question, the editor stays.
        leave(false);
        leave(true);
        // A short fixed wait, as it has to show that neither closing nor the question follows from
        // the two attempts above.
        EXPECT_FALSE(test::eventually([&] { return closed() || visible(u"saveChangesDiscard"_qs); }, 50ms));

        // Only a request that has reached the service is let go.
        ASSERT_TRUE(test::eventually([&] { return requests(c.method) == sent + 1; }));
        services.api.service.release();
        // The two cases end differently: saving closes the editor, while generating leaves it open
        // with a notice.
        ASSERT_TRUE(test::eventually([&] { return closed() || visible(u"hotwordNotice"_qs); }));
        // Generating gave back "Raft", which was added after the typed "Kafka". That draft is not
        // saved, so leaving asks first.
        if (c.method == "POST") {
            EXPECT_EQ(textOf(u"hotwordField"_qs), u"Kafka\nRaft"_qs);
            EXPECT_TRUE(item(u"hotwordField"_qs)->isEnabled());
            leave(false);
            ASSERT_TRUE(test::eventually([&] { return visible(u"saveChangesDiscard"_qs); }));
            click(u"saveChangesDiscard"_qs);
        }
        expectClosed();
    }
    EXPECT_EQ(savedTerms(), QStringList{u"Kafka"_qs});
    // One message for two requests: generated terms are announced inside the editor and not as a
    // notification.
    EXPECT_EQ(notifications.shown, QStringList{kSaved});
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(InterviewHotwordEditorTest, TabLeavesTheTermsForTheButtonsAndBacktabReturns)
{
    openDialog();
    QQuickItem* field = item(u"hotwordField"_qs);
    // Focus is set explicitly, so the Tab below starts from the field whatever the dialog focused
    // on opening.
    field->forceActiveFocus();
    const QString terms = field->property("text").toString();
    QTest::keyClick(&window.window(), Qt::Key_Tab);
    // Focus may land on an item inside the button, so the check is whether the button contains the
    // focused item.
    EXPECT_TRUE(item(u"hotwordGenerate"_qs)->isAncestorOf(window.window().activeFocusItem()));
    QTest::keyClick(&window.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(field->hasActiveFocus());
    // A multi-line field could take Tab as a character, so the text is compared to show that the
    // key only moved the focus.
    EXPECT_EQ(field->property("text").toString(), terms);
    leave(true);
    expectClosed();
}

TEST_F(InterviewHotwordEditorTest, ThePageFormSavesAndGoesBackThroughTheNavigator)
{
    // Going back comes first, so the second round still opens with the two original terms that are
    // expected in both.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "back");
        open(AppLayoutSize::Compact);
        ASSERT_EQ(navigator.stack().size(), 1U);
        EXPECT_EQ(navigator.stack().back()->page.fileName(), u"InterviewHotwordEditorPage.qml"_qs);
        // The page gets a separate window and engine, so the fixture's helpers, which search
        // `window`, cannot see it and items are looked up through `page`.
        test::QmlWindow page({390, 844});
        ASSERT_TRUE(texts.apply(AppLocale::parse(u"en"_qs), page.engine()));
        ASSERT_NE(test::loadPushedPage(page, navigator), nullptr);
        // `value(0)` gives null for an empty list where indexing would not be allowed, and the
        // check below then reports it.
        QQuickItem* field = page.findAll(u"hotwordField"_qs).value(0);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->property("text").toString(), u"Kubernetes\ngRPC"_qs);
        if (save) {
            field->setProperty("text", u"Raft"_qs);
            page.click(page.findAll(u"hotwordSave"_qs).value(0));
        } else {
            page.click(page.findAll(u"globalAppBarBack"_qs).value(0));
        }
        expectClosed();
        EXPECT_TRUE(navigator.stack().empty());
        // The list of notifications is not cleared between rounds, so this also shows that going
        // back added none.
        EXPECT_EQ(notifications.shown, save ? QStringList{kSaved} : QStringList());
        // The navigator drops the model while the page still shows.
        EXPECT_EQ(page.warnings(), QStringList());
    }
    EXPECT_EQ(savedTerms(), QStringList{u"Raft"_qs});
}

TEST_F(InterviewHotwordEditorTest, NothingOpensWhileTheTermsLoadAndNoMessageFollowsAGoneScreen)
{
    // The load is started but not awaited, which leaves `hotwords` in its loading state for the
    // opening below.
    QCoro::Task<Result<QList<InterviewHotword>>> loading = hotwords.reloadInterviewHotwords();
    ASSERT_TRUE(hotwords.isLoading());
    open();
    // Checked without waiting: the call has to finish at once and must not queue up behind the
    // load.
    EXPECT_TRUE(closed());
    shown.reset();
    // The load has to end before the next part, or that opening would be refused as well.
    EXPECT_TRUE(test::runTask(std::move(loading)).ok());

    // Stands for the screen that opened the editor, held by a pointer so that it can be destroyed
    // while the editor is still open.
    auto leaving = std::make_unique<QObject>();
    shown.emplace(presentHotwordSettings(AppLayoutData(AppLayoutSize::Expanded), *presenter, navigator, notifications,
                                         hotwords, settings, leaving.get()));
    ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordField"_qs); }));
    type(u"Raft"_qs);
    // The screen goes before the save is clicked. The terms are still stored, but the message that
    // normally follows is left out because its screen no longer exists.
    leaving.reset();
    click(u"hotwordSave"_qs);
    expectClosed();
    EXPECT_EQ(savedTerms(), QStringList{u"Raft"_qs});
    EXPECT_EQ(notifications.shown, QStringList());
}

// The editor as a dialog on wide windows and a page on narrow ones, as it opens and with a
// validation message; with VANTORO_UI_SHOTS set, the pictures are kept there.
class InterviewHotwordEditorShotsTest : public InterviewHotwordEditorTest,
                                        public testing::WithParamInterface<test::Shot> {
protected:
    void showScene()
    {
        const test::Shot& shot = GetParam();
        ASSERT_TRUE(texts.apply(AppLocale::parse(shot.language), window.engine()));
        window.resize(shot.size);
        const AppLayoutData layout = AppLayout::forWidth(shot.size.width());
        // Uses the size that belongs to the shot's width, so the same call gives a dialog on wide
        // windows and a page on narrow ones.
        open(layout.size());
        if (!layout.usesExpandedContent()) {
            ASSERT_EQ(navigator.stack().size(), 1U);
            // Loads the pushed page into the fixture's own window, so the name-based helpers serve
            // both forms.
            ASSERT_NE(test::loadPushedPage(window, navigator), nullptr);
        }
        ASSERT_TRUE(test::eventually([&] { return visible(u"hotwordField"_qs); }));
        // 201 terms are one over the limit, so the click is stopped by validation and the message
        // is there without waiting. The "opened" scene needs no step of its own.
        if (shot.scene == u"tooMany") {
            type(numbered(201, u"Term "_qs));
            click(u"hotwordSave"_qs);
            ASSERT_TRUE(visible(u"hotwordError"_qs));
        }
        window.settle();
    }
    void closeEditor()
    {
        // Esc on the dialog with 201 unsaved terms brings up the question, which has to be
        // answered before it closes. Popping the page directly goes past that question, so both
        // scenes end the same way there.
        if (AppLayout::forWidth(GetParam().size.width()).usesExpandedContent()) {
            leave(true);
            if (GetParam().scene == u"tooMany") {
                ASSERT_TRUE(test::eventually([&] { return visible(u"saveChangesDiscard"_qs); }));
                click(u"saveChangesDiscard"_qs);
            }
        } else {
            navigator.pop({});
        }
        expectClosed();
    }
    void keep(const QImage& image, const QString& suffix = {}) const
    {
        // The suffix gives the enlarged picture its own file beside the plain one.
        test::keepPicture(image, u"hotword-editor-"_qs + test::shotFileName(GetParam()) + suffix);
    }
};

TEST_P(InterviewHotwordEditorShotsTest, RendersWithoutQmlWarnings)
{
    showScene();
    keep(test::expectCleanShot(window, GetParam().size));
    closeEditor();
}

TEST_P(InterviewHotwordEditorShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene();
    keep(test::expectTextsGrowWithFontScale(window), u"-scale1.5"_qs);
    closeEditor();
}

// "tooMany" must match the string that `showScene` and `closeEditor` test for; any other scene
// name is pictured as the editor opens.
std::vector<test::Shot> hotwordEditorShots()
{
    return test::everyShotOf({u"opened"_qs, u"tooMany"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, InterviewHotwordEditorShotsTest, testing::ValuesIn(hotwordEditorShots()),
                         test::shotName);

} // namespace
} // namespace vantoro
