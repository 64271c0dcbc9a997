#pragma once

#include "utils/completer.h"
#include "utils/result.h"

#include <QCoroTask>

#include <deque>
#include <functional>
#include <optional>

namespace vantoro::test {

// One kind of service call as a test answers it. Every call is kept with its argument; it
// takes the first scripted reply, else what `respond` gives, else it waits for `answer`.
template<typename T, typename Arg>
class ScriptedCalls {
public:
    std::function<std::optional<Result<T>>(const Arg&)> respond;

    void script(Result<T> reply) { m_scripted.push_back(std::move(reply)); }

    QCoro::Task<Result<T>> take(Arg argument)
    {
        Completer<Result<T>> reply;
        m_calls.push_back(Call{argument, reply});
        if (!m_scripted.empty()) {
            Result<T> next = m_scripted.front();
            m_scripted.pop_front();
            reply.complete(std::move(next));
        } else if (respond) {
            if (auto given = respond(argument))
                reply.complete(std::move(*given));
        }
        co_return co_await reply.future();
    }

    // Answers the oldest call still waiting; false when none waits.
    bool answer(Result<T> reply)
    {
        for (const Call& call : m_calls) {
            if (!call.reply.isCompleted()) {
                // The answer may start further calls.
                Completer<Result<T>> waiting = call.reply;
                waiting.complete(std::move(reply));
                return true;
            }
        }
        return false;
    }

    // Answers every call still waiting with `failure`, so no caller is left hanging.
    void failWaiting(const Failure& failure)
    {
        while (answer(Error{failure})) { }
    }

    // Answers the call made `index`-th, which must still wait.
    bool answerAt(int index, Result<T> reply)
    {
        Completer<Result<T>> waiting = m_calls.at(static_cast<size_t>(index)).reply;
        return waiting.complete(std::move(reply));
    }

    [[nodiscard]] int count() const { return static_cast<int>(m_calls.size()); }
    [[nodiscard]] int waiting() const
    {
        int open = 0;
        for (const Call& call : m_calls)
            open += call.reply.isCompleted() ? 0 : 1;
        return open;
    }
    [[nodiscard]] const Arg& argument(int index) const { return m_calls.at(static_cast<size_t>(index)).argument; }
    [[nodiscard]] const Arg& last() const { return m_calls.back().argument; }

private:
    struct Call {
        Arg argument;
        Completer<Result<T>> reply;
    };

    std::deque<Result<T>> m_scripted;
    std::deque<Call> m_calls;
};

} // namespace vantoro::test
