#pragma once

#include "api_test_fixture.h"
#include "data/repositories/knowledge/knowledge_repository_impl.h"
#include "data/services/api/interview_api_service.h"
#include "support/fake_knowledge_routes.h"

namespace vantoro::test {

// The knowledge calls through the real client, API and repository to a fake service on
// loopback that holds the session token.
struct KnowledgeApiFixture {
    ApiFixture api;
    InterviewApiImpl service{api.client};
    KnowledgeRepositoryImpl repository{service};
    FakeKnowledgeRoutes routes;

    KnowledgeApiFixture() { routes.installOn(api.service); }

    // Replaces the standing routes after `routes` was changed.
    void reinstall() { routes.installOn(api.service); }

    [[nodiscard]] std::vector<RecordedRequest> sent(const std::string& path)
    {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& request : api.service.requests().all()) {
            if (request.path == path)
                found.push_back(std::move(request));
        }
        return found;
    }
};

// The format failure's message, the text form of another failure, or "ok".
template<typename T>
QString knowledgeOutcome(const Result<T>& result)
{
    if (result.ok())
        return u"ok"_qs;
    if (const auto* format = dynamic_cast<const FormatException*>(result.failure().get()))
        return format->message();
    return result.failure()->toString();
}

} // namespace vantoro::test
