/*
 * Checks which navigations a page may follow and how a page's setup survives its trip through a
 * QVariant. One policy serves a page that shows documents handed to it, the other a page that
 * stays on one site; expectFollowed() puts a table of addresses to either of them. The setup is
 * turned into a map and back and must come out equal, while a value of the wrong shape must give
 * no setup at all.
 */
#include "support/printers.h"
#include "platform/web_page/web_page_setup.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The address a handed document has when the page loads it. The policy follows it in the main
// frame after expectDocument() and refuses it otherwise.
const QUrl documentAddress(u"data:text/html;charset=UTF-8,%3Chtml%3E"_qs);

struct Navigation {
    QString what;
    QString url;
    bool mainFrame;
    bool followed;
};

// The policy is not const, because follows() uses up an expected document. The cases run in order
// against the same policy, so an earlier one can affect a later one.
void expectFollowed(WebPageNavigationPolicy& policy, const std::vector<Navigation>& cases)
{
    for (const Navigation& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        // An expectation and not an assertion, so one wrong row does not hide the rows after it.
        EXPECT_EQ(policy.follows(QUrl(c.url), c.mainFrame), c.followed);
    }
}

TEST(WebPageNavigationPolicyTest, HandedDocumentStaysWithFramesFromTrustedAddresses)
{
    // Without an address or a site, the main frame refuses every row of this table. Inner frames
    // are followed over https, from the local machine or when empty, but not over plain http from
    // elsewhere, nor for data and file addresses.
    WebPageNavigationPolicy policy({.trustedFramesOnly = true, .bridgeName = u"CaptchaJsBridge"_qs});
    expectFollowed(policy,
                   {
                       {u"a document before one was handed"_qs, documentAddress.toString(), true, false},
                       {u"a link or a script's location"_qs, u"https://captcha.example.com/help"_qs, true, false},
                       {u"a plain address"_qs, u"http://127.0.0.1:4000/"_qs, true, false},
                       {u"a script address"_qs, u"javascript:alert(1)"_qs, true, false},
                       {u"a file"_qs, u"file:///etc/passwd"_qs, true, false},
                       {u"an empty page"_qs, u"about:blank"_qs, true, false},
                       {u"the service's frame"_qs, u"https://captcha.example.com/frame"_qs, false, true},
                       {u"a local frame"_qs, u"http://127.0.0.1:4000/frame"_qs, false, true},
                       {u"an empty frame"_qs, u"about:blank"_qs, false, true},
                       {u"a plain frame"_qs, u"http://captcha.example.com/frame"_qs, false, false},
                       {u"a data frame"_qs, documentAddress.toString(), false, false},
                       {u"a file frame"_qs, u"file:///etc/passwd"_qs, false, false},
                   });

    // Each document handed to the page is followed once.
    policy.expectDocument();
    // Announcements add up: two calls allow two loads and the third is refused. The refused
    // address in between uses up neither of them.
    policy.expectDocument();
    EXPECT_FALSE(policy.follows(QUrl(u"https://evil.example/"_qs), true));
    EXPECT_TRUE(policy.follows(documentAddress, true));
    EXPECT_TRUE(policy.follows(documentAddress, true));
    EXPECT_FALSE(policy.follows(documentAddress, true));
}

TEST(WebPageNavigationPolicyTest, SitePageKeepsToTheSite)
{
    // Scheme, host and port must match the site, while the host's capitals, the path and the query
    // make no difference. The look-alike host contains the site's domain but ends in another one,
    // so a search for the name within the address would wrongly accept it. Frames from elsewhere
    // are followed here because trustedFramesOnly is not set.
    WebPageNavigationPolicy policy(
        {.address = QUrl(u"https://www.vantoro.test/help"_qs), .site = QUrl(u"https://www.vantoro.test"_qs)});
    expectFollowed(policy,
                   {
                       {u"another page of the site"_qs, u"https://www.vantoro.test/agreement"_qs, true, true},
                       {u"the site in capitals"_qs, u"https://WWW.vantoro.test/download?x=1"_qs, true, true},
                       {u"plain HTTP"_qs, u"http://www.vantoro.test/help"_qs, true, false},
                       {u"another port"_qs, u"https://www.vantoro.test:8443/help"_qs, true, false},
                       {u"a look-alike host"_qs, u"https://vantoro.test.evil.example/help"_qs, true, false},
                       {u"another site"_qs, u"https://github.com/"_qs, true, false},
                       {u"a document nobody handed"_qs, documentAddress.toString(), true, false},
                       {u"a frame from elsewhere"_qs, u"https://player.example.com/embed"_qs, false, true},
                   });
}

TEST(WebPageSetupTest, CrossesTheChannelWholeAndRefusesWhatDoesNotFit)
{
    // The flag is true and the texts are not empty, so a field lost on the way would make the
    // result differ.
    const WebPageSetup setup{.address = QUrl(u"https://www.vantoro.test/help?lang=en"_qs),
                             .site = QUrl(u"https://www.vantoro.test"_qs),
                             .trustedFramesOnly = true,
                             .bridgeName = u"CaptchaJsBridge"_qs,
                             .scriptUrl = QUrl(u"https://captcha.example.com/sdk.js"_qs),
                             .appId = u"42"_qs};
    EXPECT_EQ(WebPageSetup::fromVariant(setup.toVariant()), setup);

    struct Case {
        std::string what;
        QVariant value;
    };
    // Each damaged map starts from a good one and differs in a single key, so that key alone
    // explains the refusal.
    QVariantMap withoutBridge = setup.toVariant();
    withoutBridge.remove(u"bridgeName"_qs);
    QVariantMap numberAddress = setup.toVariant();
    numberAddress.insert(u"address"_qs, 7);
    QVariantMap textFlag = setup.toVariant();
    // QVariant would convert this text to true, so the stored type has to be checked before any
    // conversion.
    textFlag.insert(u"trustedFramesOnly"_qs, u"true"_qs);
    const std::vector<Case> cases{
        {"not a map", QVariant(QVariantList{})},
        {"a key missing", withoutBridge},
        {"a number for an address", numberAddress},
        {"text for a flag", textFlag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One bad field refuses the whole setup; nothing is filled in with a default.
        EXPECT_EQ(WebPageSetup::fromVariant(c.value), std::nullopt);
    }
}

} // namespace
} // namespace vantoro
