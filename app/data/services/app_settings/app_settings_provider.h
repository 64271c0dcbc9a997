#pragma once

#include "utils/result.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class PreferenceStore;

// A language code with an optional country code; its text form is "zh" or "zh_CN".
struct AppLocale {
    QString languageCode;
    QString countryCode;

    // The text before the first "_" is the language, the next part the country.
    [[nodiscard]] static AppLocale parse(const QString& text);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const AppLocale&, const AppLocale&) = default;
};

// The user's language and font scale, kept in the preferences. Each change takes effect and
// is announced once it is stored; a change the store refuses leaves the old value.
class AppSettingsProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app settings are a shared service")
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(qreal fontScale READ fontScale NOTIFY changed)
    Q_PROPERTY(QString localeName READ getCurrentLocaleName NOTIFY changed)

public:
    static constexpr QStringView localeKey = u"app_locale";
    static constexpr QStringView fontScaleKey = u"app_font_scale";
    static constexpr double minimumFontScale = 0.8;
    static constexpr double maximumFontScale = 1.5;

    [[nodiscard]] static const QStringList& supportedLocales();
    [[nodiscard]] static QString localeName(const QString& languageCode);
    // Held to 0.8..1.5 and brought to the nearest tenth (halves away from zero).
    [[nodiscard]] static double normalizedFontScale(double scale);

    explicit AppSettingsProvider(PreferenceStore& preferences, QObject* parent = nullptr);

    // Reads the stored values; the first run stores the default language.
    [[nodiscard]] Result<void> initialize();
    [[nodiscard]] Result<void> setLocale(const AppLocale& locale);
    [[nodiscard]] Result<void> setFontScale(double scale);

    [[nodiscard]] const AppLocale& locale() const { return m_locale; }
    [[nodiscard]] QString languageCode() const { return m_locale.languageCode; }
    [[nodiscard]] double fontScale() const { return m_fontScale; }
    [[nodiscard]] QString getCurrentLocaleName() const { return localeName(m_locale.languageCode); }

signals:
    void changed();

private:
    PreferenceStore& m_preferences;
    AppLocale m_locale{.languageCode = u"zh"_qs, .countryCode = {}};
    double m_fontScale = 1.0;
};

} // namespace vantoro
