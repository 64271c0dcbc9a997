#pragma once

#include "utils/completer.h"
#include "utils/file_chooser.h"

#include <optional>

namespace vantoro::test {

// A file dialog that stays open until the test answers it.
class HeldFileChooser final : public FileChooser {
public:
    int opened = 0;
    std::optional<Completer<std::optional<QString>>> answer;

    QCoro::Task<std::optional<QString>> chooseFile(QString, QStringList) override
    {
        ++opened;
        answer.emplace();
        const Completer<std::optional<QString>> waiting = *answer;
        co_return co_await waiting.future();
    }
};

} // namespace vantoro::test
