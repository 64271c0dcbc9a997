/*
 * Tests the overlay card from the host's end of a messenger pair. The test sends `setContent` and
 * `scrollBy` over a method channel and reads the outcome from the QML items in the card's view,
 * while calls the card makes come back the other way and are kept by method name. The scroll
 * arithmetic is tested first on its own as a static function, then again through the card.
 */
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "ui/overlay/overlay_card_model.h"
#include "ui/overlay/overlay_content_view.h"
#include "support/run_task.h"

#include <QImage>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// Calls meet only if the card listens on a channel of exactly this name.
const QString kContent = u"com.tervask.vantoro/desktop_overlay_content"_qs;

// Builds the argument of `setContent`. The index counts from zero, so 2 of 5 is shown as 3/5.
QVariantMap contentMap(int index, int total, const QString& question, const QString& answer, bool live)
{
    return {{u"index"_qs, index},
            {u"total"_qs, total},
            {u"question"_qs, question},
            {u"answer"_qs, answer},
            {u"isLive"_qs, live}};
}

TEST(OverlayCardModelTest, ScrollTargetsMoveBySixTenthsOfTheViewAndStayInRange)
{
    struct Row {
        double dy, offset, viewport, minimum, maximum, expected;
    };
    // The target is the offset plus dy times 0.6 of the viewport, held within the range: 480 - 240
    // = 240, while 900 + 240 = 1140 is cut to 1000. When the maximum lies below the minimum, as
    // with -50 and 0, the minimum wins.
    const Row rows[] = {
        {1, 0, 400, 0, 1000, 240},  {-1, 480, 400, 0, 1000, 240}, {1, 1000, 400, 0, 1000, 1000},
        {-1, 0, 400, 0, 1000, 0},   {1, 900, 400, 0, 1000, 1000}, {1, 0, 400, 0, -50, 0},
        {2, 0, 500, 0, 10000, 600},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(OverlayCardModel::scrollTarget(row.dy, row.offset, row.viewport, row.minimum, row.maximum),
                         row.expected)
            << row.dy << " from " << row.offset;
}

class OverlayCardTest : public ::testing::Test {
protected:
    OverlayCardTest()
    {
        // Set before the card starts, because the card reports `overlayReady` by itself and an
        // earlier call would find no handler. The handler answers every call with success.
        m_host.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            m_fromCard << call.method;
            co_return MethodResult::success();
        });
        m_view.resize(630, 450);
        runOverlayApp(m_view, m_channels.appSide(), nullptr);
        m_view.show();
    }

    // Waits for the card's reply, so the items can be read as soon as this returns. A rejected
    // call comes back as an error in the result.
    Result<QVariant> host(const QString& method, const QVariant& arguments)
    {
        return runTask(m_host.invokeMethod(method, arguments));
    }

    OverlayCardModel& model() { return *m_view.rootObject()->property("model").value<OverlayCardModel*>(); }

    template<typename T = QQuickItem>
    T* find(const QString& name)
    {
        // Gives null for an unknown name. `text` and `shown` use the result at once, so the names
        // passed to them must exist in the card.
        return m_view.rootObject()->findChild<T*>(name);
    }

    QString text(const QString& name) { return find(name)->property("text").toString(); }
    bool shown(const QString& name) { return find(name)->isVisible(); }

    // Declared first and so destroyed last: the channel and the view both use its sides. The view
    // goes first of all, while the list the handler writes to still exists.
    LocalMessengerPair m_channels;
    MethodChannel m_host{kContent, m_channels.hostSide()};
    QStringList m_fromCard;
    QQuickView m_view;
};

TEST_F(OverlayCardTest, StartsEmptyAndSaysItIsReady)
{
    // Checked before anything else so that a QML error is reported by its text; without a root
    // object the lookups below could not work.
    ASSERT_EQ(m_view.status(), QQuickView::Ready) << m_view.errors().value(0).toString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_fromCard.contains(u"overlayReady"_qs); }));
    EXPECT_EQ(text(u"overlayCardTitle"_qs), u"Vantoro · 悬浮窗"_qs);
    EXPECT_FALSE(shown(u"overlayCardPosition"_qs));
    EXPECT_FALSE(shown(u"overlayCardLiveDot"_qs));
    EXPECT_TRUE(shown(u"overlayCardWaiting"_qs));
    EXPECT_EQ(text(u"overlayCardFooter"_qs), u"Ctrl+Alt+Super   ←→ 切题    ↑↓ 滚动    =− 缩放"_qs);
}

TEST_F(OverlayCardTest, ShowsPositionTitleAndLiveDotByTheContentsRules)
{
    struct Row {
        const char* name;
        QVariant content;
        QString position; // empty: none shown
        QString title;
        bool live;
        bool waiting;
    };
    // The first row shows the title trimmed, with each run of spaces, line breaks and tabs made
    // into one space. A total of 0 or an index of -1 gives no position and the card's own title.
    // The waiting note depends on the answer alone: it shows whenever that is empty, even in a
    // live pair, and stays away in the second row, which has an answer but no pairs.
    const Row rows[] = {
        {"third of five, over lines", contentMap(2, 5, u"  什么是\n  RAII？\t请举例 "_qs, u"答"_qs, false), u"3/5"_qs,
         u"什么是 RAII？ 请举例"_qs, false, false},
        {"no pairs yet", contentMap(0, 0, u"问题"_qs, u"答"_qs, false), {}, u"Vantoro · 悬浮窗"_qs, false, false},
        {"index -1", contentMap(-1, 3, u"问题"_qs, QString(), false), {}, u"Vantoro · 悬浮窗"_qs, false, true},
        {"empty live answer", contentMap(4, 5, u"Q"_qs, QString(), true), u"5/5"_qs, u"Q"_qs, true, true},
        {"no content at all", QVariant(), {}, u"Vantoro · 悬浮窗"_qs, false, true},
    };
    for (const Row& row : rows) {
        // All rows go to the same card, so each must also undo the one before. The last one has to
        // clear the position and the dot left by the live pair.
        ASSERT_TRUE(host(u"setContent"_qs, row.content).ok()) << row.name;
        EXPECT_EQ(shown(u"overlayCardPosition"_qs), !row.position.isEmpty()) << row.name;
        if (!row.position.isEmpty()) {
            EXPECT_EQ(text(u"overlayCardPosition"_qs), row.position) << row.name;
        }
        EXPECT_EQ(text(u"overlayCardTitle"_qs), row.title) << row.name;
        EXPECT_EQ(shown(u"overlayCardLiveDot"_qs), row.live) << row.name;
        EXPECT_EQ(shown(u"overlayCardWaiting"_qs), row.waiting) << row.name;
    }
}

