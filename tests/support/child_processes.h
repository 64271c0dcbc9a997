#pragma once

#include <QDir>
#include <QFile>
#include <QList>

namespace vantoro::test {

// The processes that `process` (a process id, or "self") started and that still run (Linux).
[[nodiscard]] inline QList<qint64> childProcessIds(const QString& process = u"self"_qs)
{
    QList<qint64> ids;
    const QDir tasks(u"/proc/"_qs + process + u"/task"_qs);
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + u"/children"_qs));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : children.readAll().split(' ')) {
            if (!pid.trimmed().isEmpty())
                ids.append(pid.trimmed().toLongLong());
        }
    }
    return ids;
}

[[nodiscard]] inline int childProcessCount()
{
    return static_cast<int>(childProcessIds().size());
}

} // namespace vantoro::test
