#include "main_window.h"

#include "platform/preferences/preference_store.h"

#include <QScreen>

namespace vantoro::host {

namespace {

constexpr QSize kFirstRunSize{1280, 832};

} // namespace

MainWindow::MainWindow(PreferenceStore& hostPreferences)
    : m_hostPreferences(&hostPreferences)
{
    setTitle(u"Vantoro"_qs);
    setMinimumSize(kMinimumSize);
    resize(kFirstRunSize);
    setResizeMode(QQuickView::SizeRootObjectToView);
}

QRect MainWindow::initialDesktopFrame(const QRect& base)
{
    const QSize size = kFirstRunSize.boundedTo(base.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(base.center());
    return frame;
}

void MainWindow::configureInitialDesktopFrameIfNeeded()
{
    const QString key = QString::fromUtf16(kInitialFrameConfiguredKey);
    const Result<std::optional<bool>> configured = m_hostPreferences->get<bool>(key);
    // A store that cannot be read is not taken as a first run: the user's frame stays.
    if (configured.error() || configured.value().value_or(false))
        return;
    const QRect base = screen() ? screen()->availableGeometry() : geometry();
    setGeometry(initialDesktopFrame(base));
    static_cast<void>(m_hostPreferences->set(key, true)); // unstored, the next run sizes the window again
}

} // namespace vantoro::host
