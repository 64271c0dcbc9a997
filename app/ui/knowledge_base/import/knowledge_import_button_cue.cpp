/*
 * Derives a button's text, icon and behaviour from the upload stage of the attached view model. No
 * derived value is stored: the getters read the stage on each call, and passing on the model's
 * changed signal makes QML ask them again.
 */
#include "knowledge_import_button_cue.h"

#include "knowledge_import_action_label.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"

namespace vantoro {

namespace {

KnowledgeImportUploadStage stageOf(const KnowledgeImportViewModel* imports)
{
    // Without a view model the button looks idle, though enabled() still answers false.
    return imports ? imports->uploadStage() : KnowledgeImportUploadStage::idle;
}

} // namespace

void KnowledgeImportButtonCue::setViewModel(KnowledgeImportViewModel* viewModel)
{
    if (viewModel == m_viewModel)
        return;
    // Cutting the old link first keeps the former model from refreshing this button.
    disconnect(m_connection);
    m_viewModel = viewModel;
    if (viewModel)
        m_connection = connect(viewModel, &KnowledgeImportViewModel::changed, this, &KnowledgeImportButtonCue::changed);
    emit changed();
}

QString KnowledgeImportButtonCue::label() const
{
    return m_viewModel ? knowledgeImportActionLabel(*m_viewModel)
                       : knowledgeImportActionLabel(KnowledgeImportUploadStage::idle, 0);
}

QString KnowledgeImportButtonCue::iconName() const
{
    switch (stageOf(m_viewModel)) {
    case KnowledgeImportUploadStage::idle:
        return u"upload_file"_qs;
    case KnowledgeImportUploadStage::preparing:
    case KnowledgeImportUploadStage::uploading:
        return u"close"_qs;
    case KnowledgeImportUploadStage::submitting:
        return u"hourglass_empty"_qs;
    }
    return {};
}

bool KnowledgeImportButtonCue::cancels() const
{
    const KnowledgeImportUploadStage stage = stageOf(m_viewModel);
    return stage == KnowledgeImportUploadStage::preparing || stage == KnowledgeImportUploadStage::uploading;
}

bool KnowledgeImportButtonCue::enabled() const
{
    return m_viewModel && stageOf(m_viewModel) != KnowledgeImportUploadStage::submitting;
}

void KnowledgeImportButtonCue::activate()
{
    // A call can arrive while the button is disabled; this also guarantees a view model for the
    // cancel below.
    if (!enabled())
        return;
    if (cancels())
        m_viewModel->cancelUpload();
    else
        emit importRequested();
}

} // namespace vantoro
