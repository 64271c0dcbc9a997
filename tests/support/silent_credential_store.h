#pragma once

#include "platform/credentials/credential_store.h"
#include "utils/completer.h"

#include <utility>
#include <vector>

namespace vantoro::test {

// A store that takes every call and answers none (a keyring waiting for a password nobody
// types) until the test lets the calls fail: those waiting then, and every later one at once.
class SilentCredentialStore final : public CredentialStore {
public:
    QCoro::Task<Result<std::optional<QString>>> read(QString) override { co_return co_await silence(); }
    QCoro::Task<Result<void>> write(QString, QString) override { co_return co_await silence(); }
    QCoro::Task<Result<void>> remove(QString) override { co_return co_await silence(); }

    [[nodiscard]] int calls() const { return m_calls; }
    void failAll()
    {
        m_silent = false;
        for (Completer<bool>& call : std::exchange(m_waiting, {}))
            call.complete(true);
    }

private:
    QCoro::Task<Error> silence()
    {
        ++m_calls;
        if (m_silent) {
            Completer<bool> answer;
            m_waiting.push_back(answer);
            co_await answer.future();
        }
        co_return Error{makeFailure<StorageException>(u"gave up"_qs)};
    }

    int m_calls = 0;
    bool m_silent = true;
    std::vector<Completer<bool>> m_waiting;
};

} // namespace vantoro::test
