#pragma once

#include "ui/core/themes/theme.h"

#include <QFont>
#include <QQuickItem>
#include <QString>

namespace vantoro::test {

// A label, text box or text area that shows words (not an icon glyph).
inline bool isShownText(const QQuickItem& item)
{
    return (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        && !item.property("text").toString().isEmpty()
        && item.property("font").value<QFont>().family() != Theme::iconFamily();
}

inline const QQuickItem& nearestNamed(const QQuickItem& item)
{
    const QQuickItem* named = &item;
    while (named->objectName().isEmpty() && named->parentItem())
        named = named->parentItem();
    return *named;
}

// "<its or its nearest named ancestor's objectName>: <the start of its text>"
inline QString describeText(const QQuickItem& text)
{
    return nearestNamed(text).objectName() + u": "_qs + text.property("text").toString().left(40);
}

} // namespace vantoro::test
