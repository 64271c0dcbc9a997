/*
 * Plays whole journeys through the landing and sign-in pages in a window: at the compact size the
 * code has a page of its own, at the wide size it is entered inline. Input goes to visible items
 * found by object name, or to whatever has the focus, and results are read from labels, the
 * router's path and the recorded requests. The captcha page and the service answer in their own
 * time and are polled for, while countdowns follow the fixture's clock. The two sign-in journeys
 * end in one shared check that counts requests over the whole test.
 */
#include "support/printers.h"
#include "ui/auth/login/view_models/code_countdown.h"
#include "ui/auth/login/view_models/login_code_screen_state.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/sign_in_fixture.h"
#include "ui/landing/landing_screen_state.h"

#include <QTest>

namespace vantoro {
namespace {

using test::kCompact;
using test::kWide;

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// The landing and sign-in pages in a window, driven by their controls as a user would,
// with the captcha page in its web view and the stand-in captcha service behind it.
class SignInScreensTest : public test::SignInFixture {
protected:
    // Goes to the item with the focus and does not settle the window, so settle before relying on
    // a new layout.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(&m_window->window(), c.toLatin1());
    }
    void press(Qt::Key key) { QTest::keyClick(&m_window->window(), key); }

    [[nodiscard]] QString textOf(const QString& objectName) const
    {
        const QQuickItem* item = visible(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // A missing or hidden item counts as not enabled.
    [[nodiscard]] bool enabled(const QString& objectName) const
    {
        const QQuickItem* item = visible(objectName);
        return item && item->isEnabled();
    }

    // Qt Quick still calls an item visible at zero opacity, so a line that is faded out needs the
    // second check.
    [[nodiscard]] bool shows(const QString& objectName) const
    {
        const QQuickItem* item = visible(objectName);
        return item && item->opacity() > 0;
    }

    [[nodiscard]] QString resendLabel() const { return textOf(u"resendLabel"_qs); }

    // What a signed-in user has: the home page and a session, after one code request and one
    // sign-in carrying the stand-in service's proof and the typed code.
    void expectSignedInWith(const QString& language)
    {
        // Reaching the home page comes last in the sign-in, so the session and the requests can be
        // checked without further waits.
        ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/"; }));
        EXPECT_TRUE(test::runTask(m_account.auth.isAuthenticated()));
        EXPECT_EQ(m_account.storedToken(), m_account.routes.token);
        // The whole list is compared, so a resend earlier in the test would fail here.
        EXPECT_EQ(
            bodiesSentTo(kRequestCodePath),
            (std::vector<Json>{
                {{"phone", "+8613800138000"}, {"ticket", "stand-in-ticket"}, {"rand_string", "stand-in-randstr"}}}));
        EXPECT_EQ(bodiesSentTo(kSmsLoginPath),
                  (std::vector<Json>{{{"phone", "+8613800138000"}, {"code", "246810"}, {"biz", "interview"}}}));
        const auto challenges = m_provider.challenges();
        ASSERT_EQ(challenges.size(), 1U);
        // The captcha address carries the fixture's app id and the window's language, so
        // `language` must be the one passed to show().
        EXPECT_EQ(challenges.front().target, "/captcha/challenge?aid=4711&lang=" + language.toStdString());
        EXPECT_TRUE(m_local.errorToasts().isEmpty());
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
};

TEST_F(SignInScreensTest, ACompactWindowSignsInThroughTheSheetAndTheCodePage)
{
    m_router.start();
    show(kCompact);
    ASSERT_EQ(m_router.path(), u"/landing"_qs);

    // The consent starts out ticked, as the wide journey gets past this page without touching it.
    // This click unticks it, and so the start button opens the sheet instead of the sign-in page.
    click(u"agreementLineBox"_qs);
    click(u"landingStartButton"_qs);
    EXPECT_EQ(m_router.path(), u"/landing"_qs);
    QQuickItem* card = visible(u"agreementModalCard"_qs);
    ASSERT_NE(card, nullptr);
    // The card slides in, and a click aimed at a moving button could miss. Its bottom edge inside
    // the window means it has arrived.
    ASSERT_TRUE(test::eventually([&] { return card->y() + card->height() <= m_window->window().height(); }));
    click(u"agreementModalAgree"_qs);
    ASSERT_EQ(m_router.path(), u"/login"_qs);
    // Agreeing in the sheet also ticks the consent on the sign-in page, so it is not asked for
    // twice.
    EXPECT_TRUE(shown<LoginScreenState>()->agreementChecked());
    EXPECT_TRUE(visible(u"globalAppBarBack"_qs) != nullptr);

    click(u"phoneField"_qs);
    // The space is dropped, leaving seven digits, one short of a valid number. The hint shows and
    // the button stays off until the next four make eleven.
    type(u"138 0013"_qs);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"1380013"_qs);
    EXPECT_TRUE(shows(u"invalidPhoneLine"_qs));
    EXPECT_FALSE(enabled(u"getCodeButton"_qs));
    type(u"8000"_qs);
    EXPECT_FALSE(shows(u"invalidPhoneLine"_qs));
    ASSERT_TRUE(enabled(u"getCodeButton"_qs));
    click(u"getCodeButton"_qs);

    // The captcha page passes by itself; the code goes out and the code page opens.
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/login/code"; }));
    // Lets the code page take the focus, since the code is typed without clicking a box first.
    m_window->settle();
    EXPECT_EQ(textOf(u"codeSentTo"_qs), u"短信已发送至 +8613800138000"_qs);
    EXPECT_EQ(resendLabel(), u"60秒后重新发送"_qs);
    type(u"24681"_qs);
    EXPECT_EQ(shown<LoginCodeScreenState>()->code(), u"24681"_qs);
    EXPECT_FALSE(enabled(u"loginButton"_qs));
    EXPECT_TRUE(requestsTo(kSmsLoginPath).empty());
    // The sixth digit sends the sign-in by itself; the login button is never clicked.
    type(u"0"_qs);
    expectSignedInWith(u"zh"_qs);
}

TEST_F(SignInScreensTest, AWideWindowSignsInWithTheInlineCodeStep)
{
    m_router.start();
    show(kWide, u"en"_qs);
    click(u"landingStartButton"_qs);
    ASSERT_EQ(m_router.path(), u"/login"_qs);
    EXPECT_EQ(textOf(u"authShellTitle"_qs), u"Log in to Orvessa"_qs);

    // The phone box has the focus; Enter submits.
    type(u"13800138000"_qs);
    press(Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return visible(u"codeField"_qs) != nullptr; }));
    EXPECT_EQ(m_router.path(), u"/login"_qs);
    // The number stays in view but is locked while its code is awaited, with a separate button to
    // change it.
    EXPECT_TRUE(visible(u"phoneField"_qs)->property("readOnly").toBool());
    EXPECT_TRUE(visible(u"changePhoneButton"_qs) != nullptr);
    EXPECT_EQ(resendLabel(), u"Resend code in 60 seconds"_qs);
    m_local.clock.advance(59s);
    EXPECT_EQ(resendLabel(), u"Resend code in 1 seconds"_qs);
    EXPECT_FALSE(enabled(u"resendButton"_qs));
    m_local.clock.advance(1s);
    EXPECT_EQ(resendLabel(), u"Resend"_qs);
    EXPECT_TRUE(enabled(u"resendButton"_qs));

