#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// A processing node's answer to the prepare call: where its session socket is and the token
// that opens it.
struct InterviewEdgePrepareResponseApiModel {
    QString edgeSessionToken{};
    QString edgeWsUrl{};

    // Lenient: a missing member reads as the empty text. Fails only when `json` is not an object.
    [[nodiscard]] static Result<InterviewEdgePrepareResponseApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewEdgePrepareResponseApiModel&, const InterviewEdgePrepareResponseApiModel&)
        = default;
};

} // namespace vantoro
