#pragma once

#include "domain/models/interview/written_test_request_question_type.h"
#include "platform/pc_relay/pc_relay_purpose.h"

#include <QVariant>

#include <optional>

namespace vantoro {

// Of a map, "mode" holding the typed mode, or the text "algo" or "algorithm"; everything
// else is the simple mode.
[[nodiscard]] WrittenTestRequestQuestionType writtenTestModeFromRouteExtra(const QVariant& extra);

// The relay purpose the extra holds, when this device can host the relay and, for a written
// test, can send one; otherwise none.
[[nodiscard]] std::optional<PcRelayPurpose>
guardedPcRelayPurposeFromRouteExtra(const QVariant& extra, bool canHostRelay, bool canSendWrittenTest);

} // namespace vantoro
