/*
 * Sends card updates to the desktop host and hands the host's commands to one handler. Outgoing
 * calls go through m_channel and report only success or failure. An incoming call passes from the
 * installed lambda to answerHostCall(), which locks the shared handler, and on to
 * handleHostCall(), which checks the arguments before calling it.
 */
#include "platform/overlay/channel_desktop_overlay_client.h"

#include "platform/channels/channel_text.h"
#include "platform/channels/reply_without_value.h"
#include "platform/overlay/desktop_overlay_channels.h"

#include <QVariantMap>

namespace vantoro {

namespace {

using namespace desktop_overlay;

MethodResult commandTypeError(const QString& message)
{
    return MethodResult::error(u"type_error"_qs, message);
}

// Every call is answered null; only a well-formed command reaches the handler.
MethodResult handleHostCall(const DesktopOverlayClient::CommandHandler& handler, const MethodCall& call)
{
    // Other host calls, such as overlayModeChanged, are accepted and ignored.
    if (call.method != channelText(kOverlayCommand))
        return MethodResult::success();
    if (call.arguments.typeId() != QMetaType::QVariantMap)
        return commandTypeError(u"overlayCommand: the arguments are not a map"_qs);
    const QVariant action = call.arguments.toMap().value(channelText(kActionArgument));
    // A missing or null action is ignored, while one of another type is refused below.
    if (action.isNull())
        return MethodResult::success();
    if (action.typeId() != QMetaType::QString)
        return commandTypeError(u"overlayCommand: \"action\" is not a text"_qs);
    // The text is passed on unchecked, so the handler has to cope with actions other than "prev"
    // and "next".
    if (handler)
        handler(action.toString());
    return MethodResult::success();
}

QCoro::Task<MethodResult> answerHostCall(std::weak_ptr<DesktopOverlayClient::CommandHandler> handler, MethodCall call)
{
    const auto alive = handler.lock();
    // The conditional yields a copy of the handler, so a handler that replaces itself through
    // setCommandHandler() does not destroy the function being run.
    co_return handleHostCall(alive ? *alive : DesktopOverlayClient::CommandHandler(), call);
}

} // namespace

ChannelDesktopOverlayClient::ChannelDesktopOverlayClient(BinaryMessenger& messenger)
    : m_channel(channelText(kMainChannel), messenger)
    , m_handler(std::make_shared<CommandHandler>())
{
}

ChannelDesktopOverlayClient::~ChannelDesktopOverlayClient() = default;

QCoro::Task<Result<void>> ChannelDesktopOverlayClient::updateContent(OverlayContent content)
{
    return replyWithoutValue(m_channel.invokeMethod(channelText(kUpdateContent), content.toMap()));
}

QCoro::Task<Result<void>> ChannelDesktopOverlayClient::setHotkeyEnabled(bool enabled)
{
    return replyWithoutValue(m_channel.invokeMethod(channelText(kSetHotkeyEnabled), QVariantMap{{channelText(kEnabledArgument), enabled}}));
}

void ChannelDesktopOverlayClient::setCommandHandler(CommandHandler handler)
{
    *m_handler = std::move(handler);
    // The handler was assigned in place, so a lambda installed earlier sees the change too. An
    // empty one also takes the lambda off the channel.
    if (!*m_handler) {
        m_channel.setMethodCallHandler({});
        return;
    }
    // Weak: once this client is gone, an installed handler answers null and calls nothing.
    m_channel.setMethodCallHandler(
        [handler = std::weak_ptr(m_handler)](MethodCall call) { return answerHostCall(handler, std::move(call)); });
}

std::unique_ptr<DesktopOverlayClient> makeDesktopOverlayClient(BinaryMessenger& messenger)
{
    return std::make_unique<ChannelDesktopOverlayClient>(messenger);
}

} // namespace vantoro
