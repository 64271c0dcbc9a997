/*
 * Tests the user agreement's parts: the documents opened as web pages, the one-line and wide
 * consent rows, and the modal sheet. The fixture joins a QML window and localizations with a fake
 * navigator and a recording launcher, so opened pages can be inspected on a stack. The rows only
 * emit signals and leave state to their host, while the sheet opens documents itself. Tests act
 * through real mouse and key events and often switch the language in place. Most finish by
 * checking that QML logged no warnings.
 */
#include "l10n/app_localizations.h"
#include "support/printers.h"
#include "ui/auth/agreement/agreement_documents.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "utils/fake_navigation.h"
#include "ui/web_view/open_web_page.h"
#include "ui/web_view/webview_screen_model.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const QUrl site(u"https://www.vantoro.test"_qs);

class AgreementTest : public testing::Test {
protected:
    // Every test starts in Chinese; those that need English switch later, on the same engine.
    AgreementTest() { useLanguage(u"zh"_qs); }

    // Can be called while a component is loaded, whose texts are then expected to follow without a
    // reload.
    void useLanguage(const QString& languageCode)
    {
        ASSERT_TRUE(m_localizations.apply(AppLocale::parse(languageCode), m_window.engine()));
    }

    // Taps the link `href` of a sentence where it is drawn.
    void clickLink(const QString& textName, const QString& href)
    {
        // The layout must be finished first, or the size and link positions read below could be
        // outdated.
        m_window.settle();
        QQuickItem* text = m_window.find(textName);
        ASSERT_NE(text, nullptr);
        // The links are part of one text item and have no item of their own to click, so the text
        // is probed every two pixels, starting at (1, 1), until a point reports the wanted link.
        for (int y = 1; y < text->height(); y += 2) {
            for (int x = 1; x < text->width(); x += 2) {
                QString link;
                ASSERT_TRUE(QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                                      Q_ARG(qreal, y)));
                if (link == href) {
                    // The probed point is in the text's own coordinates, whereas the mouse event
                    // needs window coordinates.
                    QTest::mouseClick(&m_window.window(), Qt::LeftButton, {},
                                      text->mapToScene(QPointF(x, y)).toPoint());
                    return;
                }
            }
        }
        // Reached when no probed point had the link. FAIL returns from this helper only, so the
        // calling test still runs on to its own checks.
        FAIL() << "no link " << href.toStdString() << " in " << textName.toStdString();
    }

    // The text property holds markup for the links; passing it through a QTextDocument leaves the
    // words a user reads, independent of styling.
    [[nodiscard]] QString plainText(const QString& textName) const
    {
        QTextDocument document;
        document.setHtml(m_window.find(textName)->property("text").toString());
        return document.toPlainText();
    }

    // Order matters from here on: the opener is built from the navigator and the launcher, and the
    // documents from the opener, so each must be declared after what it uses.
    AppLocalizations m_localizations;
    test::QmlWindow m_window{{390, 844}};
    test::FakePageNavigator m_navigator;
    test::RecordingUrlLauncher m_launcher;
    WebPageOpener m_opener{m_navigator, m_launcher, site, true};
    AgreementDocuments m_documents{m_opener, site};
};

