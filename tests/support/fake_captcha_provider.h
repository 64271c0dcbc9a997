#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vantoro::test {

// The outside captcha service, played by a fake service: it serves a stand-in for the
// service's script, which the app's captcha page loads like the real one. The stand-in's
// challenge asks the fake service for its result (sending the app id and the page's
// language) and hands back whatever it is given, so a whole sign-in runs on this machine.
class FakeCaptchaProvider {
public:
    static constexpr const char* scriptPath = "/captcha/provider.js";
    static constexpr const char* challengePath = "/captcha/challenge";

    // Routes the script and a challenge that passes with `passed()`.
    explicit FakeCaptchaProvider(FakeService& service);

    [[nodiscard]] QUrl scriptUrl() const;
    [[nodiscard]] static const std::string& script();

    // What every challenge from now on hands back.
    void answer(const nlohmann::ordered_json& result);
    // The next challenge only; `hold` keeps it waiting until the service is released.
    void enqueue(const nlohmann::ordered_json& result, bool hold = false);

    // A challenge the user passed.
    [[nodiscard]] static nlohmann::ordered_json passed(const std::string& ticket = "stand-in-ticket",
                                                       const std::string& randstr = "stand-in-randstr");
    // The user closed the challenge.
    [[nodiscard]] static nlohmann::ordered_json cancelled();
    [[nodiscard]] static nlohmann::ordered_json failed(const std::string& errorCode);

    // The challenges the service was asked for, oldest first.
    [[nodiscard]] std::vector<RecordedRequest> challenges() const;

private:
    [[nodiscard]] static ServiceReply challengeReply(const nlohmann::ordered_json& result);

    FakeService& m_service;
};

} // namespace vantoro::test
