#pragma once

#include "ui/qml_window.h"
#include "utils/fake_navigation.h"

#include <QQuickItem>
#include <QVariant>

namespace vantoro::test {

// Shows the page on top of the navigator in the window, with the view model it was pushed
// with; none when nothing was pushed or the page did not load.
inline QQuickItem* loadPushedPage(QmlWindow& window, const FakePageNavigator& navigator)
{
    if (navigator.stack().empty())
        return nullptr;
    const FakePageNavigator::Shown& top = *navigator.stack().back();
    return window.load(top.page, {{u"viewModel"_qs, QVariant::fromValue(top.viewModel.get())}});
}

} // namespace vantoro::test
