/*
 * Runs one selection from the first overlay to the finished capture. run() shows the overlays and
 * awaits m_choice; an overlay's selected() signal and the Esc filter both end in resolve(), which
 * lets only the first through, removes the overlays and completes m_choice. run() then passes the
 * chosen rectangle to the capture, or returns an empty value for a cancel.
 */
#include "screenshot/screenshot_selection_session.h"

#include "screenshot/screenshot_capture.h"
#include "screenshot/screenshot_error.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace vantoro::host {

ScreenshotSelectionSession::ScreenshotSelectionSession(ScreenshotCapture& capture, QObject* parent)
    : QObject(parent)
    , m_capture(capture)
{
}

ScreenshotSelectionSession::~ScreenshotSelectionSession()
{
    // Gives the keyboard back and hides the overlays now, without relying on when they are
    // deleted.
    for (const auto& overlay : m_overlays)
        overlay->dismiss();
    m_choice.complete(std::nullopt);
}

std::vector<ScreenshotSelectionOverlay*> ScreenshotSelectionSession::overlays() const
{
    std::vector<ScreenshotSelectionOverlay*> shown;
    for (const auto& overlay : m_overlays)
        shown.push_back(overlay.get());
    return shown;
}

QCoro::Task<ScreenshotSelectionResult> ScreenshotSelectionSession::run()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        m_resolved = true;
        co_return Error{
            makeFailure<ScreenshotError>(u"desktop_screenshot_no_display"_qs, u"未找到可用屏幕，无法截取题目。"_qs)};
    }
    for (QScreen* screen : screens) {
        // The backdrop is grabbed before this screen's overlay is shown, so the overlay is not in
        // its own picture.
        auto& overlay = m_overlays.emplace_back(new ScreenshotSelectionOverlay(screen, m_capture.grabNow(*screen)));
        connect(overlay.get(), &ScreenshotSelectionOverlay::selected, this,
                [this, screen = QPointer<QScreen>(screen)](QRectF area) {
                    resolve(Choice{screen, area});
                });
        overlay->show();
    }
    // One overlay is enough, since its grab draws the keys of the whole desktop. The list is not
    // empty here because the case without screens returned above.
    m_overlays.front()->grabKeyboardWhenShown();
    // Installed on the application, so it sees key presses for whichever of its windows receives
    // them.
    QGuiApplication::instance()->installEventFilter(this);

    // A session that goes while the user chooses answers "cancelled" from its destructor.
    const std::optional<Choice> choice = co_await m_choice.future();
    if (!choice)
        co_return Ok{std::optional<QString>()};
    // Nothing of the session is touched once the capture runs: it may go meanwhile.
    const Result<QString> captured
        = co_await m_capture.capture(choice->screen, choice->area, ScreenshotMessages::selection());
    if (const Error* failed = captured.error())
        co_return *failed;
    co_return Ok{std::optional<QString>(captured.value())};
}

bool ScreenshotSelectionSession::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, because the cast is valid only for key events.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    resolve(std::nullopt);
    return true;
}

void ScreenshotSelectionSession::resolve(std::optional<Choice> choice)
{
    if (std::exchange(m_resolved, true))
        return;
    QGuiApplication::instance()->removeEventFilter(this);
    // The overlays are not among the windows the capture hides, so they must go before the choice
    // is answered; the capture's settle delay gives them time to leave the screen.
    for (const auto& overlay : m_overlays)
        overlay->dismiss();
    m_overlays.clear();
    // Answered on a later turn: the overlay that reported the choice is still in its event.
    QTimer::singleShot(0, this, [this, choice = std::move(choice)] { m_choice.complete(choice); });
}

} // namespace vantoro::host
