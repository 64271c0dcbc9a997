#pragma once

#include <QString>

namespace vantoro {

// Whether an OpenGL renderer, by the name the driver gives it, draws on the CPU.
[[nodiscard]] bool isSoftwareOpenGlRenderer(const QString& renderer);

// Whether a device folder (/dev) offers a GPU to draw with: a DRM render node or an NVIDIA device.
[[nodiscard]] bool hasGpuDevice(const QString& deviceFolder);

// Where OpenGL is only emulated on the CPU (llvmpipe, softpipe), Qt Quick draws with its own
// software renderer instead: it repaints just the regions that changed, where the emulated GPU
// redraws the whole window every frame and compiles its shaders before the first one. A
// backend named in the environment stays as it is. Without a GPU device nothing is asked of
// OpenGL, whose emulation takes a tenth of a second to start. Call after the application object is made
// and before the first Qt Quick window. Says whether it chose the software renderer.
bool preferSoftwareSceneGraphOnEmulatedOpenGl();

} // namespace vantoro
