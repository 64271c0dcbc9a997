#pragma once

#include "utils/completer.h"
#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

#include <QList>

#include <vector>

namespace vantoro::test {

// Keeps pushed pages and locations on a stack without showing them; a push completes when
// `pop` takes it off. `go` closes every pushed page unanswered and shows its location under them.
class FakePageNavigator final : public PageNavigator {
public:
    struct Shown {
        QString name;
        QUrl page;
        std::unique_ptr<QObject> viewModel;
        // Set for a pushed location.
        QString location;
        QVariant extra;
        Completer<QVariant> closed;
    };

    void go(const QString& location, const QVariant& /*extra*/) override
    {
        announcing([&] {
            m_base = location;
            while (!m_stack.empty())
                takeTop().complete({});
        });
    }

    QCoro::Task<QVariant> pushLocation(QString location, QVariant extra) override
    {
        return show(Shown{.name = location,
                          .page = {},
                          .viewModel = {},
                          .location = location,
                          .extra = std::move(extra),
                          .closed = {}});
    }

    QCoro::Task<QVariant> push(PageRoute route) override
    {
        return show(Shown{.name = route.name,
                          .page = route.page,
                          .viewModel = std::move(route.viewModel),
                          .location = {},
                          .extra = {},
                          .closed = {}});
    }

    void pop(const QVariant& result) override
    {
        if (m_stack.empty())
            return;
        Completer<QVariant> closed;
        announcing([&] { closed = takeTop(); });
        closed.complete(result);
    }

    [[nodiscard]] QString location() const override
    {
        for (auto shown = m_stack.rbegin(); shown != m_stack.rend(); ++shown) {
            if (!(*shown)->location.isEmpty())
                return (*shown)->location;
        }
        return m_base;
    }

    [[nodiscard]] QString path() const override { return location().section(u'?', 0, 0); }
    [[nodiscard]] bool canPop() const override { return !m_stack.empty(); }

    [[nodiscard]] const std::vector<std::unique_ptr<Shown>>& stack() const { return m_stack; }

private:
    QCoro::Task<QVariant> show(Shown shown)
    {
        Completer<QVariant> closed = shown.closed;
        announcing([&] { m_stack.push_back(std::make_unique<Shown>(std::move(shown))); });
        co_return co_await closed.future();
    }

    Completer<QVariant> takeTop()
    {
        Completer<QVariant> closed = m_stack.back()->closed;
        m_stack.pop_back();
        return closed;
    }

    // Signals the changes `change` makes, as the router does.
    template<typename Change>
    void announcing(Change change)
    {
        const QString shownBefore = location();
        const bool couldPop = canPop();
        change();
        if (location() != shownBefore)
            emit locationChanged();
        if (canPop() != couldPop)
            emit canPopChanged();
    }

    std::vector<std::unique_ptr<Shown>> m_stack;
    // Where the last `go` went, under every pushed page.
    QString m_base;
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
