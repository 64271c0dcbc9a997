#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>

namespace vantoro {

class Clock;

// A local file that could not be read: missing, no regular file, empty, unreadable, or too
// large.
class FileReadException final : public Exception {
public:
    explicit FileReadException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

// Reads a file the user picked, whole, off the UI thread. Only a regular file of 1 byte to
// `maxBytes` is read, checked on the opened file before any byte is; a read that outlasts
// its limit on the clock ends as a time-out (the worker finishes on its own; its bytes are
// dropped). The reader may go while a read runs; the read still ends.
class LocalFileReader {
public:
    explicit LocalFileReader(Clock& clock);

    [[nodiscard]] QCoro::Task<Result<QByteArray>> read(QString path, qint64 maxBytes, std::chrono::milliseconds limit);

private:
    Clock& m_clock;
};

} // namespace vantoro
