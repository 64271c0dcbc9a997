/*
 * Prepares the card's engine and window, loads its QML and then starts the model.
 */
#include "ui/overlay/overlay_content_view.h"

#include "ui/overlay/overlay_card_model.h"
#include "ui/math/math_image_provider.h"

#include <QQmlEngine>
#include <QQuickView>

namespace vantoro {

void runOverlayApp(QQuickView& view, BinaryMessenger& messenger, MathService* math)
{
    if (math)
        MathImageProvider::install(*view.engine(), *math);
    // The view is the parent and so deletes the model.
    auto* model = new OverlayCardModel(messenger, &view);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(Qt::transparent);
    view.engine()->addImportPath(u"qrc:/qt/qml"_qs);
    view.setInitialProperties({{u"model"_qs, QVariant::fromValue(model)}});
    // Loaded only after the image provider, import path and model are set, because the QML may
    // need them while it loads.
    view.setSource(QUrl(u"qrc:/qt/qml/Vantoro/ui/overlay/OverlayContentApp.qml"_qs));
    model->start();
}

} // namespace vantoro
