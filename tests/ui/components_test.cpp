/*
 * Tests the shared QML controls, such as buttons, text fields, list rows, badges, scroll bars,
 * dialogs and sheets, each in a small window of its own. A test loads a snippet of QML, finds the
 * parts by object name, sends real clicks, keys, drags or wheel turns, and reads properties back.
 * Handlers written into the snippets count taps or log results, so C++ can see what a control
 * reported. After opening a popup or changing a layout, tests that measure let the window settle
 * first, because positions and sizes are not final before that.
 */
#include "support/eventually.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/wheel_notches.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The button is loaded in its loading state and then released from it, so the test also shows that
// the label, the opacity and the taps come back without a rebuild.
TEST(ComponentsTest, LoadingButtonShowsOnlyTheSpinnerAndIgnoresTaps)
{
    test::QmlWindow window({600, 400});
    QQuickItem* button = window.load(u"AppButton { property int taps: 0; text: \"Send\"; iconName: \"mic\";"
                                     " loading: true; onClicked: taps++ }"_qs);
    ASSERT_NE(button, nullptr);
    button->setSize({200, 48});
    EXPECT_TRUE(window.find(u"appButtonSpinner"_qs)->isVisible());
    EXPECT_FALSE(window.find(u"appButtonLabel"_qs)->isVisible());
    EXPECT_FALSE(window.find(u"appButtonIcon"_qs)->isVisible());
    // The same fade as a disabled button has; DisabledButtonIsFadedAndInert expects this value
    // too.
    EXPECT_DOUBLE_EQ(button->opacity(), 0.45);

    // The handler in the snippet counts taps, so a click that got through would show as 1.
    window.click(button);
    EXPECT_EQ(button->property("taps").toInt(), 0);

    button->setProperty("loading", false);
    EXPECT_DOUBLE_EQ(button->opacity(), 1.0);
    EXPECT_TRUE(window.find(u"appButtonLabel"_qs)->isVisible());
    window.click(button);
    EXPECT_EQ(button->property("taps").toInt(), 1);
}

TEST(ComponentsTest, DisabledButtonIsFadedAndInert)
{
    test::QmlWindow window({600, 400});
    QQuickItem* button
        = window.load(u"AppButton { property int taps: 0; text: \"Send\"; enabled: false; onClicked: taps++ }"_qs);
    ASSERT_NE(button, nullptr);
    button->setSize({200, 48});
    EXPECT_DOUBLE_EQ(button->opacity(), 0.45);
    window.click(button);
    EXPECT_EQ(button->property("taps").toInt(), 0);
}

TEST(ComponentsTest, ButtonHeights)
{
    test::QmlWindow window({600, 400});
    // Neither button is given a height, so the column shows the ones they choose themselves.
    QQuickItem* column = window.load(u"Column {\n"
                                     "    AppButton { objectName: \"regular\"; text: \"A\" }\n"
                                     "    AppButton { objectName: \"dense\"; text: \"A\"; dense: true }\n"
                                     "}"_qs);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(window.find(u"regular"_qs)->height(), 48);
    EXPECT_EQ(window.find(u"dense"_qs)->height(), 40);
}

TEST(ComponentsTest, TheFocusRingShowsForTheKeyboardOnly)
{
    test::QmlWindow window({600, 400});
    ASSERT_NE(window.load(u"Row {\n"
                          "    AppTextField { objectName: \"field\"; width: 200 }\n"
                          "    AppButton { objectName: \"button\"; text: \"Send\" }\n"
                          "}"_qs),
              nullptr);
    // Looked up below the button and not in the whole window, so that a ring belonging to another
    // control cannot be taken for it.
    QQuickItem* ring = window.find(u"button"_qs)->findChild<QQuickItem*>(u"focusRing"_qs);
    ASSERT_NE(ring, nullptr);
    // Puts the focus on the field, which makes the button the next stop for Tab.
    window.click(window.find(u"field"_qs));
    EXPECT_FALSE(ring->isVisible());

    QTest::keyClick(&window.window(), Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(window, {u"field"_qs, u"button"_qs}), u"button"_qs);
    EXPECT_TRUE(ring->isVisible());

    // A click moves the focus without a ring.
    QTest::keyClick(&window.window(), Qt::Key_Tab);
    // The Tab before this took the focus off the button, so the click really has to bring it back.
    // Without that step the ring from the keyboard would still be showing.
    window.click(window.find(u"button"_qs));
    EXPECT_EQ(test::focusedName(window, {u"field"_qs, u"button"_qs}), u"button"_qs);
    EXPECT_FALSE(ring->isVisible());
}

