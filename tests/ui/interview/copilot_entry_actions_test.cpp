/*
 * Drives the start of an interview or a written test against the app's router and a scripted
 * dialog, then reads the texts the dialog offers or the page that lands on the root stack. An
 * interview start opens the mode dialog first, and the integer it closes with decides the page; a
 * written test goes straight to a page picked by the platform's role. Pages arrive asynchronously,
 * so the checks wait for the stack to grow. Rounds of a loop share one router, so a round that
 * pushed a page pops it again before the next begins.
 */
#include "domain/models/interview/interview_copilot_session_options.h"
#include "platform/pc_relay/pc_relay_purpose.h"
#include "routing/router_fixture.h"
#include "support/eventually.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/interview/interview_mode_dialog_model.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Mode = InterviewModeDialogModel::Mode;

// The app's routes, signed in, showing the home; dialogs stay open until the test answers.
class CopilotEntryActionsTest : public test::RouterFixture {
protected:
    void SetUp() override
    {
        // The order matters: the session exists before the router works out its first location,
        // and the actions come last because they take the router by dereferencing it.
        m_auth.startSignedIn(true);
        makeRouter().go(u"/"_qs);
        m_actions.emplace(*m_router, m_services.dialogs, *m_platform);
    }

    [[nodiscard]] test::ScriptedDialogPresenter& dialogs() { return m_services.dialogs; }

    // The option of the open mode dialog with that name, as the dialog shows it.
    [[nodiscard]] QVariantMap option(const QString& name)
    {
        // The cast gives null when no dialog is open or another kind of model is behind it. The
        // expectation cannot end a function that returns a value, so the empty map is returned by
        // hand to keep the null from being used.
        const auto* model = qobject_cast<const InterviewModeDialogModel*>(dialogs().viewModel());
        EXPECT_NE(model, nullptr);
        if (!model)
            return {};
        for (const QVariant& option : model->options()) {
            if (option.toMap().value(u"name"_qs) == name)
                return option.toMap();
        }
        // A name that is not offered gives an empty map, so the caller's comparison fails against
        // an invalid value instead of crashing.
        return {};
    }

    // The page pushed over the home, once it is there; exactly one.
    const RoutePage* pushed()
    {
        // Waits for two or more and then demands exactly two. A surplus page is thus reported as a
        // wrong count, not as a timeout.
        EXPECT_TRUE(test::eventually([this] { return m_router->rootStack()->count() >= 2; }));
        EXPECT_EQ(m_router->rootStack()->count(), 2);
        return m_router->currentPage();
    }

    // The root stack must be down to the home before the next start, or `pushed` would count the
    // old page too. A failed assertion here ends only this helper, not the test that called it.
    void backToHome()
    {
        m_router->pop();
        ASSERT_TRUE(test::eventually([this] { return m_router->rootStack()->count() == 1; }));
    }

    // Optional, so that a test can destroy the actions while their dialog is still open.
    std::optional<CopilotEntryActionsImpl> m_actions;
};

