/*
 * Gives the main window its size and place and carries them from one run to the next through the
 * preference store. Hiding writes the geometry as four texts; the next run reads them back, fits
 * them to the screens present and otherwise falls back to a centred frame. A window placed from
 * the command line neither reads nor writes any of this.
 */
#include "main_window.h"

#include "platform/preferences/preference_store.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>

namespace vantoro::host {

namespace {

constexpr QSize kFirstRunSize{1280, 832};

QString key(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

// Widened before multiplying, so the area of a large shared part does not overflow an int.
qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

} // namespace

MainWindow::MainWindow(PreferenceStore& hostPreferences, Placement placement)
    : m_hostPreferences(&hostPreferences)
    , m_placement(placement)
{
    setTitle(u"Vantoro"_qs);
    setMinimumSize(kMinimumSize);
    resize(kFirstRunSize);
    setResizeMode(QQuickView::SizeRootObjectToView);
}

MainWindow::Placement MainWindow::placementOf(const QStringList& arguments)
{
    const bool named = std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == u"-qwindowgeometry" || argument == u"--qwindowgeometry";
    });
    return named ? Placement::commandLine : Placement::remembered;
}

// On a free area of 1920 × 1080 at 0,0 the frame is 1280 × 832 at 320,124; on 1366 × 728 the
// height shrinks to 728 and x becomes 43.
QRect MainWindow::initialDesktopFrame(const QRect& base)
{
    const QSize size = kFirstRunSize.boundedTo(base.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(base.center());
    return frame;
}

// A frame of 1280 × 832 at 1500,100 on a single 1920 × 1080 area moves to 640,100: its size fits,
// and 640 is the last x that keeps the right edge inside. An empty screen list gives none.
std::optional<QRect> MainWindow::keptFrameOnScreens(const QRect& kept, const QList<QRect>& screens)
{
    const auto best = std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        return overlap(kept, a) < overlap(kept, b);
    });
    if (best == screens.end() || overlap(kept, *best) == 0)
        return std::nullopt;
    const QRect& area = *best;
    // The window cannot be smaller than its minimum, even on a smaller screen.
    const QSize size = kept.size().boundedTo(area.size()).expandedTo(kMinimumSize);
    // When the minimum size exceeds the area, the difference falls before the area's start. The
    // max lifts it back, because std::clamp needs its lower bound not to exceed its upper one.
    const int lastX = std::max(area.x(), area.x() + area.width() - size.width());
    const int lastY = std::max(area.y(), area.y() + area.height() - size.height());
    return QRect(QPoint(std::clamp(kept.x(), area.x(), lastX), std::clamp(kept.y(), area.y(), lastY)), size);
}

void MainWindow::configureInitialDesktopFrameIfNeeded()
{
    if (m_placement == Placement::commandLine)
        return;
    const QRect base = screen() ? screen()->availableGeometry() : geometry();
    if (const std::optional<QRect> kept = keptFrame()) {
        QList<QRect> screens;
        for (const QScreen* each : QGuiApplication::screens())
            screens.append(each->availableGeometry());
        setGeometry(keptFrameOnScreens(*kept, screens).value_or(initialDesktopFrame(base)));
        return;
    }
    // Reached only without a usable kept frame; the flag then tells a first run from a later one.
    const QString configuredKey = key(kInitialFrameConfiguredKey);
    const Result<std::optional<bool>> configured = m_hostPreferences->get<bool>(configuredKey);
    // A store that cannot be read is not taken as a first run: the user's frame stays.
    if (configured.error() || configured.value().value_or(false))
        return;
    setGeometry(initialDesktopFrame(base));
    static_cast<void>(m_hostPreferences->set(configuredKey, true)); // unstored, the next run sizes the window again
}

void MainWindow::keepFrame()
{
    // Before the first show the geometry is just the constructor's default, and storing it would
    // overwrite the frame kept by an earlier run.
    if (!m_shown || m_placement == Placement::commandLine)
        return;
    const QRect frame = geometry();
    const QStringList texts{QString::number(frame.x()), QString::number(frame.y()), QString::number(frame.width()),
                            QString::number(frame.height())};
    // Unkept, the next run opens where the window manager puts it.
    static_cast<void>(m_hostPreferences->set(key(kKeptFrameKey), texts));
}

// Expects the order keepFrame writes. A wrong count, a text that is no integer or an empty size
// counts as nothing kept.
std::optional<QRect> MainWindow::keptFrame() const
{
    const Result<std::optional<QStringList>> stored = m_hostPreferences->get<QStringList>(key(kKeptFrameKey));
    if (stored.error() || !stored.value() || stored.value()->size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        numbers.at(i) = stored.value()->at(static_cast<qsizetype>(i)).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect frame(numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3));
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

void MainWindow::showEvent(QShowEvent* event)
{
    m_shown = true;
    QQuickView::showEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    keepFrame();
    QQuickView::hideEvent(event);
}

} // namespace vantoro::host
