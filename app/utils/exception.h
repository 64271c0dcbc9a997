#pragma once

#include <QString>

#include <memory>

namespace vantoro {

// The one base of every failure the app reports. Failures travel as values inside
// `Error`; they are never thrown across a layer.
class Exception {
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    Exception(Exception&&) = default;
    Exception& operator=(Exception&&) = default;
    virtual ~Exception() = default;

    [[nodiscard]] virtual QString toString() const = 0;
};

using Failure = std::shared_ptr<const Exception>;

template<typename E, typename... Args>
Failure makeFailure(Args&&... args)
{
    return std::make_shared<const E>(std::forward<Args>(args)...);
}

// Input that does not have the expected shape: a stored value, a package field, a reply.
class FormatException final : public Exception {
public:
    explicit FormatException(QString message, QString source = {});

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const QString& source() const { return m_source; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
    QString m_source;
};

// A storage facility (file, credential store, asset) that refused to read or write.
class StorageException final : public Exception {
public:
    explicit StorageException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

} // namespace vantoro
