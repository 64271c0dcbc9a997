#include "main/entry_points.h"
#include "platform/channels/local_messenger_pair.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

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
