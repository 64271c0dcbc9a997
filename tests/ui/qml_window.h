#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace vantoro::test {

// An offscreen window showing one QML item of the app's module, for finding its parts by
// objectName, clicking them and grabbing what it draws. QML warnings are collected.
class QmlWindow {
public:
    explicit QmlWindow(QSize size = {1280, 832});
    ~QmlWindow();
    QmlWindow(const QmlWindow&) = delete;
    QmlWindow& operator=(const QmlWindow&) = delete;

    // QML source that may use the app's module without importing it.
    QQuickItem* load(const QString& qml, const QVariantMap& properties = {});
    QQuickItem* load(const QUrl& url, const QVariantMap& properties = {});

    template<typename T = QQuickItem>
    [[nodiscard]] T* find(const QString& objectName) const
    {
        return findInWindow<T>(objectName);
    }

    // Resizing and opening popups take effect once the window has handled its events.
    // Every item with that name in the window's item tree, in drawing order.
    [[nodiscard]] QList<QQuickItem*> findAll(const QString& objectName) const;
    // The first visible item with that name: a swapped-out page or layout may linger hidden.
    [[nodiscard]] QQuickItem* findShown(const QString& objectName) const;

    void resize(QSize size);
    void settle();
    void click(QQuickItem* item);
    // Presses in the item's centre, moves by offset in small steps and lets go there.
    void drag(QQuickItem* item, QPointF offset);
    [[nodiscard]] QImage grab();

    [[nodiscard]] QQmlEngine& engine() { return m_engine; }
    [[nodiscard]] QQuickWindow& window() { return m_window; }
    [[nodiscard]] QQuickItem* root() const { return m_root.get(); }
    [[nodiscard]] const QStringList& warnings() const { return m_warnings; }

private:
    template<typename T>
    T* findInWindow(const QString& objectName) const
    {
        if (m_root) {
            if (T* found = m_root->findChild<T*>(objectName))
                return found;
        }
        // Items placed on the window's overlay.
        return m_window.contentItem()->findChild<T*>(objectName);
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QStringList m_warnings;
};

} // namespace vantoro::test
