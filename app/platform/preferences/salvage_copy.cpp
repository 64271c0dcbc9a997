#include "platform/preferences/salvage_copy.h"

#include <QFile>
#include <QFileInfo>

namespace vantoro {

std::optional<QString> moveToSalvageCopy(const QString& path)
{
    const QString first = path + u".unreadable"_qs;
    for (int number = 1;; ++number) {
        const QString copy = number == 1 ? first : first + u'.' + QString::number(number);
        // Renaming never replaces an existing file: a taken name means the next number.
        if (QFile::rename(path, copy)) {
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return copy;
        }
        if (!QFileInfo::exists(copy))
            return std::nullopt;
    }
}

} // namespace vantoro
