/*
 * Turns the host's calls on the content channel into the state and signals that the card's QML
 * uses. A content call is parsed, stored whole and announced with one contentChanged, while a
 * scroll call changes no state and is only passed on as a signal. The getters work out their
 * answers from the stored content each time, so nothing derived has to be kept in step.
 */
#include "ui/overlay/overlay_card_model.h"

#include "platform/channels/channel_text.h"
#include "platform/overlay/desktop_overlay_channels.h"
#include "utils/detached.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantoro {

namespace {

using namespace desktop_overlay;

MethodResult failedRead(const Failure& failure)
{
    return MethodResult::error(u"type_error"_qs, failure->toString());
}

bool isNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
}

} // namespace

OverlayCardModel::OverlayCardModel(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , m_channel(channelText(kContentChannel), messenger)
{
}

// The handler stays: the messenger may already be gone, and a handler outliving the model
// answers without it.
OverlayCardModel::~OverlayCardModel() = default;

void OverlayCardModel::start()
{
    m_channel.setMethodCallHandler([self = QPointer(this)](MethodCall call) -> QCoro::Task<MethodResult> {
        co_return self ? self->handle(call) : MethodResult::success();
    });
    // Sent only after the handler is set, so that content the host sends in answer finds it in
    // place.
    runDetached(this, m_channel.invokeMethod(channelText(kOverlayReady)));
}

MethodResult OverlayCardModel::handle(const MethodCall& call)
{
    if (call.method == channelText(kSetContent)) {
        auto read = OverlayContent::fromMap(call.arguments);
        if (const Error* failed = read.error())
            return failedRead(failed->error);
        applyContent(std::move(read).takeValue());
    } else if (call.method == channelText(kScrollBy)) {
        const QVariant dy = call.arguments.toMap().value(channelText(kDyArgument));
        if (dy.isValid() && !dy.isNull() && !isNumber(dy))
            return MethodResult::error(u"type_error"_qs, u"scrollBy: \"dy\" is not a number"_qs);
        // A missing or null "dy" reads as 0, so the call scrolls nothing and still succeeds.
        if (const double step = dy.toDouble(); step != 0)
            Q_EMIT scrollRequested(step);
    }
    return MethodResult::success();
}

void OverlayCardModel::applyContent(std::optional<OverlayContent> content)
{
    // Has to be worked out before m_lastIndex is overwritten and the content moved. Index 3
    // followed by 3 with a longer answer keeps the scroll position; 3, no content, then 3 again
    // goes back to the top.
    const bool pairChanged = content && content->index != m_lastIndex;
    m_lastIndex = content ? content->index : -2;
    m_content = std::move(content);
    Q_EMIT contentChanged();
    if (pairChanged)
        Q_EMIT scrollToTopRequested();
}

bool OverlayCardModel::positionKnown() const
{
    return m_content && m_content->total > 0 && m_content->index >= 0;
}

QString OverlayCardModel::positionText() const
{
    if (!positionKnown())
        return {};
    return QString::number(m_content->index + 1) + u'/' + QString::number(m_content->total);
}

QString OverlayCardModel::title() const
{
    return positionKnown() ? oneLine(m_content->question) : u"Vantoro · 悬浮窗"_qs;
}

QString OverlayCardModel::answer() const
{
    return m_content ? m_content->answer : QString();
}

bool OverlayCardModel::isLive() const
{
    return m_content && m_content->isLive;
}

double OverlayCardModel::scrollTarget(double dy, double offset, double viewportHeight, double minimum, double maximum)
{
    // With offset 100, a height of 500 and dy 1 the target is 100 + 300 = 400, cut to 300 if that
    // is the maximum. std::clamp needs ordered bounds, so a maximum below the minimum is raised to
    // it.
    return std::clamp(offset + dy * viewportHeight * kScrollStep, minimum, std::max(minimum, maximum));
}

void OverlayCardModel::startDragging()
{
    runDetached(this, m_channel.invokeMethod(channelText(kStartDragging)));
}

QString OverlayCardModel::oneLine(const QString& text)
{
    static const QRegularExpression whiteSpace(u"\\s+"_qs);
    return QString(text).replace(whiteSpace, u" "_qs).trimmed();
}

} // namespace vantoro
