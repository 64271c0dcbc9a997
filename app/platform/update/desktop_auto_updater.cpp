/*
 * Drives the self-update plug-in over two channels: commands go out as method calls, and progress
 * comes back as events that onNativeEvent maps to phases. A check runs init first, so the
 * subscription exists before the plug-in is asked to look. The commands set a state themselves
 * only when an install starts, an update is dismissed or a call fails. State changes pass through
 * setState, which signals real differences only. The updater can be destroyed while a command
 * waits for its reply, so each coroutine keeps a QPointer and tests it before it touches members
 * again.
 */
#include "platform/update/desktop_auto_updater.h"

#include "platform/channels/event_channel.h"
#include "platform/channels/platform_exception.h"
#include "platform/update/self_update_channels.h"
#include "utils/logging.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcDesktopAutoUpdater, "DesktopAutoUpdater")

namespace {

// The platform error's message, when the failure is one and has a message.
std::optional<QString> platformMessage(const Failure& failure)
{
    if (const auto* platform = dynamic_cast<const PlatformException*>(failure.get()))
        return platform->message();
    return std::nullopt;
}

// Empty or non-text versions count as absent, which lets the callers keep the version they already
// know.
std::optional<QString> versionOf(const QVariantMap& data)
{
    const QVariant version = data.value(u"version"_qs);
    if (version.typeId() == QMetaType::QString && !version.toString().isEmpty())
        return version.toString();
    return std::nullopt;
}

double numberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return 0;
    }
}

// Texts live outside the coroutines: GCC 12 cannot keep a literal array in a coroutine frame.
const QString kIntervalFailed = u"关闭自动检查更新失败: "_qs;
const QString kCheckFailed = u"检查更新失败: "_qs;
const QString kCheckFailedFallback = u"更新检查失败"_qs;
const QString kInstallFailed = u"触发安装失败: "_qs;
const QString kInstallFailedFallback = u"安装失败"_qs;
const QString kCancelFailed = u"取消更新失败: "_qs;

// Built outside the coroutines too: GCC 12 cannot keep an initializer list across a co_await.
QVariantMap argument(const QString& key, const QVariant& value)
{
    QVariantMap map;
    map.insert(key, value);
    return map;
}

