/*
 * Loads the relay screen in a real window over a live view model and checks what a user would see,
 * finding items by name and reading their text. A test calls show() first, then usually
 * startRelay(), and from there acts through clicks, a phone paired by the fixture, or direct view
 * model calls. Time moves by advancing the fixture's clock, so five minutes pass at once, while
 * socket and permission results are polled with eventually(). Several tests end by requiring that
 * QML logged no warnings.
 */
#include "support/eventually.h"
#include "support/pending.h"
#include "ui/pc_relay/pairing_countdown.h"
#include "ui/pc_relay/pc_relay_fixture.h"
#include "ui/qml_window.h"
#include "ui/shots.h"

#include <QQmlProperty>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

const QUrl kScreen(u"qrc:/qt/qml/Vantoro/ui/pc_relay/PcRelayScreen.qml"_qs);

// The relay screen over its real view model, in a window of `size`.
class PcRelayScreenTest : public testing::Test {
protected:
    // Can be called repeatedly within one test; each call replaces both the relay and the window,
    // so nothing carries over from the previous round.
    void show(PcRelayPurpose purpose, QSize size = {1280, 832})
    {
        // The old window goes first because its QML was given a raw pointer to the view model that
        // the next line destroys.
        m_window.reset();
        m_relay.emplace(purpose);
        m_window.emplace(size);
        m_window->load(kScreen, {{u"viewModel"_qs, QVariant::fromValue(m_relay->viewModel.get())}});
        m_window->settle();
    }

