#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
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

// What screens may ask of the app's page stacks; the router implements it, so screens
// depend on this alone and the route table is free to build them.
class PageNavigator : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)

public:
    ~PageNavigator() override = default;
    PageNavigator(const PageNavigator&) = delete;
    PageNavigator& operator=(const PageNavigator&) = delete;
    PageNavigator(PageNavigator&&) = delete;
    PageNavigator& operator=(PageNavigator&&) = delete;

    // Replaces the pages shown with those of `location`.
    Q_INVOKABLE virtual void go(const QString& location, const QVariant& extra = {}) = 0;
    // Adds the page of `location` on top. Completes with what the page is popped with, or
    // with nothing when it goes away otherwise.
    [[nodiscard]] virtual QCoro::Task<QVariant> pushLocation(QString location, QVariant extra = {}) = 0;
    // A page outside the route table, on top of everything; it changes no location.
    // Completes with what the page is popped with.
    [[nodiscard]] virtual QCoro::Task<QVariant> push(PageRoute route) = 0;
    // Closes the top page that can be closed, answering its pusher with `result`.
    Q_INVOKABLE virtual void pop(const QVariant& result = {}) = 0;

    // The location of the top page that has one; empty before the first navigation ends.
    [[nodiscard]] virtual QString location() const = 0;
    // That location without its query.
    [[nodiscard]] virtual QString path() const = 0;
    [[nodiscard]] virtual bool canPop() const = 0;

signals:
    void locationChanged();
    void canPopChanged();

protected:
    explicit PageNavigator(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace vantoro
