#pragma once

#include "platform/channels/platform_exception.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <variant>

namespace vantoro {

// What a handler answers a method call with: a value, an error, or "not implemented".
class MethodResult {
public:
    [[nodiscard]] static MethodResult success(QVariant value = {});
    [[nodiscard]] static MethodResult error(QString code, std::optional<QString> message = std::nullopt,
                                            QVariant details = {});
    [[nodiscard]] static MethodResult notImplemented();

    // The value of a success, else null.
    [[nodiscard]] const QVariant* value() const { return std::get_if<QVariant>(&m_outcome); }
    // The error of an error result, else null.
    [[nodiscard]] const PlatformException* exception() const { return std::get_if<PlatformException>(&m_outcome); }

private:
    struct NotImplemented { };
    using Outcome = std::variant<QVariant, PlatformException, NotImplemented>;

    explicit MethodResult(Outcome outcome);

    Outcome m_outcome;
};

} // namespace vantoro
