#pragma once

#include <QString>

#include <optional>

namespace vantoro {

// One server-sent event.
struct SseEvent {
    QString event = QStringLiteral("message");
    QString data;
    std::optional<QString> id;
    std::optional<qint64> retry; // the last valid retry value of the connection

    [[nodiscard]] QString toString() const;
    friend bool operator==(const SseEvent&, const SseEvent&) = default;
};

} // namespace vantoro
