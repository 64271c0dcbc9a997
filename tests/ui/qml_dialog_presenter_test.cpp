/*
 * Runs QmlDialogPresenter against a shown window and checks how an awaited dialog result
 * completes: by a button, with the loss of its host, with the end of the presenter, by closing a
 * scope, or at once when the QML cannot be shown. The fixture loads an empty host item and builds
 * the presenter on it, so open dialogs are the host's direct QObject children and can be counted
 * there. Tests keep the running task in a Pending, settle the window so the dialog is laid out,
 * then click by objectName and wait for done().
 */
#include "support/pending.h"
#include "support/run_task.h"
#include "ui/qml_window.h"
#include "utils/qml_dialog_presenter.h"
#include "utils/scoped_dialog_presenter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

QUrl testDialog(const QString& file)
{
    return QUrl(u"qrc:/tests/dialogs/"_qs + file);
}

class QmlDialogPresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_host = m_window.load(u"Item {}"_qs);
        ASSERT_NE(m_host, nullptr);
        m_presenter.emplace(m_window.engine(), *m_host);
        // The first test expects this name as the dialog's title, which shows that the view model
        // reached the QML.
        m_viewModel.setObjectName(u"Delete resume"_qs);
    }

    test::Pending<QVariant> show(const QString& file)
    {
        return test::Pending<QVariant>(
            m_presenter->showDialog(DialogRoute{.dialog = testDialog(file), .viewModel = &m_viewModel}));
    }

    // Declared before the presenter and so destroyed after it: the presenter works with this
    // window's engine and an item inside it.
    test::QmlWindow m_window{{800, 600}};
    QQuickItem* m_host = nullptr;
    std::optional<QmlDialogPresenter> m_presenter;
    QObject m_viewModel;
};

TEST_F(QmlDialogPresenterTest, CompletesWithTheResultOnceTheDialogIsGone)
{
    const auto shown = show(u"ResultDialog.qml"_qs);
    m_window.settle();
    EXPECT_EQ(m_window.find<QQuickItem>(u"adaptiveAppDialogTitle"_qs)->property("text").toString(),
              u"Delete resume"_qs);
    // The host has no other direct children, so the first one is the dialog, or null if there is
    // none. The QPointer turns null when the dialog is destroyed, which the check after the click
    // relies on.
    QPointer<QObject> dialog = m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).value(0);
    ASSERT_NE(dialog, nullptr);

    m_window.click(m_window.find<QQuickItem>(u"resultDialogOk"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.done(); }, 5000));
    EXPECT_EQ(shown.value(), QVariant(u"ok"_qs));
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(m_window.warnings(), QStringList());
}

TEST_F(QmlDialogPresenterTest, ADialogOfFixedChoicesNeedsNoViewModel)
{
    // No view model is set in the route, and the empty warning list at the end shows that the
    // dialog's QML copes without one.
    const auto shown
        = test::Pending<QVariant>(m_presenter->showDialog(DialogRoute{.dialog = testDialog(u"ChoiceDialog.qml"_qs)}));
    m_window.settle();
    m_window.click(m_window.find<QQuickItem>(u"choiceDialogYes"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.done(); }, 5000));
    EXPECT_EQ(shown.value(), QVariant(u"yes"_qs));
    EXPECT_EQ(m_window.warnings(), QStringList());
}

TEST_F(QmlDialogPresenterTest, DialogThatGoesWithItsHostCompletesWithNothing)
{
    const auto shown = show(u"ResultDialog.qml"_qs);
    // Replacing the root deletes the old host and the dialog under it. m_host keeps the old
    // address from here on and must not be used.
    m_window.load(u"Item {}"_qs); // the host page is replaced
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.done(); }, 5000));
    EXPECT_FALSE(shown.value().isValid());
}

TEST_F(QmlDialogPresenterTest, APresenterThatGoesCompletesItsDialogsAtOnce)
{
    // At exit no event loop hands an outcome on: whoever awaits a dialog would wait for good.
    for (const bool hostGoneFirst : {false, true}) {
        SCOPED_TRACE(hostGoneFirst ? "after the dialog went with its host" : "with the dialog open");
        const auto shown = show(u"ResultDialog.qml"_qs);
        m_window.settle();
        const QPointer<QObject> dialog = m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).value(0);
        ASSERT_NE(dialog, nullptr);
        // The new root becomes m_host because the presenter is rebuilt on it at the end of the
        // round.
        if (hostGoneFirst)
            m_host = m_window.load(u"Item {}"_qs); // the host page is replaced

        // No events are processed between this reset and the checks, so the outcome has to be
        // delivered during destruction itself.
        m_presenter.reset();

        EXPECT_TRUE(shown.done());
        EXPECT_FALSE(shown.value().isValid());
        EXPECT_EQ(dialog, nullptr);
        m_presenter.emplace(m_window.engine(), *m_host);
    }
}

TEST_F(QmlDialogPresenterTest, AClosedScopeEndsItsOwnDialogsAtOnceAndShowsNoMore)
{
    // A screen's dialogs hold on to its parts: they must be gone before the parts are.
    ScopedDialogPresenter scoped(*m_presenter);
    // One dialog goes through the scope and the other straight to the presenter. Both land on the
    // same host, hence the two children counted below.
    const auto own = test::Pending<QVariant>(
        scoped.showDialog(DialogRoute{.dialog = testDialog(u"ResultDialog.qml"_qs), .viewModel = &m_viewModel}));
    const auto other = show(u"ResultDialog.qml"_qs);
    m_window.settle();
    ASSERT_EQ(m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size(), 2);

    // The checks follow without settling, so the scope's dialog must be gone when close() returns:
    // two children become one.
    scoped.close();

    EXPECT_TRUE(own.done());
    EXPECT_FALSE(own.value().isValid());
    EXPECT_FALSE(other.done());
    EXPECT_EQ(m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size(), 1);
    // After close() a request completes with an invalid value and adds no child, so the count
    // stays at one.
    const QVariant late = test::runTask(
        scoped.showDialog(DialogRoute{.dialog = testDialog(u"ResultDialog.qml"_qs), .viewModel = &m_viewModel}));
    EXPECT_FALSE(late.isValid());
    EXPECT_EQ(m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size(), 1);

    // The other screen's dialog still answers.
    m_window.click(m_window.find<QQuickItem>(u"resultDialogOk"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.done(); }, 5000));
    EXPECT_EQ(other.value(), QVariant(u"ok"_qs));
    EXPECT_EQ(m_window.warnings(), QStringList());
}

TEST_F(QmlDialogPresenterTest, DialogThatCannotBeShownCompletesAtOnceWithNothing)
{
    for (const QString& file : {u"Missing.qml"_qs, u"NotADialog.qml"_qs}) {
        SCOPED_TRACE(file.toStdString());
        const QVariant result = test::runTask(
            m_presenter->showDialog(DialogRoute{.dialog = testDialog(file), .viewModel = &m_viewModel}));
        EXPECT_FALSE(result.isValid());
        // A failed attempt must not leave a partly made object under the host.
        EXPECT_TRUE(m_host->findChildren<QObject*>(Qt::FindDirectChildrenOnly).isEmpty());
    }
}

} // namespace
} // namespace vantoro
