#include "platform/rendering/scene_graph_backend.h"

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

} // namespace
} // namespace vantoro
