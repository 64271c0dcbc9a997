#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// A dial code with the country or region it belongs to. The dial code is not unique
// ("+1" serves two countries): entries are the same country exactly when their region
// codes are equal.
struct CountryCode {
    Q_GADGET
    QML_VALUE_TYPE(countryCode)
    Q_PROPERTY(QString dialCode MEMBER dialCode CONSTANT)
    Q_PROPERTY(QString englishName MEMBER englishName CONSTANT)
    Q_PROPERTY(QString chineseName MEMBER chineseName CONSTANT)
    Q_PROPERTY(QString regionCode MEMBER regionCode CONSTANT)

public:
    QString dialCode{}; // with its leading "+", as put in front of the phone number
    QString englishName{};
    QString chineseName{};
    QString regionCode{}; // two letters

    // The Chinese name for "zh", the English name for every other language.
    [[nodiscard]] const QString& nameFor(const QString& languageCode) const;

    friend bool operator==(const CountryCode&, const CountryCode&) = default;
};

// China, the first entry of the list and the sign-in's initial choice.
[[nodiscard]] const CountryCode& chinaCountryCode();

} // namespace vantoro
