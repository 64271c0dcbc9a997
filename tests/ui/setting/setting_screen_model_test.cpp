#include "support/pending.h"
#include "support/printers.h"
#include "ui/setting/setting_fixture.h"
#include "ui/web_view/webview_screen_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::eventually;
using test::FakeUpdateRoutes;
using test::Pending;
using test::runTask;
using test::ServiceReply;

const std::string kCheckPath = FakeUpdateRoutes::kCheckPath;

class SettingScreenModelTest : public test::SettingScreenFixture, public testing::Test {
protected:
    // Runs a flow that may wait on the service, answering the dialog it opens with `answer`.
    void runAnswering(QCoro::Task<void> flow, const QVariant& answer = {})
    {
        Pending<bool> running(test::finished(std::move(flow)));
        ASSERT_TRUE(eventually([&] { return running.done() || dialogs.isOpen(); }));
        if (!running.done())
            dialogs.close(answer);
        ASSERT_TRUE(eventually([&] { return running.done(); }));
    }

    test::ScopedLanguage m_english{u"en"_qs};
};

TEST_F(SettingScreenModelTest, UpdateCheckOffersAnUpdateOrSaysWhyNot)
{
    struct Case {
        const char* name;
        const char* action;
        const char* page;
        int status;
        QStringList dialogs;
        QStringList toasts;
    };
    const QStringList updateDialog{u"AppUpdateDialog.qml"_qs};
    const QStringList latest{u"info: Already latest version"_qs};
    const QStringList failed{u"error: Failed to check update"_qs};
    const Case cases[] = {
        {"up to date", "none", "https://www.vantoro.app/download", 200, {}, latest},
        {"optional update", "optional_update", "https://www.vantoro.app/download", 200, updateDialog, {}},
        {"forced update", "force_update", "https://www.vantoro.app/download", 200, updateDialog, {}},
        {"optional update without a page", "optional_update", "", 200, {}, latest},
        {"a configuration error", "config_error", "https://www.vantoro.app/download", 200, {}, latest},
        // Such a page is never opened, so there is nothing to offer.
        {"forced update on a plain http page", "force_update", "http://www.vantoro.app/download", 200, {}, failed},
        {"service failure", "optional_update", "https://www.vantoro.app/download", 500, {}, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeUpdateRoutes answer;
        answer.action = QString::fromUtf8(c.action);
        answer.downloadPage = QString::fromUtf8(c.page);
        if (c.status == 200)
            api.service.route("POST", kCheckPath, ServiceReply::envelope(answer.checkReply()));
        else
            api.service.route("POST", kCheckPath, ServiceReply{.status = c.status, .body = "{}"});
        SettingScreenModel& screen = open();
        const QStringList dialogsBefore = dialogs.shown();
        forgetToasts();

        runAnswering(screen.checkForUpdates());

        EXPECT_EQ(dialogs.shown().mid(dialogsBefore.size()), c.dialogs);
        EXPECT_EQ(toasts(), c.toasts);
    }
}

TEST_F(SettingScreenModelTest, ACheckUnderWayAnswersASecondTap)
{
    api.service.enqueue(
        "POST", kCheckPath,
        ServiceReply{.body = ServiceReply::envelope({{"action", "none"}}).body, .holdBeforeAnswering = true});
    SettingScreenModel& screen = open();
    Pending<bool> first(test::finished(screen.checkForUpdates()));
    ASSERT_TRUE(eventually([&] { return requestsTo(kCheckPath) == 1; }));

    Pending<bool> second(test::finished(screen.checkForUpdates()));
    EXPECT_TRUE(second.done());
    EXPECT_EQ(toasts(), QStringList());

    api.service.release();
    ASSERT_TRUE(eventually([&] { return first.done(); }));
    EXPECT_EQ(toasts(), QStringList{u"info: Already latest version"_qs});
    EXPECT_EQ(requestsTo(kCheckPath), 1U);
}

TEST_F(SettingScreenModelTest, AScreenClosedDuringTheCheckShowsNothing)
{
    api.service.enqueue("POST", kCheckPath, ServiceReply{.status = 500, .holdBeforeAnswering = true});
    Pending<bool> check(test::finished(open().checkForUpdates()));
    ASSERT_TRUE(eventually([&] { return requestsTo(kCheckPath) == 1; }));
    model.reset();

    api.service.release();
    ASSERT_TRUE(eventually([&] { return check.done(); }));
    EXPECT_EQ(toasts(), QStringList());
}

TEST_F(SettingScreenModelTest, ContactOpensTheChatInChineseAndCopiesTheAddressOtherwise)
{
    const struct {
        const char* language;
        bool chatOpens;
        const char* contactText;
        QList<QUrl> opened;
        QStringList toasts;
        const char* clipboard;
    } cases[] = {
        {"zh", true, "微信客服", {links.customerServiceChat}, {}, "before"},
        {"zh", false, "微信客服", {links.customerServiceChat}, {u"error: 出错了，请稍后再试。"_qs}, "before"},
        {"en", true, "help@vantoro.test", {}, {u"info: Copied to clipboard"_qs}, "help@vantoro.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.chatOpens);
        const test::ScopedLanguage texts(QString::fromUtf8(c.language));
        ASSERT_TRUE(settings.setLocale(AppLocale::parse(QString::fromUtf8(c.language))).ok());
        forgetToasts();
        launcher.refuses = !c.chatOpens;
        const qsizetype openedBefore = launcher.opened().size();
        QGuiApplication::clipboard()->setText(u"before"_qs);
        SettingScreenModel& screen = open();
        EXPECT_EQ(screen.contactText(), QString::fromUtf8(c.contactText));

        screen.tap(SettingScreenModel::Contact);

        EXPECT_EQ(launcher.opened().mid(openedBefore), c.opened);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
    }
}

TEST_F(SettingScreenModelTest, TheLanguageDialogSwitchesToThePickedLanguage)
{
    const struct {
        const char* name;
        QVariant answer;
        const char* language;
    } cases[] = {
        {"dismissed", QVariant(), "zh"},
        {"an unknown code", QVariant(u"fr"_qs), "zh"},
        {"not a code", QVariant(true), "zh"},
        {"English", QVariant(u"en"_qs), "en"},
        {"Chinese again", QVariant(u"zh"_qs), "zh"},
    };
    SettingScreenModel& screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runAnswering(screen.chooseLanguage(), c.answer);
        EXPECT_EQ(dialogs.shown().constLast(), u"LanguageDialog.qml"_qs);
        EXPECT_EQ(settings.languageCode(), QString::fromUtf8(c.language));
        EXPECT_EQ(preferences.get<QString>(u"app_locale"_qs).value(), std::optional(QString::fromUtf8(c.language)));
        // The dialog marks the current language.
        QStringList current;
        for (const QVariant& row : screen.languages()) {
            if (row.toMap().value(u"current"_qs).toBool())
                current.append(row.toMap().value(u"code"_qs).toString());
        }
        EXPECT_EQ(current, QStringList{QString::fromUtf8(c.language)});
    }
    EXPECT_EQ(screen.languages().size(), 2);
    EXPECT_EQ(screen.languages().constFirst().toMap().value(u"name"_qs), QVariant(u"English"_qs));
}

TEST_F(SettingScreenModelTest, ALanguageThatCannotBeSavedStaysAsItWasAndTheUserIsTold)
{
    const struct {
        const char* current;
        const char* picked;
        QString toast;
    } cases[] = {
        {"zh", "en", u"error: 语言保存失败，请重试。"_qs},
        {"en", "zh", u"error: The language could not be saved. Please try again."_qs},
    };
    SettingScreenModel& screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const test::ScopedLanguage texts(QString::fromUtf8(c.current));
        preferences.acceptWrites();
        ASSERT_TRUE(settings.setLocale(AppLocale::parse(QString::fromUtf8(c.current))).ok());
        preferences.refuseWrites(u"app_locale"_qs);
        QSignalSpy changed(&screen, &SettingScreenModel::appSettingsChanged);
        forgetToasts();

        runAnswering(screen.chooseLanguage(), QVariant(QString::fromUtf8(c.picked)));

        EXPECT_EQ(settings.languageCode(), QString::fromUtf8(c.current));
        EXPECT_EQ(preferences.get<QString>(u"app_locale"_qs).value(), std::optional(QString::fromUtf8(c.current)));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(toasts(), QStringList{c.toast});
    }
}

