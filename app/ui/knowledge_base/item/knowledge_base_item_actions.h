#pragma once

#include "domain/models/knowledge/qa_pair.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class AnalyticsContextProvider;
class AppAnalyticsService;
class DialogPresenter;
class KnowledgeBaseViewModel;
class NotificationManager;
class PageNavigator;

// What the knowledge item list and its add buttons do: open an item, or a new one, in the full
// page, or in a dialog where `usesDialogs` is on, then reload the list; delete an item after
// asking, with "Delete" busy while it runs; reload on a pull, with a toast when that fails.
class KnowledgeBaseItemActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base screens make it")
    Q_PROPERTY(bool usesDialogs READ usesDialogs WRITE setUsesDialogs NOTIFY usesDialogsChanged)

public:
    // All outlive the actions.
    struct Services {
        PageNavigator& navigator;
        DialogPresenter& dialogs;
        NotificationManager& notifications;
        AnalyticsContextProvider& analyticsContext;
        AppAnalyticsService& analytics;
    };

    static constexpr auto kItemScreenName = u"knowledge_base_item";

    KnowledgeBaseItemActions(Services services, KnowledgeBaseViewModel& items, QObject* parent = nullptr);

    [[nodiscard]] bool usesDialogs() const { return m_usesDialogs; }
    void setUsesDialogs(bool usesDialogs);

    Q_INVOKABLE void addItem();
    // An item of the loaded list.
    Q_INVOKABLE void openItem(const QString& id);
    Q_INVOKABLE void deleteItem(const QString& id);
    Q_INVOKABLE void refresh();

    QCoro::Task<void> refreshItems();
    QCoro::Task<void> open(std::optional<QaPair> item);
    QCoro::Task<void> removeAfterAsking(QString id);

signals:
    void usesDialogsChanged();

private:
    QCoro::Task<bool> remove(QString id);

    Services m_services;
    QPointer<KnowledgeBaseViewModel> m_items;
    bool m_usesDialogs = false;
};

} // namespace vantoro
