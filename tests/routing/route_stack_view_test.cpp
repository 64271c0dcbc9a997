/*
 * Drives a router and checks what its QML stack view puts on the screen. show() loads a small root
 * item that binds a RouteStackView to the router's root stack. The tests then navigate through the
 * router, from script or by clicks, let the window settle, and compare stack depths, visible
 * screens and the router's location. The router has to be made before show(), which dereferences
 * it.
 */
#include "l10n/app_localizations.h"
#include "routing/router_fixture.h"
#include "support/printers.h"
#include "ui/qml_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The router's stacks shown by the page stack the root view hosts.
class RouteStackViewTest : public test::RouterFixture {
protected:
    QQuickItem* show()
    {
        // The root item also acts as a caller from script: pushUnavailable sends a JavaScript
        // object as the extra, and its then callback writes the value given to pop into answer.
        // That property starts as "none", so an unanswered push can be told from an answered one.
        // Transitions are off, so a depth can be read without waiting for one to end.
        QQuickItem* root = m_window.load(uR"(
            Item {
                id: root
                required property Router router
                property var answer: "none"
                function pushUnavailable() {
                    root.router.push("/copilot/written-test/unavailable", {from: "qml", list: [1, {deep: true}]}).then(result => root.answer = result)
                }
                RouteStackView {
                    objectName: "rootStack"
                    anchors.fill: parent
                    animated: false
                    routeStack: root.router.rootStack
                }
            })"_qs,
                                         {{u"router"_qs, QVariant::fromValue(&*m_router)}});
        m_window.settle();
        return root;
    }

    // The screens that can be seen, bottom to top: by name.
    QStringList visibleScreens()
    {
        // Settling lets pending stack changes reach the items first. The names follow the order of
        // the loops below, not the stack itself: the shell's screens are searched before the
        // pushed ones, which is why constLast() gives the pushed page. A further pushed screen
        // belongs after the shell's.
        m_window.settle();
        QStringList names;
        for (QQuickItem* home : m_window.findAll(u"interviewHomeScreen"_qs)) {
            if (home->isVisible())
                names.append(u"InterviewHomeScreen"_qs);
        }
        for (QQuickItem* resumes : m_window.findAll(u"resumeListScreen"_qs)) {
            if (resumes->isVisible())
                names.append(u"ResumeListScreen"_qs);
        }
        for (QQuickItem* unavailable : m_window.findAll(u"copilot-unavailable-screen"_qs)) {
            if (unavailable->isVisible())
                names.append(u"CopilotUnavailableScreen"_qs);
        }
        for (QQuickItem* knowledge : m_window.findAll(u"knowledgeBaseMainScreen"_qs)) {
            if (knowledge->isVisible())
                names.append(u"KnowledgeBaseMainScreen"_qs);
        }
        return names;
    }

    // The stack has to be loaded, because find() gives null for a name that isn't there.
    int depth(const QString& stack) { return m_window.find(stack)->property("depth").toInt(); }

    void finishClosing()
    {
        m_window.settle();
        // Objects released with deleteLater wait for the event loop, so their deletion is forced
        // here. Without it a closed page's view model could still be alive when the test looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void saveShot(const QString& name)
    {
        // For looking at it: VANTORO_UI_SHOTS names a folder for the pictures.
        if (const QString shots = qEnvironmentVariable("VANTORO_UI_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            m_window.grab().save(shots + u'/' + name + u".png"_qs);
        }
    }

    // Declared before the window, so the window and its engine are destroyed while the texts still
    // exist. The router belongs to the base class and outlives both.
    AppLocalizations m_texts;
    test::QmlWindow m_window;
};

TEST_F(RouteStackViewTest, FollowsTheRouterThroughTheShellAndPushedPages)
{
    ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window.engine()));
    m_auth.startSignedIn(true);
    Router& router = makeRouter();
    router.start();
    QQuickItem* root = show();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(depth(u"rootStack"_qs), 1);
    EXPECT_EQ(depth(u"homeShellStack"_qs), 1);
    EXPECT_EQ(visibleScreens(), QStringList{u"InterviewHomeScreen"_qs});

    // Within the shell, go() replaces the screen and pushes nothing, so the shell's depth stays at
    // 1.
    router.go(u"/resumes"_qs);
    EXPECT_EQ(depth(u"homeShellStack"_qs), 1);
    EXPECT_EQ(visibleScreens(), QStringList{u"ResumeListScreen"_qs});

    QMetaObject::invokeMethod(root, "pushUnavailable");
    EXPECT_EQ(depth(u"rootStack"_qs), 2);
    // Only the topmost name is compared, so it doesn't matter whether the covered shell still
    // counts as visible.
    EXPECT_EQ(visibleScreens().constLast(), u"CopilotUnavailableScreen"_qs);
    // A script's object arrives as a plain map, which the routes' readers accept.
    const QVariantMap deep{{u"deep"_qs, true}};
    EXPECT_EQ(shown()->state()->extra,
              QVariant(QVariantMap{{u"from"_qs, u"qml"_qs}, {u"list"_qs, QVariantList{1, deep}}}));
    // A QPointer becomes null when its object is destroyed, so the deletion can be checked after
    // the pop without touching a dangling pointer.
    QPointer<QObject> pushedModel = shown()->viewModel();
    router.pop(u"saved"_qs);
    finishClosing();
    EXPECT_EQ(root->property("answer"), QVariant(u"saved"_qs));
    EXPECT_EQ(depth(u"rootStack"_qs), 1);
    // The view model went with the item that showed it.
    EXPECT_TRUE(pushedModel.isNull());

    // The page's own back button pops it.
    auto knowledge = router.pushLocation(u"/knowledge-base"_qs);
    EXPECT_EQ(visibleScreens().constLast(), u"KnowledgeBaseMainScreen"_qs);
    QQuickItem* back = nullptr;
    // Several loaded pages may have a back button of this name, so only a visible one will do for
    // the click.
    for (QQuickItem* button : m_window.findAll(u"globalAppBarBack"_qs)) {
        if (button->isVisible())
            back = button;
    }
    m_window.click(back);
    finishClosing();
    EXPECT_EQ(depth(u"rootStack"_qs), 1);
    EXPECT_EQ(router.location(), u"/resumes"_qs);

    // Signing out replaces the root page: the depth is still 1, but the shell's stack is gone. No
    // known screen being visible would also fit a blank window, so the landing page's button is
    // looked for as well.
    m_auth.setSignedIn(false);
    finishClosing();
    EXPECT_EQ(depth(u"rootStack"_qs), 1);
    EXPECT_EQ(m_window.find(u"homeShellStack"_qs), nullptr);
    // The landing page is all that shows.
    EXPECT_EQ(visibleScreens(), QStringList());
    QQuickItem* start = m_window.find(u"landingStartButton"_qs);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    // Checked at the end, so that QML warnings raised while pages closed are caught too.
    EXPECT_TRUE(m_window.warnings().isEmpty()) << m_window.warnings().join(u'\n').toStdString();
}

