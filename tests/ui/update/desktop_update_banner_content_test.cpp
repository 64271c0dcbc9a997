/*
 * Checks how an updater state and a release offer are turned into what the banner shows: title,
 * subtitle, button label, progress bar and "Later". Each test builds a state and an offer, calls
 * forState and compares the returned content, so no window or updater is involved. The texts are
 * translated, so a language has to be applied before forState is called; the fixture applies
 * English and one test switches to Chinese.
 */
#include "l10n/app_localizations.h"
#include "ui/update/desktop_update_banner_content.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Phase = DesktopUpdatePhase;

class DesktopUpdateBannerContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_engine)); }

    // Declared before the texts, so it is still alive when they are destroyed.
    QQmlEngine m_engine;
    AppLocalizations m_texts;
};

DesktopUpdateOffer offer(QString version = u"2.4.0"_qs)
{
    return DesktopUpdateOffer{.version = std::move(version),
                              .notes = u"Faster answers."_qs,
                              .page = QUrl(u"https://www.vantoro.app/download"_qs)};
}

// Version and error are empty by default. Without a version the title takes the offer's, so a
// plain downloading state reads "Updating 2.4.0".
DesktopUpdateState state(Phase phase, double progress = 0, std::optional<QString> version = {},
                         std::optional<QString> error = {})
{
    return DesktopUpdateState{.phase = phase, .progress = progress, .version = version, .errorMessage = error};
}

TEST_F(DesktopUpdateBannerContentTest, EachPhaseShowsItsTitleButtonBarAndLater)
{
    struct Row {
        DesktopUpdateState state;
        QString title;
        QString action;
        bool bar;
        bool running;
        bool later;
    };
    // A progress of 0.426 is shown as 43%, and the state's own 2.5.0 wins over the offer's 2.4.0.
    // At progress 0 the percentage is left out and the bar runs without a value. The installed
    // phase shows no version even though its state has one.
    const Row rows[] = {
        // Nothing under way: no bar, and the release's page instead.
        {state(Phase::idle), u"New version available 2.4.0"_qs, u"Open download page"_qs, false, false, true},
        {state(Phase::checking), u"Checking for updates…"_qs, {}, true, true, false},
        {state(Phase::downloading, 0.426, u"2.5.0"_qs), u"Updating 2.5.0 43%"_qs, {}, true, false, true},
        {state(Phase::downloading), u"Updating 2.4.0"_qs, {}, true, true, true},
        {state(Phase::extracting, 0.5), u"Preparing to install…"_qs, {}, true, true, false},
        {state(Phase::readyToInstall, 1), u"Update ready 2.4.0"_qs, u"Install & Relaunch"_qs, false, false, true},
        {state(Phase::installing), u"Installing and relaunching…"_qs, {}, true, true, false},
        {state(Phase::installed, 1, u"2.5.0"_qs), u"Update ready"_qs, {}, false, false, false},
        {state(Phase::error, 0, {}, u"disk full"_qs), u"Update failed"_qs, u"Retry"_qs, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state.toString().toStdString());
        // The last argument says whether the banner may be closed. With true, "Later" still stays
        // hidden while checking, extracting or installing and once installed.
        const auto content = DesktopUpdateBannerContent::forState(row.state, offer(), true);
        EXPECT_EQ(content.title, row.title);
        EXPECT_EQ(content.actionLabel, row.action);
        EXPECT_EQ(content.showProgress, row.bar);
        EXPECT_EQ(content.indeterminate, row.running);
        EXPECT_EQ(content.showLater, row.later);
        EXPECT_EQ(content.isError, row.state.phase == Phase::error);
        // A forced dialog's banner never offers "Later".
        EXPECT_FALSE(DesktopUpdateBannerContent::forState(row.state, offer(), false).showLater);
    }
}

// The subtitle depends on the phase: the release notes when idle, the updater's own error text
// after a failure, and nothing during a check, even though the offer has notes.
TEST_F(DesktopUpdateBannerContentTest, SubtitleIsTheNotesWhileIdleAndTheFailureAfterwards)
{
    EXPECT_EQ(DesktopUpdateBannerContent::forState(state(Phase::idle), offer(), true).subtitle, u"Faster answers."_qs);
    EXPECT_EQ(DesktopUpdateBannerContent::forState(state(Phase::error, 0, {}, u"更新出错"_qs), offer(), true).subtitle,
              u"更新出错"_qs);
    EXPECT_EQ(DesktopUpdateBannerContent::forState(state(Phase::checking), offer(), true).subtitle, QString());
}

TEST_F(DesktopUpdateBannerContentTest, AnOfferWithoutPageOrVersionAddsNeitherButtonNorVersion)
{
    const auto content = DesktopUpdateBannerContent::forState(state(Phase::idle), DesktopUpdateOffer{}, true);
    // The title must not end in a space where the version would have stood.
    EXPECT_EQ(content.title, u"New version available"_qs);
    EXPECT_EQ(content.actionLabel, QString());
    EXPECT_FALSE(content.showProgress);
}

TEST_F(DesktopUpdateBannerContentTest, ChineseTexts)
{
    // Replaces the English texts that SetUp applied to the same engine.
    ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"zh"_qs), m_engine));
    EXPECT_EQ(DesktopUpdateBannerContent::forState(state(Phase::downloading, 0.5), offer(), true).title,
              u"更新中 2.4.0 50%"_qs);
    EXPECT_EQ(DesktopUpdateBannerContent::forState(state(Phase::readyToInstall), offer(), true).actionLabel,
              u"安装并重启"_qs);
}

} // namespace
} // namespace vantoro
