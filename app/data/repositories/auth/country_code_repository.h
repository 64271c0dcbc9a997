#pragma once

#include "domain/models/auth/country_code.h"

#include <QList>

namespace vantoro {

// The dial codes the sign-in offers.
class CountryCodeRepository {
public:
    virtual ~CountryCodeRepository() = default;
    CountryCodeRepository(const CountryCodeRepository&) = delete;
    CountryCodeRepository& operator=(const CountryCodeRepository&) = delete;
    CountryCodeRepository(CountryCodeRepository&&) = delete;
    CountryCodeRepository& operator=(CountryCodeRepository&&) = delete;

    // A new list on every call, in the order the picker shows.
    [[nodiscard]] virtual QList<CountryCode> getCountryCodes() const = 0;

protected:
    CountryCodeRepository() = default;
};

// The list built into the app; no service is asked.
class LocalCountryCodeRepository final : public CountryCodeRepository {
public:
    LocalCountryCodeRepository() = default;

    [[nodiscard]] QList<CountryCode> getCountryCodes() const override;
};

} // namespace vantoro
