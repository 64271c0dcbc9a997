// The floor of start-up: a bare Qt Quick window, which loads Qt Quick and nothing of the app,
// quits at its first frame.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"white\" }", QUrl());
    QQuickWindow window;
    window.resize(1280, 832);
    const std::unique_ptr<QObject> root(component.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit);
    window.show();
    return QGuiApplication::exec();
}
