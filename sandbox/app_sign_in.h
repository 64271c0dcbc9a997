#pragma once

#include <QString>

#include <optional>

namespace vantoro {
class DependencyScope;
}

namespace vantoro::sandbox {

class SandboxService;

// The phone-number and code steps of a running app, through the view model the sign-in
// screens share, with the sandbox's account; what went wrong, if anything did.
[[nodiscard]] std::optional<QString> signInApp(DependencyScope& scope, const SandboxService& sandbox);

} // namespace vantoro::sandbox
