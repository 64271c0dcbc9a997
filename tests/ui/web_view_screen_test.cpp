#include "support/printers.h"
#include "support/run_task.h"
#include "ui/qml_window.h"
#include "utils/fake_navigation.h"
#include "utils/open_web_page.h"
#include "utils/webview_screen_model.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const QUrl site(u"https://www.vantoro.test"_qs);

class WebViewScreenTest : public testing::Test {
protected:
    // Shows the page that `openWebPage` pushed as the router's page host would: the page
    // takes its view model.
    QQuickItem* showPushedPage(test::QmlWindow& window)
    {
        auto& shown = *m_navigator.stack().back();
        QQuickItem* page = window.load(shown.page, {{u"viewModel"_qs, QVariant::fromValue(shown.viewModel.get())}});
        if (page)
            shown.viewModel.release()->setParent(page);
        return page;
    }

    test::FakePageNavigator m_navigator;
    test::RecordingUrlLauncher m_launcher;
};

TEST_F(WebViewScreenTest, PageOfAnotherSiteOpensInTheBrowser)
{
    const WebPageOpener opener(m_navigator, m_launcher, site, true);
    const QUrl form(u"https://forms.example.org/delete-account"_qs);
    auto closed = opener.openWebPage(u"注销账号"_qs, form);
    ASSERT_EQ(m_navigator.stack().size(), 1U);
    EXPECT_EQ(m_navigator.stack().back()->name, u"webPage"_qs);

    test::QmlWindow window({390, 844});
    ASSERT_NE(showPushedPage(window), nullptr);
    EXPECT_EQ(window.find(u"embeddedWebView"_qs), nullptr);
    EXPECT_EQ(window.find(u"webViewOpenedExternally"_qs)->property("text").toString(),
              u"「注销账号」已在系统浏览器中打开"_qs);
    EXPECT_EQ(window.find(u"globalAppBarTitle"_qs)->property("text").toString(), u"注销账号"_qs);
    EXPECT_EQ(m_launcher.opened(), QList<QUrl>{form});

    window.click(window.find(u"webViewOpenInBrowser"_qs));
    EXPECT_EQ(m_launcher.opened(), (QList<QUrl>{form, form}));

    window.click(window.find(u"globalAppBarBack"_qs));
    EXPECT_TRUE(m_navigator.stack().empty());
    EXPECT_FALSE(test::runTask(std::move(closed)).isValid());
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(WebViewScreenTest, PageOfTheSiteIsEmbeddedWhereThePlatformEmbeds)
{
    const QUrl help(u"https://www.vantoro.test/help"_qs);
    const WebPageOpener embedding(m_navigator, m_launcher, site, true);
    const PageRoute embedded = embedding.webPageRoute(u"帮助"_qs, help);
    EXPECT_TRUE(qobject_cast<WebViewScreenModel*>(embedded.viewModel.get())->embedded());

    const WebPageOpener external(m_navigator, m_launcher, site, false);
    const PageRoute opened = external.webPageRoute(u"帮助"_qs, help);
    EXPECT_FALSE(qobject_cast<WebViewScreenModel*>(opened.viewModel.get())->embedded());
}

TEST_F(WebViewScreenTest, SitePageShowsInTheEmbeddedView)
{
    // A closed port on loopback: the view is made, and nothing leaves the machine.
    const QUrl localSite(u"http://127.0.0.1:1"_qs);
    const WebPageOpener opener(m_navigator, m_launcher, localSite, true);
    auto closed = opener.openWebPage(u"帮助"_qs, QUrl(u"http://127.0.0.1:1/help"_qs));

    test::QmlWindow window({1280, 832});
    ASSERT_NE(showPushedPage(window), nullptr);
    QQuickItem* view = window.find(u"embeddedWebView"_qs);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("url").toUrl(), QUrl(u"http://127.0.0.1:1/help"_qs));
    EXPECT_EQ(window.find(u"webViewOpenedExternally"_qs), nullptr);
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    m_navigator.pop({});
}

TEST_F(WebViewScreenTest, EmbeddedViewKeepsToTheSite)
{
    WebViewScreenModel model({.title = u"帮助"_qs,
                              .address = QUrl(u"https://www.vantoro.test/help"_qs),
                              .site = site,
                              .platformEmbeds = true},
                             m_launcher, m_navigator);
    struct Case {
        QString url;
        bool mainFrame;
        bool followed;
    };
    const std::vector<Case> cases{
        {u"https://www.vantoro.test/agreement"_qs, true, true},
        {u"https://WWW.vantoro.test/download?x=1"_qs, true, true},
        {u"http://www.vantoro.test/help"_qs, true, false},
        {u"https://www.vantoro.test:8443/help"_qs, true, false},
        {u"https://vantoro.test.evil.example/help"_qs, true, false},
        {u"https://github.com/"_qs, true, false},
        {u"https://player.example.com/embed"_qs, false, true},
    };
    QList<QUrl> external;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(model.acceptNavigation(QUrl(c.url), c.mainFrame), c.followed);
        if (!c.followed)
            external.append(QUrl(c.url));
    }
    EXPECT_EQ(m_launcher.opened(), external);
}

} // namespace
} // namespace vantoro
