#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vantoro::test {

// Runs the event loop undisturbed (the web engine works on it and in threads of its own)
// until the condition holds or a bound passes; then says whether it holds.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition,
                                     std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

} // namespace vantoro::test
