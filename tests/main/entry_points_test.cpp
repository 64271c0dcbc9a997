#include "main/entry_points.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/run_task.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(EntryPointsTest, MainShowsTheAppPageWithoutErrors)
{
    LocalMessengerPair channels;
    QQuickView view;
    test::runTask(entry::main({view, channels.appSide()}));

    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    auto* name = view.rootObject()->findChild<QQuickItem*>(u"productName"_qs);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), u"Vantoro"_qs);
}

TEST(EntryPointsTest, OverlayRunsItsOwnRoot)
{
    LocalMessengerPair channels;
    QQuickView view;
    entry::overlayMain({view, channels.appSide()});

    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    EXPECT_EQ(view.rootObject()->objectName(), u"overlayApp"_qs);
}

} // namespace
} // namespace vantoro
