#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// Lets the user pick one local file. Tests script it; the app asks through a dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;
    FileChooser(FileChooser&&) = delete;
    FileChooser& operator=(FileChooser&&) = delete;

    // `extensions` without dots ("pdf"); completes with the local path, or none when the user
    // picked nothing.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) = 0;

protected:
    FileChooser() = default;
};

} // namespace vantoro
