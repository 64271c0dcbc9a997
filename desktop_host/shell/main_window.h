#pragma once

#include <QList>
#include <QQuickView>
#include <QRect>
#include <QStringList>

#include <optional>

namespace vantoro {
class PreferenceStore;
} // namespace vantoro

namespace vantoro::host {

// The window of the app's main instance. It comes back where the user left it, on a screen that
// still exists; on the very first run of a user it takes a frame of at most 1280 × 832, centred
// on the screen. A frame named on the command line wins for that run and is not kept.
class MainWindow final : public QQuickView {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{980, 640};
    static constexpr auto kInitialFrameConfiguredKey = u"desktopInitialWindowFrameConfiguredV2";
    // x, y, width and height of the frame at the last hide or exit, as texts.
    static constexpr auto kKeptFrameKey = u"desktopMainWindowFrame";

    enum class Placement {
        remembered,
        // "-qwindowgeometry": Qt has placed the window as asked.
        commandLine,
    };

    // The host's own preferences must outlive the window.
    explicit MainWindow(PreferenceStore& hostPreferences, Placement placement = Placement::remembered);

    // Read before QApplication takes its own arguments out.
    [[nodiscard]] static Placement placementOf(const QStringList& arguments);

    // The first-run frame within `base`, the screen's free area.
    [[nodiscard]] static QRect initialDesktopFrame(const QRect& base);
    // `kept` on the screen (of the free areas `screens`) it overlaps most, held inside it; none
    // when it overlaps none of them.
    [[nodiscard]] static std::optional<QRect> keptFrameOnScreens(const QRect& kept, const QList<QRect>& screens);

    // Runs once the window has woken, on a later turn of the event loop: the kept frame, else
    // the first-run frame once per user.
    void configureInitialDesktopFrameIfNeeded();
    // Keeps the frame for the next run; a window never shown keeps nothing.
    void keepFrame();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] std::optional<QRect> keptFrame() const;

    PreferenceStore* m_hostPreferences;
    Placement m_placement;
    bool m_shown = false;
};

} // namespace vantoro::host
