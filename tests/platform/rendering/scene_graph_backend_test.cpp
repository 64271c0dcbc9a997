#include "platform/rendering/scene_graph_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(SceneGraphBackendTest, TellsEmulatedOpenGlFromHardware)
{
    struct Case {
        const char16_t* renderer;
        bool emulated;
    };
    const Case cases[] = {
        {u"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {u"softpipe", true},
        {u"Mesa X11 swrast", true},
        {u"Software Rasterizer", true},
        {u"LLVMPIPE", true},
        {u"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {u"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {u"AMD Radeon Pro 5500M OpenGL Engine", false},
        {u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSoftwareOpenGlRenderer(QString::fromUtf16(c.renderer)), c.emulated)
            << QString::fromUtf16(c.renderer).toStdString();
}

// Device files are stood in for by plain files of their names.
TEST(SceneGraphBackendTest, FindsAGpuByItsRenderNodeOrNvidiaDevice)
{
    struct Case {
        QStringList files;
        bool gpu;
    };
    const Case cases[] = {
        {{}, false},
        {{u"dri/card0"_qs}, false},
        {{u"dri/renderD128"_qs}, true},
        {{u"nvidia0"_qs}, true},
        {{u"nvidiactl"_qs, u"nvidia-modeset"_qs}, false},
        {{u"null"_qs, u"tty0"_qs}, false},
    };
    for (const Case& c : cases) {
        const QTemporaryDir devices;
        ASSERT_TRUE(devices.isValid());
        for (const QString& name : c.files) {
            ASSERT_TRUE(QDir(devices.path()).mkpath(QFileInfo(name).path()));
            QFile file(devices.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(hasGpuDevice(devices.path()), c.gpu) << c.files.join(u", "_qs).toStdString();
    }
}

} // namespace
} // namespace vantoro