    // The countdown has already run out here: it limits resending and does not end the chance to
    // enter the code.
    type(u"246810"_qs);
    expectSignedInWith(u"en"_qs);
}

TEST_F(SignInScreensTest, ThePhoneBoxKeepsDigitsOnlyAndTheDialCodeComesFromThePicker)
{
    m_router.start();
    m_router.go(u"/login"_qs);
    show(kCompact);
    click(u"phoneField"_qs);
    // A typed dial code is not recognised as one: its digits join the number, giving 8529123,
    // seven digits and so too short.
    type(u"+852 9a1-23"_qs);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"8529123"_qs);
    EXPECT_TRUE(shows(u"invalidPhoneLine"_qs));
    // Enter with an invalid number only keeps the focus in the box.
    press(Qt::Key_Return);
    EXPECT_TRUE(visible(u"phoneField"_qs)->hasActiveFocus());
    EXPECT_EQ(shown<LoginScreenState>()->captcha()->dialogModel(), nullptr);

    // The eighth digit makes the number valid; five more fill the box to its limit of thirteen.
    type(u"1"_qs);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"85291231"_qs);
    EXPECT_FALSE(shows(u"invalidPhoneLine"_qs));
    type(u"23456"_qs);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"8529123123456"_qs);
    // A fourteenth digit is refused.
    type(u"7"_qs);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"8529123123456"_qs);
    EXPECT_FALSE(shows(u"invalidPhoneLine"_qs));

    click(u"countryCodeButton"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(u"countryCodeSearch"_qs) != nullptr; }));
    click(u"countryCodeSearch"_qs);
    type(u"852"_qs);
    // The list has to be filtered before the click, which takes the first visible row.
    m_window->settle();
    click(u"countryCodeRow"_qs);
    ASSERT_TRUE(test::eventually([&] { return visible(u"countryCodeSearch"_qs) == nullptr; }));
    EXPECT_EQ(textOf(u"countryCodeButtonText"_qs), u"+852"_qs);
    // The picked +852 is put before all thirteen digits, even though these begin with 852
    // themselves.
    EXPECT_EQ(shown<LoginScreenState>()->fullPhoneNumber(), u"+8528529123123456"_qs);
}

