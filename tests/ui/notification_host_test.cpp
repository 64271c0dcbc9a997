/*
 * Runs the QML notification host in a window, fed by a manager whose time is a virtual clock. A
 * test calls the manager, lets the window settle, then reads items by name or sends mouse and
 * wheel input; messages expire when the test advances the clock. The first tests cover the toasts,
 * the top banner and the message bar, and the rest check that a dialog or an app bar beneath the
 * host still gets its input.
 */
#include "support/eventually.h"
#include "support/virtual_clock.h"
#include "ui/qml_window.h"
#include "ui/wheel_notches.h"
#include "utils/notification/flash_notification.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

class NotificationHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The manager is a required property, so it has to be passed when the page is created.
        // Tests that need another page call `load` again on the same window.
        ASSERT_NE(m_window.load(u"Item { required property FlashNotificationManager manager;"
                                " NotificationHost { manager: parent.manager } }"_qs,
                                {{u"manager"_qs, QVariant::fromValue(&m_manager)}}),
                  nullptr);
        m_window.settle();
    }

    [[nodiscard]] QStringList toastTexts()
    {
        // Settling first lets toasts that were just added or have just expired reach the scene
        // before it is read.
        m_window.settle();
        QStringList texts;
        for (QQuickItem* text : m_window.findAll(u"toastText"_qs))
            texts.append(text->property("text").toString());
        return texts;
    }

    [[nodiscard]] QQuickItem* banner() const { return m_window.find(u"topBanner"_qs); }

    // Opens a dialog with these members in the window the host draws over.
    void openDialogUnderTheHost(const QString& members)
    {
        // `members` is pasted as QML source into the dialog's braces, so it can hold properties as
        // well as child items and can refer to the dialog by its id. `showDialog` sits on the
        // root, where `invokeMethod` can reach it.
        m_window.load(u"Item { required property FlashNotificationManager manager\n"
                      "  function showDialog() { dialog.open() }\n"
                      "  NotificationHost { manager: parent.manager }\n"
                      "  AdaptiveAppDialog { id: dialog\n"_qs
                          + members + u" } }"_qs,
                      {{u"manager"_qs, QVariant::fromValue(&m_manager)}});
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window.root(), "showDialog"));
        m_window.settle();
    }

    // The order of these members matters: the manager is given the clock, and destruction runs
    // backwards, so the window with its QML goes first, then the manager, then the clock.
    test::VirtualClock m_clock;
    FlashNotificationManager m_manager{m_clock};
    test::QmlWindow m_window{{600, 800}};
};

TEST_F(NotificationHostTest, ToastsShowOverThePageUntilTheyExpire)
{
    m_manager.showErrorToast(u"网络异常"_qs);
    m_manager.showInfoToast(u"已保存"_qs);
    EXPECT_EQ(toastTexts(), (QStringList{u"网络异常"_qs, u"已保存"_qs}));
    const QList<QQuickItem*> toasts = m_window.findAll(u"toast"_qs);
    ASSERT_EQ(toasts.size(), 2);
    // Stacked, each as wide as its text, the pair low in the window and clear of the
    // bottom navigation of a narrow one.
    EXPECT_GT(toasts.at(0)->width(), 40);
    EXPECT_GE(toasts.at(1)->y(), toasts.at(0)->y() + toasts.at(0)->height());
    const QQuickItem* column = toasts.at(0)->parentItem();
    // In the 600 by 800 window the stack ends at 720. Widened to 1280 at the same height, it is
    // expected to end at 760.
    EXPECT_NEAR(column->y() + column->height(), 800 - 80, 1);
    m_window.resize({1280, 800});
    EXPECT_NEAR(column->y() + column->height(), 800 - 40, 1);
    // Enough for both kinds of toast, the error and the info one, to run out.
    m_clock.advance(3s);
    EXPECT_EQ(toastTexts(), QStringList());
}

