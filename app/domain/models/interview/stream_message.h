#pragma once

#include "domain/models/err.h"

#include <QString>

#include <optional>

namespace vantoro {

// One piece of a streamed answer; every field may be absent.
struct StreamMessage {
    std::optional<QString> content{};
    std::optional<QString> process{};
    std::optional<QString> reasoningContent{};
    std::optional<QString> finishReason{};
    std::optional<bool> refresh{};
    std::optional<QString> function{};
    std::optional<QString> error{};
    // Present only when the service sent a business code.
    std::optional<Err> err{};
    std::optional<QString> audioTranscription{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("StreamMessage"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const StreamMessage&, const StreamMessage&) = default;
};

} // namespace vantoro