TEST_F(SignInScreensTest, TheCodeBoxesPlaceTheCaretOnlyWithinTheDigitsEntered)
{
    m_router.start();
    show(kCompact);
    m_router.go(u"/login"_qs);
    auto* login = shown<LoginScreenState>();
    login->editPhone(u"13800138000"_qs);
    login->submitPhone(true);
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/login/code"; }));
    m_window->settle();
    type(u"24"_qs);
    QQuickItem* entry = visible(u"codeEntry"_qs);
    ASSERT_NE(entry, nullptr);
    QQuickItem* boxes = visible(u"codeBoxes"_qs);
    ASSERT_NE(boxes, nullptr);
    // The order of the rows matters. With two digits entered, an index past them leaves the caret
    // alone: 4 keeps the 2 from typing, and 3 keeps the 1 set by the row before. Index 2, just
    // after the last digit, is allowed.
    const struct {
        int index;
        int caret;
    } cases[] = {{4, 2}, {1, 1}, {3, 1}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(QMetaObject::invokeMethod(boxes, "setDigit", Q_ARG(QVariant, c.index)));
        EXPECT_EQ(entry->property("cursorPosition").toInt(), c.caret);
        EXPECT_TRUE(entry->hasActiveFocus());
    }
    // A tap on the boxes puts the caret after the last digit.
    m_window->click(boxes);
    EXPECT_EQ(entry->property("cursorPosition").toInt(), 2);
    EXPECT_TRUE(visible(u"codeBox2"_qs) != nullptr);
}

TEST_F(SignInScreensTest, ResizingKeepsTheStepsTheirCodesAndCountdowns)
{
    m_router.start();
    m_router.go(u"/login"_qs);
    show(kWide);
    auto* login = shown<LoginScreenState>();
    login->editPhone(u"13800138000"_qs);
    login->submitPhone(false);
    ASSERT_TRUE(test::eventually([&] { return visible(u"codeField"_qs) != nullptr; }));
    type(u"123"_qs);
    m_local.clock.advance(5s);

    m_window->resize(kCompact);
    // Narrowing hides the inline step but does not end it: the code and the countdown live in the
    // state, not in the items.
    EXPECT_EQ(visible(u"codeField"_qs), nullptr);
    EXPECT_TRUE(visible(u"getCodeButton"_qs) != nullptr);
    EXPECT_EQ(textOf(u"phoneField"_qs), u"13800138000"_qs);
    m_local.clock.advance(5s);
    m_window->resize(kWide);
    EXPECT_EQ(textOf(u"codeField"_qs), u"123"_qs);
    // 60 - 5 - 5 = 50: the five seconds spent at the compact size count too.
    EXPECT_EQ(resendLabel(), u"50秒后重新发送"_qs);

    // The code page, widened, shows the same code and countdown in the sign-in frame.
    m_window->resize(kCompact);
    // Ends the inline step first, so that the same number can be submitted again, this time to the
    // code page.
    login->returnToExpandedPhone();
    login->submitPhone(true);
    ASSERT_TRUE(test::eventually([&] { return m_router.path() == u"/login/code"; }));
    m_window->settle();
    type(u"135"_qs);
    m_local.clock.advance(20s);
    m_window->resize(kWide);
    EXPECT_EQ(textOf(u"authShellSubtitle"_qs), u"短信已发送至 +8613800138000"_qs);
    EXPECT_EQ(shown<LoginCodeScreenState>()->code(), u"135"_qs);
    // The six boxes share one name, so this reads the first visible one, the 1 of 135.
    EXPECT_EQ(textOf(u"codeBoxDigit"_qs), u"1"_qs);
    // The second code began a new count, and 60 - 20 leaves 40.
    EXPECT_EQ(resendLabel(), u"40秒后重新发送"_qs);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(SignInScreensTest, TheLandingPageFollowsTheLanguageAndTheWidthClass)
{
    m_router.start();
    show(kCompact);
    // The voices are separate items in each layout, with their own names and numbers.
    const struct {
        QSize size;
        const char* voices;
        int count;
    } layouts[] = {{kCompact, "voiceCard", 3}, {kWide, "expandedVoiceRow", 2}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.voices);
        // The pass before ended in English, so Chinese is set again before the brand name is
        // checked.
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"zh"_qs), m_window->engine()));
        m_window->resize(layout.size);
        EXPECT_EQ(textOf(u"brandName"_qs), u"Vantoro"_qs);
        int shown = 0;
        // findAll also returns hidden items, so the visible ones are counted.
        for (const QQuickItem* voice : m_window->findAll(QString::fromUtf8(layout.voices)))
            shown += voice->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, layout.count);
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window->engine()));
        m_window->settle();
        EXPECT_EQ(textOf(u"brandName"_qs), u"Orvessa"_qs);
        EXPECT_TRUE(textOf(u"landingHeadline"_qs).startsWith(u"Your AI interview copilot"_qs));
        // Several sections share this title name, so all their texts are gathered and the expected
        // one is looked for among them.
        QStringList titles;
        for (QQuickItem* title : m_window->findAll(u"landingSectionTitle"_qs))
            titles.append(title->property("text").toString());
        EXPECT_TRUE(titles.contains(u"What our users say"_qs)) << titles.join(u", "_qs).toStdString();
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

} // namespace
} // namespace vantoro
