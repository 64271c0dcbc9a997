/*
 * Drives the country code selector with real key presses and clicks in a QML window. A test calls
 * show() for a window size and language, then open() with the entry to mark, and acts on the
 * popup. Results are read from the properties of the QML items and from a spy on the selector's
 * chosen signal. The window size decides the form: a centred dialog or a sheet at the bottom.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/auth/country_code_repository.h"
#include "l10n/app_localizations.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"
#include "ui/auth/login/view_models/country_code_view_model.h"
#include "ui/auth/login/view_models/country_code_view_model_factory.h"
#include "ui/qml_window.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class CountryCodePickerTest : public testing::Test {
protected:
    // Must come before open(), which needs m_selector. The language goes to two places: the
    // settings, from which the factory's view models take the language of the country names, and
    // the window's engine, for texts such as the title.
    void show(QSize windowSize, const QString& languageCode)
    {
        ASSERT_TRUE(m_settings.setLocale(AppLocale::parse(languageCode)).ok());
        m_window = std::make_unique<test::QmlWindow>(windowSize);
        ASSERT_TRUE(m_localizations.apply(AppLocale::parse(languageCode), m_window->engine()));
        // A required property has to be set while the item is being created, so the factory is
        // passed along with the QML text.
        ASSERT_NE(m_window->load(u"Item { id: host; required property CountryCodeViewModelFactory factory\n"
                                 "CountryCodeSelector { objectName: \"selector\"; factory: host.factory } }"_qs,
                                 {{u"factory"_qs, QVariant::fromValue(&m_factory)}}),
                  nullptr);
        m_selector = m_window->root()->findChild<QObject*>(u"selector"_qs);
        ASSERT_NE(m_selector, nullptr);
        // The signal is looked up by its text signature, since m_selector is held as a plain
        // QObject without a C++ signal to point to.
        m_chosen = std::make_unique<QSignalSpy>(m_selector, SIGNAL(chosen(QVariant)));
    }

    void open(const CountryCode& selected)
    {
        // Parameters of a QML function are QVariant to invokeMethod, so the entry is wrapped to
        // match the signature.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_selector, "openWith", Q_ARG(QVariant, QVariant::fromValue(selected))));
        m_window->settle();
        ASSERT_TRUE(isOpen());
    }

    // Keys go to the window and from there to the item with focus, so the search field must have
    // focus first. Text is added to what the field already holds.
    void type(std::string_view keys) const
    {
        for (const char key : keys)
            QTest::keyClick(&m_window->window(), key);
    }

    [[nodiscard]] bool isOpen() const { return m_selector->property("visible").toBool(); }

    // The content item sits inside the popup's own item, whose size and position cover the whole
    // dialog or sheet, padding included.
    [[nodiscard]] QQuickItem* popupItem() const
    {
        return qvariant_cast<QQuickItem*>(m_selector->property("contentItem"))->parentItem();
    }

    // The rows on screen, top to bottom.
    [[nodiscard]] QList<QQuickItem*> rows() const
    {
        // Rows dropped by a search may still wait for their deferred deletion, which ordinary
        // event processing can leave pending. Sending those events first keeps removed rows out of
        // the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window->settle();
        QList<QQuickItem*> rows = m_window->findAll(u"countryCodeRow"_qs);
        // Sorted by model index, so the result does not depend on the order of items in the tree.
        std::ranges::sort(rows, {}, [](QQuickItem* row) { return row->property("index").toInt(); });
        return rows;
    }

    // Each row's region code and whether it is marked.
    [[nodiscard]] QList<std::pair<QString, bool>> rowsShown() const
    {
        QList<std::pair<QString, bool>> shown;
        for (QQuickItem* row : rows())
            shown.append({row->property("regionCode").toString(), row->property("selected").toBool()});
        return shown;
    }

    [[nodiscard]] CountryCode chosenCountry(int at) const { return m_chosen->at(at).at(0).value<CountryCode>(); }

    // Members are destroyed from the bottom up: the spy goes before the window that holds the
    // selector, and the window before the factory its QML uses.
    const LocalCountryCodeRepository m_repository;
    test::MemoryPreferenceStore m_preferences;
    AppSettingsProvider m_settings{m_preferences};
    CountryCodeViewModelFactory m_factory{m_repository, m_settings};
    AppLocalizations m_localizations;
    std::unique_ptr<test::QmlWindow> m_window;
    QObject* m_selector = nullptr;
    std::unique_ptr<QSignalSpy> m_chosen;
};

TEST_F(CountryCodePickerTest, DialogSearchesAndReturnsTheTappedEntry)
{
    show({1280, 832}, u"zh"_qs);
    open(chinaCountryCode());
    EXPECT_EQ(popupItem()->size(), QSizeF(440, 520));
    EXPECT_EQ(m_window->find(u"countryCodePickerTitle"_qs)->property("text").toString(), u"选择国家/地区"_qs);
    QQuickItem* search = m_window->find(u"countryCodeSearch"_qs);
    EXPECT_TRUE(search->hasActiveFocus());
    EXPECT_EQ(search->property("placeholderText").toString(), u"选择国家/地区"_qs);
    // The count is the list's whole length, while rows() finds only the row items that exist at
    // the moment.
    EXPECT_EQ(m_window->find(u"countryCodeList"_qs)->property("count").toInt(), 56);
    ASSERT_FALSE(rowsShown().isEmpty());
    EXPECT_EQ(rowsShown().first(), std::pair(u"CN"_qs, true));
    EXPECT_EQ(rows().first()->findChild<QQuickItem*>(u"countryCodeRowName"_qs)->property("text").toString(),
              u"中国"_qs);

    // "86" is part of both +86 and +886, so two entries stay, in the order of the full list.
    type("86");
    EXPECT_EQ(rowsShown(), (QList<std::pair<QString, bool>>{{u"CN"_qs, true}, {u"TW"_qs, false}}));
    QTest::keyClick(&m_window->window(), Qt::Key_Backspace);
    QTest::keyClick(&m_window->window(), Qt::Key_Backspace);
    EXPECT_EQ(m_window->find(u"countryCodeList"_qs)->property("count").toInt(), 56);
    // Only +886 contains these three digits, which leaves a single row to tap.
    type("886");

    ASSERT_EQ(rows().size(), 1);
    m_window->click(rows().first());
    ASSERT_EQ(m_chosen->count(), 1);
    EXPECT_EQ(chosenCountry(0).regionCode, u"TW"_qs);
    EXPECT_EQ(chosenCountry(0).dialCode, u"+886"_qs);
    EXPECT_FALSE(isOpen());

    // The next opening starts afresh.
    open(chosenCountry(0));
    EXPECT_EQ(m_window->find(u"countryCodeSearch"_qs)->property("text").toString(), QString());
    EXPECT_EQ(m_window->find(u"countryCodeList"_qs)->property("count").toInt(), 56);
    // China still comes first but is no longer marked, since the picker was opened with another
    // entry.
    EXPECT_EQ(rowsShown().first(), std::pair(u"CN"_qs, false));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(CountryCodePickerTest, EnterInTheSearchTakesTheOnlyMatch)
{
    show({1280, 832}, u"en"_qs);
    open(chinaCountryCode());
    // Several matches: Enter keeps the list open.
    type("8");
    ASSERT_GT(rows().size(), 1);
    QTest::keyClick(&m_window->window(), Qt::Key_Return);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(m_chosen->count(), 0);

    // The field still holds "8", so this makes "886" and leaves one match for Enter to take.
    type("86");
    ASSERT_EQ(rows().size(), 1);
    QTest::keyClick(&m_window->window(), Qt::Key_Return);
    ASSERT_EQ(m_chosen->count(), 1);
    EXPECT_EQ(chosenCountry(0).regionCode, u"TW"_qs);
    EXPECT_FALSE(isOpen());
}

TEST_F(CountryCodePickerTest, CompactSheetClosesWithoutAnEntry)
{
    show({390, 844}, u"en"_qs);
    open(chinaCountryCode());
    EXPECT_EQ(popupItem()->width(), 390);
    // The sheet takes 72 percent of the height: 844 * 0.72 = 607.68, so its top edge lies at
    // 236.32.
    EXPECT_DOUBLE_EQ(popupItem()->height(), 844 * 0.72);
    EXPECT_DOUBLE_EQ(popupItem()->y(), 844 - 844 * 0.72);
    // Unlike the dialog, the sheet opens without putting the focus in the search field.
    EXPECT_FALSE(m_window->find(u"countryCodeSearch"_qs)->hasActiveFocus());
    EXPECT_EQ(m_window->find(u"countryCodePickerTitle"_qs)->property("text").toString(), u"Select country/region"_qs);
    EXPECT_EQ(rows().first()->findChild<QQuickItem*>(u"countryCodeRowName"_qs)->property("text").toString(),
              u"China"_qs);

    m_window->click(m_window->find(u"countryCodePickerClose"_qs));
    EXPECT_FALSE(isOpen());
    open(chinaCountryCode());
    // A height of 60 is above the sheet's top edge at 236.32, so this click lands outside and
    // closes it.
    QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(195, 60));
    m_window->settle();
    EXPECT_FALSE(isOpen());
    // Neither the close button nor the click outside reports an entry.
    EXPECT_EQ(m_chosen->count(), 0);
}

TEST_F(CountryCodePickerTest, OnlyTheSelectedRegionIsMarked)
{
    show({800, 832}, u"en"_qs);
    const QList<CountryCode> countries = m_repository.getCountryCodes();
    const CountryCode canada = *std::ranges::find(countries, u"CA"_qs, &CountryCode::regionCode);
    open(canada);
    // The click gives the field focus, so the typing below does not depend on whether it had it on
    // opening.
    m_window->click(m_window->find(u"countryCodeSearch"_qs));
    type("+1");
    // Both countries share +1, so a mark that went by dial code would show on both rows.
    EXPECT_EQ(rowsShown(), (QList<std::pair<QString, bool>>{{u"US"_qs, false}, {u"CA"_qs, true}}));
    const auto weightOf = [](QQuickItem* row) {
        return row->findChild<QQuickItem*>(u"countryCodeRowName"_qs)->property("font").value<QFont>().weight();
    };
    // Checked first, because the two lines below read rows 0 and 1 by position.
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(weightOf(rows().at(0)), QFont::Medium);
    EXPECT_EQ(weightOf(rows().at(1)), QFont::Bold);
}

} // namespace
} // namespace vantoro