TEST_F(OverlayCardTest, AMalformedCallFailsAndChangesNothing)
{
    ASSERT_TRUE(host(u"setContent"_qs, contentMap(1, 2, u"Q"_qs, u"A"_qs, false)).ok());
    // A fractional index and a `dy` that is text are both answered with an error, and the 2/2
    // below shows that the first content stayed.
    EXPECT_TRUE(host(u"setContent"_qs, QVariantMap{{u"index"_qs, 1.5}}).error());
    EXPECT_TRUE(host(u"scrollBy"_qs, QVariantMap{{u"dy"_qs, u"down"_qs}}).error());
    EXPECT_EQ(text(u"overlayCardPosition"_qs), u"2/2"_qs);
    // An unknown method does not count as malformed: the card answers it with success.
    EXPECT_TRUE(host(u"somethingElse"_qs, {}).ok());
}

TEST_F(OverlayCardTest, ScrollsByKeysKeepsTheOffsetForTheSamePairAndReturnsToTopForAnother)
{
    QString longAnswer;
    for (int line = 0; line < 80; ++line)
        longAnswer += u"第 %1 段：答案的内容足够长，可以滚动。\n\n"_qs.arg(line);
    ASSERT_TRUE(host(u"setContent"_qs, contentMap(0, 2, u"Q"_qs, longAnswer, true)).ok());
    auto* body = find(u"overlayCardBody"_qs);
    // Layout takes a moment. The text must be over twice as tall as the view, so that one step of
    // 0.6 is not cut short by the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return body->property("contentHeight").toDouble() > 2 * body->height(); }));
    const auto contentY = [&] { return body->property("contentY").toDouble(); };

    ASSERT_TRUE(host(u"scrollBy"_qs, QVariantMap{{u"dy"_qs, -1}}).ok());
    EXPECT_DOUBLE_EQ(contentY(), 0) << "nothing above the start";
    ASSERT_TRUE(host(u"scrollBy"_qs, QVariantMap{{u"dy"_qs, 1}}).ok());
    EXPECT_DOUBLE_EQ(contentY(), body->height() * 0.6);
    // A missing `dy` is accepted and moves nothing, unlike one of the wrong type, which is an
    // error.
    ASSERT_TRUE(host(u"scrollBy"_qs, QVariantMap()).ok());
    EXPECT_DOUBLE_EQ(contentY(), body->height() * 0.6) << "no dy, no move";

    // Index and question stay the same and only the answer grows, so the offset is kept. The next
    // call changes both and starts again at 0.
    ASSERT_TRUE(host(u"setContent"_qs, contentMap(0, 2, u"Q"_qs, longAnswer + u"更多"_qs, true)).ok());
    EXPECT_DOUBLE_EQ(contentY(), body->height() * 0.6) << "a growing answer keeps its place";
    ASSERT_TRUE(host(u"setContent"_qs, contentMap(1, 2, u"Q2"_qs, longAnswer, true)).ok());
    EXPECT_DOUBLE_EQ(contentY(), 0) << "another pair starts at its top";

    // A hundred steps of 0.6 come to 60 times the body's height, meant to run well past the end.
    // The offset must then rest where the last line meets the lower edge: content height minus
    // body height.
    for (int press = 0; press < 100; ++press)
        ASSERT_TRUE(host(u"scrollBy"_qs, QVariantMap{{u"dy"_qs, 1}}).ok());
    const double end = contentY();
    EXPECT_DOUBLE_EQ(end, body->property("contentHeight").toDouble() - body->height());
    ASSERT_TRUE(host(u"scrollBy"_qs, QVariantMap{{u"dy"_qs, 1}}).ok());
    EXPECT_DOUBLE_EQ(contentY(), end) << "nothing below the end";
}

// The question comes from the service: markup in it is shown as written and loads nothing.
TEST_F(OverlayCardTest, ShowsTheQuestionAsPlainTextAndLoadsNoPicture)
{
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(u"tall.png"_qs);
    // At 400 pixels the picture is ten times the height allowed for the title below, so loading it
    // could not go unnoticed.
    QImage tall(20, 400, QImage::Format_RGB32);
    tall.fill(Qt::red);
    ASSERT_TRUE(tall.save(picturePath));
    // The address points to a file that exists. With a missing one, the title would stay low even
    // if the markup were followed.
    const QString question = u"<img src=\"%1\"> <b>bold</b>"_qs.arg(QUrl::fromLocalFile(picturePath).toString());
    ASSERT_TRUE(host(u"setContent"_qs, contentMap(0, 1, question, u"A"_qs, true)).ok());
    auto* title = find(u"overlayCardTitle"_qs);
    EXPECT_EQ(title->property("text").toString(), question);
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
    EXPECT_LT(title->property("contentHeight").toReal(), 40) << "the picture was loaded into the title";
}

} // namespace
} // namespace vantoro