TEST_F(CopilotEntryActionsTest, TheChosenModeOpensItsPageWithWhatTheCallerHandedOver)
{
    const InterviewJdAttachment jd{.attemptId = 41, .title = u"Product manager"_qs};
    // Either value, both or neither may be pending, and the choice is crossed with them, so a
    // value dropped or mixed up on the way to the settings page shows in the round that carries
    // it.
    const struct {
        const char* name;
        std::optional<InterviewJdAttachment> jd;
        std::optional<QString> resumeId;
        Mode choice;
    } cases[] = {
        {"nothing pending, here", std::nullopt, std::nullopt, Mode::RunHere},
        {"a resume, here", std::nullopt, u"102"_qs, Mode::RunHere},
        {"a job description, here", jd, std::nullopt, Mode::RunHere},
        {"both, here", jd, u"102"_qs, Mode::RunHere},
        {"a resume, to the phone", std::nullopt, u"102"_qs, Mode::ForwardToPhone},
        {"both, to the phone", jd, u"102"_qs, Mode::ForwardToPhone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_actions->startInterview(c.jd, c.resumeId);
        // Checked without waiting: the dialog has to be open by the time `startInterview` returns.
        ASSERT_TRUE(dialogs().isOpen());
        EXPECT_EQ(dialogs().shown().constLast(), u"InterviewModeDialog.qml"_qs);
        // Nothing opens before the choice.
        EXPECT_EQ(m_router->rootStack()->count(), 1);
        // The dialog's result is the mode as a plain integer, the form in which a choice is
        // recognised; other kinds of result count as no choice.
        dialogs().close(static_cast<int>(c.choice));

        const RoutePage* page = pushed();
        ASSERT_NE(page, nullptr);
        if (c.choice == Mode::RunHere) {
            EXPECT_EQ(page->state()->location, u"/copilot/interview/settings"_qs);
            // The whole extra is compared, so an absent value must stay absent. With only the
            // resume "102" pending, the page gets that id and no job description.
            EXPECT_EQ(page->state()->extra.value<InterviewSettingsRouteExtra>(),
                      (InterviewSettingsRouteExtra{.interviewMode = InterviewCopilotSessionMode::doubleStream,
                                                   .pendingJdAttachment = c.jd,
                                                   .pendingResumeId = c.resumeId}));
        } else {
            // Neither pending value travels to the phone.
            EXPECT_EQ(page->state()->location, u"/copilot/pc-relay"_qs);
            EXPECT_EQ(page->state()->extra.value<PcRelayPurpose>(), PcRelayPurpose::interview);
        }
        backToHome();
    }
}

TEST_F(CopilotEntryActionsTest, ForwardingSaysThatThePhoneGoesWithoutTheJobDescription)
{
    const QString forward = u"这台电脑作为转发服务，把系统声音和麦克风转发到手机上进行面试。"_qs;
    const QString here = u"用这台电脑采集系统声音和麦克风，直接在电脑上进行面试。"_qs;
    const struct {
        const char* table;
        QString notice;
    } languages[] = {
        {":/i18n/vantoro_zh.qm", u"转发到手机不会带入 JD"_qs},
        {":/i18n/vantoro_en.qm", u"Transfer to phone will not carry this JD"_qs},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.table);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QString::fromLatin1(language.table)));
        // Installed before the dialog opens and removed only after the texts are read, so it does
        // not matter at which of the two moments a text is looked up.
        QCoreApplication::installTranslator(&texts);

        // The options themselves are Chinese in both languages.
        m_actions->startInterview(std::nullopt, u"102"_qs);
        EXPECT_EQ(option(u"runHere"_qs).value(u"title"_qs), u"在本机运行"_qs);
        EXPECT_EQ(option(u"runHere"_qs).value(u"description"_qs), here);
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"title"_qs), u"转发到手机"_qs);
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"description"_qs), forward);
        dialogs().close();

        // Joined without a space or a line break.
        m_actions->startInterview(InterviewJdAttachment{.attemptId = 41, .title = u"PM"_qs});
        // A job description changes only the forwarding option; running here keeps its plain
        // description.
        EXPECT_EQ(option(u"runHere"_qs).value(u"description"_qs), here);
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"description"_qs).toString(), forward + language.notice);
        dialogs().close();
        // Leaves one table installed at a time, so a text missing from the second language cannot
        // be filled in from the first.
        QCoreApplication::removeTranslator(&texts);
    }
}