// Titles depend on the language while addresses do not, so each document is opened in both
// languages.
TEST_F(AgreementTest, DocumentsOpenAsWebPagesTitledInTheLanguageShown)
{
    struct Case {
        QString language;
        std::function<void()> open;
        QString title;
        QString address;
    };
    // The lambdas postpone opening until the loop has set the case's language, which the title is
    // taken from.
    const std::vector<Case> cases{
        {u"zh"_qs, [&] { m_documents.openTerms(); }, u"《用户协议》"_qs, u"https://www.vantoro.test/agreement"_qs},
        {u"zh"_qs, [&] { m_documents.openPrivacy(); }, u"《隐私政策》"_qs,
         u"https://www.vantoro.test/agreement_privacy"_qs},
        {u"en"_qs, [&] { m_documents.openTerms(); }, u"Terms of Use"_qs, u"https://www.vantoro.test/agreement"_qs},
        {u"en"_qs, [&] { m_documents.openPrivacy(); }, u"Privacy Policy"_qs,
         u"https://www.vantoro.test/agreement_privacy"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.language + u' ' + c.title).toStdString());
        useLanguage(c.language);
        c.open();
        ASSERT_EQ(m_navigator.stack().size(), 1U);
        // The cast gives null if some other kind of page was pushed, which the next assertion
        // catches before the pointer is used.
        const auto* page = qobject_cast<WebViewScreenModel*>(m_navigator.stack().back()->viewModel.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->address(), QUrl(c.address));
        EXPECT_TRUE(page->embedded());
        // Removes the page, so that the next case again finds exactly one on the stack.
        m_navigator.pop({});
    }
    // Nothing went to the launcher: all four documents stayed inside the app.
    EXPECT_TRUE(m_launcher.opened().isEmpty());
}

// The line is a controlled component: a click reports the wanted value but does not change the
// checked property.
TEST_F(AgreementTest, LineReportsTheNewValueAndNeverRemindsAnything)
{
    QQuickItem* line = m_window.load(u"AgreementLine { checked: true }"_qs);
    ASSERT_NE(line, nullptr);
    // Signals declared in QML have no C++ member pointer, so the spies use the string-based SIGNAL
    // form.
    QSignalSpy toggled(line, SIGNAL(toggled(bool)));
    QSignalSpy terms(line, SIGNAL(termsRequested()));
    QSignalSpy privacy(line, SIGNAL(privacyRequested()));
    EXPECT_EQ(plainText(u"agreementLineText"_qs), u"我已阅读并同意用户协议和隐私政策"_qs);

    m_window.click(m_window.find(u"agreementLineBox"_qs));
    ASSERT_EQ(toggled.count(), 1);
    // The box was checked, so the click asks for false.
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    // The value is the host's to keep.
    EXPECT_TRUE(m_window.find(u"agreementLineBox"_qs)->property("checked").toBool());
    // Plays the host's part by accepting the change; the next click must then ask for true.
    line->setProperty("checked", false);
    m_window.click(m_window.find(u"agreementLineBox"_qs));
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_TRUE(toggled.at(1).at(0).toBool());

    clickLink(u"agreementLineText"_qs, u"terms"_qs);
    clickLink(u"agreementLineText"_qs, u"privacy"_qs);
    EXPECT_EQ(terms.count(), 1);
    EXPECT_EQ(privacy.count(), 1);
    // This line has no reminder item at all, unlike the wide row tested further down.
    EXPECT_EQ(m_window.find(u"landing-agreement-error"_qs), nullptr);

    useLanguage(u"en"_qs);
    EXPECT_EQ(plainText(u"agreementLineText"_qs),
              u"I have read and agree to the Terms of Service and Privacy Policy"_qs);
    EXPECT_EQ(m_window.warnings(), QStringList());
}

