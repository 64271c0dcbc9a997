#pragma once

#include "utils/completer.h"
#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

#include <QList>

#include <vector>

namespace vantoro::test {

// Keeps pushed pages on a stack without showing them; a push completes when `pop` is called.
class FakePageNavigator final : public PageNavigator {
public:
    struct Shown {
        QString name;
        QUrl page;
        std::unique_ptr<QObject> viewModel;
        Completer<QVariant> closed;
    };

    QCoro::Task<QVariant> push(PageRoute route) override
    {
        auto& shown = m_stack.emplace_back(std::make_unique<Shown>(
            Shown{.name = route.name, .page = route.page, .viewModel = std::move(route.viewModel), .closed = {}}));
        const Completer<QVariant> closed = shown->closed;
        co_return co_await closed.future();
    }

    void pop(const QVariant& result) override
    {
        if (m_stack.empty())
            return;
        Completer<QVariant> closed = m_stack.back()->closed;
        m_stack.pop_back();
        closed.complete(result);
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Shown>>& stack() const { return m_stack; }

private:
    std::vector<std::unique_ptr<Shown>> m_stack;
};

// Keeps what it was asked to open; it says it opened it unless told to refuse.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    // Records the address either way; a refusing system says it could not open it.
    bool openUrl(const QUrl& url) override
    {
        m_opened.append(url);
        return !refuses;
    }

    [[nodiscard]] const QList<QUrl>& opened() const { return m_opened; }

    bool refuses = false;

private:
    QList<QUrl> m_opened;
};

} // namespace vantoro::test