TEST_F(NotificationHostTest, TapOnTheBannerRunsItsActionAndATapOutsideDismissesIt)
{
    int taps = 0;
    std::ignore = m_manager.showTopSnackBar(5s, u"请介绍一下你自己"_qs, u"新问题"_qs, [&taps] { ++taps; });
    m_window.settle();
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_EQ(m_window.find(u"topBannerTitle"_qs)->property("text").toString(), u"新问题"_qs);

    // A tap runs the action but does not close the banner, which the next step relies on.
    m_window.click(banner());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(m_manager.bannerShown());

    // This point is low in the 600 by 800 window, far from the banner. The tap must close the
    // banner without running the action again, so the count stays at 1.
    QTest::mouseClick(&m_window.window(), Qt::LeftButton, {}, QPoint(300, 700));
    EXPECT_FALSE(m_manager.bannerShown());
    EXPECT_EQ(taps, 1);
}

TEST_F(NotificationHostTest, SwipingTheBannerAwayDismissesIt)
{
    std::ignore = m_manager.showTopSnackBar(5s, u"m"_qs, u"t"_qs);
    m_window.settle();
    // The mouse calls take window positions, so the banner's centre is mapped to the scene.
    const QPoint start = banner()->mapToScene({banner()->width() / 2, banner()->height() / 2}).toPoint();
    QTest::mousePress(&m_window.window(), Qt::LeftButton, {}, start);
    // Ten moves of 15 pixels add up to the 150 at which the button is released, so the banner sees
    // a drag and not one jump.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&m_window.window(), start + QPoint(step * 15, 0));
    QTest::mouseRelease(&m_window.window(), Qt::LeftButton, {}, start + QPoint(150, 0));
    EXPECT_FALSE(m_manager.bannerShown());
}

TEST_F(NotificationHostTest, TheMessageBarShowsTheLatestMessageBelowTheToastsUntilItExpires)
{
    // Gives an empty string for a hidden bar, so one comparison covers both visibility and text.
    const auto barText = [this] {
        m_window.settle();
        const QQuickItem* bar = m_window.find(u"messageBar"_qs);
        return bar->isVisible() ? m_window.find(u"messageBarText"_qs)->property("text").toString() : QString();
    };
    m_manager.showMessageBar(u"提示词删除失败，请重试"_qs);
    // The second message comes at 3 s. At 5 s it is 2 s old and must still show, and at 7 s it is
    // 4 s old and must be gone.
    m_clock.advance(3s);
    m_manager.showMessageBar(u"提示词选择失败，请重试"_qs);
    EXPECT_EQ(barText(), u"提示词选择失败，请重试"_qs);

    m_manager.showErrorToast(u"网络异常"_qs);
    m_window.settle();
    const QList<QQuickItem*> toasts = m_window.findAll(u"toast"_qs);
    ASSERT_EQ(toasts.size(), 1);
    const QQuickItem* toast = toasts.at(0);
    const QQuickItem* bar = m_window.find(u"messageBar"_qs);
    // The toast's own y is relative to its column, so its bottom edge is mapped to the scene
    // before it is compared with the bar.
    EXPECT_LE(toast->mapToScene({0, toast->height()}).y(), bar->y());

    // The replaced message's time does not cut the new one short.
    m_clock.advance(2s);
    EXPECT_EQ(barText(), u"提示词选择失败，请重试"_qs);
    m_clock.advance(2s);
    EXPECT_EQ(barText(), QString());

    m_manager.showMessageBar(u"m"_qs);
    // The clock does not move here, so only the click can have cleared the message.
    m_window.click(m_window.find(u"messageBar"_qs));
    EXPECT_EQ(m_manager.messageBarText(), QString());
}

