/*
 * Starts the import and review flows for one screen. Each invokable builds a new context from the
 * stored services, launches its coroutine detached and returns without waiting for it to end.
 */
#include "knowledge_import_actions.h"

#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "utils/detached.h"
#include "utils/file_chooser.h"

namespace vantoro {

KnowledgeImportActions::KnowledgeImportActions(Services services, KnowledgeImportViewModel& imports,
                                               KnowledgeBaseViewModel& knowledge, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_imports(&imports)
    , m_knowledge(&knowledge)
{
}

void KnowledgeImportActions::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
}

KnowledgeImportFlowContext KnowledgeImportActions::context()
{
    // The chooser is dereferenced here, so the services must come with one. The layout is copied
    // at this moment: a window widened while a flow runs affects the next flow, not the one that
    // already holds its context.
    return {.screen = this,
            .files = *m_services.files,
            .notifications = m_services.notifications,
            .dialogs = m_services.dialogs,
            .navigator = m_services.navigator,
            .clock = m_services.clock,
            .layout = AppLayoutData(m_expanded ? AppLayoutSize::Expanded : AppLayoutSize::Compact)};
}

void KnowledgeImportActions::importFile()
{
    runDetached(this, pickAndStartKnowledgeImport(context(), m_imports));
}

void KnowledgeImportActions::openBatch(qint64 batchId)
{
    runDetached(this, openKnowledgeImportBatchReview(batchId, context(), m_imports, m_knowledge));
}

} // namespace vantoro
