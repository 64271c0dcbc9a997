#include "platform/rendering/scene_graph_backend.h"

#include "utils/logging.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcRendering, "SceneGraphBackend")

// The renderer's name, or nothing when no OpenGL context can be made current.
QString openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace

bool isSoftwareOpenGlRenderer(const QString& renderer)
{
    for (const auto* emulated : {u"llvmpipe", u"softpipe", u"swrast", u"Software Rasterizer"}) {
        if (renderer.contains(QStringView(emulated), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool preferSoftwareSceneGraphOnEmulatedOpenGl()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return false;
    const QString renderer = openGlRenderer();
    if (!isSoftwareOpenGlRenderer(renderer))
        return false;
    qCInfo(lcRendering) << "OpenGL is emulated by" << renderer << "- drawing with the software renderer";
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

} // namespace vantoro
