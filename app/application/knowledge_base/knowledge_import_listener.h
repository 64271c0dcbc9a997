#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vantoro {

// What a knowledge import engine tells the screen that shows it.
struct KnowledgeImportListener {
    // Something the screen shows changed.
    std::function<void()> changed;
    // The failure to show, or none.
    std::function<void(std::optional<QString>)> showError;
};

} // namespace vantoro
