/*
 * Checks that one program per socket path becomes the first, and that a later claim is turned away
 * after asking the first to show its window. Several SingleInstance objects in this process stand
 * for separate program starts, on a socket in a temporary directory. The request arrives through
 * the event loop, so the tests wait for the signal after claim has returned.
 */
#include "shell/single_instance.h"
#include "support/eventually.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;

TEST(SingleInstanceTest, ASecondStartAsksTheFirstToShowItsWindow)
{
    const QTemporaryDir runtime;
    const QString socket = runtime.filePath(u"vantoro.socket"_qs);
    SingleInstance first(socket);
    QSignalSpy reopened(&first, &SingleInstance::reopenRequested);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::first);

    // Only the user reaches the socket.
    struct stat status { };
    // The mask 0077 selects the permission bits of group and others, and all of them must be
    // clear.
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0077, 0U);

    SingleInstance second(socket);
    EXPECT_EQ(second.claim(), SingleInstance::Claim::another);
    EXPECT_TRUE(test::eventually([&] { return reopened.count() == 1; }, 5s));
}

// A program that crashed leaves its socket behind with nobody listening on it.
void leaveStaleSocket(const QString& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Strictly less leaves room for the terminating zero, which the zeroed address already holds.
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), std::begin(address.sun_path));
    // Binding creates the socket file. With no listen call, closing the descriptor leaves the file
    // in place with nobody to answer.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(descriptor);
}

TEST(SingleInstanceTest, ASocketLeftByAProgramThatIsGoneIsTakenOver)
{
    const QTemporaryDir runtime;
    const QString socket = runtime.filePath(u"vantoro.socket"_qs);
    leaveStaleSocket(socket);
    // An assertion that fails inside the helper returns from the helper alone, so the file is
    // checked here before going on.
    ASSERT_TRUE(QFile::exists(socket));

    SingleInstance next(socket);
    QSignalSpy reopened(&next, &SingleInstance::reopenRequested);
    EXPECT_EQ(next.claim(), SingleInstance::Claim::first);
    // A further start proves that the new owner really listens on the path, beyond having claimed
    // it.
    SingleInstance later(socket);
    EXPECT_EQ(later.claim(), SingleInstance::Claim::another);
    EXPECT_TRUE(test::eventually([&] { return reopened.count() == 1; }, 5s));
}

} // namespace
} // namespace vantoro::host
