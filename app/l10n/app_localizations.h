#pragma once

#include "data/services/app_settings/app_settings_provider.h"

#include <QString>
#include <QTranslator>

#include <memory>

class QQmlEngine;

namespace vantoro {

// The screens' texts in Chinese or English: one translation table per language, looked up
// by message id (`qsTrId` / `qtTrId`).
class AppLocalizations {
public:
    AppLocalizations();
    ~AppLocalizations();
    AppLocalizations(const AppLocalizations&) = delete;
    AppLocalizations& operator=(const AppLocalizations&) = delete;
    AppLocalizations(AppLocalizations&&) = delete;
    AppLocalizations& operator=(AppLocalizations&&) = delete;

    [[nodiscard]] static bool isSupported(const AppLocale& locale);
    // The language whose texts a locale shows: its own when supported, otherwise the
    // first supported one, English.
    [[nodiscard]] static QString resolveLanguage(const AppLocale& locale);

    // Installs the texts of the locale's language in place of the current ones and
    // re-evaluates the engine's translated bindings, so open pages change without reloading.
    bool apply(const AppLocale& locale, QQmlEngine& engine);
    [[nodiscard]] const QString& language() const { return m_language; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_language;
};

} // namespace vantoro
