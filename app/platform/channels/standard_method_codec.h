#pragma once

#include "platform/channels/method_call.h"
#include "utils/result.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace vantoro {

// Method calls and their replies, built from `StandardMessageCodec` values: a call is the
// method name then the arguments; a reply envelope is a kind byte then the success value,
// or the error's code, message and details.
class StandardMethodCodec {
public:
    [[nodiscard]] static Result<QByteArray> encodeMethodCall(const QString& method, const QVariant& arguments);
    [[nodiscard]] static Result<MethodCall> decodeMethodCall(const QByteArray& message);

    // Encoding an envelope never fails: a value the codec cannot carry turns the envelope into
    // a "bad_result" error, so the caller learns why instead of waiting for nothing.
    [[nodiscard]] static QByteArray encodeSuccessEnvelope(const QVariant& value);
    [[nodiscard]] static QByteArray encodeErrorEnvelope(const QString& code, const std::optional<QString>& message,
                                                        const QVariant& details);

    // Ok with a success envelope's value; Error with a PlatformException for an error envelope,
    // or with a FormatException for bytes that are neither.
    [[nodiscard]] static Result<QVariant> decodeEnvelope(const QByteArray& envelope);
};

} // namespace vantoro