// Both links share one focusable sentence, so Tab has to step within it before the focus may move
// on.
TEST_F(AgreementTest, TheKeyboardVisitsBothLinksInTurnAndOpensThem)
{
    QQuickItem* line = m_window.load(u"AgreementLine { width: 360 }"_qs);
    ASSERT_NE(line, nullptr);
    QSignalSpy terms(line, SIGNAL(termsRequested()));
    QSignalSpy privacy(line, SIGNAL(privacyRequested()));
    QQuickItem* sentence = m_window.find(u"agreementLineText"_qs);
    // The items whose focus is looked up by name; the sentence's name stays the same for both
    // links, so onLink tells them apart.
    const QStringList names{u"agreementLineBox"_qs, u"agreementLineText"_qs};
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&m_window.window(), key, modifiers);
        m_window.settle();
    };
    // The link the keyboard is on, and how many links are drawn underlined.
    const auto onLink = [sentence] {
        // Comparing the pair checks that the reported link and the drawing agree: one underline
        // when a link is current, none otherwise.
        return std::pair(sentence->property("keyboardLink").toString(),
                         sentence->property("text").toString().count(u"underline"_qs));
    };

    press(Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(m_window, names), u"agreementLineBox"_qs);
    // With the focus on the box no link may be marked yet.
    EXPECT_EQ(onLink(), std::pair(QString(), qsizetype(0)));
    press(Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(m_window, names), u"agreementLineText"_qs);
    EXPECT_TRUE(test::showsFocus(*sentence));
    EXPECT_EQ(onLink(), std::pair(u"terms"_qs, qsizetype(1)));
    // Return opens the first link and Space the second, so both activation keys are covered.
    press(Qt::Key_Return);
    EXPECT_EQ(terms.count(), 1);

    press(Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(m_window, names), u"agreementLineText"_qs);
    EXPECT_EQ(onLink(), std::pair(u"privacy"_qs, qsizetype(1)));
    press(Qt::Key_Space);
    EXPECT_EQ(privacy.count(), 1);
    // Going backwards stays inside the sentence as well, moving from the second link to the first.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(onLink(), std::pair(u"terms"_qs, qsizetype(1)));

    // Past the second link the focus leaves the sentence, which then underlines nothing.
    press(Qt::Key_Tab);
    // The first Tab goes from terms back to privacy; this one leaves the sentence and wraps round
    // to the box, the window's other focus stop.
    press(Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(m_window, names), u"agreementLineBox"_qs);
    EXPECT_EQ(onLink(), std::pair(QString(), qsizetype(0)));
    // Still one each: moving across the links again opened nothing.
    EXPECT_EQ(terms.count(), 1);
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(m_window.warnings(), QStringList());
}

// The reminder depends on the host's reminderDue and not on the box being unticked: checked is
// false from the start, yet nothing is shown.
TEST_F(AgreementTest, WideRowRemindsWhileTheHostSaysSo)
{
    QQuickItem* row = m_window.load(u"ExpandedAgreementRow { checked: false }"_qs);
    ASSERT_NE(row, nullptr);
    QSignalSpy toggled(row, SIGNAL(toggled(bool)));
    QSignalSpy terms(row, SIGNAL(termsRequested()));
    QSignalSpy privacy(row, SIGNAL(privacyRequested()));
    QQuickItem* box = m_window.find(u"expandedAgreementBox"_qs);
    QQuickItem* reminder = m_window.find(u"landing-agreement-error"_qs);
    QQuickItem* empty = m_window.find(u"landing-agreement-empty"_qs);
    // Both items exist from loading on, and only their visibility changes, so the pointers found
    // here serve for the whole test.
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(reminder->isVisible());
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(box->property("error").toBool());

    row->setProperty("reminderDue", true);
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_TRUE(box->property("error").toBool());
    EXPECT_EQ(reminder->property("text").toString(), u"请先同意用户协议和隐私政策"_qs);
    // The reminder is on screen during the switch, so its visible text has to be translated in
    // place.
    useLanguage(u"en"_qs);
    EXPECT_EQ(reminder->property("text").toString(), u"Please agree to the terms and privacy policy first"_qs);

    m_window.click(box);
    ASSERT_EQ(toggled.count(), 1);
    // Asks for true, as the box is still unticked; the row drops neither the tick state nor the
    // reminder by itself.
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    // The host ticked the box and dropped the reminder: it fades out.
    row->setProperty("checked", true);
    row->setProperty("reminderDue", false);
    // The box loses its error mark at once, whereas the text takes time to fade, hence the wait on
    // the next line.
    EXPECT_FALSE(box->property("error").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reminder->isVisible(); }));
    EXPECT_TRUE(empty->isVisible());

    clickLink(u"expandedAgreementText"_qs, u"privacy"_qs);
    clickLink(u"expandedAgreementText"_qs, u"terms"_qs);
    EXPECT_EQ(terms.count(), 1);
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(m_window.warnings(), QStringList());
}

