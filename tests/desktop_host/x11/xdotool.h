#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace vantoro::test {

// Pointer and keys through the X server's test extension, as a user's would arrive.
inline void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(u"xdotool"_qs, arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << arguments.join(u' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

} // namespace vantoro::test