TEST_F(RouteStackViewTest, UnknownLocationsOfferTheWayHomeInBothLanguages)
{
    m_auth.startSignedIn(true);
    Router& router = makeRouter();
    const struct {
        const char* language;
        const char* title;
        const char* action;
    } languages[] = {{"zh", "页面不存在", "返回主页"}, {"en", "Page not found", "Back to home"}};
    for (const auto& language : languages) {
        // The router is shared by the four passes, two languages at a wide and a narrow size. Each
        // pass starts by going to the unknown location and ends back at the home.
        for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
            SCOPED_TRACE(language.language);
            ASSERT_TRUE(m_texts.apply(AppLocale::parse(QString::fromUtf8(language.language)), m_window.engine()));
            router.go(u"/interviews/archive"_qs);
            m_window.resize(size);
            // Loads the root item afresh after the location has changed, so the new stack view has
            // to build the error page from the router's present state.
            show();
            EXPECT_EQ(m_window.find(u"routeErrorTitle"_qs)->property("text"),
                      QVariant(QString::fromUtf8(language.title)));
            EXPECT_EQ(m_window.find(u"routeErrorLocation"_qs)->property("text"), QVariant(u"/interviews/archive"_qs));
            QQuickItem* home = m_window.find(u"routeErrorHome"_qs);
            EXPECT_EQ(home->property("text"), QVariant(QString::fromUtf8(language.action)));
            saveShot(u"route-error-"_qs + QString::fromUtf8(language.language) + u'-' + QString::number(size.width()));

            m_window.click(home);
            EXPECT_EQ(router.location(), u"/"_qs);
            EXPECT_EQ(visibleScreens(), QStringList{u"InterviewHomeScreen"_qs});
            saveShot(u"route-error-home-"_qs + QString::fromUtf8(language.language) + u'-'
                     + QString::number(size.width()));
        }
    }
}

} // namespace
} // namespace vantoro
