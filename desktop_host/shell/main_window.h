#pragma once

#include <QQuickView>
#include <QRect>

namespace vantoro {
class PreferenceStore;
} // namespace vantoro

namespace vantoro::host {

// The window of the app's main instance. On the very first run of a user it takes a frame of at
// most 1280 × 832, centred on the screen; later runs leave the frame alone.
class MainWindow final : public QQuickView {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{980, 640};
    static constexpr auto kInitialFrameConfiguredKey = u"desktopInitialWindowFrameConfiguredV2";

    // The host's own preferences must outlive the window.
    explicit MainWindow(PreferenceStore& hostPreferences);

    // The first-run frame within `base`, the screen's free area.
    [[nodiscard]] static QRect initialDesktopFrame(const QRect& base);

    // Runs once the window has woken, on a later turn of the event loop; applied once per user.
    void configureInitialDesktopFrameIfNeeded();

private:
    PreferenceStore* m_hostPreferences;
};

} // namespace vantoro::host
