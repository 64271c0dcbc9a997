/*
 * Answers each request at once with the preset path, or with nothing if none is set, and keeps the
 * request count and the latest title and extensions.
 */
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
        lastTitle = std::move(title);
        lastExtensions = std::move(extensions);
        co_return picked;
    }

    std::optional<QString> picked;
    QString lastTitle;
    QStringList lastExtensions;
    int asked = 0;
};

} // namespace vantoro::test
