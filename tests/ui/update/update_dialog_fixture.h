/*
 * Opens the update dialog over a QML window for tests and reads it back through its items. SetUp
 * loads an empty Item as host and builds the presenter on it; show() passes a decision to
 * showAppUpdateDialog and keeps the returned Pending in m_shown. The finders and input helpers
 * then work on the same window. Both replaceScreen and TearDown take the presenter away and expect
 * the pending choice to finish because of it.
 */
#pragma once

#include "l10n/app_localizations.h"
#include "support/pending.h"
#include "ui/qml_window.h"
#include "ui/update/show_app_update_dialog.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vantoro::test {

inline const QString kUpdatePage = u"https://www.vantoro.app/download"_qs;

// The versions stay fixed at 2.3.0 (57) and 2.4.0 (64), so a test varies just the action, the page
// and the message.
inline AppUpdateDecision updateDecision(AppUpdateAction action, QString page = kUpdatePage,
                                        QString message = u"Faster answers."_qs)
{
    return AppUpdateDecision{
        .action = action,
        .current = {.version = u"2.3.0"_qs, .build = 57},
        .target = {.version = u"2.4.0"_qs, .build = 64},
        .primaryUrl = std::move(page),
        .messageBody = std::move(message),
    };
}

// Runs the event loop while it polls, for up to 5 seconds. A timeout gives false and fails nothing
// by itself, so callers must assert on the result.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// The update dialog shown by the QML presenter over an offscreen window, with the parts a
// test reads by objectName.
class UpdateDialogFixture : public ::testing::Test {
protected:
    using Choice = AppUpdateChoice::Value;

    void SetUp() override
    {
        // Built here and not in a constructor, so that a derived fixture's windowSize() is the one
        // called. The language and the presenter both need this window's engine.
        m_window.emplace(windowSize());
        useLanguage(u"en"_qs);
        m_host = m_window->load(u"Item {}"_qs);
        ASSERT_NE(m_host, nullptr);
        m_presenter.emplace(m_window->engine(), *m_host);
    }

    // A forced dialog only goes with its screen.
    void TearDown() override
    {
        // The presenter was given the window's engine and host, so it goes before the window.
        m_presenter.reset();
        m_window.reset();
        if (m_shown) {
            EXPECT_TRUE(eventually([this] { return m_shown->done(); }));
        }
    }

    void useLanguage(const QString& language)
    {
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
    }

    Pending<Choice>& show(AppUpdateDecision shown, AppUpdaters updaters)
    {
        // A second show() drops the earlier Pending. The returned reference points into the
        // fixture and must not outlive it.
        m_shown.emplace(showAppUpdateDialog(*m_presenter, std::move(shown), std::move(updaters), m_launcher));
        m_window->settle();
        return *m_shown;
    }

    // The screen that showed the dialog goes, and with it the dialog; a new one takes its place.
    void replaceScreen()
    {
        // Needs an earlier show(), because the wait below reads m_shown.
        m_host = m_window->load(u"Item {}"_qs);
        m_presenter.emplace(m_window->engine(), *m_host);
        ASSERT_TRUE(eventually([this] { return m_shown->done(); }));
    }

    [[nodiscard]] QQuickItem* find(const QString& name) const { return m_window->find<QQuickItem>(name); }
    [[nodiscard]] bool shown(const QString& name)
    {
        m_window->settle();
        const QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    // A missing item and an empty text both give an empty string, so expecting one does not prove
    // that the item exists.
    [[nodiscard]] QString text(const QString& name) const
    {
        const QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    [[nodiscard]] bool dialogOpen() { return shown(u"adaptiveAppDialogTitle"_qs); }

    void pressEscape() { QTest::keyClick(&m_window->window(), Qt::Key_Escape); }
    void tapOutside() { QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(4, 4)); }

    [[nodiscard]] virtual QSize windowSize() const { return {1280, 832}; }

    std::optional<QmlWindow> m_window;
    AppLocalizations m_texts;
    QQuickItem* m_host = nullptr;
    std::optional<QmlDialogPresenter> m_presenter;
    RecordingUrlLauncher m_launcher;
    std::optional<Pending<Choice>> m_shown;
};

} // namespace vantoro::test
