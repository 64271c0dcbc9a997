/*
 * Checks the local list of countries: its size and order, the form of its codes, and the name
 * chosen for a language. It also checks that a caller's edits to one list do not reach the next,
 * and that chinaCountryCode() matches the first entry.
 */
#include "data/repositories/auth/country_code_repository.h"
#include "support/printers.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(CountryCodeRepositoryTest, ListsTheDialCodesWithChinaFirst)
{
    const LocalCountryCodeRepository repository;
    const QList<CountryCode> countries = repository.getCountryCodes();
    ASSERT_EQ(countries.size(), 56);
    EXPECT_EQ(countries.first(), chinaCountryCode());
    EXPECT_EQ(
        chinaCountryCode(),
        (CountryCode{
            .dialCode = u"+86"_qs, .englishName = u"China"_qs, .chineseName = u"中国"_qs, .regionCode = u"CN"_qs}));
    // An entry from the middle is checked by position, since a reordering there would leave the
    // first and last entries as they are.
    EXPECT_EQ(countries.at(27),
              (CountryCode{
                  .dialCode = u"+44"_qs, .englishName = u"UK"_qs, .chineseName = u"英国"_qs, .regionCode = u"GB"_qs}));
    EXPECT_EQ(countries.last().regionCode, u"MM"_qs);

    const QRegularExpression dialCode(u"^\\+[0-9]{1,3}$"_qs);
    const QRegularExpression region(u"^[A-Z]{2}$"_qs);
    QSet<QString> regions;
    QStringList sharingPlusOne;
    for (const CountryCode& country : countries) {
        // Names the country in any failure below, which the loop would otherwise not tell.
        SCOPED_TRACE(country.englishName.toStdString());
        EXPECT_TRUE(dialCode.match(country.dialCode).hasMatch());
        EXPECT_TRUE(region.match(country.regionCode).hasMatch());
        EXPECT_FALSE(country.englishName.isEmpty());
        EXPECT_FALSE(country.chineseName.isEmpty());
        regions.insert(country.regionCode);
        if (country.dialCode == u"+1")
            sharingPlusOne.append(country.regionCode);
    }
    // Region codes tell entries apart; the dial code does not.
    EXPECT_EQ(regions.size(), countries.size());
    EXPECT_EQ(sharingPlusOne, (QStringList{u"US"_qs, u"CA"_qs}));
}

TEST(CountryCodeRepositoryTest, EveryCallGivesANewList)
{
    const LocalCountryCodeRepository repository;
    QList<CountryCode> first = repository.getCountryCodes();
    first.removeFirst();
    // After the removal, index 0 is the former second entry. If the lists were shared, the next
    // call would give 55 entries with "+0" in front, not 56 with "+852" in second place.
    first[0].dialCode = u"+0"_qs;
    const QList<CountryCode> second = repository.getCountryCodes();
    ASSERT_EQ(second.size(), 56);
    EXPECT_EQ(second.first(), chinaCountryCode());
    EXPECT_EQ(second.at(1).dialCode, u"+852"_qs);
}

TEST(CountryCodeRepositoryTest, NameFollowsTheLanguage)
{
    const CountryCode& china = chinaCountryCode();
    EXPECT_EQ(china.nameFor(u"zh"_qs), u"中国"_qs);
    EXPECT_EQ(china.nameFor(u"en"_qs), u"China"_qs);
    // A language without a name of its own falls back to English, and so does an empty one.
    EXPECT_EQ(china.nameFor(u"fr"_qs), u"China"_qs);
    EXPECT_EQ(china.nameFor({}), u"China"_qs);
}

} // namespace
} // namespace vantoro
