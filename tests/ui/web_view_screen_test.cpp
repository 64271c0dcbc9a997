/*
 * Tests in-app web pages from route to rendered screen: a page of the configured site is embedded
 * where the platform allows it, while another site's page goes to the system browser and leaves a
 * notice. In the full path an opener pushes a page on a fake navigator, showPushedPage loads it
 * into a QML window, and the checks read the model, the items and the recorded launches. Other
 * tests build the model or the page directly and drive it by signals or placement. Child processes
 * are counted for the whole test process, so tests that rely on the count first wait for it to
 * reach zero.
 */
#include "l10n/app_localizations.h"
#include "support/child_processes.h"
#include "support/eventually.h"
#include "support/fake_service.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "ui/qml_window.h"
#include "ui/shots.h"
#include "utils/fake_navigation.h"
#include "ui/web_view/open_web_page.h"
#include "ui/web_view/webview_screen_model.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace vantoro {
namespace {

// Stands for the app's own site where no page is really fetched. Tests that load a page pass a
// local address as the site instead.
const QUrl site(u"https://www.vantoro.test"_qs);

// A site on this machine that nothing answers: a port that was free a moment ago.
QUrl unreachableSite()
{
    // Listening without a port lets the system pick a free one. The server closes when it leaves
    // scope, after its port has been read, so later connections find no listener.
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return QUrl(u"http://127.0.0.1:%1"_qs.arg(server.serverPort()));
}

class WebViewScreenTest : public testing::Test {
protected:
    // Shows the page that `openWebPage` pushed as the router's page host would: the page
    // takes its view model.
    WebViewScreenModel* showPushedPage(test::QmlWindow& window)
    {
        // Needs a page on the stack, so openWebPage must have been called first.
        auto& shown = *m_navigator.stack().back();
        auto* model = qobject_cast<WebViewScreenModel*>(shown.viewModel.get());
        QQuickItem* page = window.load(shown.page, {{u"viewModel"_qs, QVariant::fromValue(model)}});
        if (!page)
            return nullptr;
        // Ownership moves only once the page has loaded: before that the route still holds the
        // model, so the early return leaks nothing. From here the model dies with the page, and
        // the returned pointer is good only that long.
        shown.viewModel.release()->setParent(page);
        return model;
    }

    void useLanguage(const QString& language, test::QmlWindow& window)
    {
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_TRUE(m_localizations.apply(AppLocale::parse(language), window.engine()));
    }

    // Gives an empty string for a missing item as well as for an empty text.
    [[nodiscard]] static QString textOf(const test::QmlWindow& window, const QString& objectName)
    {
        const QQuickItem* item = window.find(objectName);
        return item ? item->property("text").toString() : QString();
    }

    AppLocalizations m_localizations;
    test::FakePageNavigator m_navigator;
    test::RecordingUrlLauncher m_launcher;
};

// Runs both languages with a browser that accepts and one that refuses, then flips the answer and
// asks again through the button.
TEST_F(WebViewScreenTest, PageOfAnotherSiteOpensInTheBrowserAndSaysWhetherItDid)
{
    struct Case {
        QString language;
        bool refuses;
        QString title;
        QString hint;
        QString button;
    };
    const std::vector<Case> cases{
        {u"zh"_qs, false, u"「注销账号」已在系统浏览器中打开"_qs, u"如果浏览器没有自动打开，请点击下方按钮重试。"_qs,
         u"在浏览器中打开"_qs},
        {u"zh"_qs, true, u"无法在系统浏览器中打开「注销账号」"_qs, u"请点击下方按钮重试。"_qs, u"在浏览器中打开"_qs},
        {u"en"_qs, false, u"\"Delete account\" opened in your browser"_qs,
         u"If your browser did not open, try again with the button below."_qs, u"Open in browser"_qs},
        {u"en"_qs, true, u"\"Delete account\" could not be opened in your browser"_qs,
         u"Try again with the button below."_qs, u"Open in browser"_qs},
    };
    const QUrl form(u"https://forms.example.org/delete-account"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.language + (c.refuses ? u" refused"_qs : u" opened"_qs)).toStdString());
        // A launcher for each round, so the list of opened addresses starts empty every time.
        test::RecordingUrlLauncher launcher;
        launcher.refuses = c.refuses;
        const WebPageOpener opener(m_navigator, launcher, site, true);
        const QString title = c.language == u"zh" ? u"注销账号"_qs : u"Delete account"_qs;
        auto closed = opener.openWebPage(title, form);
        // Holds in every round because the back click at the end of the previous one empties the
        // stack.
        ASSERT_EQ(m_navigator.stack().size(), 1U);
        EXPECT_EQ(m_navigator.stack().back()->name, u"webPage"_qs);

