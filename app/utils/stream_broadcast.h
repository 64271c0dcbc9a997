#pragma once

#include "utils/exception.h"
#include "utils/stream.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vantoro {

// Hands every listener its own `Stream` and delivers each event to all who listen at that
// moment, synchronously; events before a listen are not replayed. Copies share the listeners.
template<typename T>
class StreamBroadcast {
public:
    // `onFirstListen` runs when the first listener arrives, `onLastCancel` when the last one
    // cancels; a later listener starts the cycle again.
    explicit StreamBroadcast(std::function<void()> onFirstListen = {}, std::function<void()> onLastCancel = {})
        : m_state(std::make_shared<State>())
    {
        m_state->onFirstListen = std::move(onFirstListen);
        m_state->onLastCancel = std::move(onLastCancel);
    }

    // A new stream for one listener. After `close` it ends as soon as it is listened to.
    [[nodiscard]] Stream<T> stream() const
    {
        StreamController<T> controller;
        const quint64 id = ++m_state->nextId;
        const std::weak_ptr<State> weak = m_state;
        controller.setOnListen([weak, id, self = controller.weak()] {
            auto state = weak.lock();
            auto listener = self.lock();
            if (!listener)
                return;
            if (!state || state->closed) {
                listener->close();
                return;
            }
            const bool first = state->listeners.empty();
            state->listeners.emplace(id, *listener);
            if (first && state->onFirstListen)
                state->onFirstListen();
        });
        controller.setOnCancel([weak, id] {
            auto state = weak.lock();
            if (state && state->listeners.erase(id) > 0 && state->listeners.empty() && state->onLastCancel)
                state->onLastCancel();
        });
        return controller.stream();
    }

    void add(const T& value) const
    {
        for (StreamController<T>& listener : listening())
            listener.add(value);
    }

    void addError(const Failure& failure) const
    {
        for (StreamController<T>& listener : listening())
            listener.addError(failure);
    }

    // Ends every stream, those listened to later included.
    void close() const
    {
        if (m_state->closed)
            return;
        m_state->closed = true;
        for (auto& [id, listener] : std::exchange(m_state->listeners, {}))
            listener.close();
    }

    [[nodiscard]] bool isClosed() const { return m_state->closed; }
    [[nodiscard]] bool hasListeners() const { return !m_state->listeners.empty(); }

private:
    struct State {
        std::function<void()> onFirstListen;
        std::function<void()> onLastCancel;
        std::map<quint64, StreamController<T>> listeners;
        quint64 nextId = 0;
        bool closed = false;
    };

    // A snapshot: a listener may cancel, or another arrive, while an event is delivered.
    [[nodiscard]] std::vector<StreamController<T>> listening() const
    {
        std::vector<StreamController<T>> snapshot;
        if (m_state->closed)
            return snapshot;
        snapshot.reserve(m_state->listeners.size());
        for (const auto& [id, listener] : m_state->listeners)
            snapshot.push_back(listener);
        return snapshot;
    }

    std::shared_ptr<State> m_state;
};

} // namespace vantoro
