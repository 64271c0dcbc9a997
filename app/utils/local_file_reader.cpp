#include "utils/local_file_reader.h"

#include "utils/clock.h"
#include "utils/deadline.h"
#include "utils/timeout_exception.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace vantoro {

namespace {

Error fileReadFailure(const QString& message)
{
    return Error{makeFailure<FileReadException>(message)};
}

// Runs on the worker: touches nothing but the file.
Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileReadFailure(u"The file cannot be opened"_qs);
    if (file.size() > maxBytes)
        return fileReadFailure(u"The file is too large"_qs);
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fileReadFailure(u"The file cannot be read"_qs);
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

LocalFileReader::~LocalFileReader() = default;

QCoro::Task<Result<QByteArray>> LocalFileReader::read(QString path, qint64 maxBytes, std::chrono::milliseconds limit)
{
    const QFileInfo info(path);
    if (!info.isFile())
        co_return fileReadFailure(u"The file does not exist"_qs);
    if (info.size() > maxBytes)
        co_return fileReadFailure(u"The file is too large"_qs);

    Completer<Result<QByteArray>> outcome;
    // Optional because a future's value needs an empty state.
    QtConcurrent::run([path, maxBytes] {
        return std::optional(readWholeFile(path, maxBytes));
    }).then(&m_context, [outcome](std::optional<Result<QByteArray>> bytes) mutable {
        outcome.complete(std::move(*bytes));
    });
    Result<QByteArray> timedOut = Error{makeFailure<TimeoutException>(u"Reading the file took too long"_qs, limit)};
    co_return co_await awaitWithDeadline(outcome, m_clock, limit, std::move(timedOut));
}

} // namespace vantoro
