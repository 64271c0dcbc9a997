/*
 * Decides before the first window whether Qt Quick draws with its software renderer. The checks
 * run from cheap to costly: two environment variables, then the device folder, and last a
 * throwaway OpenGL context whose renderer name is matched against known CPU emulators. When that
 * name cannot be read, Qt's own choice stands.
 */
#include "platform/rendering/scene_graph_backend.h"

#include "utils/logging.h"

#include <QDir>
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
    // A context needs a surface to become current, and no window exists yet, so an offscreen one
    // in the context's format takes its place.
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

bool hasGpuDevice(const QString& deviceFolder)
{
    const QDir devices(deviceFolder);
    const auto any = [](const QDir& folder, const QString& pattern) {
        // Device nodes are not regular files, so QDir::Files alone would miss them; QDir::System
        // brings them in.
        return !folder.entryList({pattern}, QDir::Files | QDir::System).isEmpty();
    };
    // The digit is required: "nvidia0" counts as a GPU, while the control node "nvidiactl" does
    // not.
    return any(QDir(devices.filePath(u"dri"_qs)), u"renderD*"_qs) || any(devices, u"nvidia[0-9]*"_qs);
}

bool preferSoftwareSceneGraphOnEmulatedOpenGl()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return false;
#ifdef Q_OS_LINUX
    const bool gpu = hasGpuDevice(u"/dev"_qs);
#else
    const bool gpu = true;
#endif
    const QString renderer = gpu ? openGlRenderer() : QString();
    // An empty name matches no emulator, so a failed context also ends here.
    if (gpu && !isSoftwareOpenGlRenderer(renderer))
        return false;
    qCInfo(lcRendering).noquote() << (gpu ? u"OpenGL is emulated by "_qs + renderer : u"No GPU device"_qs)
                                  << "- drawing with the software renderer";
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

} // namespace vantoro