        test::QmlWindow window({390, 844});
        useLanguage(c.language, window);
        WebViewScreenModel* model = showPushedPage(window);
        ASSERT_NE(model, nullptr);
        // A page handed to the browser has no WebPage behind it, so code that reads page() must
        // check embedded() or know the case.
        EXPECT_EQ(model->page(), nullptr);
        EXPECT_EQ(window.find(u"embeddedWebView"_qs), nullptr);
        EXPECT_EQ(textOf(window, u"webViewOpenedExternallyTitle"_qs), c.title);
        EXPECT_EQ(textOf(window, u"webViewOpenedExternallyText"_qs), c.hint);
        EXPECT_EQ(textOf(window, u"webViewOpenInBrowser"_qs), c.button);
        EXPECT_EQ(textOf(window, u"globalAppBarTitle"_qs), title);
        // The launcher records refused requests too: the refused cases expect the same single
        // entry here.
        EXPECT_EQ(launcher.opened(), QList<QUrl>{form});

        // Asking again says what the second answer was.
        launcher.refuses = !c.refuses;
        window.click(window.find(u"webViewOpenInBrowser"_qs));
        EXPECT_EQ(launcher.opened(), (QList<QUrl>{form, form}));
        // In the English "opened" case the second request is refused, so the title must move away
        // from "opened in your browser".
        EXPECT_NE(textOf(window, u"webViewOpenedExternallyTitle"_qs), c.title);

        window.click(window.find(u"globalAppBarBack"_qs));
        EXPECT_TRUE(m_navigator.stack().empty());
        // Going back finishes the task with an invalid value: the page hands no result to its
        // opener.
        EXPECT_FALSE(test::runTask(std::move(closed)).isValid());
        EXPECT_EQ(window.warnings(), QStringList());
    }
}

// Both openers get the same address of the site and differ only in the last argument, so that flag
// alone decides the outcome. The routes are built but not pushed or shown.
TEST_F(WebViewScreenTest, PageOfTheSiteIsEmbeddedWhereThePlatformEmbeds)
{
    const QUrl help(u"https://www.vantoro.test/help"_qs);
    const WebPageOpener embedding(m_navigator, m_launcher, site, true);
    const PageRoute embedded = embedding.webPageRoute(u"帮助"_qs, help);
    const auto* model = qobject_cast<WebViewScreenModel*>(embedded.viewModel.get());
    // Must stop the test on failure, since page() is null for a page that is not embedded.
    ASSERT_TRUE(model->embedded());
    EXPECT_EQ(model->page()->setup(), (WebPageSetup{.address = help, .site = site}));

    const WebPageOpener external(m_navigator, m_launcher, site, false);
    const PageRoute opened = external.webPageRoute(u"帮助"_qs, help);
    EXPECT_FALSE(qobject_cast<WebViewScreenModel*>(opened.viewModel.get())->embedded());
}

