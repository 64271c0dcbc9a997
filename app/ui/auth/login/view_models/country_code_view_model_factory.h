#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class AppSettingsProvider;
class CountryCodeRepository;
class CountryCodeViewModel;

// Makes the view model of each country-code picker, so that every opening starts with
// the full list and an empty search, named in the app's current language.
class CountryCodeViewModelFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given to the screens that pick a dial code")

public:
    CountryCodeViewModelFactory(const CountryCodeRepository& repository, const AppSettingsProvider& settings,
                                QObject* parent = nullptr);

    // The view model lives as long as `owner`, the picker that shows it.
    Q_INVOKABLE vantoro::CountryCodeViewModel* create(QObject* owner) const;

private:
    const CountryCodeRepository& m_repository;
    const AppSettingsProvider& m_settings;
};

} // namespace vantoro
