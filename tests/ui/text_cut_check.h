#pragma once

#include <QStringList>

namespace vantoro::test {

class QmlWindow;

// Names every text the window shows that is cut: shortened with an ellipsis, or drawn past
// the card, dialog or clipping area it lies in (or past the window), as
// "<its or its nearest named ancestor's objectName>: <its text>". Texts in a scrolling area
// are measured against their own card only, since scrolling brings the rest into view.
// `mayShorten` names the texts that are allowed their ellipsis, where the whole text shows
// elsewhere on the screen.
[[nodiscard]] QStringList textsThatAreCut(QmlWindow& window, const QStringList& mayShorten = {});

} // namespace vantoro::test