TEST_F(WebViewScreenTest, SitePageShowsInItsOwnProgramWhichEndsWithThePage)
{
    test::FakeService service;
    service.route("GET", "/help",
                  {.contentType = "text/html; charset=utf-8", .body = "<html><body><h1>Help</h1></body></html>"});
    // Resolved against the service's own address, which is also the opener's site, so the page
    // counts as part of the site and is embedded.
    const QUrl help = service.baseUrl().resolved(QUrl(u"/help"_qs));
    const WebPageOpener opener(m_navigator, m_launcher, service.baseUrl(), true);
    auto closed = opener.openWebPage(u"帮助"_qs, help);
    // Programs of pages shown before may still be on their way out.
    ASSERT_TRUE(test::eventually([] { return test::childProcessCount() == 0; }));

    test::QmlWindow window({1280, 832});
    WebViewScreenModel* model = showPushedPage(window);
    ASSERT_NE(model, nullptr);
    QSignalSpy loads(model->page(), &WebPage::loadFinished);
    ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
    // The arguments are success, error name and code; a good load carries an empty name and 0.
    EXPECT_EQ(loads.first(), (QVariantList{true, QString(), 0}));
    EXPECT_TRUE(model->page()->running());
    EXPECT_EQ(test::childProcessCount(), 1);
    const auto requests = service.requests().all();
    // Counts just the requests for the page itself, so anything else the engine fetches, such as
    // an icon, does not upset the check that it was loaded once.
    EXPECT_EQ(std::count_if(requests.cbegin(), requests.cend(),
                            [](const test::RecordedRequest& request) { return request.path == "/help"; }),
              1);
    EXPECT_TRUE(window.find(u"embeddedWebView"_qs)->isVisible());
    EXPECT_FALSE(window.find(u"webViewLoadFailed"_qs)->isVisible());
    EXPECT_TRUE(m_launcher.opened().isEmpty());

    // The page goes with its view, and the web engine with it.
    window.click(window.find(u"globalAppBarBack"_qs));
    EXPECT_FALSE(test::runTask(std::move(closed)).isValid());
    // The click takes the route off the stack, but the window still holds the page. Loading an
    // empty Item replaces it, and the model parented to it goes too.
    window.load(u"Item {}"_qs);
    EXPECT_TRUE(test::eventually([] { return test::childProcessCount() == 0; }));
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(WebViewScreenTest, PageWhoseProgramDiesSaysSoAndRetryStartsAnother)
{
    test::FakeService service;
    service.route("GET", "/help",
                  {.contentType = "text/html; charset=utf-8", .body = "<html><body><h1>Help</h1></body></html>"});
    const WebPageOpener opener(m_navigator, m_launcher, service.baseUrl(), true);
    auto closed = opener.openWebPage(u"帮助"_qs, service.baseUrl().resolved(QUrl(u"/help"_qs)));
    // The test later kills the one child process it finds, so programs left from earlier pages
    // must be gone first.
    ASSERT_TRUE(test::eventually([] { return test::childProcessCount() == 0; }));
    test::QmlWindow window({1280, 832});
    useLanguage(u"en"_qs, window);
    WebViewScreenModel* model = showPushedPage(window);
    ASSERT_NE(model, nullptr);
    QSignalSpy loads(model->page(), &WebPage::loadFinished);
    ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
    const QList<qint64> programs = test::childProcessIds();
    ASSERT_EQ(programs.size(), 1);

    // SIGKILL cannot be caught, so the program gets no chance to report anything: the failure has
    // to come from noticing that it ended.
    ASSERT_EQ(::kill(static_cast<pid_t>(programs.front()), SIGKILL), 0);
    ASSERT_TRUE(test::eventually([&] { return model->loadFailed(); }));
    EXPECT_FALSE(model->page()->running());
    EXPECT_EQ(textOf(window, u"webViewLoadFailedText"_qs),
              u"Something went wrong while loading the page. Try again."_qs);

    // Without this the entries from before the retry would satisfy the wait at once.
    loads.clear();
    window.click(window.find(u"webViewRetry"_qs));
    ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(loads.first(), (QVariantList{true, QString(), 0}));
    EXPECT_FALSE(model->loadFailed());
    const QList<qint64> restarted = test::childProcessIds();
    ASSERT_EQ(restarted.size(), 1);
    // A new process id shows that the retry started another program.
    EXPECT_NE(restarted.front(), programs.front());
    m_navigator.pop({});
}

TEST_F(WebViewScreenTest, UnreachablePageSaysWhyAndRetries)
{
    struct Case {
        QString language;
        QString title;
        QString reason;
        QString retry;
    };
    const std::vector<Case> cases{
        {u"zh"_qs, u"页面无法打开"_qs, u"无法连接到网站，请检查网络连接后重试。"_qs, u"重试"_qs},
        {u"en"_qs, u"This page can't be opened"_qs,
         u"Can't reach the site. Check your network connection and try again."_qs, u"Retry"_qs},
    };
    // One dead address serves both languages, since only the texts differ between rounds.
    const QUrl closedSite = unreachableSite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const WebPageOpener opener(m_navigator, m_launcher, closedSite, true);
        auto closed = opener.openWebPage(u"用户协议"_qs, closedSite.resolved(QUrl(u"/agreement"_qs)));
        test::QmlWindow window({390, 844});
        useLanguage(c.language, window);
        WebViewScreenModel* model = showPushedPage(window);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(test::eventually([&] { return model->loadFailed(); }));
        // The notice takes the place of the web view: exactly one of the two is visible.
        EXPECT_TRUE(window.find(u"webViewLoadFailed"_qs)->isVisible());
        EXPECT_FALSE(window.find(u"embeddedWebView"_qs)->isVisible());
        EXPECT_EQ(textOf(window, u"webViewLoadFailedTitle"_qs), c.title);
        EXPECT_EQ(textOf(window, u"webViewLoadFailedText"_qs), c.reason);
        EXPECT_EQ(textOf(window, u"webViewRetry"_qs), c.retry);

        // The retry shows the page again and tries once more.
        QSignalSpy loads(model->page(), &WebPage::loadFinished);
        window.click(window.find(u"webViewRetry"_qs));
        // The failure is cleared as the retry starts, before its outcome is known; the second
        // failure sets it again below.
        EXPECT_FALSE(model->loadFailed());
        ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
        // The code is compared with itself, which checks success and error name and leaves the
        // number open.
        EXPECT_EQ(loads.first(), (QVariantList{false, u"connection"_qs, loads.first().at(2)}));
        EXPECT_TRUE(model->loadFailed());
        EXPECT_TRUE(m_launcher.opened().isEmpty());
        m_navigator.pop({});
        EXPECT_EQ(window.warnings(), QStringList());
    }
}