double clampProgress(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

// The event channel is a temporary, needed only to obtain the stream. Nothing listens to that
// stream until subscribe runs.
DesktopAutoUpdater::DesktopAutoUpdater(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , m_methods(QString::fromUtf16(self_update::kMethodChannel), messenger)
    , m_events(EventChannel(QString::fromUtf16(self_update::kEventChannel), messenger).receiveStream())
{
}

void DesktopAutoUpdater::setState(DesktopUpdateState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

void DesktopAutoUpdater::subscribe()
{
    m_subscription = m_events.listen({
        .onData = [this](const QVariant& event) { onNativeEvent(event); },
        .onError =
            [this](const Failure& failure) {
                qCWarning(lcDesktopAutoUpdater).noquote() << u"更新事件流出错: "_qs + failure->toString();
                setState(DesktopUpdateState::failed(failure->toString()));
            },
    });
}

QCoro::Task<void> DesktopAutoUpdater::init()
{
    // The stored subscription doubles as the mark that init has run. It is set before the first
    // co_await, so a second call made while the first still waits returns at once instead of
    // subscribing twice.
    if (m_subscription)
        co_return;
    subscribe();
    const QPointer<DesktopAutoUpdater> self(this);
    const auto interval = co_await m_methods.invokeMethod(QString::fromUtf16(self_update::kSetScheduledCheckInterval),
                                                          argument(u"interval"_qs, 0));
    // A failure here is only logged. The state stays as it was, and a check that called init goes
    // on regardless.
    if (self && interval.error())
        qCWarning(lcDesktopAutoUpdater).noquote()
            << kIntervalFailed + platformMessage(interval.failure()).value_or(QString());
}

QCoro::Task<void> DesktopAutoUpdater::check(std::optional<QString> feedUrl)
{
    const QPointer<DesktopAutoUpdater> self(this);
    co_await init();
    if (!self)
        co_return;
    // Starts as a success, so without a feed address the check goes straight ahead. When setting
    // the address fails, the check is skipped and that failure is reported by the lines at the
    // end.
    Result<QVariant> outcome = Ok{QVariant()};
    if (feedUrl && !feedUrl->isEmpty())
        outcome = co_await m_methods.invokeMethod(QString::fromUtf16(self_update::kSetFeedUrl),
                                                  argument(u"url"_qs, *feedUrl));
    // The wait above may have outlived the updater, and the next call would then use a destroyed
    // m_methods.
    if (!self)
        co_return;
    if (!outcome.error())
        outcome = co_await m_methods.invokeMethod(QString::fromUtf16(self_update::kCheckForUpdates),
                                                  argument(u"inBackground"_qs, true));
    // Success sets no state here: what the check found arrives through the event stream.
    if (!self || !outcome.error())
        co_return;
    const std::optional<QString> message = platformMessage(outcome.failure());
    qCWarning(lcDesktopAutoUpdater).noquote() << kCheckFailed + message.value_or(QString());
    // The state gets a fallback text when the platform gave no message, while the log line then
    // ends after its prefix.
    setState(DesktopUpdateState::failed(message.value_or(kCheckFailedFallback)));
}

QCoro::Task<void> DesktopAutoUpdater::install()
{
    // Set before the call, so the installing phase shows while the plug-in works; version and
    // progress are kept.
    setState(m_state.copyWith(DesktopUpdatePhase::installing));
    const QPointer<DesktopAutoUpdater> self(this);
    const auto outcome = co_await m_methods.invokeMethod(QString::fromUtf16(self_update::kInstallUpdate));
    if (!self || !outcome.error())
        co_return;
    const std::optional<QString> message = platformMessage(outcome.failure());
    qCWarning(lcDesktopAutoUpdater).noquote() << kInstallFailed + message.value_or(QString());
    setState(DesktopUpdateState::failed(message.value_or(kInstallFailedFallback)));
}

QCoro::Task<void> DesktopAutoUpdater::dismiss()
{
    // Going idle first makes the dismissal visible at once, without waiting for the plug-in.
    setState(DesktopUpdateState::idle());
    const QPointer<DesktopAutoUpdater> self(this);
    const auto outcome = co_await m_methods.invokeMethod(QString::fromUtf16(self_update::kCancelUpdate));
    if (self && outcome.error())
        qCWarning(lcDesktopAutoUpdater).noquote()
            << kCancelFailed + platformMessage(outcome.failure()).value_or(QString());
}

void DesktopAutoUpdater::onNativeEvent(const QVariant& event)
{
    // An event that is not a map, or whose type is not text, is dropped and leaves the state
    // alone.
    if (event.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = event.toMap();
    const QVariant typeValue = map.value(u"type"_qs);
    if (typeValue.typeId() != QMetaType::QString)
        return;
    const QString type = typeValue.toString();
    // Missing data, or data that is not a map, becomes an empty map, and the readers below then
    // fall back to their defaults.
    const QVariantMap data = map.value(u"data"_qs).toMap();
    // This refers to the live state and changes once setState has run, so a branch must take what
    // it needs from it before that.
    const DesktopUpdateState& old = m_state;

    if (type == u"checking") {
        // A new check starts from a blank state, which drops the version, progress and error text
        // of the previous run.
        setState(DesktopUpdateState{.phase = DesktopUpdatePhase::checking});
    } else if (type == u"update-available") {
        std::optional<QString> version = versionOf(data);
        // Unlike the copyWith branches, this one builds a new state, so the known version has to
        // be carried over by hand.
        if (!version)
            version = old.version;
        setState(DesktopUpdateState{.phase = DesktopUpdatePhase::downloading, .version = std::move(version)});
    } else if (type == u"download-started") {
        setState(old.copyWith(DesktopUpdatePhase::downloading, 0.0));
    } else if (type == u"download-progress") {
        const double total = numberOf(data.value(u"total"_qs));
        // With 30 of 120 received this gives 0.25, and 150 of 120 is cut to 1. A missing or zero
        // total gives 0 and avoids the division.
        const double progress = total > 0 ? clampProgress(numberOf(data.value(u"received"_qs)) / total) : 0.0;
        setState(old.copyWith(DesktopUpdatePhase::downloading, progress));
    } else if (type == u"extracting") {
        setState(old.copyWith(DesktopUpdatePhase::extracting, clampProgress(numberOf(data.value(u"progress"_qs)))));
    } else if (type == u"update-ready") {
        // When the event names no version, copyWith keeps the one announced earlier.
        setState(old.copyWith(DesktopUpdatePhase::readyToInstall, 1.0, versionOf(data)));
    } else if (type == u"installing") {
        setState(old.copyWith(DesktopUpdatePhase::installing));
    } else if (type == u"installed") {
        setState(old.copyWith(DesktopUpdatePhase::installed));
    } else if (type == u"update-not-available" || type == u"dismissed") {
        setState(DesktopUpdateState::idle());
    } else if (type == u"error") {
        const QVariant error = data.value(u"error"_qs);
        const QString message = error.typeId() == QMetaType::QString ? error.toString() : u"更新出错"_qs;
        qCWarning(lcDesktopAutoUpdater).noquote() << u"更新出错: "_qs + message;
        setState(DesktopUpdateState::failed(message));
    } else {
        // An unknown type is only logged, so a plug-in that sends further events does not disturb
        // the state.
        qCDebug(lcDesktopAutoUpdater).noquote() << u"未处理的更新事件: "_qs + type;
    }
}

} // namespace vantoro
