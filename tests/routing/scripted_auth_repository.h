#pragma once

#include "data/repositories/auth/auth_repository.h"
#include "utils/completer.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

// The signed-in state as a test sets it. While held, every answer waits for `release`, as
// the first one waits for the stored token.
class ScriptedAuthRepository final : public AuthRepository {
public:
    // Notifies, as a sign-in or sign-out does.
    void setSignedIn(bool signedIn)
    {
        m_signedIn = signedIn;
        emit changed();
    }
    // Sets the state without a notification.
    void startSignedIn(bool signedIn) { m_signedIn = signedIn; }

    void hold() { m_gate.emplace(); }
    void release()
    {
        if (auto gate = std::exchange(m_gate, std::nullopt))
            gate->complete(true);
    }

    [[nodiscard]] int asked() const { return m_asked; }

    QCoro::Task<bool> isAuthenticated() override
    {
        ++m_asked;
        if (m_gate) {
            const Completer<bool> gate = *m_gate;
            co_await gate.future();
        }
        co_return m_signedIn;
    }

    QCoro::Task<Result<void>> requestSmsCode(QString /*phone*/, CaptchaRequest /*captcha*/) override
    {
        return unscripted();
    }
    QCoro::Task<Result<void>> smsLogin(QString /*phone*/, QString /*code*/) override { return unscripted(); }
    QCoro::Task<Result<void>> phoneAuthLogin(QString /*accessToken*/, QString /*platform*/) override
    {
        return unscripted();
    }
    QCoro::Task<Result<void>> logout() override { return unscripted(); }

private:
    // The router only reads the signed-in state.
    static QCoro::Task<Result<void>> unscripted()
    {
        ADD_FAILURE() << "the router asked the sign-in repository for more than its state";
        co_return Ok{};
    }

    bool m_signedIn = false;
    std::optional<Completer<bool>> m_gate;
    int m_asked = 0;
};

} // namespace vantoro::test