// A banner that comes while a dialog is open, as a new question does during an interview,
// leaves the dialog's buttons working.
TEST_F(NotificationHostTest, AnOpenDialogTakesItsTapsWhetherOrNotABannerShows)
{
    openDialogUnderTheHost(u"objectName: \"dialog\"; title: \"Delete\"\n"
                           "actions: [AppButton { objectName: \"ok\"; text: \"OK\"; onClicked: dialog.closeWith(true) }]"_qs);
    const QObject* dialog = m_window.find<QObject>(u"dialog"_qs);
    // The round without a banner has to come first: the clock stands still, so a banner once shown
    // would last into the next round. The helper has already opened the dialog, and the second
    // round opens it again after OK has closed it.
    for (const bool withBanner : {false, true}) {
        SCOPED_TRACE(withBanner ? "banner" : "no banner");
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window.root(), "showDialog"));
        m_window.settle();
        if (withBanner)
            std::ignore = m_manager.showTopSnackBar(3s, u"请介绍一下你自己"_qs, u"新问题"_qs);
        m_window.settle();
        // Without this check, a dialog that never opened would pass the one below.
        ASSERT_TRUE(dialog->property("opened").toBool());
        m_window.click(m_window.find(u"ok"_qs));
        EXPECT_FALSE(dialog->property("opened").toBool());
    }
    EXPECT_TRUE(m_window.warnings().isEmpty()) << m_window.warnings().join(u'\n').toStdString();
}

// The layer drawing the toasts lies over every dialog: a wheel turned over a dialog's list
// must still reach the list.
TEST_F(NotificationHostTest, AnOpenDialogTakesTheWheelWhetherOrNotABannerShows)
{
    for (const bool withBanner : {false, true}) {
        SCOPED_TRACE(withBanner ? "banner" : "no banner");
        // Loads the page anew in each round, so the list starts at its top and `contentY` above 0
        // can only come from this round's wheel.
        openDialogUnderTheHost(u"title: \"Language\"; scrollable: true\n"
                               "Repeater { model: 33; ChoiceRow { Layout.fillWidth: true; title: \"Language \" + index } }"_qs);
        QQuickItem* body = m_window.find(u"adaptiveAppDialogBody"_qs);
        ASSERT_NE(body, nullptr);
        // The 33 rows must be taller than the body, or the wheel would have nothing to scroll.
        ASSERT_GT(body->property("contentHeight").toReal(), body->height());
        if (withBanner)
            std::ignore = m_manager.showTopSnackBar(3s, u"请介绍一下你自己"_qs, u"新问题"_qs);
        m_window.settle();
        test::turnWheelOver(m_window, *body, 3);
        // Polled for up to two seconds, because the list need not have moved yet when the wheel
        // call returns.
        EXPECT_TRUE(test::eventually([&] { return body->property("contentY").toReal() > 0; }, 2s));
    }
    EXPECT_TRUE(m_window.warnings().isEmpty()) << m_window.warnings().join(u'\n').toStdString();
}

// In a narrow window the banner rests below the page's app bar: its back arrow still goes back.
TEST_F(NotificationHostTest, ANarrowPagesAppBarStaysUsableUnderABanner)
{
    // `backs` counts the presses that reach the app bar's arrow; a banner lying over it would
    // leave the count at 0.
    m_window.load(u"Item { required property FlashNotificationManager manager\n"
                  "  property int backs: 0\n"
                  "  GlobalAppBar { width: parent.width; showBackButton: true; onBackRequested: parent.backs++ }\n"
                  "  NotificationHost { manager: parent.manager } }"_qs,
                  {{u"manager"_qs, QVariant::fromValue(&m_manager)}});
    m_window.resize({390, 844});
    std::ignore = m_manager.showTopSnackBar(3s, u"请介绍一下你自己"_qs, u"新问题"_qs);
    m_window.settle();
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_GE(banner()->mapToScene({0, 0}).y(), 56);
    m_window.click(m_window.find(u"globalAppBarBack"_qs));
    EXPECT_EQ(m_window.root()->property("backs").toInt(), 1);

    // A wide window's pages have no such bar: the banner keeps to the top.
    m_window.resize({1280, 832});
    // This is still the same banner, as the clock has not moved. Only the new width can have
    // raised it above 56.
    EXPECT_LT(banner()->mapToScene({0, 0}).y(), 56);
}

} // namespace
} // namespace vantoro
