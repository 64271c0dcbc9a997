#pragma once

#include "overlay/overlay_hotkey.h"
#include "overlay/overlay_panel.h"
#include "platform/channels/method_channel.h"
#include "screenshot/hidden_around_grab.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace vantoro {
class PreferenceStore;
} // namespace vantoro

namespace vantoro::host {

class GlobalHotkeys;

// The floating answer card's service: it keeps the content the running session pushes, relays
// it to the card's instance in the panel, and turns the global keys into overlay mode, question
// commands to the app, scrolling of the card and panel sizes. The panel and the notice are made
// on first need; while a grab runs both are hidden.
class DesktopOverlayChannel final : public QObject, public HiddenAroundGrab {
    Q_OBJECT

public:
    static constexpr auto kSizeIndexKey = u"vtro_overlay_size_index";
    static constexpr auto kShareNoticeAcknowledgedKey = u"vtro_overlay_share_notice_acknowledged";

    struct Windows {
        std::function<std::unique_ptr<OverlayPanel>(QSize size)> makePanel;
        // Its argument is called when the user acknowledges the notice.
        std::function<std::unique_ptr<ShareNotice>(std::function<void()> acknowledged)> makeNotice;
    };

    // Everything passed in must outlive the service.
    DesktopOverlayChannel(BinaryMessenger& messenger, QWindow& mainWindow, PreferenceStore& hostPreferences,
                          GlobalHotkeys& hotkeys, Windows windows);
    ~DesktopOverlayChannel() override;

    [[nodiscard]] bool isOverlayMode() const { return m_overlayMode; }
    // The panel, once something needed it.
    [[nodiscard]] OverlayPanel* panel() const { return m_panel.get(); }
    [[nodiscard]] ShareNotice* notice() const { return m_notice.get(); }

    void hideForGrab() override;
    void restoreAfterGrab() override;

private:
    MethodResult handle(const MethodCall& call);
    MethodResult handleContentCall(const MethodCall& call);

    OverlayPanel& ensurePanel();
    void showOverlay(const QVariantMap& arguments);
    void handleHotKey(quint32 id);
    void enterOverlayMode();
    void exitOverlayMode();
    void setToggleKey(bool enabled);
    void registerKey(const HotKey& key);
    void registerCommandKeys();
    void unregisterCommandKeys();
    void resizeStep(int step);
    void applyOverlaySize();
    int sizeIndex();
    void showShareNoticeIfDue();
    void acknowledgeShareNotice();
    void sendContentToCard();
    void sendToApp(const char16_t* method, const QVariant& arguments);
    void sendToCard(const char16_t* method, const QVariant& arguments);

    MethodChannel m_mainChannel;
    QPointer<QWindow> m_mainWindow;
    PreferenceStore* m_hostPreferences;
    GlobalHotkeys* m_hotkeys;
    Windows m_windows;

    std::unique_ptr<OverlayPanel> m_panel;
    std::optional<MethodChannel> m_contentChannel;
    std::unique_ptr<ShareNotice> m_notice;
    bool m_positioned = false;
    std::optional<QVariantMap> m_latestContent;
    bool m_overlayMode = false;
    bool m_toggleRegistered = false;
    bool m_commandKeysRegistered = false;
    std::optional<int> m_sizeIndex;
    bool m_panelHiddenForGrab = false;
    bool m_noticeHiddenForGrab = false;
};

} // namespace vantoro::host
