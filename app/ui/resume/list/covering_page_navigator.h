#pragma once

#include "utils/page_navigator.h"

namespace vantoro {

// The list's way to the page stacks: it says while a page it pushed is shown, so the panel,
// which floats over every page, can step aside for it and come back when it is closed.
class CoveringPageNavigator final : public PageNavigator {
    Q_OBJECT

public:
    explicit CoveringPageNavigator(PageNavigator& pages, QObject* parent = nullptr);

    void go(const QString& location, const QVariant& extra = {}) override;
    [[nodiscard]] QCoro::Task<QVariant> pushLocation(QString location, QVariant extra = {}) override;
    [[nodiscard]] QCoro::Task<QVariant> push(PageRoute route) override;
    void pop(const QVariant& result = {}) override;

    [[nodiscard]] QString location() const override { return m_pages.location(); }
    [[nodiscard]] QString path() const override { return m_pages.path(); }
    [[nodiscard]] bool canPop() const override { return m_pages.canPop(); }

    // A page pushed here is still shown.
    [[nodiscard]] bool covered() const { return m_shown > 0; }

signals:
    void coveredChanged();

private:
    QCoro::Task<QVariant> cover(QCoro::Task<QVariant> shown);

    PageNavigator& m_pages;
    int m_shown = 0;
};

} // namespace vantoro
