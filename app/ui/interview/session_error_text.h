#pragma once

#include <QString>

namespace vantoro {

// The sentence a session error banner shows for a report of the session engine. The engine's
// exact "network error" is the relay's hint; the desktop's refusal of the phone says what to do
// about it; a report that carries a failure's text form becomes a sentence saying what failed
// and what to do (the caller logs the report); the engine's own sentences are shown as they came.
[[nodiscard]] QString sessionErrorText(const QString& report);
// Whether the banner replaced the report, which then belongs in the log.
[[nodiscard]] bool sessionErrorIsTextForm(const QString& report);

} // namespace vantoro
