#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace vantoro {

// A full page pushed outside the route table: its QML file and the view model it
// receives as `viewModel` (owned by the page once shown).
struct PageRoute {
    QString name;
    QUrl page;
    std::unique_ptr<QObject> viewModel;
};

// The step that shows pages on the app's page stack; the router implements it.
class PageNavigator {
public:
    virtual ~PageNavigator() = default;
    PageNavigator(const PageNavigator&) = delete;
    PageNavigator& operator=(const PageNavigator&) = delete;
    PageNavigator(PageNavigator&&) = delete;
    PageNavigator& operator=(PageNavigator&&) = delete;

    // Completes with what the page is popped with.
    [[nodiscard]] virtual QCoro::Task<QVariant> push(PageRoute route) = 0;
    virtual void pop(const QVariant& result = {}) = 0;

protected:
    PageNavigator() = default;
};

} // namespace vantoro