TEST_F(SettingScreenModelTest, SignOutNeedsAConfirmation)
{
    const struct {
        const char* name;
        QVariant answer;
        bool signedIn;
    } cases[] = {
        {"dismissed by a tap outside", QVariant(), true},
        {"cancelled", QVariant(false), true},
        {"confirmed", QVariant(true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingScreenModel& screen = open();
        runAnswering(screen.signOut(), c.answer);
        EXPECT_EQ(dialogs.shown().constLast(), u"LogoutConfirmDialog.qml"_qs);
        EXPECT_EQ(runTask(auth.isAuthenticated()), c.signedIn);
        EXPECT_EQ(storedToken().has_value(), c.signedIn);
    }
    EXPECT_EQ(authChanged.count(), 1);
    EXPECT_EQ(toasts(), QStringList());
}

TEST_F(SettingScreenModelTest, AFailedSignOutIsToldOnce)
{
    credentials.memory.setRefusing(true);
    SettingScreenModel& screen = open();
    runAnswering(screen.signOut(), true);

    EXPECT_EQ(toasts(), QStringList{u"error: Error while logging out"_qs});
    EXPECT_EQ(screen.setting()->logout()->resultKind(), CommandBase::ResultKind::None);
}

TEST_F(SettingScreenModelTest, RowsOpenTheirPages)
{
    const struct {
        SettingScreenModel::Row row;
        const char* title;
        QUrl address;
        bool embedded;
    } cases[] = {
        {SettingScreenModel::Terms, "Terms of use", QUrl(u"https://www.vantoro.test/agreement"_qs), true},
        {SettingScreenModel::Privacy, "Privacy policy", QUrl(u"https://www.vantoro.test/agreement_privacy"_qs), true},
        // The form lives outside the web site, so its page hands it to the browser.
        {SettingScreenModel::DeleteAccount, "Delete account", links.accountDeletion, false},
    };
    SettingScreenModel& screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        screen.tap(c.row);
        ASSERT_FALSE(navigator.stack().empty());
        const auto* page = qobject_cast<WebViewScreenModel*>(navigator.stack().back()->viewModel.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(page->address(), c.address);
        EXPECT_EQ(page->embedded(), c.embedded);
        navigator.pop({});
    }
    EXPECT_EQ(fontSizeOpened, 0);
    screen.tap(SettingScreenModel::FontSize);
    EXPECT_EQ(fontSizeOpened, 1);
}

TEST_F(SettingScreenModelTest, RowValuesFollowTheAppSettings)
{
    SettingScreenModel& screen = open();
    QSignalSpy changed(&screen, &SettingScreenModel::appSettingsChanged);
    EXPECT_EQ(screen.localeName(), u"中文"_qs);
    EXPECT_EQ(screen.fontScaleText(), u"1.0x"_qs);

    ASSERT_TRUE(settings.setFontScale(1.3).ok());
    ASSERT_TRUE(settings.setLocale(AppLocale::parse(u"en"_qs)).ok());

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(screen.fontScaleText(), u"1.3x"_qs);
    EXPECT_EQ(screen.localeName(), u"English"_qs);
    EXPECT_EQ(screen.contactText(), u"help@vantoro.test"_qs);
}

} // namespace
} // namespace vantoro
