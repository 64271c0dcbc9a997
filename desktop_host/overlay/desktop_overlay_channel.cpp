/*
 * Drives the floating answer card from two sides: method calls from the app on the main channel,
 * and presses of global keys. Both use the same panel, which is made on first need and fed over a
 * second channel made with it. Overlay mode is the shared state: entering it shows the panel,
 * registers the command keys and hides the main window, and leaving it reverses this. The latest
 * content is kept here, so it can be sent again whenever the card needs it. The chosen size and
 * the notice's acknowledgement live in the preference store.
 */
#include "overlay/desktop_overlay_channel.h"

#include "os/global_hotkeys.h"
#include "overlay/overlay_geometry.h"
#include "platform/channels/channel_text.h"
#include "platform/overlay/desktop_overlay_channels.h"
#include "platform/preferences/preference_store.h"
#include "utils/detached.h"
#include "utils/logging.h"

#include <QTimer>
#include <QWindow>

namespace vantoro::host {

VANTORO_LOGGING_CATEGORY(lcOverlayHotkey, "vantoro.overlay")

namespace {

using namespace desktop_overlay;
namespace geometry = overlay_geometry;

QVariantMap argumentMap(const QVariant& arguments)
{
    // Arguments of another type, null included, become an empty map, so later lookups take their
    // defaults.
    return arguments.typeId() == QMetaType::QVariantMap ? arguments.toMap() : QVariantMap();
}

// Only a boolean counts; anything else takes the default.
bool flag(const QVariantMap& arguments, const char16_t* key, bool fallback)
{
    // A missing key yields an invalid variant, which is not a Bool either, so it also gives the
    // fallback.
    const QVariant value = arguments.value(channelText(key));
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

// No window can be kept out of screen sharing on this desktop; say so once.
void ignoreCaptureExclusion()
{
    static bool told = false;
    if (!std::exchange(told, true))
        qCInfo(lcOverlayHotkey) << "[overlay] capture exclusion is not available on this desktop; the card shows in "
                                   "screen shares";
}

} // namespace

DesktopOverlayChannel::DesktopOverlayChannel(BinaryMessenger& messenger, QWindow& mainWindow,
                                             PreferenceStore& hostPreferences, GlobalHotkeys& hotkeys, Windows windows)
    : m_mainChannel(channelText(kMainChannel), messenger)
    , m_mainWindow(&mainWindow)
    , m_hostPreferences(&hostPreferences)
    , m_hotkeys(&hotkeys)
    , m_windows(std::move(windows))
{
    // The weak pointer is tested when the call runs, so a call that outlives the service is
    // answered as not implemented.
    m_mainChannel.setMethodCallHandler([self = QPointer(this)](MethodCall call) -> QCoro::Task<MethodResult> {
        co_return self ? self->handle(call) : MethodResult::notImplemented();
    });
    // Presses arrive from the native event dispatch; act on them on a later turn.
    connect(m_hotkeys, &GlobalHotkeys::pressed, this, &DesktopOverlayChannel::handleHotKey, Qt::QueuedConnection);
}

// The keys are given back first, while the hotkeys object is still there to take them; both calls
// do nothing when their keys were not registered.
DesktopOverlayChannel::~DesktopOverlayChannel()
{
    unregisterCommandKeys();
    setToggleKey(false);
    m_mainChannel.setMethodCallHandler({});
    if (m_contentChannel)
        m_contentChannel->setMethodCallHandler({});
}

MethodResult DesktopOverlayChannel::handle(const MethodCall& call)
{
    const QVariantMap arguments = argumentMap(call.arguments);
    const QString& method = call.method;
    if (method == channelText(kShow)) {
        showOverlay(arguments);
    } else if (method == channelText(kHide)) {
        // Only the window goes: overlay mode, its keys and the main window stay as they are.
        if (m_panel)
            m_panel->hide();
    } else if (method == channelText(kIsVisible)) {
        return MethodResult::success(m_panel && m_panel->isShown());
    } else if (method == channelText(kSetCaptureExcluded)) {
        ignoreCaptureExclusion();
    } else if (method == channelText(kSetInteractive)) {
        // Makes the panel if there is none yet, but does not show it.
        ensurePanel().setInteractive(flag(arguments, kInteractiveArgument, false));
    } else if (method == channelText(kUpdateContent)) {
        // Kept even while no panel shows: the card fetches it with kOverlayReady, and entering
        // overlay mode sends it.
        m_latestContent = arguments;
        if (m_panel && m_panel->isShown())
            sendContentToCard();
    } else if (method == channelText(kSetHotkeyEnabled)) {
        const bool enabled = flag(arguments, kEnabledArgument, false);
        // Leaving overlay mode comes before the toggle key is dropped: it brings the main window
        // back, which would otherwise stay hidden with no key left to return.
        if (!enabled && m_overlayMode)
            exitOverlayMode();
        setToggleKey(enabled);
    } else {
        return MethodResult::notImplemented();
    }
    return MethodResult::success();
}

MethodResult DesktopOverlayChannel::handleContentCall(const MethodCall& call)
{
    if (call.method == channelText(kOverlayReady)) {
        // Content pushed before the card was ready reaches it here.
        sendContentToCard();
        return MethodResult::success();
    }
    if (call.method == channelText(kStartDragging)) {
        // After the card's press has been handled, so the drag starts from it.
        QTimer::singleShot(0, this, [this] {
            // Looked up when the timer fires, on a later turn; with this object as its context,
            // the timer drops the call if the service has gone.
            if (m_panel)
                m_panel->startDragging();
        });
        return MethodResult::success();
    }
    return MethodResult::notImplemented();
}

OverlayPanel& DesktopOverlayChannel::ensurePanel()
{
    if (m_panel)
        return *m_panel;
    // The panel starts at the stored size and is then kept as long as the service.
    m_panel = m_windows.makePanel(geometry::kSizes.at(sizeIndex()));
    // The channel works through the panel's messenger. Being declared after m_panel, it is
    // destroyed before it; keep that order.
    m_contentChannel.emplace(channelText(kContentChannel), m_panel->contentMessenger());
    m_contentChannel->setMethodCallHandler([self = QPointer(this)](MethodCall call) -> QCoro::Task<MethodResult> {
        co_return self ? self->handleContentCall(call) : MethodResult::notImplemented();
    });
    return *m_panel;
}

void DesktopOverlayChannel::showOverlay(const QVariantMap& arguments)
{
    OverlayPanel& panel = ensurePanel();
    if (arguments.contains(channelText(kCaptureExcludedArgument)))
        ignoreCaptureExclusion();
    // Only the first show places the panel. Later ones leave it where the user dragged it.
    if (!std::exchange(m_positioned, true))
        panel.setFrame(geometry::firstFrame(panel.availableScreenArea(), panel.frame().size()));
    panel.showWithoutActivating();
}

void DesktopOverlayChannel::handleHotKey(quint32 id)
{
    const auto action = static_cast<HotKeyAction>(id);
    // Toggle is tested before the mode check below, since it must also work outside overlay mode.
    if (action == HotKeyAction::toggle) {
        if (m_overlayMode)
            exitOverlayMode();
        else
            enterOverlayMode();
        return;
    }
    // A command that arrives after overlay mode ended is late and means nothing.
    if (!m_overlayMode)
        return;
    switch (action) {
    case HotKeyAction::prev:
        sendToApp(kOverlayCommand, QVariantMap{{channelText(kActionArgument), channelText(kPrevAction)}});
        break;
    case HotKeyAction::next:
        sendToApp(kOverlayCommand, QVariantMap{{channelText(kActionArgument), channelText(kNextAction)}});
        break;
    case HotKeyAction::scrollUp:
        qCInfo(lcOverlayHotkey) << "[overlay-hotkey] scrollUp → scrollBy dy=-1";
        sendToCard(kScrollBy, QVariantMap{{channelText(kDyArgument), -1}});
        break;
    case HotKeyAction::scrollDown:
        qCInfo(lcOverlayHotkey) << "[overlay-hotkey] scrollDown → scrollBy dy=1";
        sendToCard(kScrollBy, QVariantMap{{channelText(kDyArgument), 1}});
        break;
    case HotKeyAction::bigger:
        resizeStep(+1);
        break;
    case HotKeyAction::smaller:
        resizeStep(-1);
        break;
    // Already handled above; listed so that the switch names every action.
    case HotKeyAction::toggle:
        break;
    }
}

void DesktopOverlayChannel::enterOverlayMode()
{
    m_overlayMode = true;
    // Makes the panel if needed, so it must come before showShareNoticeIfDue, which reads the
    // panel's frame without a check.
    showOverlay({});
    sendContentToCard();
    registerCommandKeys();
    if (m_mainWindow)
        m_mainWindow->hide();
    showShareNoticeIfDue();
    sendToApp(kOverlayModeChanged, true);
}

void DesktopOverlayChannel::exitOverlayMode()
{
    m_overlayMode = false;
    unregisterCommandKeys();
    if (m_panel)
        m_panel->hide();
    // Hiding is not acknowledging: an unacknowledged notice comes back the next time overlay mode
    // starts.
    if (m_notice)
        m_notice->hide();
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->requestActivate();
    }
    sendToApp(kOverlayModeChanged, false);
}

void DesktopOverlayChannel::setToggleKey(bool enabled)
{
    if (enabled == m_toggleRegistered)
        return;
    // Records what was asked for, not whether the key was granted, so a refused key is also
    // unregistered on disable.
    m_toggleRegistered = enabled;
    if (!enabled) {
        m_hotkeys->unregisterKey(static_cast<quint32>(kToggleKey.action));
        return;
    }
    registerKey(kToggleKey);
}

void DesktopOverlayChannel::registerCommandKeys()
{
    // The exchange sets the flag and returns its old value, so a second call registers nothing
    // twice.
    if (std::exchange(m_commandKeysRegistered, true))
        return;
    for (const HotKey& key : kCommandKeys)
        registerKey(key);
}

// A refused key is only logged: the others still work.
void DesktopOverlayChannel::registerKey(const HotKey& key)
{
    // The action's number serves as the key's id and comes back in the pressed signal: prev
    // registers as 2, and handleHotKey casts 2 back to prev.
    if (!m_hotkeys->registerKey(static_cast<quint32>(key.action), key.keysym, kHotKeyModifiers))
        qCWarning(lcOverlayHotkey).noquote()
            << u"[overlay-hotkey] RegisterEventHotKey 失败 action=%1 key=0x%2 status=refused"_qs
                   .arg(QString::fromLatin1(key.name))
                   .arg(key.keysym, 0, 16);
}

void DesktopOverlayChannel::unregisterCommandKeys()
{
    if (!std::exchange(m_commandKeysRegistered, false))
        return;
    for (const HotKey& key : kCommandKeys)
        m_hotkeys->unregisterKey(static_cast<quint32>(key.action));
}

void DesktopOverlayChannel::resizeStep(int step)
{
    const int current = sizeIndex();
    // With three sizes the index stays within 0 to 2: a step of +1 at 2 clamps to 2, equals the
    // current index and returns without writing the preference.
    const int next = std::clamp(current + step, 0, static_cast<int>(geometry::kSizes.size()) - 1);
    if (next == current)
        return;
    // Set before the write, whose result is ignored, so the new size holds for this run even if it
    // cannot be stored.
    m_sizeIndex = next;
    (void)m_hostPreferences->setValue(channelText(kSizeIndexKey), qint64(next));
    applyOverlaySize();
}

void DesktopOverlayChannel::applyOverlaySize()
{
    // Without a panel nothing is lost: ensurePanel reads the new index when it makes one.
    if (!m_panel)
        return;
    m_panel->setFrame(geometry::resizedKeepingTopRight(m_panel->frame(), geometry::kSizes.at(sizeIndex())));
    // The notice's place is derived from the panel's frame, so it has to follow a resize.
    if (m_notice && m_notice->isShown())
        m_notice->showBeside(m_panel->frame());
    if (m_panel->isShown())
        sendContentToCard();
}

int DesktopOverlayChannel::sizeIndex()
{
    // The store is read on first use only; after that the member is the truth. A failed read
    // counts as nothing stored and gives the default size.
    if (!m_sizeIndex) {
        const auto stored = m_hostPreferences->value(channelText(kSizeIndexKey));
        m_sizeIndex = geometry::sizeIndexFrom(stored.ok() ? stored.value() : std::nullopt);
    }
    return *m_sizeIndex;
}

void DesktopOverlayChannel::showShareNoticeIfDue()
{
    const auto acknowledged = m_hostPreferences->value(channelText(kShareNoticeAcknowledgedKey));
    // Only a stored true silences the notice. A failed read, a missing value or one of another
    // type shows it.
    if (acknowledged.ok() && acknowledged.value() == PreferenceValue(true))
        return;
    if (!m_notice)
        m_notice = m_windows.makeNotice([self = QPointer(this)] {
            if (self)
                self->acknowledgeShareNotice();
        });
    m_notice->showBeside(m_panel->frame());
}

void DesktopOverlayChannel::acknowledgeShareNotice()
{
    (void)m_hostPreferences->setValue(channelText(kShareNoticeAcknowledgedKey), true);
    // Hidden even when the write above fails; the notice is then due again later.
    if (m_notice)
        m_notice->hide();
}

void DesktopOverlayChannel::sendContentToCard()
{
    if (m_latestContent)
        sendToCard(kSetContent, *m_latestContent);
}

void DesktopOverlayChannel::sendToApp(const char16_t* method, const QVariant& arguments)
{
    runDetached(this, m_mainChannel.invokeMethod(channelText(method), arguments));
}

void DesktopOverlayChannel::sendToCard(const char16_t* method, const QVariant& arguments)
{
    // Before the panel exists there is no channel, and the message is dropped.
    if (m_contentChannel)
        runDetached(this, m_contentChannel->invokeMethod(channelText(method), arguments));
}

void DesktopOverlayChannel::hideForGrab()
{
    // What was showing is remembered, so that restoreAfterGrab brings back only that.
    m_panelHiddenForGrab = m_panel && m_panel->isShown();
    m_noticeHiddenForGrab = m_notice && m_notice->isShown();
    if (m_panelHiddenForGrab)
        m_panel->hide();
    if (m_noticeHiddenForGrab)
        m_notice->hide();
}

void DesktopOverlayChannel::restoreAfterGrab()
{
    // Clearing the flag while reading it makes a second restore do nothing. A set flag also means
    // the pointer is not null, as neither window is reset once made.
    if (std::exchange(m_panelHiddenForGrab, false))
        m_panel->showWithoutActivating();
    if (std::exchange(m_noticeHiddenForGrab, false))
        m_notice->showBeside(m_panel->frame());
}

} // namespace vantoro::host
