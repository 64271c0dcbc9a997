/*
 * Keeps one translator installed in the application and swaps it when the resolved language
 * changes.
 */
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace vantoro {

AppLocalizations::AppLocalizations() = default;

AppLocalizations::~AppLocalizations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool AppLocalizations::isSupported(const AppLocale& locale)
{
    return AppSettingsProvider::supportedLocales().contains(locale.languageCode);
}

QString AppLocalizations::resolveLanguage(const AppLocale& locale)
{
    return isSupported(locale) ? locale.languageCode : AppSettingsProvider::supportedLocales().constFirst();
}

bool AppLocalizations::apply(const AppLocale& locale, QQmlEngine& engine)
{
    const QString language = resolveLanguage(locale);
    // The same language skips the load but still retranslates, which refreshes an engine passed
    // for the first time.
    if (language != m_language) {
        auto translator = std::make_unique<QTranslator>();
        // Loading into a local first means a failure leaves the installed texts and m_language as
        // they were.
        if (!translator->load(u":/i18n/vantoro_"_qs + language + u".qm"_qs))
            return false;
        // The old table is uninstalled before the move assignment below destroys it.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
        m_language = language;
    }
    engine.retranslate();
    return true;
}

} // namespace vantoro