// The sheet differs from the rows in opening documents itself through the object it is given,
// while agreeing and cancelling remain signals for the host.
TEST_F(AgreementTest, SheetReportsAgreeAndCancelAndOpensDocumentsItself)
{
    // The documents object is passed as an initial property because a required property must be
    // set when the item is created.
    QQuickItem* host = m_window.load(u"Item { required property AgreementDocuments documents\n"
                                     "AgreementModal { objectName: \"modal\"; documents: parent.documents } }"_qs,
                                     {{u"documents"_qs, QVariant::fromValue(&m_documents)}});
    ASSERT_NE(host, nullptr);
    QQuickItem* modal = m_window.find(u"modal"_qs);
    QSignalSpy confirmed(modal, SIGNAL(confirmed()));
    QSignalSpy cancelled(modal, SIGNAL(cancelled()));
    // Loading alone does not show the sheet; it has to be opened explicitly.
    EXPECT_FALSE(modal->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(modal, "open"));
    EXPECT_TRUE(modal->isVisible());
    EXPECT_EQ(m_window.find(u"agreementModalTitle"_qs)->property("text").toString(), u"请阅读并同意协议"_qs);
    EXPECT_EQ(plainText(u"agreementModalText"_qs), u"我已阅读并同意 《用户协议》和《隐私政策》"_qs);

    // A document opens above the sheet, which is as it was when the document closes.
    clickLink(u"agreementModalText"_qs, u"terms"_qs);
    ASSERT_EQ(m_navigator.stack().size(), 1U);
    EXPECT_EQ(qobject_cast<WebViewScreenModel*>(m_navigator.stack().back()->viewModel.get())->title(),
              u"《用户协议》"_qs);
    // Closes the page, so the second link again leaves exactly one on the stack.
    m_navigator.pop({});
    clickLink(u"agreementModalText"_qs, u"privacy"_qs);
    ASSERT_EQ(m_navigator.stack().size(), 1U);
    EXPECT_EQ(qobject_cast<WebViewScreenModel*>(m_navigator.stack().back()->viewModel.get())->address(),
              QUrl(u"https://www.vantoro.test/agreement_privacy"_qs));
    m_navigator.pop({});
    // Two documents were opened and closed above the sheet without closing it.
    EXPECT_TRUE(modal->property("opened").toBool());

    // Both actions are the host's to finish; the sheet stays until it is closed.
    m_window.click(m_window.find(u"agreementModalCancel"_qs));
    // Agree can follow Cancel in the same opening only because the first click left the sheet
    // open.
    m_window.click(m_window.find(u"agreementModalAgree"_qs));
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_TRUE(modal->property("opened").toBool());

    // A tap beside the card closes the sheet and reports nothing.
    QTest::mouseClick(&m_window.window(), Qt::LeftButton, {}, QPoint(195, 40));
    // The tap was at x 195, half of the window's 390, and y 40, near the top edge. The unchanged
    // counts below show that dismissing is not reported as a cancel.
    EXPECT_FALSE(modal->property("opened").toBool());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(confirmed.count(), 1);

    // The sheet is closed by now, but its items still exist and must take the new language, ready
    // for the next opening.
    useLanguage(u"en"_qs);
    EXPECT_EQ(plainText(u"agreementModalText"_qs), u"I have read and agree to the Terms of Use and Privacy Policy"_qs);
    EXPECT_EQ(m_window.find(u"agreementModalAgree"_qs)->property("text").toString(), u"Agree"_qs);
    EXPECT_EQ(m_window.warnings(), QStringList());
}

} // namespace
} // namespace vantoro
