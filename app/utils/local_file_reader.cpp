#include "utils/local_file_reader.h"

#include "utils/clock.h"
#include "utils/deadline.h"
#include "utils/run_on_worker.h"
#include "utils/timeout_exception.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace vantoro {

namespace {

Error fileReadFailure(const QString& message)
{
    return Error{makeFailure<FileReadException>(message)};
}

// Runs on the worker: touches nothing but the file. The path may have been swapped since it
// was picked, so it is opened without blocking (a FIFO's open would wait for a writer) and
// only a regular file behind the descriptor is read.
Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return fileReadFailure(u"The file does not exist"_qs);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return fileReadFailure(u"The file cannot be opened"_qs);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return fileReadFailure(u"The file is not a regular file"_qs);
    if (status.st_size == 0)
        return fileReadFailure(u"The file is empty"_qs);
    if (status.st_size > maxBytes)
        return fileReadFailure(u"The file is too large"_qs);
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fileReadFailure(u"The file cannot be read"_qs);
    if (bytes.isEmpty())
        return fileReadFailure(u"The file is empty"_qs);
    if (bytes.size() > maxBytes)
        return fileReadFailure(u"The file is too large"_qs);
    return Ok{std::move(bytes)};
}

} // namespace

FileReadException::FileReadException(QString message)
    : m_message(std::move(message))
{
}

QString FileReadException::toString() const
{
    return u"FileReadException: "_qs + m_message;
}

LocalFileReader::LocalFileReader(Clock& clock)
    : m_clock(clock)
{
}

QCoro::Task<Result<QByteArray>> LocalFileReader::read(QString path, qint64 maxBytes, std::chrono::milliseconds limit)
{
    Completer<Result<QByteArray>> outcome = runOnWorker([path, maxBytes] { return readWholeFile(path, maxBytes); });
    Result<QByteArray> timedOut = Error{makeFailure<TimeoutException>(u"Reading the file took too long"_qs, limit)};
    // Nothing of the reader is touched after the wait: it may be gone by then.
    co_return co_await awaitWithDeadline(std::move(outcome), m_clock, limit, std::move(timedOut));
}

} // namespace vantoro
