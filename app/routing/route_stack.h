#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <memory>

Q_MOC_INCLUDE("routing/route_page.h")

namespace vantoro {

class RoutePage;

// An ordered stack of pages, bottom first. Removed pages are closed once the stack is
// consistent again, so whoever they answer may navigate at once.
class RouteStack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QObject::QObject;

    [[nodiscard]] int count() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] bool isEmpty() const { return m_pages.isEmpty(); }
    Q_INVOKABLE vantoro::RoutePage* page(int index) const;
    [[nodiscard]] RoutePage* top() const { return m_pages.isEmpty() ? nullptr : m_pages.last(); }

    void push(std::unique_ptr<RoutePage> page);
    // Leaves the bottom `count` pages; the others close without a result.
    void keep(int count);
    void replaceAll(std::unique_ptr<RoutePage> page);
    // Closes the top page with `result`.
    void pop(const QVariant& result);

signals:
    // The bottom `kept` pages are the ones shown before; the pages above them are new.
    void changed(int kept);
    void countChanged();

private:
    void change(int kept, const QList<RoutePage*>& added, const QVariant& result);

    QList<RoutePage*> m_pages;
};

} // namespace vantoro
