#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace vantoro {

// The error record that streamed service messages carry.
struct Err {
    qint64 code = 0;
    std::optional<QString> message;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const Err&, const Err&) = default;
};

size_t qHash(const Err& err, size_t seed = 0) noexcept;

} // namespace vantoro
