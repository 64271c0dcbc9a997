#pragma once

#include "screenshot/screenshot_selection_overlay.h"
#include "utils/completer.h"
#include "utils/delete_later.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QScreen>

#include <memory>
#include <optional>
#include <vector>

namespace vantoro::host {

class ScreenshotCapture;

// The outcome of a selection: the data-URL text of the chosen rectangle, none when the user
// cancelled, or the failure.
using ScreenshotSelectionResult = Result<std::optional<QString>>;

// One dragged-rectangle capture: an overlay on every screen until the user drags a large
// enough rectangle or presses Esc, then the capture of that rectangle with the overlays gone.
// Only the first choice or cancel counts.
class ScreenshotSelectionSession final : public QObject {
    Q_OBJECT

public:
    explicit ScreenshotSelectionSession(ScreenshotCapture& capture, QObject* parent = nullptr);
    // A selection still open ends as cancelled.
    ~ScreenshotSelectionSession() override;

    // Runs the selection; call once.
    [[nodiscard]] QCoro::Task<ScreenshotSelectionResult> run();

    // The overlays shown, one per screen in the order of the screen list; empty once resolved.
    [[nodiscard]] std::vector<ScreenshotSelectionOverlay*> overlays() const;

protected:
    // Esc cancels whichever of the program's windows has the focus; other keys pass on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Choice {
        QPointer<QScreen> screen;
        QRectF area;
    };

    void resolve(std::optional<Choice> choice);

    ScreenshotCapture& m_capture;
    std::vector<std::unique_ptr<ScreenshotSelectionOverlay, DeleteLater>> m_overlays;
    bool m_resolved = false;
    Completer<std::optional<Choice>> m_choice;
};

} // namespace vantoro::host
