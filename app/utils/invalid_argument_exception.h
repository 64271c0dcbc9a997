#pragma once

#include "utils/exception.h"

namespace vantoro {

// A value outside the set an operation accepts, such as an unknown wire word.
class InvalidArgumentException final : public Exception {
public:
    InvalidArgumentException(QString name, QString message, QString invalidValue);

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const QString& invalidValue() const { return m_invalidValue; }
    // "Invalid argument (name): message: \"value\"".
    [[nodiscard]] QString toString() const override;

private:
    QString m_name;
    QString m_message;
    QString m_invalidValue;
};

} // namespace vantoro
