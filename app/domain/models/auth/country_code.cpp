/*
 * Picks a country's display name by language and holds the shared entry for China.
 */
#include "domain/models/auth/country_code.h"

namespace vantoro {

const QString& CountryCode::nameFor(const QString& languageCode) const
{
    // The match is exact: "zh" gives the Chinese name, "zh-CN" the English one.
    return languageCode == u"zh" ? chineseName : englishName;
}

const CountryCode& chinaCountryCode()
{
    static const CountryCode china{
        .dialCode = u"+86"_qs, .englishName = u"China"_qs, .chineseName = u"中国"_qs, .regionCode = u"CN"_qs};
    return china;
}

} // namespace vantoro
