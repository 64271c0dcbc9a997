#pragma once

#include "knowledge_base_item_editor.h"

#include <QCoroTask>

#include <optional>

namespace vantoro {

class DialogPresenter;
class PageNavigator;

// The item editor as a full page: an existing item shows read-only until editing is turned
// on, a new one starts editing. It stores the texts as typed once neither is blank. Leaving
// with edits asks first, whether by the back arrow or the back keys.
class KnowledgeBaseItemPageModel final : public KnowledgeBaseItemEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the knowledge base screens")
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString shownQuestion READ shownQuestion NOTIFY changed)
    Q_PROPERTY(QString shownAnswer READ shownAnswer NOTIFY changed)
    // The unsaved-changes question offers "Save" beside "Discard".
    Q_PROPERTY(bool offersSave READ offersSave CONSTANT)

public:
    // Both outlive the page.
    struct Services {
        PageNavigator& navigator;
        DialogPresenter& dialogs;
    };

    KnowledgeBaseItemPageModel(Services services, KnowledgeBaseViewModel& items, NotificationManager& notifications,
                               std::optional<QaPair> qaPair, QObject* parent = nullptr);

    [[nodiscard]] bool editing() const { return m_editing; }
    [[nodiscard]] const QString& shownQuestion() const { return item().question; }
    [[nodiscard]] const QString& shownAnswer() const { return item().answer; }
    [[nodiscard]] static bool offersSave() { return true; }
    // Either text differs from the item's, white space included.
    [[nodiscard]] bool isContentModified() const;

    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void saveChanges();
    // The back arrow and the back keys.
    Q_INVOKABLE void goBack();

private:
    QCoro::Task<void> store();
    QCoro::Task<void> askBeforeLeaving();
    void close();

    Services m_services;
    bool m_editing;
    bool m_asking = false;
};

} // namespace vantoro
