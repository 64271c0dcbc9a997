#include "main/entry_points.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>

namespace vantoro::entry {

namespace {

void showRoot(QQuickView& view, const QString& file)
{
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.engine()->addImportPath(u"qrc:/qt/qml"_qs);
    view.setSource(QUrl(u"qrc:/qt/qml/Vantoro/main/"_qs + file));
}

} // namespace

QCoro::Task<void> main(UiInstance instance)
{
    showRoot(instance.view, u"MainApp.qml"_qs);
    co_return;
}

void overlayMain(UiInstance instance)
{
    showRoot(instance.view, u"OverlayApp.qml"_qs);
}

} // namespace vantoro::entry
