#pragma once

#include "ui/knowledge_base/import/knowledge_import_actions.h"
#include "ui/knowledge_base/item/knowledge_base_item_actions.h"
#include "ui/knowledge_base/knowledge_base_view_models.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The knowledge base beside the resumes on wide windows: its own pair of view models, which go
// with the resume list, and the list's actions, which open items in dialogs on expanded windows.
class KnowledgeBasePanelModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resumes route makes it")
    Q_PROPERTY(vantoro::KnowledgeBaseViewModel* knowledgeBase READ knowledgeBase CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeImportViewModel* imports READ imports CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeBaseItemActions* actions READ actions CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeImportActions* importActions READ importActions CONSTANT)

public:
    static constexpr qreal kWideHeaderFrom = 560;

    // Imports pick their files with `files`.
    KnowledgeBasePanelModel(KnowledgeBaseViewModels viewModels, KnowledgeBaseItemActions::Services services,
                            std::unique_ptr<FileChooser> files, Clock& clock, QObject* parent = nullptr);

    [[nodiscard]] KnowledgeBaseViewModel* knowledgeBase() const { return m_viewModels.items.get(); }
    [[nodiscard]] KnowledgeImportViewModel* imports() const { return m_viewModels.imports.get(); }
    [[nodiscard]] KnowledgeBaseItemActions* actions() { return &m_actions; }
    [[nodiscard]] KnowledgeImportActions* importActions() { return &m_importActions; }

    // A panel this wide keeps its header's buttons beside the title.
    Q_INVOKABLE static bool isWideHeader(qreal width) { return width >= kWideHeaderFrom; }

private:
    KnowledgeBaseViewModels m_viewModels;
    KnowledgeBaseItemActions m_actions;
    KnowledgeImportActions m_importActions;
};

} // namespace vantoro
