/*
 * Plays a captcha service on top of a fake HTTP service by serving a small script and the results
 * that script fetches. The page loads the script, the script requests the challenge path, and the
 * JSON it receives goes unchanged to the page's callback. Tests steer the outcome by setting or
 * queueing a result, then read back which challenges were requested.
 */
#include "support/fake_captcha_provider.h"

#include <algorithm>

namespace vantoro::test {

FakeCaptchaProvider::FakeCaptchaProvider(FakeService& service)
    : m_service(service)
{
    ServiceReply reply;
    reply.contentType = "application/javascript";
    reply.body = script();
    m_service.route("GET", scriptPath, reply);
    answer(passed());
}

QUrl FakeCaptchaProvider::scriptUrl() const
{
    // The path starts with a slash, so resolving keeps only the scheme, host and port of the base
    // address.
    return m_service.baseUrl().resolved(QUrl(QString::fromUtf8(scriptPath)));
}

// The origin is read while the script loads, because `document.currentScript` is null by the time
// `show` runs. Challenges therefore go to the service that delivered the script. An unreachable
// service or a reply that is not JSON calls back with ret -1.
const std::string& FakeCaptchaProvider::script()
{
    // The captcha page calls `new CaptchaChallenge(appId, callback, options).show()`.
    static const std::string source = R"js((function () {
  'use strict';
  const origin = new URL(document.currentScript.src).origin;
  window.CaptchaChallenge = function (appId, callback, options) {
    this.show = function () {
      const query = new URLSearchParams({
        aid: appId,
        lang: (options && options.userLanguage) || 'zh',
      });
      fetch(origin + '/captcha/challenge?' + query)
        .then(function (reply) { return reply.json(); })
        .then(callback, function () { callback({ ret: -1, errorCode: 'challenge_unreachable' }); });
    };
  };
})();
)js";
    return source;
}

ServiceReply FakeCaptchaProvider::challengeReply(const nlohmann::ordered_json& result)
{
    ServiceReply reply;
    reply.body = result.dump();
    // The captcha page is a document of its own origin.
    reply.headers = {{"Access-Control-Allow-Origin", "*"}};
    return reply;
}

void FakeCaptchaProvider::answer(const nlohmann::ordered_json& result)
{
    m_service.route("GET", challengePath, challengeReply(result));
}

void FakeCaptchaProvider::enqueue(const nlohmann::ordered_json& result, bool hold)
{
    ServiceReply reply = challengeReply(result);
    reply.holdBeforeAnswering = hold;
    m_service.enqueue("GET", challengePath, reply);
}

nlohmann::ordered_json FakeCaptchaProvider::passed(const std::string& ticket, const std::string& randstr)
{
    return {{"ret", 0}, {"ticket", ticket}, {"randstr", randstr}};
}

nlohmann::ordered_json FakeCaptchaProvider::cancelled()
{
    return {{"ret", 4}};
}

nlohmann::ordered_json FakeCaptchaProvider::failed(const std::string& errorCode)
{
    return {{"ret", 1}, {"errorCode", errorCode}};
}

std::vector<RecordedRequest> FakeCaptchaProvider::challenges() const
{
    std::vector<RecordedRequest> found;
    // The service's log also holds script downloads and other requests. The path excludes the
    // query, so the app id and language do not affect the match.
    std::ranges::copy_if(m_service.requests().all(), std::back_inserter(found),
                         [](const RecordedRequest& request) { return request.path == challengePath; });
    return found;
}

} // namespace vantoro::test
