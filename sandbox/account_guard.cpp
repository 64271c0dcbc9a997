/*
 * Helpers for the sandbox's account routes: a token check wrapped around a responder, a strict
 * reader of the id that ends a path, and the JSON body of a failure.
 */
#include "account_guard.h"

#include "support/fake_account_routes.h"

#include <charconv>

namespace vantoro::sandbox {

test::FakeService::Responder requireToken(std::string token, test::FakeService::Responder responder)
{
    return [bearer = "Bearer " + token, responder = std::move(responder)](const test::RecordedRequest& request) {
        if (request.header("authorization") != bearer)
            return test::FakeAccountRoutes::unauthorized();
        return responder(request);
    };
}

std::optional<long long> idAfter(const std::string& path, const std::string& prefix)
{
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    long long id = 0;
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    const auto [end, error] = std::from_chars(first, last, id);
    // All three checks matter: after the prefix, "12" gives 12, while "12/x" stops short of the
    // end, "0" is below 1, and a number too large for long long sets an error.
    if (error != std::errc() || end != last || id < 1)
        return std::nullopt;
    return id;
}

test::ServiceReply failure(int status, const std::string& message)
{
    test::ServiceReply reply;
    reply.status = status;
    reply.body = nlohmann::ordered_json{{"code", status}, {"data", nullptr}, {"msg", message}}.dump();
    return reply;
}

} // namespace vantoro::sandbox
