/*
 * Loads the gallery page once for each listed combination of overlay, language and window size,
 * and checks that the grabbed picture has the size asked for and that QML gave no warnings. The
 * combinations reach the test through GetParam; the notifications are queued before the page
 * loads, and showOverlay is called only on the loaded page. Overlays other than "page" and
 * "dialog" get no notification from here.
 */
#include "l10n/app_localizations.h"
#include "support/virtual_clock.h"
#include "ui/qml_window.h"
#include "utils/notification/flash_notification.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {
namespace {

struct Shot {
    QString language;
    QSize size;
    QString overlay;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shot.
// A failing case then reads like "page zh 1280x832".
void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << shot.overlay.toStdString() << ' ' << shot.language.toStdString() << ' ' << shot.size.width() << 'x'
         << shot.size.height();
}

// Renders the gallery; with VANTORO_UI_SHOTS set, the pictures are kept in that folder.
class GalleryTest : public testing::TestWithParam<Shot> { };

TEST_P(GalleryTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    test::VirtualClock clock;
    FlashNotificationManager manager(clock);
    AppLocalizations localizations;
    // Declared after the manager and the localizations, so the window goes first on the way out,
    // while the manager its page points to still exists.
    test::QmlWindow window(shot.size);
    ASSERT_TRUE(localizations.apply(AppLocale::parse(shot.language), window.engine()));
    if (shot.overlay == u"page") {
        manager.showInfoToast(u"已保存 Saved"_qs);
        manager.showErrorToast(u"网络异常，请稍后重试 Network error"_qs);
    } else if (shot.overlay == u"dialog") {
        std::ignore = manager.showTopSnackBar(std::chrono::seconds(3), u"请介绍一下你最近的项目。"_qs, u"新问题"_qs);
    }

    QQuickItem* gallery = window.load(QUrl(u"qrc:/tests/gallery/Gallery.qml"_qs),
                                      {{u"manager"_qs, QVariant::fromValue(&manager)}, {u"overlay"_qs, shot.overlay}});
    ASSERT_NE(gallery, nullptr);
    QMetaObject::invokeMethod(gallery, "showOverlay");
    const QImage image = window.grab();
    // The picture is in device pixels: at a ratio of 2, a 390x844 window gives 780x1688, which
    // divides back to the size asked for.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), shot.size);
    EXPECT_EQ(window.warnings(), QStringList());

    const QString folder = qEnvironmentVariable("VANTORO_UI_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder
                   + u"/gallery-%1-%2-%3x%4.png"_qs.arg(shot.overlay, shot.language)
                         .arg(shot.size.width())
                         .arg(shot.size.height()));
    }
}

// GoogleTest needs unique names made of letters, digits and underscores, such as "page_zh_1280".
// The height is left out, so two shots that differ in height alone would clash.
std::string shotName(const testing::TestParamInfo<Shot>& info)
{
    return QString(info.param.overlay + u'_' + info.param.language + u'_' + QString::number(info.param.size.width()))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shots, GalleryTest,
    testing::Values(Shot{u"zh"_qs, {1280, 832}, u"page"_qs}, Shot{u"en"_qs, {1280, 832}, u"page"_qs},
                    Shot{u"zh"_qs, {390, 844}, u"page"_qs}, Shot{u"en"_qs, {390, 844}, u"page"_qs},
                    Shot{u"zh"_qs, {1280, 832}, u"dialog"_qs}, Shot{u"en"_qs, {390, 844}, u"dialog"_qs},
                    Shot{u"zh"_qs, {1280, 832}, u"sheet"_qs}, Shot{u"zh"_qs, {390, 844}, u"sheet"_qs},
                    Shot{u"zh"_qs, {390, 844}, u"help"_qs}),
    shotName);

} // namespace
} // namespace vantoro