// Emits the page's signal by hand to reach each kind of failure without causing it. One model
// takes all cases in a row, so each text must replace the one before, and a final success must
// clear the failure.
TEST_F(WebViewScreenTest, LoadFailuresSayWhatWentWrong)
{
    WebViewScreenModel model({.title = u"帮助"_qs, .address = site, .site = site, .platformEmbeds = true}, m_launcher,
                             m_navigator);
    test::QmlWindow window;
    useLanguage(u"en"_qs, window);
    struct Case {
        QString error;
        int code;
        QString text;
    };
    // Only the http text carries its code, 503 giving "(503)". The dns text is the one that a
    // refused connection shows, and the program text is the one shown after the program dies.
    const std::vector<Case> cases{
        {u"dns"_qs, -105, u"Can't reach the site. Check your network connection and try again."_qs},
        {u"certificate"_qs, -202, u"The site's security certificate is not valid, so the page was not opened."_qs},
        {u"http"_qs, 503, u"The site answered with an error (503). Try again later."_qs},
        {u"program"_qs, 0, u"Something went wrong while loading the page. Try again."_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        emit model.page()->loadFinished(false, c.error, c.code);
        EXPECT_TRUE(model.loadFailed());
        EXPECT_EQ(model.failureText(), c.text);
    }
    emit model.page()->loadFinished(true, {}, 0);
    EXPECT_FALSE(model.loadFailed());
}

// Sends leave requests straight to the model, which opens the browser only if the user clicked and
// the address is https with a host.
TEST_F(WebViewScreenTest, OnlyTheUsersOwnClickOffTheSiteOpensTheBrowserAndOnlyOverHttps)
{
    WebViewScreenModel model({.title = u"帮助"_qs,
                              .address = QUrl(u"https://www.vantoro.test/help"_qs),
                              .site = site,
                              .platformEmbeds = true},
                             m_launcher, m_navigator);
    // The first two rows share an address and differ in who asked. The last one has the right
    // scheme but an empty host, so checking the scheme alone would let it through.
    const struct {
        const char* url;
        bool userInitiated;
        bool opens;
    } cases[] = {
        {"https://github.com/", true, true},   {"https://github.com/", false, false},
        {"http://github.com/", true, false},   {"mailto:help@vantoro.test", true, false},
        {"file:///etc/passwd", true, false},   {"javascript:alert(1)", true, false},
        {"vantoro-helper://run", true, false}, {"https:///no-host", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.userInitiated ? " clicked" : " by script"));
        // The launcher is shared by all rows, so only the growth counts: the first row takes it
        // from 0 to 1 and the others leave it at 1.
        const qsizetype before = m_launcher.opened().size();
        // The launches are counted right after the emit, so the model has to decide within the
        // signal call and not later.
        emit model.page()->leaveRequested(QUrl(QString::fromUtf8(c.url)), c.userInitiated);
        EXPECT_EQ(m_launcher.opened().size() - before, c.opens ? 1 : 0);
    }
}

TEST_F(WebViewScreenTest, APagesScriptCannotSendTheUserToTheBrowser)
{
    test::FakeService service;
    service.route("GET", "/help",
                  {.contentType = "text/html; charset=utf-8",
                   .body = "<html><body><h1>Help</h1><script>"
                           "window.open('https://popup.example.org/');"
                           "setTimeout(function () { location.href = 'https://elsewhere.example.org/'; }, 0);"
                           "</script></body></html>"});
    const WebPageOpener opener(m_navigator, m_launcher, service.baseUrl(), true);
    auto closed = opener.openWebPage(u"帮助"_qs, service.baseUrl().resolved(QUrl(u"/help"_qs)));
    ASSERT_TRUE(test::eventually([] { return test::childProcessCount() == 0; }));
    test::QmlWindow window({1280, 832});
    WebViewScreenModel* model = showPushedPage(window);
    ASSERT_NE(model, nullptr);
    QSignalSpy leaves(model->page(), &WebPage::leaveRequested);

    // Both attempts must be reported as leave requests, which also shows that the script really
    // ran; an empty launcher alone would not prove that.
    ASSERT_TRUE(test::eventually([&] { return leaves.size() == 2; }));
    QStringList tried;
    for (const QList<QVariant>& leave : leaves) {
        tried << leave.at(0).toUrl().toString();
        EXPECT_FALSE(leave.at(1).toBool());
    }
    // The two requests may come in either order, so they are sorted before the comparison.
    tried.sort();
    EXPECT_EQ(tried, (QStringList{u"https://elsewhere.example.org/"_qs, u"https://popup.example.org/"_qs}));
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    m_navigator.pop({});
}

