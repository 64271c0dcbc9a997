/*
 * Runs LocalFileReader against real files, a folder and FIFOs in a temporary directory, with a
 * virtual clock behind its time limit. Each read is wrapped in a Pending, so that a test can poll
 * whether it has ended, and outcomeOf turns its result into one string to compare. Some tests hold
 * the worker pool first, which lets them change the path, the reader or the time between the call
 * to read and the work itself.
 */
#include "support/eventually.h"
#include "support/held_worker_pool.h"
#include "support/pending.h"
#include "support/virtual_clock.h"
#include "utils/local_file_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// Small, so that both sides of the limit are cheap to write: 16 bytes are read, 17 are refused as
// too large.
constexpr qint64 kLimit = 16;

// What a read ended with: its bytes, or the reader's failure text.
QString outcomeOf(const Result<QByteArray>& read)
{
    // A null error means success, so value() is reached only when there are bytes to take.
    if (const Error* error = read.error())
        return error->error->toString();
    return QString::fromLatin1(read.value());
}

struct LocalFileReaderTest : ::testing::Test {
    QTemporaryDir dir;
    test::VirtualClock clock;

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The reader is a local that has to live until the read ends, so this waits for the end before
    // returning.
    Result<QByteArray> readNow(const QString& path)
    {
        LocalFileReader reader(clock);
        test::Pending<Result<QByteArray>> read(reader.read(path, kLimit, 30s));
        EXPECT_TRUE(test::eventually([&] { return read.done(); })) << path.toStdString();
        // The placeholder text matches no expected outcome, so a read that never ends fails the
        // caller's comparison too, and value() is not asked of an unfinished read.
        return read.done() ? read.value() : Result<QByteArray>(Ok{QByteArray("still reading")});
    }
};

TEST_F(LocalFileReaderTest, ReadsOnlyARegularFileOfOneByteToTheLimit)
{
    const QString fifo = dir.filePath(u"fifo.pdf"_qs);
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would wait on
    // it without end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.pdf"_qs));
    const struct {
        const char* name;
        QString path;
        QString outcome;
    } cases[] = {
        {"a small file", write(u"a.pdf"_qs, "hello"), u"hello"_qs},
        {"exactly the limit", write(u"b.pdf"_qs, QByteArray(kLimit, 'x')), QString(kLimit, u'x')},
        {"one byte over", write(u"c.pdf"_qs, QByteArray(kLimit + 1, 'x')), u"FileReadException: The file is too large"_qs},
        {"empty", write(u"d.pdf"_qs, {}), u"FileReadException: The file is empty"_qs},
        {"missing", dir.filePath(u"gone.pdf"_qs), u"FileReadException: The file does not exist"_qs},
        {"a folder", dir.filePath(u"folder.pdf"_qs), u"FileReadException: The file is not a regular file"_qs},
        {"a FIFO", fifo, u"FileReadException: The file is not a regular file"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcomeOf(readNow(c.path)), c.outcome) << c.name;
}

// The path names a regular file when read is called and a FIFO by the time the worker is released.
// A check made at the call would pass, so the refusal has to come from what the worker finds.
TEST_F(LocalFileReaderTest, APathSwappedForAFifoWhileTheReadWaitsIsRefusedWithoutBlocking)
{
    const QString path = write(u"resume.pdf"_qs, "hello");
    const QByteArray native = QFile::encodeName(path);
    LocalFileReader reader(clock);
    // Declared outside the block because the pool and the read are gone by the final comparison.
    // It keeps this text if the read never ends, and the comparison then fails.
    Result<QByteArray> outcome = Ok{QByteArray("still reading")};
    {
        test::HeldWorkerPool pool;
        test::Pending<Result<QByteArray>> read(reader.read(path, kLimit, 30s));
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        pool.releaseOne();
        EXPECT_TRUE(test::eventually([&] { return read.done(); }));
        if (read.done())
            outcome = read.value();
        // A worker stuck opening the FIFO gets a writer, so a failing run still ends.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK, opening for writing fails at once when nobody is reading the FIFO. That
        // is the normal case here, so a negative descriptor is not an error.
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_EQ(outcomeOf(outcome), u"FileReadException: The file is not a regular file"_qs);
}

// The reader is destroyed before its worker may start, yet the read must still deliver the file's
// bytes. The work therefore cannot depend on the reader object being alive.
TEST_F(LocalFileReaderTest, AReaderDestroyedWhileItsWorkerWaitsStillEndsTheRead)
{
    const QString path = write(u"resume.pdf"_qs, "hello");
    test::HeldWorkerPool pool;
    auto reader = std::make_unique<LocalFileReader>(clock);
    test::Pending<Result<QByteArray>> read(reader->read(path, kLimit, 30s));
    reader.reset();
    pool.releaseOne();
    ASSERT_TRUE(test::eventually([&] { return read.done(); }));
    EXPECT_EQ(outcomeOf(read.value()), u"hello"_qs);
}

// The pool is not released here, so only the clock can end the read: still waiting at 29,999 ms,
// timed out at 30,000 ms.
TEST_F(LocalFileReaderTest, AReadThatOutlastsItsLimitEndsAsATimeOut)
{
    const QString path = write(u"resume.pdf"_qs, "hello");
    test::HeldWorkerPool pool;
    LocalFileReader reader(clock);
    test::Pending<Result<QByteArray>> read(reader.read(path, kLimit, 30s));
    clock.advance(29'999ms);
    EXPECT_FALSE(read.done());
    clock.advance(1ms);
    // Checked without polling, because the time-out has to arrive within the call to advance.
    ASSERT_TRUE(read.done());
    EXPECT_TRUE(outcomeOf(read.value()).startsWith(u"TimeoutException"_qs)) << outcomeOf(read.value()).toStdString();
}

} // namespace
} // namespace vantoro