    // The item named `name` when it is in the tree and shown.
    [[nodiscard]] QQuickItem* shown(const QString& name) const
    {
        // Several items may share a name, so hidden ones are skipped rather than ending the
        // search. isVisible() also reports false when a parent is hidden.
        for (QQuickItem* item : m_window->findAll(name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    [[nodiscard]] QString text(const QString& name) const
    {
        QQuickItem* item = shown(name);
        // A missing or hidden item reads as an empty string, the same as an item with no text, so
        // an empty qrText() can stand for "no code on screen".
        return item ? QQmlProperty::read(item, u"text"_qs).toString() : QString();
    }

    // What the QR code on screen encodes.
    [[nodiscard]] QString qrText() const { return text(u"pc-relay-qr-code"_qs); }

    void startRelay()
    {
        m_relay->start();
        m_window->settle();
    }

    // Declared before the window so that it is destroyed after it; the screen must not outlive the
    // view model it is bound to.
    std::optional<PcRelayFixture> m_relay;
    std::optional<QmlWindow> m_window;
};

TEST_F(PcRelayScreenTest, TheWrittenTestCodeCountsDownAndExpiresWhileTheRelayWaits)
{
    show(PcRelayPurpose::writtenTest);
    EXPECT_TRUE(shown(u"pc-relay-pairing-placeholder"_qs));
    EXPECT_FALSE(shown(u"pc-relay-qr-code"_qs));

    startRelay();
    EXPECT_EQ(qrText(), m_relay->viewModel->pairingAddress());
    EXPECT_EQ(text(u"pc-relay-pairing-countdown"_qs), u"二维码有效时间 05:00"_qs);
    // 300 seconds less 61 leaves 239, which is 3 minutes 59 seconds.
    m_relay->clock.advance(61s);
    m_window->settle();
    EXPECT_EQ(text(u"pc-relay-pairing-countdown"_qs), u"二维码有效时间 03:59"_qs);

    // 61 + 239 brings the clock to exactly 300 seconds, the first moment at which the code counts
    // as expired. The status below still says waiting, because expiry ends the code and not the
    // relay.
    m_relay->clock.advance(239s);
    m_window->settle();
    EXPECT_TRUE(shown(u"pc-relay-secure-pairing-expired"_qs));
    EXPECT_FALSE(shown(u"pc-relay-qr-code"_qs));
    EXPECT_EQ(text(u"pc-relay-status"_qs), u"等待手机连接"_qs);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(PcRelayScreenTest, ThePhonePairsWithTheShownCodeWhichThenNeverReturns)
{
    for (const PcRelayPurpose purpose : {PcRelayPurpose::writtenTest, PcRelayPurpose::interview}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        show(purpose);
        startRelay();
        const QString address = qrText();
        ASSERT_FALSE(address.isEmpty());

        // The address comes from the text on screen rather than from the view model, so this also
        // proves that the displayed code is usable.
        const auto phone = m_relay->pairPhone(address);
        ASSERT_TRUE(phone);
        ASSERT_TRUE(eventually([&] { return shown(u"pc-relay-secure-pairing-hidden"_qs) != nullptr; }, 5s));
        EXPECT_EQ(text(u"pc-relay-status"_qs), u"手机已连接"_qs);
        // findAll() rather than shown(): the used code has to be gone from the item tree, not
        // merely hidden in it.
        EXPECT_TRUE(m_window->findAll(u"pc-relay-qr-code"_qs).isEmpty());

        // Losing the phone must not bring the spent code back; the screen asks for a new pairing
        // instead.
        runTask(phone->close());
        ASSERT_TRUE(eventually([&] { return shown(u"pc-relay-secure-pairing-refresh-required"_qs) != nullptr; }, 5s));
        EXPECT_EQ(text(u"pc-relay-status"_qs), u"需要重新配对"_qs);
        EXPECT_TRUE(m_window->findAll(u"pc-relay-qr-code"_qs).isEmpty());

        // The refresh card makes a new code with a fresh countdown.
        m_window->click(shown(u"pc-relay-refresh-pairing"_qs));
        // The refresh runs on after the click, so the new code is polled for. An empty text here
        // means that no code is shown yet.
        ASSERT_TRUE(eventually([&] { return !qrText().isEmpty(); }, 5s));
        EXPECT_NE(qrText(), address);
        EXPECT_EQ(text(u"pc-relay-pairing-countdown"_qs), u"二维码有效时间 05:00"_qs);
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

TEST_F(PcRelayScreenTest, TheFallbackShowsOnlyTheRedactedAddressAndClosesForANewCode)
{
    show(PcRelayPurpose::writtenTest);
    startRelay();
    EXPECT_FALSE(shown(u"pc-relay-pairing-fallback"_qs));
    m_window->click(shown(u"pc-relay-toggle-pairing-fallback"_qs));
    m_window->settle();
    ASSERT_TRUE(shown(u"pc-relay-pairing-fallback"_qs));
    const QString redacted = text(u"pc-relay-redacted-address"_qs);
    // Only the start of the address is compared, which leaves the port free to differ between
    // runs.
    EXPECT_TRUE(redacted.startsWith(u"wss://127.0.0.1:"_qs)) << redacted.toStdString();
    EXPECT_FALSE(redacted.contains(u"token"_qs));

    m_window->click(shown(u"pc-relay-copy-pairing-address"_qs));
    EXPECT_EQ(m_relay->notifications.shown, QStringList{u"info: 已复制完整配对地址"_qs});

    // Refreshing through the view model, not through a button, shows that the panel closes because
    // the code changed and not because something was clicked.
    runTask(m_relay->viewModel->refreshSecurePairing());
    m_window->settle();
    EXPECT_FALSE(shown(u"pc-relay-pairing-fallback"_qs));
}

TEST_F(PcRelayScreenTest, InterviewModeScansAndPromisesNoScreenshots)
{
    show(PcRelayPurpose::interview);
    startRelay();
    EXPECT_EQ(text(u"pc-relay-scan-line"_qs), u"打开手机Vantoro → 面试设置 → 高级模式连接 → 扫码连接电脑"_qs);
    EXPECT_FALSE(shown(u"pc-relay-screenshot-permission"_qs));
    const PcRelayScreenTexts& texts = m_relay->viewModel->texts();
    // Gathers the wording the view model hands to the screen, so that a forbidden word is found
    // even in text that is not currently visible. Guides and capabilities are lists of maps, from
    // which the title and text are taken.
    QStringList said{texts.title, texts.compactSubtitle, texts.expandedSubtitle, texts.serviceText, texts.pairedText};
    said += texts.steps;
    for (const QVariantList& blocks : {texts.guides, texts.capabilities}) {
        for (const QVariant& block : blocks)
            said << block.toMap().value(u"title"_qs).toString() << block.toMap().value(u"text"_qs).toString();
    }
    // The two words mean "screenshot" and "input", neither of which an interview relay may
    // mention.
    for (const QString& line : said) {
        EXPECT_FALSE(line.contains(u"截图"_qs)) << line.toStdString();
        EXPECT_FALSE(line.contains(u"输入"_qs)) << line.toStdString();
    }
}

TEST_F(PcRelayScreenTest, OnlyTheInterviewRelayChecksAudioAndOnlyBeforeItStarts)
{
    // Runs at a wide and a narrow size, since the panel has to appear and disappear in both
    // layouts.
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        show(PcRelayPurpose::writtenTest, size);
        EXPECT_FALSE(shown(u"audioPreflightPanel"_qs));

        show(PcRelayPurpose::interview, size);
        ASSERT_TRUE(shown(u"audioPreflightPanel"_qs));
        // Opening reads the permissions, so the panel offers the check rather than a request.
        ASSERT_TRUE(eventually([&] { return m_relay->viewModel->audioCheck()->permissionsChecked(); }, 5s));
        m_window->settle();
        EXPECT_EQ(text(u"audioPreflightDescription"_qs),
                  u"转发服务需要同时采集系统声音和麦克风。启动服务前先确认两路音频都有波形。"_qs);
        EXPECT_TRUE(shown(u"audioPreflightSystem"_qs));
        m_window->click(shown(u"audioPreflightButton"_qs));
        // The check must really be listening before the relay starts; otherwise the later
        // expectation that it has ended would prove nothing.
        ASSERT_TRUE(eventually([&] { return m_relay->viewModel->audioChecking(); }, 5s));

        startRelay();
        EXPECT_FALSE(shown(u"audioPreflightPanel"_qs));
        EXPECT_FALSE(m_relay->viewModel->audioChecking());
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

TEST_F(PcRelayScreenTest, TheCodeStandsBesideItsNotesFrom1200Wide)
{
    // One width on each side of the breakpoint: 1200 puts the notes beside the code, 1199 puts
    // them below it.
    for (const int width : {1200, 1199}) {
        SCOPED_TRACE(width);
        show(PcRelayPurpose::writtenTest, {width, 900});
        startRelay();
        QQuickItem* code = shown(u"pc-relay-secure-pairing-qr"_qs);
        QQuickItem* chip = shown(u"pc-relay-pairing-countdown"_qs);
        ASSERT_TRUE(code && chip);
        // Both boxes are mapped to scene coordinates because the items may have different parents,
        // whose local coordinates cannot be compared.
        const QRectF codeBox = code->mapRectToScene(code->boundingRect());
        const QRectF chipBox = chip->mapRectToScene(chip->boundingRect());
        if (width == 1200)
            EXPECT_GE(chipBox.left(), codeBox.right());
        else
            EXPECT_GE(chipBox.top(), codeBox.bottom());
    }
}

TEST_F(PcRelayScreenTest, TheStartButtonWaitsForTheScreenRecordingCheck)
{
    show(PcRelayPurpose::writtenTest);
    // The screen's own check on opening has answered.
    ASSERT_TRUE(eventually([&] { return text(u"pc-relay-screenshot-permission-status"_qs) == u"已允许"_qs; }, 5s));
    QQuickItem* button = shown(u"pc-relay-toggle"_qs);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    // Pending keeps the check running while the test goes on, so the button can be observed in the
    // middle of it. Nothing may process events between here and the two expectations below, or the
    // check could finish first.
    Pending<Result<void>> check(m_relay->viewModel->checkScreenshotPermissions());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(shown(u"pc-relay-screenshot-permission-button"_qs)->property("loading").toBool());
    ASSERT_TRUE(eventually([&] { return check.done(); }, 5s));
    EXPECT_TRUE(button->isEnabled());
}

} // namespace
} // namespace vantoro::test
