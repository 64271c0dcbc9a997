#pragma once

#include <QStringList>

namespace vantoro::test {

class QmlWindow;

// Names each shown text that does not show whole at the window's current scale, as
// "<its or its nearest named ancestor's objectName>: <its text>": cut short with an ellipsis,
// or laid out taller or wider than the box it was given. `mayShorten` names the texts that
// are allowed their ellipsis, where the whole text shows elsewhere on the screen.
[[nodiscard]] QStringList textsThatAreCut(QmlWindow& window, const QStringList& mayShorten = {});

// Names, in the same form, each shown text drawn past the card, dialog or clipping area it
// lies in (or past the window). Texts in a scrolling area are measured against their own card
// only, since scrolling brings the rest into view.
[[nodiscard]] QStringList textsDrawnOutsideTheirFrame(QmlWindow& window);

} // namespace vantoro::test
