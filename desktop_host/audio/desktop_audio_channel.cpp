/*
 * Connects the app's method and event channels to the capture object. Calls arrive in `handle`,
 * which awaits the capture and turns its answer into a method result, while events travel the
 * other way, from the capture straight to the current sink. Both paths run through callbacks
 * holding `this`, set in the constructor and cleared in the destructor.
 */
#include "desktop_audio_channel.h"

#include "platform/audio/desktop_audio_capture_channels.h"

namespace vantoro::host {

namespace {

using namespace desktop_audio_capture;
using desktop_audio::text;

} // namespace

DesktopAudioChannel::DesktopAudioChannel(BinaryMessenger& messenger, DesktopAudioCapturing& capture)
    : m_capture(&capture)
    , m_methods(text(kMethodChannel), messenger)
    , m_events(text(kEventChannel), messenger)
{
    m_capture->setOnEvent([this](const QVariantMap& event) {
        if (m_sink)
            m_sink->success(event);
    });
    m_methods.setMethodCallHandler([this](MethodCall call) { return handle(std::move(call)); });
    m_events.setStreamHandler({
        .onListen =
            [this](QVariant, EventSink sink) {
                // A repeated listen replaces the earlier sink, so only the newest listener
                // receives events.
                m_sink.emplace(std::move(sink));
                return MethodResult::success();
            },
        .onCancel = [this](QVariant) { m_sink.reset(); },
    });
}

DesktopAudioChannel::~DesktopAudioChannel()
{
    // The capture object outlives the channel, so a handler left set there would run on a
    // destroyed `this`.
    m_methods.setMethodCallHandler({});
    m_events.setStreamHandler({});
    m_capture->setOnEvent({});
}

DesktopAudioCaptureSources DesktopAudioChannel::parseSources(const QVariant& arguments)
{
    DesktopAudioCaptureSources sources;
    const QVariant listed = arguments.toMap().value(text(kSourcesArgument));
    if (arguments.typeId() == QMetaType::QVariantMap && listed.typeId() == QMetaType::QVariantList) {
        for (const QVariant& entry : listed.toList()) {
            // One entry that is not a string discards the whole list, even names already matched,
            // while an unknown name is merely skipped.
            if (entry.typeId() != QMetaType::QString)
                return allDesktopAudioCaptureSources();
            if (const auto source = desktopAudioCaptureSourceNamed(entry.toString()))
                sources.insert(*source);
        }
    }
    // A missing, mistyped or empty list also ends here with an empty set, so this channel never
    // starts a capture without sources.
    return sources.empty() ? allDesktopAudioCaptureSources() : sources;
}

// `call` is taken by value so that it lives in the coroutine frame; `method` refers into it and
// must stay valid across each `co_await`.
QCoro::Task<MethodResult> DesktopAudioChannel::handle(MethodCall call)
{
    const QString& method = call.method;
    // Nothing here prompts, so a request answers a fresh map at once, as a check does.
    if (method == QStringView(kCheckPermissions) || method == QStringView(kRequestPermissions)) {
        const QVariantMap status = co_await m_capture->permissionStatus();
        co_return MethodResult::success(status);
    }
    if (method == QStringView(kStart)) {
        const std::optional<desktop_audio::CaptureError> failed
            = co_await m_capture->start(parseSources(call.arguments));
        // Every failed start answers with the same code; the capture's own code is not passed on,
        // only its message.
        if (failed)
            co_return MethodResult::error(text(kStartFailedCode), failed->message);
        co_return MethodResult::success();
    }
    if (method == QStringView(kStop)) {
        co_await m_capture->stop();
        co_return MethodResult::success();
    }
    co_return MethodResult::notImplemented();
}

} // namespace vantoro::host
