#pragma once

#include "app_sign_in.h"
#include "config/dependency_scope.h"
#include "sandbox_service.h"

#include <gtest/gtest.h>

namespace vantoro::test {

// The sandbox's sign-in of a running app, failing the test where it fails.
inline void signInToSandbox(DependencyScope& scope, const sandbox::SandboxService& sandbox)
{
    const std::optional<QString> failure = sandbox::signInApp(scope, sandbox);
    ASSERT_FALSE(failure) << failure->toStdString();
}

} // namespace vantoro::test
