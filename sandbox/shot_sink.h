#pragma once

#include <QString>

#include <functional>

namespace vantoro::sandbox {

// Keeps the window's picture under a file name; says why a step failed.
struct ShotSink {
    std::function<void(const QString& name)> save;
    std::function<void(const QString& why)> fail;
};

} // namespace vantoro::sandbox
