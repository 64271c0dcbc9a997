/*
 * Helpers for keyboard tests: they press Tab through a window, report where the focus lands under
 * names the caller knows, and tell whether a focused item shows it.
 */
#include "ui/keyboard_focus.h"

#include "ui/qml_window.h"

#include <QTest>

namespace vantoro::test {

namespace {

// Searches the whole tree below the item, but not the item itself.
bool hasVisibleRing(const QQuickItem& item)
{
    for (const QQuickItem* child : item.childItems()) {
        if ((child->objectName() == u"focusRing" && child->isVisible()) || hasVisibleRing(*child))
            return true;
    }
    return false;
}

} // namespace

QString focusedName(QmlWindow& window, const QStringList& names)
{
    QQuickItem* focused = window.window().activeFocusItem();
    if (!focused || focused == window.window().contentItem())
        return u"-"_qs;
    // Climbs to the nearest listed ancestor, so focus on an inner part counts for its named
    // control. Angle brackets mark a focus outside the list.
    for (const QQuickItem* item = focused; item; item = item->parentItem()) {
        if (names.contains(item->objectName()))
            return item->objectName();
    }
    return u'<' + focused->objectName() + u'>';
}

QStringList tabThrough(QmlWindow& window, const QStringList& names, int presses)
{
    QStringList visited;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&window.window(), Qt::Key_Tab);
        window.settle();
        visited.append(focusedName(window, names));
    }
    return visited;
}

bool showsFocus(const QQuickItem& focused)
{
    // Text boxes draw a thicker border while they have the focus, however they got it.
    return focused.inherits("QQuickTextInput") || focused.inherits("QQuickTextEdit") || hasVisibleRing(focused);
}

} // namespace vantoro::test