TEST(ComponentsTest, TabLeavesATextAreaInsteadOfTypingATab)
{
    test::QmlWindow window({600, 400});
    ASSERT_NE(window.load(u"Column {\n"
                          "    AppTextField { objectName: \"before\"; width: 200 }\n"
                          "    AppTextArea { objectName: \"area\"; fieldObjectName: \"areaField\"; width: 300 }\n"
                          "    AppButton { objectName: \"button\"; text: \"Send\" }\n"
                          "}"_qs),
              nullptr);
    // The stops in Tab order. The text area is listed by its inner field, because that is the item
    // that takes the focus.
    const QStringList names{u"before"_qs, u"areaField"_qs, u"button"_qs};
    window.click(window.find(u"areaField"_qs));
    QTest::keyClick(&window.window(), Qt::Key_A);
    QTest::keyClick(&window.window(), Qt::Key_B);
    QTest::keyClick(&window.window(), Qt::Key_Tab);
    EXPECT_EQ(test::focusedName(window, names), u"button"_qs);
    // Shift+Tab reaches a Qt application as Key_Backtab with the Shift modifier, not as Key_Tab.
    QTest::keyClick(&window.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(test::focusedName(window, names), u"areaField"_qs);
    QTest::keyClick(&window.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(test::focusedName(window, names), u"before"_qs);
    // Just the two letters typed: neither Tab nor Shift+Tab left a character in the text.
    EXPECT_EQ(window.find(u"area"_qs)->property("text").toString(), u"ab"_qs);
}

// Wherever the focus is, a modal panel such as a resume's included.
TEST(ComponentsTest, CtrlQQuitsAndCtrlWClosesTheWindow)
{
    for (const bool panelOpen : {false, true}) {
        SCOPED_TRACE(panelOpen ? "modal panel open" : "no panel");
        test::QmlWindow window({600, 400});
        // The panel is modal, takes the focus and does not close by itself, so in the second round
        // the keys arrive while it is open with a text field focused inside.
        ASSERT_NE(window.load(u"import QtQuick.Templates as T\n"
                              "Item { WindowShortcuts {} AppTextField { focus: true }\n"
                              "  T.Popup { objectName: \"panel\"; parent: T.Overlay.overlay; modal: true; focus: true\n"
                              "    width: 300; height: 200; closePolicy: T.Popup.NoAutoClose\n"
                              "    contentItem: AppTextField { focus: true } } }"_qs),
                  nullptr);
        if (panelOpen) {
            // Looked up as a QObject because a Popup is not a QQuickItem.
            ASSERT_TRUE(QMetaObject::invokeMethod(window.find<QObject>(u"panel"_qs), "open"));
            window.settle();
        }
        // Qt.quit() in QML arrives as this signal of the engine, so quitting can be counted.
        QSignalSpy quit(&window.engine(), &QQmlEngine::quit);

        QTest::keyClick(&window.window(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quit.count(), 1);
        // Ctrl+Q asks the program to quit but does not close the window itself. Ctrl+W below does
        // the reverse, so the quit count stays at 1.
        EXPECT_TRUE(window.window().isVisible());

        QTest::keyClick(&window.window(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(window.window().isVisible());
        EXPECT_EQ(quit.count(), 1);
    }
}

TEST(ComponentsTest, TheScrollBarShowsWhileThereIsMoreToSee)
{
    test::QmlWindow window({600, 400});
    // The content height is bound to a property of the page, so the test can lengthen the content
    // later. It starts at 300, which fits the window's 400.
    QQuickItem* page = window.load(u"import QtQuick.Controls\n"
                                   "Flickable {\n"
                                   "    id: body\n"
                                   "    property real length: 300\n"
                                   "    contentHeight: length\n"
                                   "    ScrollBar.vertical: AppScrollBar {}\n"
                                   "}"_qs);
    ASSERT_NE(page, nullptr);
    QQuickItem* bar = window.find(u"appScrollBar"_qs);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    page->setProperty("length", 1200);
    window.settle();
    // Drawn at rest, before any scrolling.
    EXPECT_TRUE(bar->isVisible());
    // A visible bar could still have a handle of no size, so the handle's height is checked as
    // well.
    EXPECT_GT(bar->property("contentItem").value<QQuickItem*>()->height(), 0);
}

TEST(ComponentsTest, PullingPastTheTopRefreshesOnlyWhenLetGoFarEnough)
{
    // One pull: the height of the content, how far it is dragged down, whether a refresh is
    // already running, and how many new ones are expected.
    struct Case {
        const char* name;
        qreal contentHeight;
        qreal pull;
        bool refreshing;
        int refreshes;
    };
    const Case cases[] = {
        {"long list pulled far", 1200, 200, false, 1},
        {"short list pulled far", 100, 200, false, 1},
        {"pulled a little", 1200, 30, false, 0},
        {"already refreshing", 1200, 200, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so the refresh counter starts at 0.
        test::QmlWindow window({400, 600});
        // DragOverBounds lets the content be dragged past its top edge; a Flickable that stops at
        // its bounds would give the control nothing to measure.
        QQuickItem* body = window.load(u"Flickable {\n"
                                       "    id: body\n"
                                       "    property int refreshes: 0\n"
                                       "    boundsBehavior: Flickable.DragOverBounds\n"
                                       "    PullToRefresh { target: body; onRefreshRequested: body.refreshes++ }\n"
                                       "}"_qs);
        ASSERT_NE(body, nullptr);
        // A content height of 100 in a window of 600 leaves nothing to scroll, yet the pull has to
        // work there too.
        body->setProperty("contentHeight", c.contentHeight);
        QQuickItem* indicator = window.find(u"pullToRefresh"_qs);
        ASSERT_NE(indicator, nullptr);
        // Over the body, not in its content: it stays put while the content moves.
        EXPECT_EQ(indicator->parentItem(), body);
        indicator->setProperty("refreshing", c.refreshing);
        // At rest the indicator shows just while a refresh is running.
        EXPECT_EQ(indicator->isVisible(), c.refreshing);
        // Drags downwards and lets go. A pull of 200 asks for one refresh and a pull of 30 for
        // none, so the threshold lies between the two. During a running refresh even 200 asks for
        // nothing.
        window.drag(body, {0, c.pull});
        EXPECT_EQ(body->property("refreshes").toInt(), c.refreshes);
    }
}

TEST(ComponentsTest, ListRowTrailingTable)
{
    // What a row is given and what it shows at its end. Trailing content takes the place of the
    // chevron: a row that is tappable and has both shows no chevron.
    struct Case {
        QString options;
        bool chevron;
        bool trailing;
    };
    const std::vector<Case> cases{
        {u""_qs, false, false},
        {u"tappable: true"_qs, true, false},
        {u"trailing: Component { Item {} }"_qs, false, true},
        {u"tappable: true; trailing: Component { Item {} }"_qs, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        test::QmlWindow window({600, 400});
        // The options are pasted into the QML as they are, so an empty string gives a row with
        // nothing but its title and icon.
        ASSERT_NE(window.load(u"AppListRow { title: \"Language\"; iconName: \"language\"; "_qs + c.options + u" }"_qs),
                  nullptr);
        EXPECT_EQ(window.find(u"appListRowChevron"_qs)->isVisible(), c.chevron);
        // Judged by `active` and not by visibility, because the Item that fills the slot here is
        // empty and draws nothing.
        EXPECT_EQ(window.find(u"appListRowTrailing"_qs)->property("active").toBool(), c.trailing);
    }
}

TEST(ComponentsTest, ListRowTapsReachTheRowOnlyWhenTappable)
{
    test::QmlWindow window({600, 400});
    QQuickItem* column = window.load(u"Column {\n"
                                     "    width: 600\n"
                                     "    AppListRow { objectName: \"tappable\"; width: 600; property int taps: 0;"
                                     "        title: \"A\"; tappable: true; onClicked: taps++ }\n"
                                     "    AppListRow { objectName: \"inert\"; width: 600; property int taps: 0;"
                                     "        title: \"B\"; onClicked: taps++\n"
                                     "        trailing: Component { AppButton { objectName: \"trailingButton\";"
                                     "            property int taps: 0; text: \"Go\"; onClicked: taps++ } } }\n"
                                     "}"_qs);
    ASSERT_NE(column, nullptr);
    // Both rows have a title of this name, and the count below shows that the first one was hit. A
    // click on the text inside a row counts as a tap on the row.
    window.click(window.find(u"appListRowTitle"_qs));
    EXPECT_EQ(window.find(u"tappable"_qs)->property("taps").toInt(), 1);

    QQuickItem* inert = window.find(u"inert"_qs);
    window.click(inert);
    // The row has a handler for clicks but is not tappable, so the handler must not run.
    EXPECT_EQ(inert->property("taps").toInt(), 0);
    // A control in the trailing slot of an inert row still works.
    QQuickItem* trailingButton = window.find(u"trailingButton"_qs);
    window.click(trailingButton);
    EXPECT_EQ(trailingButton->property("taps").toInt(), 1);
}

TEST(ComponentsTest, LiveBadgeShowsTheDotInsteadOfItsIcon)
{
    test::QmlWindow window({600, 400});
    QQuickItem* badge = window.load(u"AppBadge { text: \"Live\"; tone: AppBadgeTone.Live; iconName: \"mic\" }"_qs);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(window.find(u"appBadgeLiveDot"_qs)->isVisible());
    EXPECT_FALSE(window.find(u"appBadgeIcon"_qs)->isVisible());

    // The tone changes while the badge is on screen, so the dot and the icon have to swap places
    // without the badge being loaded anew.
    badge->setProperty("tone", 1); // success
    EXPECT_FALSE(window.find(u"appBadgeLiveDot"_qs)->isVisible());
    EXPECT_TRUE(window.find(u"appBadgeIcon"_qs)->isVisible());
}

TEST(ComponentsTest, DialogWithoutActionsHasNoActionBarAndFitsSmallWindows)
{
    // Small on purpose: the long title and the thousand characters of body text both want more
    // room than 320 by 500 gives.
    test::QmlWindow window({320, 500});
    QQuickItem* root = window.load(u"Item {\n"
                                   "    property alias dialog: dialog\n"
                                   "    AdaptiveAppDialog {\n"
                                   "        id: dialog\n"
                                   "        title: \"A title long enough to want more room than the window has\"\n"
                                   "        iconName: \"info\"\n"
                                   "        Text { Layout.fillWidth: true; wrapMode: Text.Wrap;"
                                   "               text: \"Body \".repeat(200) }\n"
                                   "    }\n"
                                   "}"_qs);
    ASSERT_NE(root, nullptr);
    // The dialog is reached through an alias on the root, which hands it over as a plain QObject;
    // its sizes are therefore read as properties.
    QObject* dialog = root->property("dialog").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "open");
    window.settle();
    // 32 less than the window in both directions: 320 - 32 = 288 here and 500 - 32 = 468 for the
    // height.
    EXPECT_LE(dialog->property("width").toReal(), 288);
    EXPECT_LE(dialog->property("height").toReal(), 468);
    // A lower limit as well, since a dialog whose body had collapsed would pass the two checks
    // above.
    EXPECT_GT(dialog->property("height").toReal(), 200);
    EXPECT_FALSE(window.find(u"adaptiveAppDialogActions"_qs)->isVisible());
}

TEST(ComponentsTest, DialogReportsHowItWasClosed)
{
    test::QmlWindow window({1400, 900});
    // The log gets one entry for each finished signal, with "none" standing for a close that
    // carries no result.
    QQuickItem* root
        = window.load(u"Item {\n"
                      "    property alias dialog: dialog\n"
                      "    property string log\n"
                      "    AdaptiveAppDialog {\n"
                      "        id: dialog\n"
                      "        title: \"Delete\"\n"
                      "        onFinished: result => log += (result === undefined ? \"none\" : result) + \";\"\n"
                      "        actions: [AppButton { objectName: \"confirm\"; text: \"OK\";"
                      "            onClicked: dialog.closeWith(\"confirmed\") }]\n"
                      "    }\n"
                      "}"_qs);
    ASSERT_NE(root, nullptr);
    QObject* dialog = root->property("dialog").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "open");
    EXPECT_TRUE(window.find(u"adaptiveAppDialogActions"_qs)->isVisible());
    window.click(window.find(u"confirm"_qs));
    // The same dialog is opened a second time, so the result of the first close would show up here
    // if it were kept.
    QMetaObject::invokeMethod(dialog, "open");
    window.click(window.find(u"adaptiveAppDialogClose"_qs));
    // Also shows that each close reports once: a repeated signal would add another entry.
    EXPECT_EQ(root->property("log").toString(), u"confirmed;none;"_qs);
}

TEST(ComponentsTest, HiddenActionsNeitherShowTheBarNorCrowdTheRest)
{
    // Narrow enough that the long label of the hidden button would push the other two onto
    // separate rows if it still took up space.
    test::QmlWindow window({330, 500});
    QQuickItem* root
        = window.load(u"Item {\n"
                      "    property alias dialog: dialog\n"
                      "    property bool offered: false\n"
                      "    AdaptiveAppDialog {\n"
                      "        id: dialog\n"
                      "        title: \"Update\"\n"
                      "        hasActions: offered\n"
                      "        actions: [\n"
                      "            AppButton { visible: false; text: \"A label far too long to share a row\" },\n"
                      "            AppButton { objectName: \"no\"; visible: offered; text: \"No\" },\n"
                      "            AppButton { objectName: \"yes\"; visible: offered; text: \"Yes\" }\n"
                      "        ]\n"
                      "    }\n"
                      "}"_qs);
    ASSERT_NE(root, nullptr);
    QMetaObject::invokeMethod(root->property("dialog").value<QObject*>(), "open");
    window.settle();
    // Three actions are declared, but the bar follows hasActions, which is bound to `offered` and
    // still false.
    EXPECT_FALSE(window.find(u"adaptiveAppDialogActions"_qs)->isVisible());

    // Turns on the bar and two of the buttons while the dialog is open, so the layout has to adapt
    // in place.
    root->setProperty("offered", true);
    window.settle();
    EXPECT_TRUE(window.find(u"adaptiveAppDialogActions"_qs)->isVisible());
    // The hidden button takes no room: the two shown ones share a row.
    EXPECT_EQ(window.find(u"no"_qs)->y(), window.find(u"yes"_qs)->y());
    EXPECT_LT(window.find(u"no"_qs)->x(), window.find(u"yes"_qs)->x());
}

TEST(ComponentsTest, TheWheelScrollsADialogsBodyAndTheListsInIt)
{
    test::QmlWindow window({1280, 600});
    // Two ways to scroll: the first dialog scrolls its own body, the second holds a ListView that
    // scrolls by itself inside a body not marked scrollable.
    QQuickItem* root = window.load(u"Item {\n"
                                   "    property alias scrolling: scrolling\n"
                                   "    property alias listing: listing\n"
                                   "    AdaptiveAppDialog {\n"
                                   "        id: scrolling\n"
                                   "        title: \"Language\"\n"
                                   "        scrollable: true\n"
                                   "        Repeater { model: 33; ChoiceRow { Layout.fillWidth: true;"
                                   "                   title: \"Language \" + index } }\n"
                                   "    }\n"
                                   "    AdaptiveAppDialog {\n"
                                   "        id: listing\n"
                                   "        title: \"Region\"\n"
                                   "        ListView { objectName: \"dialogList\"; Layout.fillWidth: true;"
                                   "                   implicitHeight: 300; clip: true; model: 30;"
                                   "                   delegate: ChoiceRow { width: ListView.view.width;"
                                   "                   title: \"Region \" + index } }\n"
                                   "    }\n"
                                   "}"_qs);
    ASSERT_NE(root, nullptr);

    QObject* scrolling = root->property("scrolling").value<QObject*>();
    QMetaObject::invokeMethod(scrolling, "open");
    window.settle();
    QQuickItem* body = window.find(u"adaptiveAppDialogBody"_qs);
    ASSERT_NE(body, nullptr);
    // Without more content than fits, the wheel would have nothing to move and the check after it
    // would mean nothing.
    ASSERT_GT(body->property("contentHeight").toReal(), body->height());
    test::turnWheelOver(window, *body, 3);
    // The position is polled for up to two seconds, so the test does not depend on the scroll
    // taking effect at once.
    EXPECT_TRUE(test::eventually([&] { return body->property("contentY").toReal() > 0; }, std::chrono::seconds(2)));
    // Closed before the second dialog opens, so that the wheel turns below go to the list and not
    // to this one.
    QMetaObject::invokeMethod(scrolling, "close");
    window.settle();

    QMetaObject::invokeMethod(root->property("listing").value<QObject*>(), "open");
    window.settle();
    QQuickItem* list = window.find(u"dialogList"_qs);
    ASSERT_NE(list, nullptr);
    test::turnWheelOver(window, *list, 3);
    EXPECT_TRUE(test::eventually([&] { return list->property("contentY").toReal() > 0; }, std::chrono::seconds(2)));
    // Read at the end, so it covers warnings from both dialogs.
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST(ComponentsTest, SettingsSheetDocksInCompactWindowsAndFloatsInExpandedOnes)
{
    // The same sheet for both windows. Its forty rows are more than either has room for, so the
    // height limits decide the size and not the content.
    const QString qml
        = u"Item {\n"
          "    property alias sheet: sheet\n"
          "    ConstrainedSettingsSheet { id: sheet; title: \"Settings\"\n"
          "        Repeater { model: 40; AppListRow { Layout.fillWidth: true; title: \"Row \" + index } }\n"
          "    }\n"
          "}"_qs;
    {
        test::QmlWindow window({390, 300});
        QObject* sheet = window.load(qml)->property("sheet").value<QObject*>();
        QMetaObject::invokeMethod(sheet, "open");
        window.settle();
        // 300 - 16 = 284: the sheet leaves 16 free above it and sits on the bottom edge, which
        // puts its y at 16.
        EXPECT_EQ(sheet->property("height").toReal(), 284);
        EXPECT_EQ(sheet->property("y").toReal(), 300 - 284);
        EXPECT_TRUE(window.find(u"settingsSheetHandle"_qs)->isVisible());
    }
    {
        test::QmlWindow window({1200, 1000});
        QObject* sheet = window.load(qml)->property("sheet").value<QObject*>();
        QMetaObject::invokeMethod(sheet, "open");
        window.settle();
        // The limits for large windows: 720 of the 1000 available, centred at y = 140, and 640
        // wide however much wider the window is.
        EXPECT_EQ(sheet->property("height").toReal(), 720);
        EXPECT_EQ(sheet->property("width").toReal(), 640);
        EXPECT_EQ(sheet->property("y").toReal(), (1000 - 720) / 2);
        EXPECT_FALSE(window.find(u"settingsSheetHandle"_qs)->isVisible());
    }
}

} // namespace
} // namespace vantoro
