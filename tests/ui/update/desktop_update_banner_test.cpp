#include "l10n/app_localizations.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/update/desktop_auto_updater.h"
#include "ui/qml_window.h"
#include "ui/update/desktop_update_banner_model.h"
#include "update/self_update_service.h"
#include "utils/fake_navigation.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const QUrl kDownloadPage(u"https://www.vantoro.app/download"_qs);

// The banner over the real driver and the host's layer without a feed: its check comes back
// with "no update", so the banner settles on the decision's version.
class DesktopUpdateBannerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window.engine())); }

    QQuickItem* show(bool closable)
    {
        m_model.emplace(m_updater,
                        DesktopUpdateOffer{.version = u"2.4.0"_qs, .notes = u"Faster answers."_qs, .page = kDownloadPage},
                        m_launcher, closable);
        return m_window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/update/DesktopUpdateBanner.qml"_qs),
                             {{u"viewModel"_qs, QVariant::fromValue(&*m_model)}});
    }

    LocalMessengerPair m_pair;
    host::SelfUpdateService m_host{m_pair.hostSide(), {}, [](const QUrl&) { return false; }};
    DesktopAutoUpdater m_updater{m_pair.appSide()};
    test::RecordingUrlLauncher m_launcher;
    std::optional<DesktopUpdateBannerModel> m_model;
    // Goes before the view model it shows.
    test::QmlWindow m_window{{390, 240}};
    AppLocalizations m_texts;
};

TEST_F(DesktopUpdateBannerTest, StartsACheckAndSettlesOnTheOfferWithItsPage)
{
    QQuickItem* banner = show(true);
    ASSERT_NE(banner, nullptr);
    QSignalSpy later(banner, SIGNAL(laterClicked()));
    QSignalSpy changed(&m_updater, &DesktopAutoUpdater::stateChanged);

    // The check it starts goes to "checking" and, with no feed, back to idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 2; }, 5000));
    m_window.settle();
    EXPECT_EQ(m_window.find<QQuickItem>(u"bannerTitle"_qs)->property("text").toString(),
              u"New version available 2.4.0"_qs);
    EXPECT_EQ(m_window.find<QQuickItem>(u"bannerSubtitle"_qs)->property("text").toString(), u"Faster answers."_qs);
    EXPECT_FALSE(m_window.find<QQuickItem>(u"bannerProgress"_qs)->isVisible());
    QQuickItem* action = m_window.find<QQuickItem>(u"bannerAction"_qs);
    ASSERT_TRUE(action->isVisible());
    EXPECT_EQ(action->property("text").toString(), u"Open download page"_qs);
    m_window.click(action);
    EXPECT_EQ(m_launcher.opened(), QList<QUrl>{kDownloadPage});

    QQuickItem* laterButton = m_window.find<QQuickItem>(u"bannerLater"_qs);
    ASSERT_TRUE(laterButton->isVisible());
    m_window.click(laterButton);
    EXPECT_EQ(later.count(), 1);

    // For looking at it: VANTORO_UI_SHOTS names a folder for the picture.
    if (const QString shots = qEnvironmentVariable("VANTORO_UI_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        m_window.grab().save(shots + u"/update-banner-en-390.png"_qs);
    }
}

TEST_F(DesktopUpdateBannerTest, ForcedBannerHasNoLater)
{
    show(false);
    m_window.settle();
    EXPECT_FALSE(m_window.find<QQuickItem>(u"bannerLater"_qs)->isVisible());
}

} // namespace
} // namespace vantoro
