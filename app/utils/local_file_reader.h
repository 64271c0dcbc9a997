#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>

namespace vantoro {

class Clock;

// A local file that could not be read: missing, unreadable, too large, or cut short.
class FileReadException final : public Exception {
public:
    explicit FileReadException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

// Reads a file the user picked, whole, off the UI thread. Its size is checked before any
// byte is read, and a read that outlasts its limit on the clock ends as a time-out (the
// worker finishes on its own; its bytes are dropped).
class LocalFileReader {
public:
    explicit LocalFileReader(Clock& clock);
    ~LocalFileReader();
    LocalFileReader(const LocalFileReader&) = delete;
    LocalFileReader& operator=(const LocalFileReader&) = delete;

    [[nodiscard]] QCoro::Task<Result<QByteArray>> read(QString path, qint64 maxBytes, std::chrono::milliseconds limit);

private:
    Clock& m_clock;
    // Answers from the worker arrive only while the reader lives.
    QObject m_context;
};

} // namespace vantoro
