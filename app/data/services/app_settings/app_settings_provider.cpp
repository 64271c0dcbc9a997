/*
 * Keeps the user's language and font scale in memory, backed by the preference store. Loading
 * fills both values and then emits one signal. Each setter follows the same order: compare with
 * the current value, write to the store, update the member, emit. A failed write therefore returns
 * its error before the member changes or a signal goes out.
 */
#include "data/services/app_settings/app_settings_provider.h"

#include "platform/preferences/preference_store.h"

#include <algorithm>
#include <cmath>

namespace vantoro {

AppLocale AppLocale::parse(const QString& text)
{
    const QStringList parts = text.split(u'_');
    // An absent part reads as an empty string, so "zh" gives no country, and "zh_CN_x" gives "zh"
    // and "CN" with the rest dropped.
    return {.languageCode = parts.value(0), .countryCode = parts.value(1)};
}

QString AppLocale::toString() const
{
    return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
}

const QStringList& AppSettingsProvider::supportedLocales()
{
    static const QStringList locales{u"en"_qs, u"zh"_qs};
    return locales;
}

QString AppSettingsProvider::localeName(const QString& languageCode)
{
    if (languageCode == u"en")
        return u"English"_qs;
    if (languageCode == u"zh")
        return u"中文"_qs;
    return u"Unknown"_qs;
}

double AppSettingsProvider::normalizedFontScale(double scale)
{
    const double clamped = std::clamp(scale, minimumFontScale, maximumFontScale);
    // For example, 1.26 becomes 12.6 steps, rounds to 13 and returns about 1.3, while 2.0 is first
    // clamped to 1.5.
    return std::round(clamped / 0.1) * 0.1;
}

AppSettingsProvider::AppSettingsProvider(PreferenceStore& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
}

Result<void> AppSettingsProvider::initialize()
{
    const QString localeKeyText = localeKey.toString();
    const auto storedLocale = m_preferences.get<QString>(localeKeyText);
    if (const Error* error = storedLocale.error())
        return *error;
    if (const auto& text = storedLocale.value()) {
        m_locale = AppLocale::parse(*text);
    } else {
        m_locale = AppLocale{.languageCode = u"zh"_qs, .countryCode = {}};
        if (auto stored = m_preferences.set(localeKeyText, m_locale.toString()); stored.error())
            return *stored.error();
    }

    // The stored scale applies as it is; only the user's changes are held to the range.
    const auto storedScale = m_preferences.get<double>(fontScaleKey.toString());
    if (const Error* error = storedScale.error())
        return *error;
    m_fontScale = storedScale.value().value_or(1.0);
    // Emitted once both values are in place, so a listener that reads either property sees the
    // loaded state.
    emit changed();
    return Ok{};
}

Result<void> AppSettingsProvider::setLocale(const AppLocale& locale)
{
    if (locale == m_locale)
        return Ok{};
    if (auto stored = m_preferences.set(localeKey.toString(), locale.toString()); stored.error())
        return *stored.error();
    m_locale = locale;
    emit changed();
    return Ok{};
}

Result<void> AppSettingsProvider::setFontScale(double scale)
{
    const double normalized = normalizedFontScale(scale);
    // Compared after rounding, so asking for 1.31 while 1.3 is set neither writes nor signals.
    if (normalized == m_fontScale)
        return Ok{};
    if (auto stored = m_preferences.set(fontScaleKey.toString(), normalized); stored.error())
        return *stored.error();
    m_fontScale = normalized;
    emit changed();
    return Ok{};
}

} // namespace vantoro
