/*
 * Tests the proof flow without a web page, mostly by handing messages straight to the dialog's
 * view model. Asking for a proof creates that model at once, and a message or a close clears it at
 * once, but the caller usually hears of the result only from the event loop. The tests therefore
 * check the model directly and run the loop before they read the Pending.
 */
#include "l10n/app_localizations.h"
#include "support/printers.h"
#include "ui/auth/captcha_flow_fixture.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

namespace vantoro {
namespace {

class CaptchaProofFlowTest : public test::CaptchaFlowFixture {
protected:
    // The open dialog's view model, as the dialog host sees it.
    CaptchaViewModel& dialog()
    {
        // Call this only while a dialog is open, as the model is dereferenced.
        CaptchaViewModel* model = m_flow.dialogModel();
        EXPECT_NE(model, nullptr);
        return *model;
    }
};

TEST_F(CaptchaProofFlowTest, PassedChallengeYieldsTheProofOnceTheDialogIsGone)
{
    setLanguage(u"en"_qs);
    // Counts the changes of the model: one when the dialog opens and a second when it closes.
    QSignalSpy dialogs(&m_flow, &CaptchaProofFlow::dialogModelChanged);
    auto pending = requestProof();
    ASSERT_EQ(dialogs.count(), 1);
    // A QPointer turns null when its object is deleted, which the last check relies on.
    QPointer<CaptchaViewModel> model = &dialog();

    model->handleJsMessage(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs);
    EXPECT_EQ(m_flow.dialogModel(), nullptr);
    EXPECT_EQ(dialogs.count(), 2);
    // The screen goes on from the event loop, not from inside the page's message.
    EXPECT_FALSE(pending->done);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
    // Carries out deletions put off with deleteLater(), so the check on the model does not depend
    // on how long the loop ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pending->proof, (CaptchaRequest{.ticket = u"t"_qs, .randstr = u"r"_qs}));
    EXPECT_TRUE(errorToasts().isEmpty());
    EXPECT_TRUE(model.isNull());
}

TEST_F(CaptchaProofFlowTest, EveryFailureClosesTheDialogWithOneToast)
{
    AppLocalizations localizations;
    QQmlEngine engine;
    // A cancel, an error code and a message that is not an object all have to end in the same
    // toast.
    for (const QString& message : {uR"({"ret": 4})"_qs, uR"({"ret": 1, "errorCode": "E"})"_qs, u"[]"_qs}) {
        SCOPED_TRACE(message.toStdString());
        ASSERT_TRUE(localizations.apply(AppLocale::parse(u"zh"_qs), engine));
        auto pending = requestProof();
        dialog().handleJsMessage(message);
        EXPECT_EQ(m_flow.dialogModel(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
        EXPECT_EQ(pending->proof, std::nullopt);
        EXPECT_EQ(errorToasts(), QStringList{u"验证失败"_qs});
        // Expires the toast by the virtual clock, so the next round counts only its own.
        m_clock.advance(ToastQueue::lifetime);
    }

    // The same flow now has to give the English text, so the wording must be looked up when the
    // toast is made and not kept from before.
    ASSERT_TRUE(localizations.apply(AppLocale::parse(u"en"_qs), engine));
    auto pending = requestProof();
    dialog().handleJsMessage(uR"({"ret": 0})"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, std::nullopt);
    EXPECT_EQ(errorToasts(), QStringList{u"Failed to prove you are human"_qs});
}

TEST_F(CaptchaProofFlowTest, PageThatCannotLoadFailsLikeTheChallenge)
{
    // The resource does not exist, so the failure comes from loading the page and not from a
    // message.
    HtmlLoader missing(u":/missing/captcha.html"_qs);
    CaptchaProofFlow flow(
        {.loader = missing, .settings = m_settings, .launcher = m_launcher, .notifications = m_notifications},
        {.scriptUrl = QUrl(u"https://captcha.example.com/sdk.js"_qs), .appId = u"42"_qs});
    auto pending = requestProof(flow);
    ASSERT_NE(flow.dialogModel(), nullptr);
    const QPointer<WebPage> page = flow.dialogModel()->page();
    // The page is asked for by hand, as no QML host is running here to do it.
    flow.dialogModel()->handleCaptchaRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
    // The page may already be deleted along with its model; if it is still there, it must not have
    // received a document.
    EXPECT_TRUE(!page || !page->document());
    EXPECT_EQ(flow.dialogModel(), nullptr);
    EXPECT_EQ(pending->proof, std::nullopt);
    EXPECT_EQ(errorToasts().size(), 1);
}

TEST_F(CaptchaProofFlowTest, ClosingTheDialogYieldsNothingAndShowsNothing)
{
    auto pending = requestProof();
    QPointer<CaptchaViewModel> model = &dialog();
    // The model is cleared from the flow here, but its object has to last until the event loop
    // runs, because the late messages below are still sent to it.
    m_flow.dialogClosed();
    EXPECT_EQ(m_flow.dialogModel(), nullptr);
    // A late message of the closed page changes nothing.
    model->handleJsMessage(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs);
    model->handleJsMessage(uR"({"ret": 4})"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, std::nullopt);
    EXPECT_TRUE(errorToasts().isEmpty());
    // A close with no dialog open is allowed and has nothing to end.
    m_flow.dialogClosed();
}

TEST_F(CaptchaProofFlowTest, OneDialogAtATime)
{
    auto first = requestProof();
    CaptchaViewModel* model = &dialog();
    auto second = requestProof();
    // The second request is turned away at once, without a turn of the event loop, and the first
    // keeps its dialog.
    EXPECT_TRUE(second->done);
    EXPECT_EQ(second->proof, std::nullopt);
    EXPECT_EQ(m_flow.dialogModel(), model);

    model->handleJsMessage(uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->done; }));
    EXPECT_TRUE(first->proof.has_value());

    // Each opening has a view model of its own.
    auto third = requestProof();
    EXPECT_NE(m_flow.dialogModel(), nullptr);
    m_flow.dialogClosed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return third->done; }));
}

TEST_F(CaptchaProofFlowTest, FlowGoneWhileTheDialogIsOpenYieldsNothing)
{
    // Held by pointer so that the test can destroy the flow in the middle of a request; empty page
    // settings will do, as no page is loaded.
    auto flow = std::make_unique<CaptchaProofFlow>(
        CaptchaProofFlow::Services{
            .loader = m_loader, .settings = m_settings, .launcher = m_launcher, .notifications = m_notifications},
        CaptchaPageSettings{});
    auto pending = requestProof(*flow);
    ASSERT_NE(flow->dialogModel(), nullptr);
    flow.reset();
    // Destroying the flow ends the request, but the callback still arrives through the event loop
    // and not from inside the destructor.
    EXPECT_FALSE(pending->done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, std::nullopt);
    EXPECT_TRUE(errorToasts().isEmpty());
}

} // namespace
} // namespace vantoro
