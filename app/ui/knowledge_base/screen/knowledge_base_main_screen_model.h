#pragma once

#include "ui/knowledge_base/import/knowledge_import_actions.h"
#include "ui/knowledge_base/item/knowledge_base_item_actions.h"
#include "ui/knowledge_base/knowledge_base_view_models.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The knowledge base screen: its own pair of view models, the list's actions, the pull that
// reloads the items and the recent imports together, and the way back.
class KnowledgeBaseMainScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base route makes it")
    Q_PROPERTY(vantoro::KnowledgeBaseViewModel* knowledgeBase READ knowledgeBase CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeImportViewModel* imports READ imports CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeBaseItemActions* actions READ actions CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeImportActions* importActions READ importActions CONSTANT)

public:
    // Imports pick their files with `files`.
    KnowledgeBaseMainScreenModel(KnowledgeBaseViewModels viewModels, KnowledgeBaseItemActions::Services services,
                                 std::unique_ptr<FileChooser> files, Clock& clock, QObject* parent = nullptr);

    [[nodiscard]] KnowledgeBaseViewModel* knowledgeBase() const { return m_viewModels.items.get(); }
    [[nodiscard]] KnowledgeImportViewModel* imports() const { return m_viewModels.imports.get(); }
    [[nodiscard]] KnowledgeBaseItemActions* actions() { return &m_actions; }
    [[nodiscard]] KnowledgeImportActions* importActions() { return &m_importActions; }

    // The pull: both reloads at once; only a failed item reload is told.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void goBack();

    QCoro::Task<void> refreshAll();

private:
    KnowledgeBaseViewModels m_viewModels;
    PageNavigator& m_navigator;
    KnowledgeBaseItemActions m_actions;
    KnowledgeImportActions m_importActions;
};

} // namespace vantoro