// Drives a WebPage directly, with no screen model or opener, so that the test can choose the
// rectangle itself.
TEST_F(WebViewScreenTest, APlacementLargerThanAnyScreenLeavesTheProgramRunning)
{
    test::FakeService service;
    service.route("GET", "/help",
                  {.contentType = "text/html; charset=utf-8", .body = "<html><body><h1>Help</h1></body></html>"});
    ASSERT_TRUE(test::eventually([] { return test::childProcessCount() == 0; }));
    WebPage page({.address = service.baseUrl().resolved(QUrl(u"/help"_qs)), .site = service.baseUrl()});
    QSignalSpy loads(&page, &WebPage::loadFinished);
    test::QmlWindow window({390, 844});

    // This call shows the page and so starts its program. The rectangle is 32767 on each side
    // against a window of 390 by 844, and the load must still succeed.
    page.place({.window = window.window().winId(), .rect = QRect(0, 0, 32767, 32767), .visible = true});

    ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(loads.first(), (QVariantList{true, QString(), 0}));
    // Asked again, the program answers: it is still there.
    loads.clear();
    // A program that died after its first load would pass the check above, so a second full load
    // is asked for.
    page.reload();
    ASSERT_TRUE(test::eventually([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(loads.first(), (QVariantList{true, QString(), 0}));
    EXPECT_TRUE(page.running());
}

// Renders the page's own notices: the page opened in the browser or not, and the site that
// could not be reached; with VANTORO_UI_SHOTS set, the pictures are kept there.
class WebViewScreenShotsTest : public WebViewScreenTest, public testing::WithParamInterface<test::Shot> { };

TEST_P(WebViewScreenShotsTest, RendersWithoutQmlWarnings)
{
    const test::Shot shot = GetParam();
    // Set before the model is made and shown, because the notice depends on the browser's answer.
    m_launcher.refuses = shot.scene == u"not-opened";
    // The scenes map to two flags: "opened" sets neither, "not-opened" makes the launcher refuse,
    // and "load-failed" turns embedding on, since only an embedded page can fail to load.
    const bool failed = shot.scene == u"load-failed";
    const bool english = shot.language == u"en";
    WebViewScreenModel model({.title = english ? u"Terms of Use"_qs : u"《用户协议》"_qs,
                              .address = site.resolved(QUrl(u"/agreement"_qs)),
                              .site = site,
                              .platformEmbeds = failed},
                             m_launcher, m_navigator);
    // Failed before it is shown, so no program starts for the picture.
    if (failed)
        emit model.page()->loadFinished(false, u"connection"_qs, -102);
    // Declared after the model, so it is destroyed first. The QML page here gets a plain pointer
    // to a model on the stack and does not own it, unlike in showPushedPage.
    test::QmlWindow window(shot.size);
    useLanguage(shot.language, window);
    ASSERT_NE(window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/web_view/WebViewScreen.qml"_qs),
                          {{u"viewModel"_qs, QVariant::fromValue(&model)}}),
              nullptr);
    window.settle();
    // A page that is not shown starts no program.
    if (failed) {
        EXPECT_FALSE(model.page()->running());
    }
    const QImage image = window.grab();
    // The image is measured in device pixels: at a ratio of 2 a 390 by 844 window gives 780 by
    // 1688, which divides back to the asked size.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), shot.size);
    EXPECT_EQ(window.warnings(), QStringList());
    // Reached even when the checks above fail, since they do not stop the test, so a bad rendering
    // can still be looked at.
    test::keepPicture(image, u"web-page-"_qs + test::shotFileName(shot));
}

// The test compares these names as plain strings, and a name it does not know would be drawn as
// "opened", so both places must change together.
std::vector<test::Shot> allShots()
{
    return test::everyShotOf({u"opened"_qs, u"not-opened"_qs, u"load-failed"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, WebViewScreenShotsTest, testing::ValuesIn(allShots()), test::shotName);

} // namespace
} // namespace vantoro