// On the phone "this computer" is not where the user is: each choice says what it means there,
// in the app's language; the titles stay as they are.
TEST_F(CopilotEntryActionsTest, OnThePhoneTheChoicesSayWhatTheyMeanThere)
{
    const struct {
        const char* table;
        QString here;
        QString forward;
        QString notice;
    } languages[] = {
        {":/i18n/vantoro_zh.qm", u"在这台手机上进行面试：连接电脑端的转发，收听电脑的系统声音和麦克风。"_qs,
         u"需在电脑端开启：在电脑上选择此项，电脑会把系统声音和麦克风转发到这台手机。"_qs, u"转发到手机不会带入 JD"_qs},
        {":/i18n/vantoro_en.qm",
         u"Interview on this phone: connect to the relay of the desktop app to hear the computer's system sound "
         "and microphone."_qs,
         u"Started from the desktop app: choose this on your computer, and it forwards its system sound and "
         "microphone to this phone."_qs,
         u"Transfer to phone will not carry this JD"_qs},
    };
    // Declared before the actions so that it outlives them. Router and dialogs remain the
    // fixture's, which lets `option` read the dialog these actions open.
    const AppPlatform phone(AppPlatformFlags::phone());
    CopilotEntryActionsImpl actions(*m_router, m_services.dialogs, phone);
    for (const auto& language : languages) {
        SCOPED_TRACE(language.table);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QString::fromLatin1(language.table)));
        QCoreApplication::installTranslator(&texts);

        actions.startInterview(std::nullopt, std::nullopt);
        EXPECT_EQ(option(u"runHere"_qs).value(u"title"_qs), u"在本机运行"_qs);
        EXPECT_EQ(option(u"runHere"_qs).value(u"description"_qs), language.here);
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"title"_qs), u"转发到手机"_qs);
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"description"_qs), language.forward);
        dialogs().close();

        actions.startInterview(InterviewJdAttachment{.attemptId = 41, .title = u"PM"_qs});
        // The notice is appended as on the computer, but here the text before it follows the
        // language too.
        EXPECT_EQ(option(u"forwardToPhone"_qs).value(u"description"_qs).toString(), language.forward + language.notice);
        dialogs().close();
        QCoreApplication::removeTranslator(&texts);
    }
}

TEST_F(CopilotEntryActionsTest, ClosingWithoutAChoiceOpensNothing)
{
    // No value at all, a text, a number outside the modes and a boolean. The text "0" and `true`
    // would become 0 and 1 if they were simply converted to integers, so the type of the result
    // has to count as well as its value.
    const QVariant endings[] = {QVariant(), QVariant(u"0"_qs), QVariant(7), QVariant(true)};
    for (const QVariant& ending : endings) {
        SCOPED_TRACE(ending.toString().toStdString());
        m_actions->startInterview(std::nullopt, u"102"_qs);
        dialogs().close(ending);
        // Pushes keep their order: a page from the ending would lie beneath this one.
        m_actions->startWrittenTest();
        // That nothing opened cannot be waited for, so the written test's page serves as a marker.
        // Had the ending pushed a page, the stack would hold three entries and the count of two in
        // `pushed` would fail.
        const RoutePage* page = pushed();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->state()->location, u"/copilot/pc-relay"_qs);
        backToHome();
    }
}

TEST_F(CopilotEntryActionsTest, AChoiceAfterTheCallerHasGoneOpensNothing)
{
    m_actions->startInterview();
    // Destroys the actions between the question and the answer. The dialog belongs to the
    // presenter and stays open, so the valid choice that follows arrives with no one left to act
    // on it.
    m_actions.reset();
    dialogs().close(static_cast<int>(Mode::RunHere));
    CopilotEntryActionsImpl later(*m_router, m_services.dialogs, *m_platform);
    later.startWrittenTest();
    // A late settings page would make the count three; the location shows that the one page is the
    // written test's.
    EXPECT_EQ(pushed()->state()->location, u"/copilot/pc-relay"_qs);
}

TEST_F(CopilotEntryActionsTest, TheWrittenTestGoesWhereTheDeviceRoleLeads)
{
    const struct {
        WrittenTestPlatformRole::Value role;
        const char* location;
    } cases[] = {
        {WrittenTestPlatformRole::Sender, "/copilot/pc-relay"},
        {WrittenTestPlatformRole::Receiver, "/copilot/written-test/settings"},
        {WrittenTestPlatformRole::Unsupported, "/copilot/written-test/unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        // The flags start as the desktop's and only the role changes, so the role alone explains
        // the different pages.
        AppPlatformFlags flags = AppPlatformFlags::desktop();
        flags.writtenTestRole = c.role;
        const AppPlatform platform(flags);
        CopilotEntryActionsImpl actions(*m_router, m_services.dialogs, platform);
        actions.startWrittenTest();
        // No dialog on the way.
        EXPECT_FALSE(dialogs().isOpen());
        const RoutePage* page = pushed();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->state()->location, QString::fromUtf8(c.location));
        // The relay page also serves forwarded interviews, at the same location; only the purpose
        // in the extra tells the two apart.
        if (c.role == WrittenTestPlatformRole::Sender) {
            EXPECT_EQ(page->state()->extra.value<PcRelayPurpose>(), PcRelayPurpose::writtenTest);
        }
        backToHome();
    }
}

} // namespace
} // namespace vantoro
