#pragma once

#include "utils/clock.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace vantoro {

// The toasts on screen, oldest first. A few show at once; later ones wait their turn, and
// each stays its full time from the moment it appears.
class ToastQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Toasts come from the notification manager")

public:
    enum Role { MessageRole = Qt::UserRole + 1, IsErrorRole };

    static constexpr int maxVisible = 3;
    static constexpr std::chrono::milliseconds lifetime{3000};

    ToastQueue(Clock& clock, QObject* parent = nullptr);
    ~ToastQueue() override;

    void post(const QString& message, bool isError);
    [[nodiscard]] int pendingCount() const { return static_cast<int>(m_pending.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Toast {
        quint64 id{};
        QString message;
        bool isError{};
        std::unique_ptr<TimerHandle> expiry;
    };

    void show(Toast toast);
    void expire(quint64 id);

    Clock& m_clock;
    quint64 m_nextId = 0;
    std::vector<Toast> m_visible;
    std::deque<Toast> m_pending;
};

} // namespace vantoro
