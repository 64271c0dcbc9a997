#pragma once

#include <QQuickItem>
#include <QStringList>

namespace vantoro::test {

class QmlWindow;

// The name of `names` that holds the keyboard focus: the nearest bearer of one of them up
// from the focused item. Otherwise the focused item's own name in angle brackets, or "-" when
// nothing has the focus.
[[nodiscard]] QString focusedName(QmlWindow& window, const QStringList& names);

// Presses Tab `presses` times and notes after each press which of `names` has the focus.
[[nodiscard]] QStringList tabThrough(QmlWindow& window, const QStringList& names, int presses);

// Whether the focused item shows the keyboard where it is: a text box by its border, every
// other control by its focus ring.
[[nodiscard]] bool showsFocus(const QQuickItem& focused);

} // namespace vantoro::test
