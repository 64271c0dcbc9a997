// Real wheel clicks over what the app shows in its dialogs and panels: the main window as the
// program builds it, with its toasts' layer over every dialog, framed by a window manager on the
// virtual X server.

#include "desktop_host/x11/window_manager.h"
#include "desktop_host/x11/xdotool.h"
#include "routing/router.h"
#include "sandbox/sandbox_sign_in.h"
#include "sandbox_service.h"
#include "support/eventually.h"
#include "support/running_app.h"
#include "support/settled_click.h"
#include "support/shown_items.h"
#include "support/test_app_environment.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro {
namespace {

using test::xdotool;

struct WheelCase {
    const char* name;
    QString path;
    // Clicked in turn; "row/button" is the button inside the row.
    QStringList clicks;
    QString scrolled;
};

void PrintTo(const WheelCase& wheelCase, std::ostream* out)
{
    *out << wheelCase.name;
}

class DialogWheelX11Test : public testing::TestWithParam<WheelCase> {
protected:
    DialogWheelX11Test()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_app.start(std::move(environment.environment));
    }

    ~DialogWheelX11Test() override
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    DialogWheelX11Test(const DialogWheelX11Test&) = delete;
    DialogWheelX11Test& operator=(const DialogWheelX11Test&) = delete;

    [[nodiscard]] bool click(const QString& path)
    {
        return test::clickWhenSettled(m_app.view(), [&]() -> QQuickItem* {
            QQuickItem* item = m_app.view().contentItem();
            for (const QString& name : path.split(u'/')) {
                if (!(item = test::topShownItem(item, name)))
                    return nullptr;
            }
            return item;
        });
    }

    // Turns the wheel a notch down `notches` times with the pointer over the middle of `item`.
    void wheelDownOver(const QQuickItem& item, int notches)
    {
        const QPoint middle
            = m_app.view().mapToGlobal(item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint());
        xdotool({u"mousemove"_qs, QString::number(middle.x()), QString::number(middle.y())});
        xdotool({u"click"_qs, u"--repeat"_qs, QString::number(notches), u"--delay"_qs, u"30"_qs, u"5"_qs});
    }

    // Before the app: it frames the window as it is first shown.
    test::WindowManager m_windowManager;
    sandbox::SandboxService m_sandbox;
    test::RunningApp m_app;
};

TEST_P(DialogWheelX11Test, WheelClicksScrollTheList)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    ASSERT_TRUE(m_windowManager.running());
    test::signInToSandbox(m_app.app().scope(), m_sandbox);
    ASSERT_TRUE(m_app.show({1280, 832}));
    m_app.router().go(GetParam().path);
    ASSERT_TRUE(m_app.waitForPath(GetParam().path));
    for (const QString& path : GetParam().clicks)
        ASSERT_TRUE(click(path)) << path.toStdString();

    QQuickItem* list = nullptr;
    const auto hidden = [&] { return list->property("contentHeight").toReal() - list->height(); };
    // Once it stopped moving in, and has more than it shows.
    ASSERT_TRUE(test::eventually([&] {
        list = test::shownItem(m_app.view(), GetParam().scrolled);
        return list && !test::isMoving(list) && hidden() > 40;
    }));
    ASSERT_EQ(list->property("contentY").toReal(), 0.0);

    wheelDownOver(*list, 6);
    const qreal reach = std::min(100.0, hidden() / 2);
    EXPECT_TRUE(test::eventually([&] { return list->property("contentY").toReal() > reach; }))
        << "contentY " << list->property("contentY").toReal() << " of " << hidden();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DialogWheelX11Test,
    testing::Values(WheelCase{"SpeechLanguageDialog", u"/copilot/interview/settings"_qs,
                              {u"languageRow/settingAction"_qs}, u"adaptiveAppDialogBody"_qs},
                    WheelCase{"RegionPickerList", u"/copilot/interview/settings"_qs,
                              {u"regionRow/settingAction"_qs}, u"edgeNodeList"_qs},
                    WheelCase{"ResumePanelContent", u"/resumes"_qs, {u"resumeRow-201"_qs}, u"resumeDocument"_qs},
                    // The seeded resume whose analysis is ready, on its interviewer's-view tab.
                    WheelCase{"ResumePanelReport", u"/resumes"_qs,
                              {u"resumeRow-203"_qs, u"resume-workspace-analysis-tab"_qs},
                              u"resumeAnalysisScroll"_qs}),
    [](const testing::TestParamInfo<WheelCase>& shown) { return std::string(shown.param.name); });

} // namespace
} // namespace vantoro
