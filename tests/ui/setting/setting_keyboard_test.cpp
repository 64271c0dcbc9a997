#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/setting/setting_window_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class SettingKeyboardTest : public test::SettingWindowTest {
protected:
    void press(Qt::Key key)
    {
        QTest::keyClick(&m_window->window(), key);
        m_window->settle();
    }

    // Wholly inside the scrolled area.
    [[nodiscard]] bool inView(const QString& name) const
    {
        const QQuickItem* scroller = find(u"settingScroll"_qs);
        const QQuickItem* item = find(name);
        const QRectF place = item->mapRectToItem(scroller, item->boundingRect());
        return place.top() >= 0 && place.bottom() <= scroller->height();
    }
};

TEST_F(SettingKeyboardTest, TabVisitsEveryRowTopToBottomInViewAndSpaceOpensIt)
{
    const QStringList rows{u"settingLanguageRow"_qs,    u"settingFontSizeRow"_qs, u"settingTermsRow"_qs,
                           u"settingPrivacyRow"_qs,     u"settingCheckUpdateRow"_qs, u"settingContactRow"_qs,
                           u"settingDeleteAccountRow"_qs, u"settingLogoutRow"_qs};
    // The short window scrolls.
    for (const QSize size : {QSize(1280, 832), QSize(390, 844), QSize(390, 480)}) {
        SCOPED_TRACE(size.height());
        show(u"en"_qs, size);
        // Once round, back to the first row.
        for (const QString& row : rows + rows.first(1)) {
            press(Qt::Key_Tab);
            ASSERT_EQ(test::focusedName(*m_window, rows), row);
            EXPECT_TRUE(inView(row)) << row.toStdString();
            const QQuickItem* focused = m_window->window().activeFocusItem();
            EXPECT_TRUE(test::showsFocus(*focused)) << row.toStdString();
        }
        saveShot(u"keyboard-%1x%2"_qs.arg(size.width()).arg(size.height()));

        press(Qt::Key_Space);
        ASSERT_TRUE(visible(u"languageCancel"_qs));
        // Esc closes the dialog and gives the focus back to the page.
        press(Qt::Key_Escape);
        ASSERT_TRUE(test::eventually([this] { return !visible(u"languageCancel"_qs); }));
        EXPECT_EQ(test::focusedName(*m_window, rows), u"settingLanguageRow"_qs);
        EXPECT_EQ(m_window->warnings(), QStringList());
    }
}

} // namespace
} // namespace vantoro
