/*
 * Draws the overlay card in every size and content state, and the share notice once, and saves
 * them as PNG files. Each card gets a new view and channel pair and receives its content as a
 * method call over the channel, so no state carries over from the card before. A failed save does
 * not stop the run; it only turns the final result to false.
 */
#include "overlay_card_shots.h"

#include "overlay/overlay_geometry.h"
#include "overlay/share_notice_window.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/overlay/overlay_content.h"
#include "support/run_task.h"
#include "ui/math/math_service.h"
#include "ui/overlay/overlay_content_view.h"

#include <QPainter>
#include <QQuickView>
#include <QTest>

#include <optional>

namespace vantoro::sandbox {

namespace {

// Time for the answer's formulas to be typeset and drawn.
constexpr int kCardSettleMs = 600;

// Without a content nothing is sent, and the card stays as it is after starting.
struct CardState {
    QString name;
    std::optional<OverlayContent> content;
};

QString longAnswer()
{
    QString answer = u"**RAII** 把资源的生命周期绑在对象上：构造时获取，析构时释放。\n\n"_qs;
    // arg() fills both places of the marker, so the third line starts with "3. 第 3 点".
    for (int point = 1; point <= 12; ++point)
        answer += u"%1. 第 %1 点：异常发生时，栈展开会调用析构函数，资源不会泄漏；复杂度为 $O(n)$。\n"_qs.arg(point);
    answer += u"\n$$\\sum_{i=1}^{n} i = \\frac{n(n+1)}{2}$$\n"_qs;
    return answer;
}

std::vector<CardState> cardStates()
{
    return {
        {u"empty"_qs, std::nullopt},
        {u"waiting"_qs,
         OverlayContent{
             .index = 0, .total = 1, .question = u"请介绍一下你最近做的项目"_qs, .answer = {}, .isLive = true}},
        {u"long-answer"_qs,
         OverlayContent{.index = 1,
                        .total = 4,
                        .question = u"什么是 RAII？它解决了什么问题？"_qs,
                        .answer = longAnswer(),
                        .isLive = false}},
        {u"live"_qs,
         OverlayContent{.index = 3,
                        .total = 4,
                        .question = u"如果让你设计一个限流器，\n你会怎么做？"_qs,
                        .answer = u"可以用**令牌桶**：按固定速率放入令牌，请求取走一个令牌才能通过。"_qs,
                        .isLive = true}},
    };
}

// The card's clear margin shows what lies below; a plain grey desktop makes its edge visible.
QImage onDesktop(const QImage& card)
{
    QImage desktop(card.size(), QImage::Format_ARGB32_Premultiplied);
    desktop.fill(QColor(120, 128, 140));
    QPainter(&desktop).drawImage(0, 0, card);
    return desktop;
}

} // namespace

bool renderOverlayCardShots(const QDir& output)
{
    // Shared by all cards and declared outside the loops, so it outlives each view that holds its
    // address.
    MathService math;
    bool allSaved = true;
    for (const QSize size : host::overlay_geometry::kSizes) {
        for (const CardState& state : cardStates()) {
            // Declared before the view, so the view is destroyed first and its channel side stays
            // valid until then.
            LocalMessengerPair channels;
            QQuickView view;
            view.resize(size);
            runOverlayApp(view, channels.appSide(), &math);
            view.show();
            const MethodChannel host(u"com.tervask.vantoro/desktop_overlay_content"_qs, channels.hostSide());
            if (state.content)
                (void)test::runTask(host.invokeMethod(u"setContent"_qs, state.content->toMap()));
            QTest::qWait(kCardSettleMs);
            // The "live" state at 400 by 300 would give overlay-live-400x300.png.
            const QString file
                = output.filePath(u"overlay-%1-%2x%3.png"_qs.arg(state.name).arg(size.width()).arg(size.height()));
            // The save stands on the left of &&, so it still runs after an earlier failure.
            allSaved = onDesktop(view.grabWindow()).save(file) && allSaved;
        }
    }
    const host::ShareNoticeWindow notice([] {});
    QImage image(host::ShareNoticeWindow::kSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    notice.paintOn(painter);
    // Painting has to end before the image is saved.
    painter.end();
    return image.save(output.filePath(u"overlay-share-notice.png"_qs)) && allSaved;
}

} // namespace vantoro::sandbox
