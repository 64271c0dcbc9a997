#pragma once

#include "domain/models/interview/stream_message.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

#include <optional>

namespace vantoro {

// One event of the written-test answer stream. Every member may be missing or null; one of
// the wrong kind makes the event unreadable.
struct StreamMessageApiModel {
    std::optional<QString> content{};
    std::optional<QString> process{};
    std::optional<QString> reasoningContent{};
    std::optional<QString> finishReason{};
    std::optional<bool> refresh{};
    std::optional<QString> function{};
    std::optional<QString> error{};
    std::optional<QString> errorMsg{}; // "msg"
    std::optional<qint64> errorCode{}; // "code"
    std::optional<QString> audioTranscription{};

    [[nodiscard]] static Result<StreamMessageApiModel> fromJson(const Json& json);
    // A message without "code" carries no `err`, whatever its "msg".
    [[nodiscard]] StreamMessage toDomain() const;

    [[nodiscard]] static QString typeName() { return QStringLiteral("StreamMessageApiModel"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const StreamMessageApiModel&, const StreamMessageApiModel&) = default;
};

} // namespace vantoro
