/*
 * Drives the settings screen in an offscreen window much as a user would: each test opens it with
 * show(), finds items by name, clicks them and reads the texts, dialogs, toasts or routes that
 * follow. show() has to come first, because it makes the window and the model that the other
 * helpers use. A reply meant for one request is queued on the fake service before the click that
 * sends it. Dialogs and commands may finish later than the click, so the tests poll with
 * eventually() before they check such an outcome.
 */
#include "support/printers.h"
#include "ui/setting/setting_window_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using SettingScreenTest = test::SettingWindowTest;
using test::eventually;
using test::FakeUpdateRoutes;
using test::ServiceReply;

TEST_F(SettingScreenTest, ShowsTheAccountTheVersionAndTheSettingsValues)
{
    show(u"en"_qs);
    EXPECT_EQ(text(u"settingPhone"_qs), u"+8613800000000"_qs);
    EXPECT_EQ(find(u"settingCheckUpdateRow"_qs)->property("subtitle").toString(), u"2.3.0"_qs);
    EXPECT_EQ(text(u"settingLanguageValue"_qs), u"English"_qs);
    EXPECT_EQ(text(u"settingFontSizeValue"_qs), u"1.0x"_qs);
    EXPECT_EQ(text(u"settingContactValue"_qs), u"help@vantoro.test"_qs);
    const QStringList rows{u"settingLanguageRow"_qs,      u"settingFontSizeRow"_qs,    u"settingTermsRow"_qs,
                           u"settingPrivacyRow"_qs,       u"settingCheckUpdateRow"_qs, u"settingContactRow"_qs,
                           u"settingDeleteAccountRow"_qs, u"settingLogoutRow"_qs};
    QStringList titles;
    for (const QString& row : rows)
        titles.append(rowTitle(row));
    EXPECT_EQ(titles,
              (QStringList{u"Language"_qs, u"Font size"_qs, u"Terms of use"_qs, u"Privacy policy"_qs,
                           u"Check for updates"_qs, u"Contact us"_qs, u"Delete account"_qs, u"Logout"_qs}));
    // Only the sign-out row has nothing at its end.
    const auto chevronShown = [this](const QString& row) {
        // The rows share one chevron name, so the search starts at the row itself. A row that
        // hides its chevron must still contain the item, because the result is used directly.
        return find(row)->findChild<QQuickItem*>(u"appListRowChevron"_qs)->isVisible();
    };
    EXPECT_TRUE(chevronShown(u"settingTermsRow"_qs));
    EXPECT_TRUE(chevronShown(u"settingCheckUpdateRow"_qs));
    EXPECT_FALSE(chevronShown(u"settingLogoutRow"_qs));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(SettingScreenTest, TheBarAndTheWidthFollowTheWindowsClass)
{
    // The content is narrower than the window by a fixed amount: 390 - 32 = 358 and 800 - 56 =
    // 744. The widest case checks the cap: 1280 - 56 would be 1224, but the content stops at 960 -
    // 56 = 904.
    const struct {
        QSize size;
        bool bar;
        qreal maximumContentWidth;
    } cases[] = {
        {{390, 844}, true, 390 - 32},
        {{800, 844}, false, 800 - 56},
        {{1280, 832}, false, 960 - 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        // Replaces the window of the previous pass, so no item found earlier may be kept across
        // this call.
        show(u"en"_qs, c.size);
        EXPECT_EQ(visible(u"settingAppBar"_qs), c.bar);
        if (c.bar) {
            EXPECT_EQ(find(u"settingAppBar"_qs)->findChild<QQuickItem*>(u"globalAppBarTitle"_qs)->property("text"),
                      QVariant(u"Settings"_qs));
            EXPECT_FALSE(find(u"settingAppBar"_qs)->findChild<QQuickItem*>(u"globalAppBarBack"_qs)->isVisible());
            EXPECT_TRUE(find(u"settingAppBar"_qs)->findChild<QQuickItem*>(u"globalAppBarLine"_qs)->isVisible());
        }
        EXPECT_DOUBLE_EQ(find(u"constrainedContentBox"_qs)->width(), c.maximumContentWidth);
    }
}

TEST_F(SettingScreenTest, PickingALanguageRetranslatesTheScreenInPlace)
{
    show(u"zh"_qs);
    EXPECT_EQ(rowTitle(u"settingLanguageRow"_qs), u"语言"_qs);
    // The contact differs by language in more than wording: a chat in Chinese, a mail address in
    // English.
    EXPECT_EQ(text(u"settingContactValue"_qs), u"微信客服"_qs);

    m_window->click(find(u"settingLanguageRow"_qs));
    ASSERT_TRUE(visible(u"languageOption_en"_qs));
    EXPECT_EQ(text(u"settingDialogTitle"_qs), u"语言"_qs);
    EXPECT_TRUE(find(u"languageOption_zh"_qs)->findChild<QQuickItem*>(u"languageOptionCheck"_qs)->isVisible());
    EXPECT_FALSE(find(u"languageOption_en"_qs)->findChild<QQuickItem*>(u"languageOptionCheck"_qs)->isVisible());
    saveShot(u"setting-language-dialog-zh"_qs);

    m_window->click(find(u"languageOption_en"_qs));
    ASSERT_TRUE(eventually([this] { return settings.languageCode() == u"en"; }));
    // The fixture answers the settings' change by applying the new texts to the same engine.
    // Settling lets the bindings catch up before the titles are read, without loading the screen
    // again.
    m_window->settle();
    EXPECT_EQ(rowTitle(u"settingLanguageRow"_qs), u"Language"_qs);
    EXPECT_EQ(rowTitle(u"settingLogoutRow"_qs), u"Logout"_qs);
    EXPECT_EQ(text(u"settingLanguageValue"_qs), u"English"_qs);
    EXPECT_EQ(text(u"settingContactValue"_qs), u"help@vantoro.test"_qs);
    EXPECT_FALSE(visible(u"languageOption_en"_qs));

    // Cancel leaves the language as it is.
    m_window->click(find(u"settingLanguageRow"_qs));
    ASSERT_TRUE(visible(u"languageCancel"_qs));
    m_window->click(find(u"languageCancel"_qs));
    ASSERT_TRUE(eventually([this] { return !visible(u"languageCancel"_qs); }));
    EXPECT_EQ(settings.languageCode(), u"en"_qs);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(SettingScreenTest, SignOutAsksFirstAndATapOutsideKeepsTheAccount)
{
    show(u"en"_qs);
    tapRow(u"settingLogoutRow"_qs);
    ASSERT_TRUE(visible(u"logoutConfirmLogout"_qs));
    EXPECT_EQ(text(u"adaptiveAppDialogTitle"_qs), u"Logout confirmation"_qs);
    EXPECT_EQ(text(u"logoutConfirmMessage"_qs), u"Are you sure you want to log out?"_qs);
    tapOutside();
    // The dialog has to be gone before the next tap, or visible() could find this one and pass
    // without a new dialog.
    ASSERT_TRUE(eventually([this] { return !visible(u"logoutConfirmLogout"_qs); }));
    tapRow(u"settingLogoutRow"_qs);
    ASSERT_TRUE(visible(u"logoutConfirmCancel"_qs));
    m_window->click(find(u"logoutConfirmCancel"_qs));
    ASSERT_TRUE(eventually([this] { return !visible(u"logoutConfirmCancel"_qs); }));
    // Covers both ways of declining at once: the tap outside and the Cancel button.
    EXPECT_EQ(authChanged.count(), 0);

    tapRow(u"settingLogoutRow"_qs);
    ASSERT_TRUE(visible(u"logoutConfirmLogout"_qs));
    m_window->click(find(u"logoutConfirmLogout"_qs));
    ASSERT_TRUE(eventually([this] { return authChanged.count() == 1; }));
    EXPECT_FALSE(test::runTask(auth.isAuthenticated()));
    EXPECT_EQ(toasts(), QStringList());
}

TEST_F(SettingScreenTest, CheckingForUpdatesOffersTheUpdateOrSaysThereIsNone)
{
    FakeUpdateRoutes none;
    none.action = u"none"_qs;
    // The queued reply serves the first check only; the second check falls through to the routes'
    // standing answer.
    api.service.enqueue("POST", FakeUpdateRoutes::kCheckPath, ServiceReply::envelope(none.checkReply()));
    show(u"en"_qs);

    m_window->click(find(u"settingCheckUpdateRow"_qs));
    ASSERT_TRUE(eventually([this] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{u"info: Already latest version"_qs});

    // The standing answer proposes 2.4.0.
    m_window->click(find(u"settingCheckUpdateRow"_qs));
    ASSERT_TRUE(eventually([this] { return visible(u"appUpdateCancel"_qs); }));
    saveShot(u"setting-update-dialog-en"_qs);
    m_window->click(find(u"appUpdateCancel"_qs));
    // Waits for the command as well as the dialog, so that a toast raised while the check ends
    // would already be counted below.
    ASSERT_TRUE(eventually(
        [this] { return !model->setting()->checkAppUpdate()->running() && !visible(u"appUpdateCancel"_qs); }));
    // Still the one toast from the first check: turning the update down adds none.
    EXPECT_EQ(toasts().size(), 1);
}

TEST_F(SettingScreenTest, ContactAndPagesFromTheRows)
{
    show(u"zh"_qs);
    m_window->click(find(u"settingContactRow"_qs));
    EXPECT_EQ(launcher.opened(), QList{links.customerServiceChat});

    m_window->click(find(u"settingPrivacyRow"_qs));
    // Asserted, not expected, because back() on an empty stack is undefined.
    ASSERT_EQ(navigator.stack().size(), 1U);
    EXPECT_EQ(navigator.stack().back()->name, u"webPage"_qs);
    navigator.pop({});

    m_window->click(find(u"settingFontSizeRow"_qs));
    // The fixture counts openings of the font-size screen, so this row is not checked through the
    // navigator's stack.
    EXPECT_EQ(fontSizeOpened, 1);
}

} // namespace
} // namespace vantoro
