#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/method_result.h"
#include "utils/completer.h"

#include <QImage>
#include <QStringList>

#include <optional>

namespace vantoro::test {

// The desktop host's screenshot service as the app sees it: answers the permission methods
// and each capture with a PNG data address of `image`, unless told to answer otherwise or to
// hold the capture until released.
class ScriptedScreenshotHost {
public:
    explicit ScriptedScreenshotHost(BinaryMessenger& hostSide);
    ~ScriptedScreenshotHost();
    ScriptedScreenshotHost(const ScriptedScreenshotHost&) = delete;
    ScriptedScreenshotHost& operator=(const ScriptedScreenshotHost&) = delete;

    [[nodiscard]] static QString dataAddressOf(const QImage& image);

    bool screenCaptureGranted = true;
    QImage image = QImage(64, 40, QImage::Format_RGB32);
    // Answers every capture from now on instead of the image.
    std::optional<MethodResult> captureAnswer;
    // Keeps captures waiting until `releaseCapture`.
    bool holdCapture = false;
    void releaseCapture();

    [[nodiscard]] const QStringList& methodsCalled() const { return m_calls; }

private:
    [[nodiscard]] QCoro::Task<MethodResult> handle(MethodCall call);

    MethodChannel m_methods;
    QStringList m_calls;
    std::optional<Completer<bool>> m_held;
};

} // namespace vantoro::test
