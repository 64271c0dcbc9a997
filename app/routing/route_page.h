#pragma once

#include "ui/core/navigation/route_state.h"
#include "utils/completer.h"
#include "utils/page_navigator.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <optional>

Q_MOC_INCLUDE("routing/route_stack.h")

namespace vantoro {

class RouteStack;

// One page of a stack: the QML file that shows it, its view model and the navigation that
// made it. Closing it answers whoever pushed it.
class RoutePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(bool animated READ animated CONSTANT)
    Q_PROPERTY(RouteStack* nestedStack READ nestedStack CONSTANT)

public:
    // `state` is none for pages shown outside the route table. `closed` receives what the
    // page is closed with.
    RoutePage(PageRoute content, std::optional<RouteState> state, bool animated, Completer<QVariant> closed = {},
              QObject* parent = nullptr);
    // A page that goes away unanswered answers with nothing.
    ~RoutePage() override;
    RoutePage(const RoutePage&) = delete;
    RoutePage& operator=(const RoutePage&) = delete;
    RoutePage(RoutePage&&) = delete;
    RoutePage& operator=(RoutePage&&) = delete;

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QUrl& source() const { return m_source; }
    [[nodiscard]] bool animated() const { return m_animated; }
    // None once the item that showed it is gone.
    [[nodiscard]] QObject* viewModel() const { return m_viewModel; }
    [[nodiscard]] const std::optional<RouteState>& state() const { return m_state; }
    // A navigation to the same location hands the page, and a view model that receives
    // route states, its new extra.
    void setState(RouteState state);

    // The stack inside a shell's frame; none for other pages.
    [[nodiscard]] RouteStack* nestedStack() const { return m_nestedStack; }
    RouteStack& holdNestedStack();

    // What the page's QML item is made with: `viewModel`, and `nestedStack` for a frame.
    Q_INVOKABLE QVariantMap initialProperties() const;
    // From now on the view model lives exactly as long as `item`, which shows it, even
    // through the item's closing transition.
    Q_INVOKABLE void attach(QObject* item);

    void close(const QVariant& result);

private:
    QString m_name;
    QUrl m_source;
    QPointer<QObject> m_viewModel;
    std::optional<RouteState> m_state;
    bool m_animated;
    Completer<QVariant> m_closed;
    RouteStack* m_nestedStack = nullptr;
};

} // namespace vantoro
