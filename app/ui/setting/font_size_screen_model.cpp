/*
 * Holds a font scale that the user is still trying out, apart from the stored one. Changes stay in
 * m_pendingScale until `confirm` writes them to the settings, and leaving through `discard` writes
 * nothing.
 */
#include "ui/setting/font_size_screen_model.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <cmath>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcFontSizeScreen, "FontSizeScreen")

QString FontSizeScreenModel::scaleText(double scale)
{
    return QString::number(scale, 'f', 1) + u'x';
}

FontSizeScreenModel::FontSizeScreenModel(AppSettingsProvider& settings, NotificationManager& notifications,
                                         PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_notifications(notifications)
    , m_navigator(navigator)
    , m_pendingScale(settings.fontScale())
{
}

void FontSizeScreenModel::setPendingScale(double scale)
{
    const double normalized = AppSettingsProvider::normalizedFontScale(scale);
    // Compared after normalizing, so slider movement that lands on the current stop emits no
    // signal.
    if (normalized == m_pendingScale)
        return;
    m_pendingScale = normalized;
    emit pendingScaleChanged();
}

qreal FontSizeScreenModel::minimumScale()
{
    return AppSettingsProvider::minimumFontScale;
}

qreal FontSizeScreenModel::maximumScale()
{
    return AppSettingsProvider::maximumFontScale;
}

int FontSizeScreenModel::divisions()
{
    // Rounded because the division can fall just short of a whole number: 0.3 / 0.1 gives
    // 2.9999999999999996, which a plain cast would cut to 2.
    return static_cast<int>(std::lround((maximumScale() - minimumScale()) / kStep));
}

void FontSizeScreenModel::confirm()
{
    if (const Result<void> stored = m_settings.setFontScale(m_pendingScale); stored.error()) {
        qCWarning(lcFontSizeScreen).noquote() << u"Failed to store the font scale: "_qs + stored.failure()->toString();
        //% "The font size could not be saved. Please try again."
        m_notifications.showErrorToast(qtTrId("font_size_save_failed"));
        // Returns before the pop, with m_pendingScale unchanged, so the user can confirm the same
        // choice again.
        return;
    }
    m_navigator.pop();
}

void FontSizeScreenModel::discard()
{
    m_navigator.pop();
}

} // namespace vantoro
