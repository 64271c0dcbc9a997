#pragma once

#include "utils/exception.h"

#include <QtGlobal>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace vantoro {

template<typename T>
class Stream;
template<typename T>
class StreamController;

namespace detail {

template<typename T>
struct StreamHandlers {
    std::function<void(const T&)> onData;
    std::function<void(const Failure&)> onError = {};
    std::function<void()> onDone = {};
};

template<typename T>
struct StreamState {
    struct Done { };
    using Event = std::variant<T, Failure, Done>;

    std::function<void()> onListen;
    std::function<void()> onCancel;

    // Shared with the call that runs one of them: a listener that cancels inside its own
    // callback must not destroy the callback while it runs.
    std::shared_ptr<const StreamHandlers<T>> listener;

    std::deque<Event> pending; // added before the listener could take them
    bool listened = false;
    bool draining = false;
    bool cancelled = false;
    bool closed = false;

    [[nodiscard]] bool delivering() const { return listened && !cancelled; }

    void deliver(Event event)
    {
        if (!listened || draining) {
            pending.push_back(std::move(event));
            return;
        }
        dispatch(std::move(event));
    }

    // Hands the listener what waited for it, then anything it caused meanwhile, in order.
    void attach()
    {
        listened = true;
        draining = true;
        if (auto handler = std::exchange(onListen, {}))
            handler();
        while (!pending.empty() && !cancelled) {
            auto event = std::move(pending.front());
            pending.pop_front();
            dispatch(std::move(event));
        }
        pending.clear();
        draining = false;
    }

    void dispatch(Event event)
    {
        if (cancelled)
            return;
        const auto running = listener;
        if (auto* value = std::get_if<T>(&event)) {
            if (running && running->onData)
                running->onData(*value);
        } else if (auto* failure = std::get_if<Failure>(&event)) {
            if (running && running->onError)
                running->onError(*failure);
        } else {
            finish();
        }
    }

    void finish()
    {
        // A finished subscription can no longer be cancelled; its callbacks go with it.
        cancelled = true;
        const auto running = std::exchange(listener, {});
        if (running && running->onDone)
            running->onDone();
    }

    void cancel()
    {
        if (cancelled)
            return;
        cancelled = true;
        listener.reset();
        if (auto handler = std::exchange(onCancel, {}))
            handler();
    }
};

} // namespace detail

// Ends a subscription when cancelled or destroyed; no event arrives after that.
class StreamSubscription {
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    StreamSubscription(const StreamSubscription&) = delete;
    StreamSubscription& operator=(const StreamSubscription&) = delete;
    StreamSubscription(StreamSubscription&& other) noexcept
        : m_cancel(std::exchange(other.m_cancel, {}))
    {
    }
    StreamSubscription& operator=(StreamSubscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    ~StreamSubscription() { cancel(); }

    void cancel()
    {
        if (auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

    [[nodiscard]] bool active() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

// A single-subscription push stream. Events added before `listen` wait for the listener;
// events after cancellation are dropped.
template<typename T>
class Stream {
public:
    using Handlers = detail::StreamHandlers<T>;

    Stream() = default;

    [[nodiscard]] bool isValid() const { return static_cast<bool>(m_state); }

    // Only one listener ever: a second `listen` is a programming error.
    [[nodiscard]] StreamSubscription listen(Handlers handlers) const
    {
        Q_ASSERT_X(m_state && !m_state->listened, "Stream::listen", "a stream has one listener");
        auto state = m_state;
        state->listener = std::make_shared<const Handlers>(std::move(handlers));
        state->attach();
        return StreamSubscription([weak = std::weak_ptr(state)] {
            if (auto alive = weak.lock())
                alive->cancel();
        });
    }

    // A stream of `convert(event)`; listening and cancelling pass through to this one.
    template<typename F, typename R = std::invoke_result_t<F, const T&>>
    [[nodiscard]] Stream<R> map(F convert) const
    {
        return transform<R>([convert = std::move(convert)](const T& value, StreamController<R>& downstream) {
            downstream.add(convert(value));
        });
    }

    // Like `map` for a conversion that can fail: a failed event becomes an error event and the
    // stream goes on.
    template<typename F, typename R = typename std::invoke_result_t<F, const T&>::value_type>
    [[nodiscard]] Stream<R> mapResult(F convert) const
    {
        return transform<R>([convert = std::move(convert)](const T& value, StreamController<R>& downstream) {
            auto converted = convert(value);
            if (converted.error())
                downstream.addError(converted.failure());
            else
                downstream.add(converted.value());
        });
    }

private:
    template<typename>
    friend class Stream;
    friend class StreamController<T>;
    explicit Stream(std::shared_ptr<detail::StreamState<T>> state)
        : m_state(std::move(state))
    {
    }

    template<typename R, typename F>
    [[nodiscard]] Stream<R> transform(F onData) const
    {
        StreamController<R> controller;
        auto source = std::make_shared<StreamSubscription>();
        controller.setOnListen([source, upstream = *this, weak = controller.weak(), onData = std::move(onData)] {
            auto alive = weak.lock();
            if (!alive)
                return;
            StreamController<R> downstream = *alive;
            *source = upstream.listen({
                .onData = [downstream, onData](const T& value) mutable { onData(value, downstream); },
                .onError = [downstream](const Failure& failure) mutable { downstream.addError(failure); },
                .onDone = [downstream]() mutable { downstream.close(); },
            });
        });
        controller.setOnCancel([source] { source->cancel(); });
        return controller.stream();
    }

    std::shared_ptr<detail::StreamState<T>> m_state;
};

// The producing side of a `Stream`. Copies share one stream.
template<typename T>
class StreamController {
public:
    StreamController()
        : m_state(std::make_shared<detail::StreamState<T>>())
    {
    }

    void setOnListen(std::function<void()> handler) { m_state->onListen = std::move(handler); }
    void setOnCancel(std::function<void()> handler) { m_state->onCancel = std::move(handler); }

    [[nodiscard]] Stream<T> stream() const { return Stream<T>(m_state); }

    // A handle that does not keep the stream alive, for the controller's own callbacks.
    class Weak {
    public:
        [[nodiscard]] std::optional<StreamController> lock() const
        {
            if (auto state = m_state.lock())
                return StreamController(std::move(state));
            return std::nullopt;
        }

    private:
        friend class StreamController;
        explicit Weak(std::weak_ptr<detail::StreamState<T>> state)
            : m_state(std::move(state))
        {
        }
        std::weak_ptr<detail::StreamState<T>> m_state;
    };
    [[nodiscard]] Weak weak() const { return Weak(m_state); }

    [[nodiscard]] bool isClosed() const { return m_state->closed; }
    // True while a listener is attached and has not cancelled.
    [[nodiscard]] bool hasListener() const { return m_state->delivering(); }

    void add(T value)
    {
        if (!m_state->closed)
            keepAlive()->deliver(std::move(value));
    }

    void addError(Failure failure)
    {
        if (!m_state->closed)
            keepAlive()->deliver(std::move(failure));
    }

    void close()
    {
        if (m_state->closed)
            return;
        m_state->closed = true;
        keepAlive()->deliver(typename detail::StreamState<T>::Done{});
    }

private:
    template<typename>
    friend class Stream;
    explicit StreamController(std::shared_ptr<detail::StreamState<T>> state)
        : m_state(std::move(state))
    {
    }

    // A listener may drop the last reference to this controller while an event is delivered.
    [[nodiscard]] std::shared_ptr<detail::StreamState<T>> keepAlive() const { return m_state; }

    std::shared_ptr<detail::StreamState<T>> m_state;
};

} // namespace vantoro
