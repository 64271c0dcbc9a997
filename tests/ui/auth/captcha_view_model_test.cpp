#include "data/services/local/html_loader.h"
#include "support/printers.h"
#include "ui/auth/captcha/view_models/captcha_view_model.h"
#include "utils/fake_navigation.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const CaptchaPageSettings servicePage{.scriptUrl = QUrl(u"https://captcha.example.com/sdk.js"_qs), .appId = u"42"_qs};

// The view model with its outcomes recorded.
class CaptchaViewModelTest : public testing::Test {
protected:
    CaptchaViewModelTest() { useLanguage(u"zh"_qs); }

    void useLanguage(const QString& languageCode, const CaptchaPageSettings& settings = servicePage)
    {
        m_model
            = std::make_unique<CaptchaViewModel>(m_loader, m_launcher, CaptchaViewModel::Setup{languageCode, settings});
        m_model->registerCallbacks(
            [this](const QString& message) { m_failures.append(message); },
            [this](const QString& ticket, const QString& randstr) { m_successes.append(ticket + u'|' + randstr); });
    }

    void writePage(const QByteArray& html)
    {
        QFile file(m_pagePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    // The page the view is handed, if any.
    std::optional<QString> requestPage()
    {
        QSignalSpy ready(m_model.get(), &CaptchaViewModel::pageReady);
        m_model->handleCaptchaRequest();
        QCoreApplication::processEvents();
        if (ready.isEmpty())
            return std::nullopt;
        return ready.takeFirst().at(0).toString();
    }

    QTemporaryDir m_directory;
    QString m_pagePath = m_directory.filePath(u"captcha.html"_qs);
    HtmlLoader m_loader{m_pagePath};
    test::RecordingUrlLauncher m_launcher;
    std::unique_ptr<CaptchaViewModel> m_model;
    QStringList m_failures;
    QStringList m_successes;
};

TEST_F(CaptchaViewModelTest, EnglishAddsTheLanguageOptionOnce)
{
    const QString page = u"<script>\n        const sdkOptions = {\n        };\n// const sdkOptions = {\n</script>"_qs;
    struct Case {
        QString html;
        QString language;
        QString shown;
    };
    const std::vector<Case> cases{
        {page, u"en"_qs,
         u"<script>\n        const sdkOptions = {\n          userLanguage: 'en',\n        };\n// const sdkOptions = {\n</script>"_qs},
        {page, u"zh"_qs, page},
        {page, u"fr"_qs, page},
        {page, u""_qs, page},
        {u"<p>const sdkOptions={</p>"_qs, u"en"_qs, u"<p>const sdkOptions={</p>"_qs},
        {u""_qs, u"en"_qs, u""_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.language + u": "_qs + c.html).toStdString());
        EXPECT_EQ(CaptchaViewModel::pageForLanguage(c.html, c.language), c.shown);
    }
}

TEST_F(CaptchaViewModelTest, LoadsTheStoredPageAsItIs)
{
    const QByteArray stored = "<html>\r\n  const sdkOptions = {\n  }; \xe4\xb8\xad\n</html>";
    writePage(stored);
    EXPECT_EQ(requestPage(), QString::fromUtf8(stored));
    useLanguage(u"en"_qs);
    EXPECT_EQ(requestPage(), u"<html>\r\n  const sdkOptions = {\n          userLanguage: 'en',\n  }; 中\n</html>"_qs);
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(CaptchaViewModelTest, PageThatCannotBeReadFails)
{
    EXPECT_EQ(requestPage(), std::nullopt);
    ASSERT_EQ(m_failures.size(), 1);
    EXPECT_TRUE(m_failures.first().startsWith(u"StorageException: Cannot read "_qs))
        << m_failures.first().toStdString();
}

TEST_F(CaptchaViewModelTest, ScriptOnlyFromHttpsOrThisMachine)
{
    writePage("<html></html>");
    struct Case {
        QString scriptUrl;
        bool loaded;
    };
    const std::vector<Case> cases{
        {u"https://captcha.example.com/sdk.js"_qs, true},
        {u"http://127.0.0.1:8080/captcha/provider.js"_qs, true},
        {u"http://localhost/provider.js"_qs, true},
        {u"http://[::1]:9000/provider.js"_qs, true},
        {u"http://captcha.example.com/sdk.js?key=secret"_qs, false},
        {u"ftp://captcha.example.com/sdk.js"_qs, false},
        {u"file:///tmp/sdk.js"_qs, false},
        {u""_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scriptUrl.toStdString());
        m_failures.clear();
        useLanguage(u"zh"_qs, {.scriptUrl = QUrl(c.scriptUrl), .appId = u"42"_qs});
        EXPECT_EQ(requestPage().has_value(), c.loaded);
        EXPECT_EQ(m_failures.size(), c.loaded ? 0 : 1);
    }
    // The refused address shows without its query.
    EXPECT_FALSE(m_failures.join(u' ').contains(u"secret"_qs));
}

TEST_F(CaptchaViewModelTest, BridgeHandsTheSettingsAndTakesTextOnly)
{
    QQmlWebChannel channel;
    m_model->attachChannel(&channel);
    const auto registered = static_cast<QWebChannel&>(channel).registeredObjects();
    ASSERT_EQ(registered.keys(), QStringList{u"CaptchaJsBridge"_qs});
    QObject* bridge = registered.value(u"CaptchaJsBridge"_qs);
    EXPECT_EQ(bridge->property("scriptUrl").toString(), u"https://captcha.example.com/sdk.js"_qs);
    EXPECT_EQ(bridge->property("appId").toString(), u"42"_qs);

    const auto post = [&](const QJsonValue& message) {
        ASSERT_TRUE(QMetaObject::invokeMethod(bridge, "postMessage", Q_ARG(QJsonValue, message)));
    };
    post(QJsonObject{{u"ret"_qs, 0}, {u"ticket"_qs, u"t"_qs}, {u"randstr"_qs, u"r"_qs}});
    post(QJsonValue(0));
    post(QJsonValue());
    EXPECT_TRUE(m_successes.isEmpty());
    EXPECT_EQ(m_failures, QStringList(3, u"FormatException: Message is not text (source: CaptchaMessage)"_qs));

    m_failures.clear();
    post(QJsonValue(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs));
    post(QJsonValue(uR"({"ret": 4})"_qs));
    EXPECT_EQ(m_successes, QStringList{u"t|r"_qs});
    EXPECT_EQ(m_failures, QStringList{u"User cancelled captcha"_qs});
}

TEST_F(CaptchaViewModelTest, MissingCallbacksAreSkipped)
{
    m_model->registerCallbacks({}, {});
    m_model->handleJsMessage(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs);
    m_model->handleJsMessage(u"broken"_qs);
    EXPECT_EQ(requestPage(), std::nullopt);
}

TEST_F(CaptchaViewModelTest, ViewStaysOnThePage)
{
    const QUrl pageAddress(u"data:text/html;charset=UTF-8,%3Chtml%3E"_qs);
    const QUrl elsewhere(u"https://evil.example/"_qs);
    struct Case {
        QString what;
        QUrl url;
        bool mainFrame;
        bool followed;
    };
    const auto web = [](const char16_t* url) { return QUrl(QString::fromUtf16(url)); };
    const std::vector<Case> cases{
        {u"the page before it was asked for"_qs, pageAddress, true, false},
        {u"a link or a script's location"_qs, web(u"https://captcha.example.com/help"), true, false},
        {u"a plain address"_qs, web(u"http://127.0.0.1:4000/"), true, false},
        {u"a script address"_qs, web(u"javascript:alert(1)"), true, false},
        {u"a file"_qs, web(u"file:///etc/passwd"), true, false},
        {u"an empty page"_qs, web(u"about:blank"), true, false},
        {u"the service's frame"_qs, web(u"https://captcha.example.com/frame"), false, true},
        {u"a local frame"_qs, web(u"http://127.0.0.1:4000/frame"), false, true},
        {u"an empty frame"_qs, web(u"about:blank"), false, true},
        {u"a plain frame"_qs, web(u"http://captcha.example.com/frame"), false, false},
        {u"a data frame"_qs, pageAddress, false, false},
        {u"a file frame"_qs, web(u"file:///etc/passwd"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        EXPECT_EQ(m_model->acceptNavigation(c.url, c.mainFrame), c.followed);
    }

    // Each page handed to the view is followed once.
    writePage("<html></html>");
    ASSERT_TRUE(requestPage().has_value());
    ASSERT_TRUE(requestPage().has_value());
    EXPECT_FALSE(m_model->acceptNavigation(elsewhere, true));
    EXPECT_TRUE(m_model->acceptNavigation(pageAddress, true));
    EXPECT_TRUE(m_model->acceptNavigation(pageAddress, true));
    EXPECT_FALSE(m_model->acceptNavigation(pageAddress, true));
    EXPECT_TRUE(m_launcher.opened().isEmpty());
}

TEST_F(CaptchaViewModelTest, NewWindowsOpenInTheBrowserOnlyWhenTheUserAsked)
{
    const QUrl help(u"https://captcha.example.com/help"_qs);
    m_model->requestNewWindow(help, false);
    m_model->requestNewWindow(QUrl(u"javascript:void(0)"_qs), true);
    m_model->requestNewWindow(QUrl(u"file:///etc/hosts"_qs), true);
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    m_model->requestNewWindow(help, true);
    EXPECT_EQ(m_launcher.opened(), QList<QUrl>{help});
}

} // namespace
} // namespace vantoro
