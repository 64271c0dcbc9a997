#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never touch the user's real files or need a display, save the few that the test
    // set-up runs against its virtual X server.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox, in the web page program, refuses to run as root, which tests on CI do.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(u"Tervask"_qs);
    QGuiApplication::setApplicationName(u"Vantoro Tests"_qs);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
