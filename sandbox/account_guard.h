#pragma once

#include "support/fake_service.h"

#include <optional>
#include <string>

namespace vantoro::sandbox {

// `responder` behind the account's token: any request without it gets 401, as the service
// answers an expired sign-in.
[[nodiscard]] test::FakeService::Responder requireToken(std::string token, test::FakeService::Responder responder);

// The decimal id that ends `path` after `prefix`, when that is all there is.
[[nodiscard]] std::optional<long long> idAfter(const std::string& path, const std::string& prefix);

// A failure as the service sends it: {"code": status, "data": null, "msg": message}.
[[nodiscard]] test::ServiceReply failure(int status, const std::string& message);

} // namespace vantoro::sandbox
