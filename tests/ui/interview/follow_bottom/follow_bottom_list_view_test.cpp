#include "support/eventually.h"
#include "support/virtual_clock.h"
#include "ui/interview/follow_bottom/follow_bottom_list_adapter.h"
#include "ui/qml_window.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// A list of 60-pixel rows in a 400-pixel window; rows are added as a panel's model grows.
constexpr auto kListSource = R"(
Item {
    function addRows(count) {
        for (let i = 0; i < count; ++i)
            rows.append({ text: "row " + rows.count })
    }
    ListModel { id: rows }
    ListView {
        objectName: "list"
        anchors.fill: parent
        spacing: 8
        model: rows
        delegate: Rectangle { required property string text; width: ListView.view.width; height: 60 }
    }
})";

class FollowBottomListViewTest : public ::testing::Test {
protected:
    FollowBottomListViewTest()
    {
        window.load(QString::fromUtf8(kListSource));
        list = window.find(u"list"_qs);
        adapter.setList(list);
    }

    void addRows(int count)
    {
        QMetaObject::invokeMethod(window.root(), "addRows", Q_ARG(QVariant, count));
        adapter.setContentKey(list->property("count"));
    }

    [[nodiscard]] qreal distanceFromEnd() const
    {
        return list->property("contentHeight").toReal() + list->property("originY").toReal() - list->height()
            - list->property("contentY").toReal();
    }

    [[nodiscard]] bool atEnd() const { return qAbs(distanceFromEnd()) < 0.5; }

    // The rest of this turn of the event loop, and what it posted for its end.
    static void endTurn()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    // As a drag does, each step in a turn of the event loop of its own: the list starts moving,
    // scrolls and comes to rest.
    void userDragsBy(qreal pixels)
    {
        endTurn();
        QMetaObject::invokeMethod(list, "movementStarted");
        endTurn();
        list->setProperty("contentY", list->property("contentY").toReal() + pixels);
        endTurn();
        QMetaObject::invokeMethod(list, "movementEnded");
    }

    test::QmlWindow window{{300, 400}};
    QQuickItem* list = nullptr;
    test::VirtualClock clock;
    FollowBottomListAdapter adapter{clock};
};

TEST_F(FollowBottomListViewTest, FollowsTheNewestRowAndStopsWhenTheUserScrollsUp)
{
    ASSERT_NE(list, nullptr);
    addRows(30);
    ASSERT_TRUE(eventually([&] { return atEnd(); })) << "the list opens at its end: " << distanceFromEnd();

    for (int round = 0; round < 3; ++round) {
        addRows(2);
        ASSERT_TRUE(eventually([&] { return atEnd(); })) << "jumped after the next frame";
        clock.advance(100ms);
        ASSERT_TRUE(eventually([&] { return atEnd(); }));
    }
    EXPECT_TRUE(adapter.following());

    QSignalSpy changes(&adapter, &FollowBottomListAdapter::changed);
    userDragsBy(-500);
    EXPECT_FALSE(adapter.following());
    const qreal readingAt = list->property("contentY").toReal();
    addRows(3);
    EXPECT_TRUE(adapter.pending());
    clock.advance(1s);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->property("contentY").toReal(), readingAt) << "the list stays where the user left it";
    EXPECT_EQ(changes.count(), 2);

    adapter.restoreFollowAndScroll();
    EXPECT_FALSE(adapter.pending());
    ASSERT_TRUE(eventually([&] { return atEnd(); }));
    EXPECT_TRUE(adapter.following());
}

TEST_F(FollowBottomListViewTest, TheTimersOfAPassCatchRowsThatCameAfterItsFrame)
{
    addRows(30);
    ASSERT_TRUE(eventually([&] { return atEnd(); }));
    addRows(1);
    ASSERT_TRUE(eventually([&] { return atEnd(); }));
    // Rows laid out after the pass's frame: the re-jump and the animation bring them into view.
    QMetaObject::invokeMethod(window.root(), "addRows", Q_ARG(QVariant, 2));
    clock.advance(100ms);
    EXPECT_TRUE(eventually([&] { return atEnd(); })) << distanceFromEnd();
    EXPECT_TRUE(adapter.following());
}

} // namespace
} // namespace vantoro
