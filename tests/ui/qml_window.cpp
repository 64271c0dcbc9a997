/*
 * Hosts one QML item at a time in a shown window and lets tests look up, click, drag and grab its
 * parts. Loading creates the item in a shared engine, replaces the previous root and fits the new
 * one to the window, while engine warnings gather in one list across loads. The lookups here walk
 * the visual tree from the content item. Clicks and drags settle the window first, so that item
 * positions are current when they are turned into scene coordinates.
 */
#include "ui/qml_window.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro::test {

QmlWindow::QmlWindow(QSize size)
{
    m_engine.addImportPath(u"qrc:/qt/qml"_qs);
    QObject::connect(&m_engine, &QQmlEngine::warnings, &m_engine, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            m_warnings.append(warning.toString());
    });
    m_window.resize(size);
    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
}

QmlWindow::~QmlWindow()
{
    // m_warnings is declared after m_root and would be destroyed before it. Deleting the item here
    // keeps the list alive for warnings raised during teardown.
    m_root.reset();
}

QQuickItem* QmlWindow::load(const QString& qml, const QVariantMap& properties)
{
    QQmlComponent component(&m_engine);
    // The three import lines come first, so line numbers in QML errors are three higher than in
    // the caller's source.
    const QString source = u"import QtQuick\nimport QtQuick.Layouts\nimport Vantoro\n"_qs + qml;
    component.setData(source.toUtf8(), QUrl(u"qrc:/tests/inline.qml"_qs));
    QObject* object = component.createWithInitialProperties(properties);
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    // The previous root is deleted here even when creation failed, so item pointers from an
    // earlier load are invalid after this call.
    m_root.reset(qobject_cast<QQuickItem*>(object));
    if (m_root) {
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
    }
    return m_root.get();
}

QQuickItem* QmlWindow::load(const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent component(&m_engine, url);
    QObject* object = component.createWithInitialProperties(properties);
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    m_root.reset(qobject_cast<QQuickItem*>(object));
    if (m_root) {
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
    }
    return m_root.get();
}

namespace {

// Adds a parent before its children. It follows childItems(), so it also reaches items whose
// QObject parent lies elsewhere, such as a repeater's.
void collect(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found)
{
    if (item->objectName() == objectName)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, objectName, found);
}

} // namespace

QList<QQuickItem*> QmlWindow::findAll(const QString& objectName) const
{
    QList<QQuickItem*> found;
    collect(m_window.contentItem(), objectName, found);
    return found;
}

QQuickItem* QmlWindow::findShown(const QString& objectName) const
{
    const QList<QQuickItem*> found = findAll(objectName);
    // isVisible() is the effective state: an item under a hidden parent is skipped too.
    const auto shown
        = std::find_if(found.cbegin(), found.cend(), [](const QQuickItem* item) { return item->isVisible(); });
    return shown == found.cend() ? nullptr : *shown;
}

void QmlWindow::resize(QSize size)
{
    m_window.resize(size);
    // The root's size is not bound to the window, so it has to follow by hand.
    if (m_root)
        m_root->setSize(size);
    settle();
}

void QmlWindow::settle()
{
    QCoreApplication::processEvents();
    // Rendering a frame runs the pending layout passes.
    std::ignore = m_window.grabWindow();
}

void QmlWindow::click(QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    settle();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
}

void QmlWindow::drag(QQuickItem* item, QPointF offset)
{
    ASSERT_NE(item, nullptr);
    settle();
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    constexpr int steps = 12;
    QTest::mousePress(&m_window, Qt::LeftButton, {}, start.toPoint());
    // Moves in twelve equal parts: an offset of 120 gives stops at 10, 20 and so on up to 120,
    // each after 16 ms.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&m_window, (start + offset * step / steps).toPoint(), 16);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, (start + offset).toPoint(), 16);
    settle();
}

QImage QmlWindow::grab()
{
    QCoreApplication::processEvents();
    return m_window.grabWindow();
}

} // namespace vantoro::test
