#pragma once

#include <QDir>
#include <QFile>

#include <algorithm>

namespace vantoro::test {

// How many processes this process started that still run (Linux).
[[nodiscard]] inline int childProcessCount()
{
    int count = 0;
    const QDir tasks(u"/proc/self/task"_qs);
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + u"/children"_qs));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> pids = children.readAll().split(' ');
        count += static_cast<int>(
            std::count_if(pids.cbegin(), pids.cend(), [](const QByteArray& pid) { return !pid.trimmed().isEmpty(); }));
    }
    return count;
}

} // namespace vantoro::test
