/*
 * Checks how a window's width selects a layout class and what follows from it: the sidebar, the
 * wide content, the compact width limit and the choice between two presenters or two view
 * variants. The same rules are tested as plain C++ values and through QML properties in a window
 * that is resized. The last two tests cover which platform roles can send or receive written
 * tests.
 */
#include "support/printers.h"
#include "support/run_task.h"
#include "ui/core/layout/adaptive_presenter.h"
#include "ui/core/layout/app_layout.h"
#include "ui/core/platform/app_platform.h"
#include "ui/qml_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantoro {
namespace {

TEST(AppLayoutTest, WidthClassesAndTheirRules)
{
    struct Case {
        qreal width;
        AppLayoutSize::Value size;
        bool sidebar;
        bool expandedContent;
        std::optional<qreal> compactLimit;
    };
    // The pairs 699.9/700 and 979.9/980 pin both thresholds and show that each one belongs to the
    // wider class. Only the medium class has a compact width limit. A width that is not a number
    // counts as expanded.
    const std::vector<Case> cases{
        {0, AppLayoutSize::Compact, false, false, std::nullopt},
        {699.9, AppLayoutSize::Compact, false, false, std::nullopt},
        {700, AppLayoutSize::Medium, true, false, 720},
        {979.9, AppLayoutSize::Medium, true, false, 720},
        {980, AppLayoutSize::Expanded, true, true, std::nullopt},
        {2560, AppLayoutSize::Expanded, true, true, std::nullopt},
        {std::numeric_limits<qreal>::quiet_NaN(), AppLayoutSize::Expanded, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const AppLayoutData layout = AppLayout::forWidth(c.width);
        // Adds the width to any failure message, since all the cases share the same expectations.
        SCOPED_TRACE(c.width);
        EXPECT_EQ(layout.size(), c.size);
        EXPECT_EQ(layout.usesSidebarShell(), c.sidebar);
        EXPECT_EQ(layout.usesExpandedContent(), c.expandedContent);
        EXPECT_EQ(layout.compactContentMaxWidth(), c.compactLimit);
    }
}

TEST(AppLayoutTest, TextForms)
{
    EXPECT_EQ(AppLayoutSize::toString(AppLayoutSize::Compact), u"AppLayoutSize.compact"_qs);
    EXPECT_EQ(AppLayoutSize::toString(AppLayoutSize::Expanded), u"AppLayoutSize.expanded"_qs);
    EXPECT_EQ(WrittenTestPlatformRole::toString(WrittenTestPlatformRole::Receiver),
              u"WrittenTestPlatformRole.receiver"_qs);
}

// The presenters return different results and also log their names, so the test sees both which
// one ran and that its result was passed on.
TEST(AppLayoutTest, PresentAdaptiveRunsTheCompactPresenterInMediumWindows)
{
    QStringList shown;
    // These lambdas are coroutines, whose captures stay in the closure and not in the coroutine's
    // frame, so they are held in named locals while the tasks run.
    const AdaptivePresenter<QString> compact = [&shown]() -> QCoro::Task<std::optional<QString>> {
        shown.append(u"page"_qs);
        co_return u"from page"_qs;
    };
    const AdaptivePresenter<QString> expanded = [&shown]() -> QCoro::Task<std::optional<QString>> {
        shown.append(u"dialog"_qs);
        co_return std::nullopt;
    };

    // 800 lies in the medium class, which has a sidebar but still takes the compact presenter;
    // 1200 is past 980 and takes the expanded one.
    EXPECT_EQ(test::runTask(presentAdaptive(AppLayout::forWidth(800), compact, expanded)), u"from page"_qs);
    EXPECT_EQ(test::runTask(presentAdaptive(AppLayout::forWidth(1200), compact, expanded)), std::nullopt);
    // One entry per call, in call order, proves that the presenter not chosen was never started.
    EXPECT_EQ(shown, (QStringList{u"page"_qs, u"dialog"_qs}));
}

// The QML bindings read the attached properties once at load, so later values can change only if
// the properties notify on a resize.
TEST(AppLayoutTest, AttachedPropertiesFollowTheWindow)
{
    test::QmlWindow window({650, 800});
    QQuickItem* root = window.load(u"Item {\n"
                                   "    property int size: AppLayout.size\n"
                                   "    property bool sidebar: AppLayout.usesSidebarShell\n"
                                   "    property real limit: AppLayout.compactContentMaxWidth\n"
                                   "}"_qs);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("size").toInt(), AppLayoutSize::Compact);
    EXPECT_FALSE(root->property("sidebar").toBool());
    // C++ gives an empty optional where there is no limit; QML sees infinity, which works directly
    // as a maximum width.
    EXPECT_TRUE(std::isinf(root->property("limit").toReal()));

    window.resize({800, 800});
    EXPECT_EQ(root->property("size").toInt(), AppLayoutSize::Medium);
    EXPECT_TRUE(root->property("sidebar").toBool());
    EXPECT_EQ(root->property("limit").toReal(), 720);

    // A page on its way out of the window keeps its layout.
    window.resize({650, 800});
    // Without a parent the item has no window to measure. The 650 wide layout must remain, as a
    // fallback to another class would rearrange a page while it is leaving.
    root->setParentItem(nullptr);
    EXPECT_EQ(root->window(), nullptr);
    EXPECT_EQ(root->property("size").toInt(), AppLayoutSize::Compact);
    EXPECT_FALSE(root->property("sidebar").toBool());
}

// The builder must replace only its inner item when the class changes, leaving itself and its
// surroundings alone.
TEST(AppLayoutTest, ResponsiveViewSwapsVariantInPlace)
{
    test::QmlWindow window({1000, 800});
    QQuickItem* root = window.load(u"Item {\n"
                                   "    ResponsiveViewBuilder {\n"
                                   "        objectName: \"responsive\"\n"
                                   "        compact: Text { objectName: \"compactVariant\" }\n"
                                   "        expanded: Text { objectName: \"expandedVariant\" }\n"
                                   "    }\n"
                                   "}"_qs);
    ASSERT_NE(root, nullptr);
    QQuickItem* responsive = window.find(u"responsive"_qs);
    // Reads the item property anew on every call, because the variant object is replaced on a
    // resize.
    const auto shownVariant = [responsive] { return responsive->property("item").value<QObject*>()->objectName(); };
    EXPECT_EQ(shownVariant(), u"expandedVariant"_qs);

    // One pixel under the 980 threshold is medium, which shows the compact variant.
    window.resize({979, 800});
    EXPECT_EQ(shownVariant(), u"compactVariant"_qs);
    // The page around it stays the same object.
    EXPECT_EQ(window.find(u"responsive"_qs), responsive);
}

// Sending and receiving are opposite roles: each edition has exactly one of them.
TEST(AppPlatformTest, DesktopSendsAndPhoneReceivesWrittenTests)
{
    const AppPlatform desktop(AppPlatformFlags::desktop());
    EXPECT_TRUE(desktop.canSendWrittenTest());
    EXPECT_TRUE(desktop.isWrittenTestAvailable());
    EXPECT_FALSE(desktop.canReceiveWrittenTest());
    EXPECT_TRUE(desktop.capturesNativeAudio());

    const AppPlatform phone(AppPlatformFlags::phone());
    EXPECT_TRUE(phone.canReceiveWrittenTest());
    EXPECT_FALSE(phone.canSendWrittenTest());
    EXPECT_FALSE(phone.isDesktop());

    // Only the role differs from the phone's flags, so the missing role alone makes written tests
    // unavailable.
    AppPlatformFlags none = AppPlatformFlags::phone();
    none.writtenTestRole = WrittenTestPlatformRole::Unsupported;
    EXPECT_FALSE(AppPlatform(none).isWrittenTestAvailable());
}

TEST(AppPlatformTest, ProcessRunsTheDesktopEditionByDefault)
{
    // The process-wide platform is checked in C++ first and then through the QML name, which must
    // agree with it.
    EXPECT_EQ(AppPlatform::current().writtenTestRoleFor(), WrittenTestPlatformRole::Sender);
    test::QmlWindow window({400, 400});
    QQuickItem* root = window.load(u"Item { property bool sends: AppPlatform.canSendWrittenTest }"_qs);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->property("sends").toBool());
}

} // namespace
} // namespace vantoro
