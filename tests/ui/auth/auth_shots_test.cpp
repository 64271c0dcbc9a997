/*
 * Renders the captcha dialog, the country picker and the consent page with and without its sheet,
 * and checks that each picture has the asked size and that QML gave no warnings. A Shot names the
 * scene, language and window size of one run. The test body sets the language first, lets one of
 * the show helpers load the scene and wait for it to come to rest, and only then grabs the window.
 * A captcha request is still open at that point, so the body ends it before the fixture goes away.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/auth/country_code_repository.h"
#include "l10n/app_localizations.h"
#include "ui/auth/agreement/agreement_documents.h"
#include "ui/auth/captcha_flow_fixture.h"
#include "ui/auth/login/view_models/country_code_view_model_factory.h"
#include "ui/qml_window.h"
#include "ui/shots.h"
#include "ui/web_view/open_web_page.h"


#include <ostream>

namespace vantoro {
namespace {

using test::Shot;
using test::shotName;

// The consent pieces on a page: the wide row with and without its reminder, the narrow
// line, and the sheet over them.
const QString consentPage = uR"(
Rectangle {
    id: page
    required property AgreementDocuments documents
    function showSheet() { sheet.open() }
    color: Theme.pageBackground
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 28
        ExpandedAgreementRow { Layout.fillWidth: true; Layout.maximumWidth: 560; reminderDue: true }
        ExpandedAgreementRow { Layout.fillWidth: true; Layout.maximumWidth: 560; checked: true }
        Item { Layout.fillHeight: true }
        AgreementLine { Layout.fillWidth: true; checked: true }
    }
    AgreementModal { id: sheet; objectName: "sheet"; documents: page.documents }
}
)"_qs;

// Renders each sign-in piece; with VANTORO_UI_SHOTS set, the pictures are kept there.
class AuthShotsTest : protected test::LocalCaptchaService,
                      public test::CaptchaFlowFixture,
                      public testing::WithParamInterface<Shot> {
protected:
    // LocalCaptchaService is the first base, so the provider already exists when its script URL is
    // read for the fixture's arguments.
    AuthShotsTest()
        : CaptchaFlowFixture(u":/assets/captcha.html"_qs, {.scriptUrl = provider.scriptUrl(), .appId = u"4711"_qs})
    {
    }

    void showCaptcha(test::QmlWindow& window)
    {
        // The page waits on its challenge while it is pictured.
        provider.enqueue(test::FakeCaptchaProvider::passed(), true);
        ASSERT_NE(window.load(u"CaptchaDialogHost {}"_qs, {{u"flow"_qs, QVariant::fromValue(&m_flow)}}), nullptr);
        // Kept in a member because the request outlives this helper; the test body closes it after
        // the grab.
        m_pending = requestProof();
        // One recorded challenge shows that the page has loaded and run the service's script, so
        // the picture is not of a half-loaded dialog.
        ASSERT_TRUE(eventually([&] { return provider.challenges().size() == 1; }));
    }

    void showPicker(test::QmlWindow& window)
    {
        QQuickItem* host = window.load(u"Item { id: host; required property CountryCodeViewModelFactory factory\n"
                                       "CountryCodeSelector { objectName: \"selector\"; factory: host.factory } }"_qs,
                                       {{u"factory"_qs, QVariant::fromValue(&m_countryCodes)}});
        ASSERT_NE(host, nullptr);
        QObject* selector = host->findChild<QObject*>(u"selector"_qs);
        const QList<CountryCode> countries = m_repository.getCountryCodes();
        // The selector is a QML object, so its function is called by name with a QVariant. Index 1
        // needs a repository with at least two countries.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(selector, "openWith", Q_ARG(QVariant, QVariant::fromValue(countries[1]))));
    }

    void showConsent(test::QmlWindow& window, bool withSheet)
    {
        QQuickItem* page = window.load(consentPage, {{u"documents"_qs, QVariant::fromValue(&m_documents)}});
        ASSERT_NE(page, nullptr);
        if (withSheet) {
            ASSERT_TRUE(QMetaObject::invokeMethod(page, "showSheet"));
            QQuickItem* scrim = window.find(u"agreementModalScrim"_qs);
            // Full opacity means that the scrim has finished fading in; an earlier grab would
            // catch it half way.
            ASSERT_TRUE(eventually([&] { return scrim->opacity() == 1.0; }));
            QQuickItem* card = window.find(u"agreementModalCard"_qs);
            // The card has arrived once its lower edge is at least 16 above the window's bottom:
            // in a window 832 high, at 816 or less.
            ASSERT_TRUE(eventually([&] { return card->y() + card->height() <= window.window().height() - 16; }));
        }
    }

    // The order of these members matters: the factory is built from the repository, the opener
    // from the navigator, and the documents from the opener.
    LocalCountryCodeRepository m_repository;
    CountryCodeViewModelFactory m_countryCodes{m_repository, m_settings};
    test::FakePageNavigator m_navigator;
    WebPageOpener m_opener{m_navigator, m_launcher, QUrl(u"https://www.vantoro.test"_qs), true};
    AgreementDocuments m_documents{m_opener, QUrl(u"https://www.vantoro.test"_qs)};
    // Stays null in the scenes without a captcha, which is how the test body knows whether there
    // is a request to end.
    std::shared_ptr<Pending> m_pending;
};

TEST_P(AuthShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    setLanguage(shot.language);
    AppLocalizations localizations;
    test::QmlWindow window(shot.size);
    // The texts go into the engine before a scene is loaded from it.
    ASSERT_TRUE(localizations.apply(AppLocale::parse(shot.language), window.engine()));
    if (shot.scene == u"captcha")
        showCaptcha(window);
    else if (shot.scene == u"picker")
        showPicker(window);
    else
        showConsent(window, shot.scene == u"sheet");

    const QImage image = window.grab();
    // The image is measured in device pixels: at a ratio of 2, a 1280 by 832 window gives 2560 by
    // 1664, which the division brings back.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), shot.size);
    EXPECT_EQ(window.warnings(), QStringList());
    test::keepPicture(image, u"auth-"_qs + test::shotFileName(shot));
    if (m_pending) {
        // Closing the dialog ends the request without a proof; the wait lets its callback run
        // while the fixture still exists.
        m_flow.dialogClosed();
        EXPECT_TRUE(eventually([&] { return m_pending->done; }));
    }
    // Lets go of the reply that showCaptcha() had the service hold back.
    service.release();
}

std::vector<Shot> allShots()
{
    // These names must match the ones compared in the test body, where any unknown name falls
    // through to the consent page without its sheet.
    return test::everyShotOf({u"captcha"_qs, u"picker"_qs, u"consent"_qs, u"sheet"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, AuthShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro
