#pragma once

#include "utils/file_chooser.h"

#include <QStringList>

namespace vantoro::test {

// Picks what the test says, or nothing.
class ScriptedFileChooser final : public FileChooser {
public:
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override
    {
        ++asked;
        lastExtensions = std::move(extensions);
        Q_UNUSED(title)
        co_return picked;
    }

    std::optional<QString> picked;
    QStringList lastExtensions;
    int asked = 0;
};

} // namespace vantoro::test
