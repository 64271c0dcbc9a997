/*
 * Checks the list model behind the country picker: its search, the row signals it sends, the
 * selected region and the language of the names. Expected rows come from the same repository that
 * feeds the model, so order counts as well as content. Searches run one after another on a single
 * model, each starting from the rows the previous one left. The last test covers the factory,
 * which makes a new model for each picker.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/auth/country_code_repository.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"
#include "ui/auth/login/view_models/country_code_view_model.h"
#include "ui/auth/login/view_models/country_code_view_model_factory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Keeps the order of the entries, so comparing two results also checks the order.
QStringList regionsOf(const QList<CountryCode>& countries)
{
    QStringList regions;
    for (const CountryCode& country : countries)
        regions.append(country.regionCode);
    return regions;
}

// Works out the expected rows from the dial codes alone. That suits queries such as "1" and "+1",
// which are not found in country names.
QStringList regionsWithDialCodeContaining(const QList<CountryCode>& countries, const QString& digits)
{
    QList<CountryCode> matching;
    std::ranges::copy_if(countries, std::back_inserter(matching),
                         [&](const CountryCode& country) { return country.dialCode.contains(digits); });
    return regionsOf(matching);
}

class CountryCodeViewModelTest : public testing::Test {
protected:
    LocalCountryCodeRepository m_repository;
    CountryCodeViewModel m_model{m_repository, u"zh"_qs};
    // Checks the model's rows and signals against Qt's rules while the tests change it, and aborts
    // on the first breach.
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CountryCodeViewModelTest, StartsWithEveryEntry)
{
    EXPECT_EQ(m_model.rowCount(), 56);
    EXPECT_EQ(m_model.shownCountries(), m_repository.getCountryCodes());
    EXPECT_EQ(m_model.countries(), m_repository.getCountryCodes());
    EXPECT_EQ(m_model.entryAt(0), chinaCountryCode());
    // Valid rows run from 0 to 55. One past the end and -1 both give an empty entry instead of
    // failing.
    EXPECT_EQ(m_model.entryAt(56), CountryCode{});
    EXPECT_EQ(m_model.entryAt(-1), CountryCode{});
}

TEST_F(CountryCodeViewModelTest, SearchTable)
{
    const QList<CountryCode> all = m_repository.getCountryCodes();
    struct Case {
        QString query;
        QStringList regions;
    };
    // A query may match the dial code or either name, whatever the model's language: "china" finds
    // an entry in a Chinese model, in any case of letters. The query is not trimmed, so "中国" with
    // a blank after it finds nothing.
    const std::vector<Case> cases{
        {u""_qs, regionsOf(all)},
        {u"+"_qs, regionsOf(all)},
        {u"86"_qs, {u"CN"_qs, u"TW"_qs}},
        {u"china"_qs, {u"CN"_qs}},
        {u"cHiNa"_qs, {u"CN"_qs}},
        {u"CHINA"_qs, {u"CN"_qs}},
        {u"中"_qs, {u"CN"_qs}},
        {u"south"_qs, {u"ZA"_qs, u"KR"_qs}},
        {u"1"_qs, regionsWithDialCodeContaining(all, u"1"_qs)},
        {u"+1"_qs, regionsWithDialCodeContaining(all, u"+1"_qs)},
        {u"亚"_qs, {u"AL"_qs, u"BG"_qs, u"RO"_qs, u"CO"_qs, u"MY"_qs, u"AU"_qs, u"ID"_qs}},
        {u"land"_qs, {u"NL"_qs, u"IE"_qs, u"IS"_qs, u"FI"_qs, u"CH"_qs, u"PL"_qs, u"NZ"_qs, u"TH"_qs}},
        {u"xyz"_qs, {}},
        {u"中国 "_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // The model is not reset between cases, so each search also tests the step from the
        // previous result to the next.
        m_model.search(c.query);
        EXPECT_EQ(regionsOf(m_model.shownCountries()), c.regions);
        EXPECT_EQ(m_model.rowCount(), c.regions.size());
    }
    // Every entry whose dial code holds a 1, the two "+1" countries first.
    m_model.search(u"1"_qs);
    EXPECT_EQ(regionsOf(m_model.shownCountries()).mid(0, 2), (QStringList{u"US"_qs, u"CA"_qs}));
    // India's +91 holds the 1 in second place, so the match is not tied to the start of the code.
    EXPECT_TRUE(regionsOf(m_model.shownCountries()).contains(u"IN"_qs));
}

TEST_F(CountryCodeViewModelTest, SearchMovesOnlyTheRowsThatChange)
{
    QSignalSpy removed(&m_model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&m_model, &CountryCodeViewModel::countChanged);

    m_model.search(u"86"_qs);
    // China stays at row 0; rows 1..2 and then everything after Taiwan go.
    ASSERT_EQ(removed.count(), 2);
    // Argument 0 of these signals is the parent index; 1 and 2 are the first and last row of the
    // range.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
    // With rows 1 and 2 gone, 54 are left and Taiwan has moved from row 3 to row 1. Rows 2 to 53
    // then go, 52 of them, which leaves two.
    EXPECT_EQ(removed.at(1).at(1).toInt(), 2);
    EXPECT_EQ(removed.at(1).at(2).toInt(), 53);
    // Two ranges were removed, but the count is announced once for the whole search.
    EXPECT_EQ(count.count(), 1);

    // Repeating the query changes no row, so no signal follows.
    m_model.search(u"86"_qs);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(count.count(), 1);

    m_model.search(u""_qs);
    ASSERT_EQ(inserted.count(), 2);
    // The way back mirrors the removal: rows 1 and 2 return between China and Taiwan, then 52 more
    // at 4 to 55, and 2 + 2 + 52 = 56.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 4);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 55);
    // A reset would make an attached view rebuild all its rows, including those that stay.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(m_model.shownCountries(), m_repository.getCountryCodes());
}

TEST_F(CountryCodeViewModelTest, SelectionIsTheRegionNotTheDialCode)
{
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.setSelectedRegionCode(u"CA"_qs);
    m_model.search(u"+1"_qs);
    ASSERT_GE(m_model.rowCount(), 2);
    const auto selected = [&](int row) { return m_model.data(m_model.index(row), CountryCodeViewModel::SelectedRole); };
    EXPECT_EQ(m_model.data(m_model.index(0), CountryCodeViewModel::RegionCodeRole).toString(), u"US"_qs);
    EXPECT_FALSE(selected(0).toBool());
    EXPECT_TRUE(selected(1).toBool());
    for (int row = 2; row < m_model.rowCount(); ++row)
        EXPECT_FALSE(selected(row).toBool());
    ASSERT_EQ(changed.count(), 1);
    // The index was recorded before the search, so 5 is Canada's row in the full list, not in the
    // filtered one.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 5);

    m_model.setSelectedRegionCode(u"US"_qs);
    EXPECT_TRUE(selected(0).toBool());
    EXPECT_FALSE(selected(1).toBool());
    // One signal came from the first selection. Moving it adds two, one for the row that loses the
    // mark and one for the row that gains it.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(CountryCodeViewModelTest, RowsShowTheNameOfTheLanguage)
{
    const auto firstName = [](const CountryCodeViewModel& model) {
        return model.data(model.index(0), CountryCodeViewModel::NameRole).toString();
    };
    EXPECT_EQ(firstName(m_model), u"中国"_qs);
    EXPECT_EQ(m_model.data(m_model.index(0), CountryCodeViewModel::DialCodeRole).toString(), u"+86"_qs);
    EXPECT_EQ(firstName(CountryCodeViewModel(m_repository, u"en"_qs)), u"China"_qs);
    // A language that cannot be told shows English.
    EXPECT_EQ(firstName(CountryCodeViewModel(m_repository, {})), u"China"_qs);
}

TEST(CountryCodeViewModelFactoryTest, EveryPickerStartsAfreshInTheAppLanguage)
{
    const LocalCountryCodeRepository repository;
    test::MemoryPreferenceStore preferences;
    AppSettingsProvider settings(preferences);
    ASSERT_TRUE(settings.setLocale(AppLocale::parse(u"en"_qs)).ok());
    const CountryCodeViewModelFactory factory(repository, settings);

    // Held by pointer so that the test can destroy this picker while the factory lives on.
    auto firstPicker = std::make_unique<QObject>();
    CountryCodeViewModel* first = factory.create(firstPicker.get());
    ASSERT_NE(first, nullptr);
    first->search(u"japan"_qs);
    EXPECT_EQ(first->rowCount(), 1);
    EXPECT_EQ(first->data(first->index(0), CountryCodeViewModel::NameRole).toString(), u"Japan"_qs);

    // The language is read when a model is created, so the second picker is Chinese. All 56 rows
    // show that it does not share the first one's search.
    ASSERT_TRUE(settings.setLocale(AppLocale::parse(u"zh"_qs)).ok());
    QObject secondPicker;
    CountryCodeViewModel* second = factory.create(&secondPicker);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->rowCount(), 56);
    EXPECT_EQ(second->data(second->index(0), CountryCodeViewModel::NameRole).toString(), u"中国"_qs);

    QSignalSpy gone(first, &QObject::destroyed);
    firstPicker.reset();
    // The model belongs to the object passed to create() and goes with it, so the caller must not
    // delete it.
    EXPECT_EQ(gone.count(), 1);
}

} // namespace
} // namespace vantoro
