/*
 * Maps the two user operations onto requests of the shared API client, which does the sending and
 * the parsing.
 */
#include "data/services/api/user_api_service.h"

#include "data/services/api/base_api_client.h"

namespace vantoro {

namespace {

constexpr auto kProfilePath = u"/api/user/profile";
constexpr auto kFeedbackPath = u"/api/user/feedback";

} // namespace

UserApiImpl::UserApiImpl(BaseApiClient& client)
    : m_client(client)
{
}

QCoro::Task<Result<UserProfileApiModel>> UserApiImpl::getProfile()
{
    // The client's task is handed on without being awaited, so this is a plain function and no
    // coroutine frame here refers to this object.
    return m_client.sendRequest<UserProfileApiModel>(&UserProfileApiModel::fromJson, u"GET"_qs,
                                                     QString::fromUtf16(kProfilePath));
}

QCoro::Task<Result<void>> UserApiImpl::sendFeedback(QString content)
{
    return m_client.sendRequest(u"POST"_qs, QString::fromUtf16(kFeedbackPath),
                                {.jsonBody = Json{{"content", content.toStdString()}}});
}

} // namespace vantoro
