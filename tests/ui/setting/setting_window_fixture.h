#pragma once

#include "l10n/app_localizations.h"
#include "ui/qml_window.h"
#include "ui/setting/font_size_screen_model.h"
#include "ui/setting/setting_fixture.h"
#include "ui/shots.h"
#include "utils/qml_dialog_presenter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace vantoro::test {

inline const QUrl kSettingScreen(u"qrc:/qt/qml/Vantoro/ui/setting/SettingScreen.qml"_qs);
inline const QUrl kFontSizeScreen(u"qrc:/qt/qml/Vantoro/ui/setting/FontSizeScreen.qml"_qs);

// The settings screen in an offscreen window over the fake service, its dialogs shown by the
// app's presenter, its texts following the language setting as the root view makes them.
class SettingWindowTest : public SettingScreenFixture, public testing::Test {
protected:
    // The page goes first, as a closed route's does; dialogs it left open end with it.
    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::processEvents();
        m_presenter.reset();
        model.reset();
        m_fontSize.reset();
        while (!navigator.stack().empty())
            navigator.pop({});
    }

    QmlWindow& show(const QString& language, QSize size = {1280, 832})
    {
        m_window.emplace(size);
        EXPECT_TRUE(settings.setLocale(AppLocale::parse(language)).ok());
        EXPECT_TRUE(m_texts.apply(settings.locale(), m_window->engine()));
        QObject::connect(&settings, &AppSettingsProvider::changed, &m_window->engine(),
                         [this] { m_texts.apply(settings.locale(), m_window->engine()); });
        m_presenter.emplace(m_window->engine(), *m_window->window().contentItem());
        presenter = &*m_presenter;
        EXPECT_NE(m_window->load(kSettingScreen, {{u"viewModel"_qs, QVariant::fromValue(&open())}}), nullptr);
        EXPECT_TRUE(
            eventually([this] { return model->setting()->load()->resultKind() != CommandBase::ResultKind::None; }));
        m_window->settle();
        return *m_window;
    }

    // The font-size screen over the app's settings, on the stack above the settings.
    FontSizeScreenModel& showFontSize(const QString& language, QSize size = {1280, 832})
    {
        m_window.emplace(size);
        EXPECT_TRUE(settings.setLocale(AppLocale::parse(language)).ok());
        EXPECT_TRUE(m_texts.apply(settings.locale(), m_window->engine()));
        static_cast<void>(navigator.push(PageRoute{.name = u"FontSizeScreen"_qs, .page = {}, .viewModel = {}}));
        m_fontSize.emplace(settings, notifications, navigator);
        EXPECT_NE(m_window->load(kFontSizeScreen, {{u"viewModel"_qs, QVariant::fromValue(&*m_fontSize)}}), nullptr);
        m_window->settle();
        return *m_fontSize;
    }

    // The shown item of that name, where a hidden page or dialog holds one too; also the
    // delegates of lists, which are only in the tree of items.
    [[nodiscard]] QQuickItem* find(const QString& name) const
    {
        const QList<QQuickItem*> all = m_window->findAll(name);
        for (QQuickItem* item : all) {
            if (item->isVisible())
                return item;
        }
        QQuickItem* item = m_window->find<QQuickItem>(name);
        return item ? item : all.value(0);
    }
    [[nodiscard]] QString text(const QString& name) const
    {
        const QQuickItem* item = find(name);
        return item ? item->property("text").toString() : u"<missing %1>"_qs.arg(name);
    }
    [[nodiscard]] QString rowTitle(const QString& row) const { return find(row)->property("title").toString(); }
    [[nodiscard]] bool visible(const QString& name)
    {
        m_window->settle();
        const QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    // Presses the slider where it stops for `scale`.
    void slideTo(double scale)
    {
        auto* slider = find(u"fontSizeSlider"_qs);
        auto* handle = qvariant_cast<QQuickItem*>(slider->property("handle"));
        const qreal left = slider->property("leftPadding").toReal() + handle->width() / 2;
        const qreal travel = slider->property("availableWidth").toReal() - handle->width();
        const qreal position = (scale - FontSizeScreenModel::minimumScale())
            / (FontSizeScreenModel::maximumScale() - FontSizeScreenModel::minimumScale());
        const QPointF point = slider->mapToScene(QPointF(left + position * travel, slider->height() / 2));
        QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, point.toPoint());
        m_window->settle();
    }

    // Scrolls the settings until the row is in view, then taps it.
    void tapRow(const QString& name)
    {
        QQuickItem* row = find(name);
        QQuickItem* scroller = find(u"settingScroll"_qs);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(scroller, nullptr);
        const auto* content = scroller->property("contentItem").value<QQuickItem*>();
        const qreal bottom = row->mapToItem(content, QPointF(0, row->height())).y();
        const qreal lowest = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
        scroller->setProperty("contentY", std::clamp(bottom - scroller->height(), 0.0, lowest));
        m_window->click(row);
    }
    void tapOutside() { QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(4, 4)); }

    // For looking at it: VANTORO_UI_SHOTS names a folder for the pictures.
    void saveShot(const QString& name) { keepPicture(m_window->grab(), name); }

    AppLocalizations m_texts;
    std::optional<QmlWindow> m_window;
    std::optional<QmlDialogPresenter> m_presenter;
    std::optional<FontSizeScreenModel> m_fontSize;
};

} // namespace vantoro::test
