#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;
class QWindow;

namespace vantoro {

namespace AppLayoutSize {
Q_NAMESPACE
QML_ELEMENT

enum Value { Compact, Medium, Expanded };
Q_ENUM_NS(Value)

[[nodiscard]] QString toString(Value size);
} // namespace AppLayoutSize

// The width class of a window and the layout rules that follow from it.
class AppLayoutData {
public:
    explicit AppLayoutData(AppLayoutSize::Value size)
        : m_size(size)
    {
    }

    [[nodiscard]] AppLayoutSize::Value size() const { return m_size; }
    [[nodiscard]] bool usesSidebarShell() const { return m_size != AppLayoutSize::Compact; }
    [[nodiscard]] bool usesExpandedContent() const { return m_size == AppLayoutSize::Expanded; }
    // How wide a compact view may grow; none means the full width.
    [[nodiscard]] std::optional<qreal> compactContentMaxWidth() const;

    friend bool operator==(const AppLayoutData&, const AppLayoutData&) = default;

private:
    AppLayoutSize::Value m_size;
};

class AppLayoutAttached;

// `AppLayout.forWidth` for C++; in QML the attached `AppLayout.*` properties follow the
// window of the item they are attached to.
class AppLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppLayout only provides attached properties")
    QML_ATTACHED(AppLayoutAttached)

public:
    static constexpr qreal mediumFrom = 700;
    static constexpr qreal expandedFrom = 980;

    // A width that is not a number counts as expanded.
    [[nodiscard]] static AppLayoutData forWidth(qreal width);

    static AppLayoutAttached* qmlAttachedProperties(QObject* object);
};

class AppLayoutAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int size READ size NOTIFY changed)
    Q_PROPERTY(bool usesSidebarShell READ usesSidebarShell NOTIFY changed)
    Q_PROPERTY(bool usesExpandedContent READ usesExpandedContent NOTIFY changed)
    // Infinity when compact content may use the full width.
    Q_PROPERTY(qreal compactContentMaxWidth READ compactContentMaxWidth NOTIFY changed)
    Q_PROPERTY(qreal windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight NOTIFY changed)

public:
    explicit AppLayoutAttached(QObject* owner);

    [[nodiscard]] AppLayoutData data() const { return AppLayout::forWidth(windowWidth()); }
    [[nodiscard]] int size() const { return data().size(); }
    [[nodiscard]] bool usesSidebarShell() const { return data().usesSidebarShell(); }
    [[nodiscard]] bool usesExpandedContent() const { return data().usesExpandedContent(); }
    [[nodiscard]] qreal compactContentMaxWidth() const;
    [[nodiscard]] qreal windowWidth() const;
    [[nodiscard]] qreal windowHeight() const;

signals:
    void changed();

private:
    void follow(QWindow* window);

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_widthConnection;
    QMetaObject::Connection m_heightConnection;
};

} // namespace vantoro
