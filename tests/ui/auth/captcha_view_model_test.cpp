/*
 * Exercises the view model behind the captcha web page against a real file in a temporary
 * directory. The fixture builds the model with a launcher that records what it opens and callbacks
 * that append to two lists. A test requests the page or emits the web page's signals by hand, then
 * reads the page's document, the two lists or the launcher. Changing the language or the script
 * address means building a new model, while the lists and the page file carry over.
 */
#include "data/services/local/html_loader.h"
#include "support/printers.h"
#include "ui/auth/captcha/view_models/captcha_view_model.h"
#include "utils/fake_navigation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const CaptchaPageSettings servicePage{.scriptUrl = QUrl(u"https://captcha.example.com/sdk.js"_qs), .appId = u"42"_qs};

// The view model with its outcomes recorded.
class CaptchaViewModelTest : public testing::Test {
protected:
    CaptchaViewModelTest() { useLanguage(u"zh"_qs); }

    // Replaces the whole model, because language and settings are handed over at construction. The
    // callbacks are registered again on the new one; the recorded outcomes are not cleared.
    void useLanguage(const QString& languageCode, const CaptchaPageSettings& settings = servicePage)
    {
        m_model
            = std::make_unique<CaptchaViewModel>(m_loader, m_launcher, CaptchaViewModel::Setup{languageCode, settings});
        // Ticket and random string are joined, so "t" and "r" are recorded as "t|r" and one
        // comparison checks both and their order.
        m_model->registerCallbacks(
            [this](const QString& message) { m_failures.append(message); },
            [this](const QString& ticket, const QString& randstr) { m_successes.append(ticket + u'|' + randstr); });
    }

    // The file does not exist until this runs. A failed open ends only this helper, not the test
    // that called it.
    void writePage(const QByteArray& html)
    {
        QFile file(m_pagePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    // The document the web page is handed, if any.
    std::optional<QString> requestPage()
    {
        m_model->handleCaptchaRequest();
        // Turns the event loop once, so that anything the request has queued is delivered before
        // the document is read.
        QCoreApplication::processEvents();
        return m_model->page()->document();
    }

    // The order of the members matters: the path is taken from the directory and the loader from
    // the path. The model is destroyed before the loader and launcher it was given.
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
    // The object's opening line occurs twice, as code and in a script comment, so replacing every
    // occurrence would show up as a second userLanguage line.
    const QString page = u"<script>\n        const sdkOptions = {\n        };\n// const sdkOptions = {\n</script>"_qs;
    struct Case {
        QString html;
        QString language;
        QString shown;
    };
    // Only "en" changes the page here. Even then the opening line must match exactly:
    // "sdkOptions={" without the blanks is left alone, and an empty page stays empty.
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
    // Mixed line ends and a character of three UTF-8 bytes show that nothing is converted on the
    // way from the file to the page.
    const QByteArray stored = "<html>\r\n  const sdkOptions = {\n  }; \xe4\xb8\xad\n</html>";
    writePage(stored);
    EXPECT_EQ(requestPage(), QString::fromUtf8(stored));
    useLanguage(u"en"_qs);
    // The added line keeps its ten spaces although the object is indented by two here: the
    // indentation is fixed, not taken from the page.
    EXPECT_EQ(requestPage(), u"<html>\r\n  const sdkOptions = {\n          userLanguage: 'en',\n  }; 中\n</html>"_qs);
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(CaptchaViewModelTest, PageThatCannotBeReadFails)
{
    // No page was written, so the read fails: there is no document, and the reason arrives through
    // the failure callback.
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
    // Plain http passes for the loopback names and addresses on any of these ports. For another
    // host it is refused, as are ftp, file and an empty address.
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
        // The list outlives the model, so without this a count of 0 or 1 would include the
        // failures of earlier cases.
        m_failures.clear();
        useLanguage(u"zh"_qs, {.scriptUrl = QUrl(c.scriptUrl), .appId = u"42"_qs});
        EXPECT_EQ(requestPage().has_value(), c.loaded);
        EXPECT_EQ(m_failures.size(), c.loaded ? 0 : 1);
    }
    // The refused address shows without its query.
    EXPECT_FALSE(m_failures.join(u' ').contains(u"secret"_qs));
}

TEST_F(CaptchaViewModelTest, PageHasTheBridgeAndTheAppTakesTextOnly)
{
    WebPage* page = m_model->page();
    EXPECT_EQ(page->setup(),
              (WebPageSetup{.trustedFramesOnly = true,
                            .bridgeName = u"CaptchaJsBridge"_qs,
                            .scriptUrl = servicePage.scriptUrl,
                            .appId = u"42"_qs}));
    // Nothing runs before the page is shown.
    EXPECT_FALSE(page->running());

    const auto post = [&](const QVariant& message) { emit page->messagePosted(message); };
    // A map with the right fields, a number, a null value and a list holding valid JSON text are
    // each refused by their type, before their content counts.
    post(QVariantMap{{u"ret"_qs, 0}, {u"ticket"_qs, u"t"_qs}, {u"randstr"_qs, u"r"_qs}});
    post(QVariant(qint64{0}));
    post(QVariant());
    post(QVariantList{uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs});
    EXPECT_TRUE(m_successes.isEmpty());
    // This constructor makes a list of four equal messages, one for each post above.
    EXPECT_EQ(m_failures, QStringList(4, u"FormatException: Message is not text (source: CaptchaMessage)"_qs));

    m_failures.clear();
    // The same JSON succeeds once it arrives as a plain string. A "ret" of 0 is a success and 4 is
    // reported as the user's cancel.
    post(QVariant(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs));
    post(QVariant(uR"({"ret": 4})"_qs));
    EXPECT_EQ(m_successes, QStringList{u"t|r"_qs});
    EXPECT_EQ(m_failures, QStringList{u"User cancelled captcha"_qs});
}

TEST_F(CaptchaViewModelTest, MissingCallbacksAreSkipped)
{
    // Empty callbacks replace the recording ones. A success, a broken message and an unreadable
    // page then have nobody to tell, and the test passes if none of them throws or crashes.
    m_model->registerCallbacks({}, {});
    m_model->handleJsMessage(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs);
    m_model->handleJsMessage(u"broken"_qs);
    EXPECT_EQ(requestPage(), std::nullopt);
}

TEST_F(CaptchaViewModelTest, WaysOffThePageOpenInTheBrowserOnlyWhenTheUserAsked)
{
    const QUrl help(u"https://captcha.example.com/help"_qs);
    WebPage* page = m_model->page();
    // The flag says whether the user asked. Without it even an https address stays closed; with
    // it, the javascript and file addresses are still refused.
    emit page->leaveRequested(help, false);
    emit page->leaveRequested(QUrl(u"javascript:void(0)"_qs), true);
    emit page->leaveRequested(QUrl(u"file:///etc/hosts"_qs), true);
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    emit page->leaveRequested(help, true);
    EXPECT_EQ(m_launcher.opened(), QList<QUrl>{help});
}

} // namespace
} // namespace vantoro
