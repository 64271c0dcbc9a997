/*
 * Joins the new-analysis form to the view model in both directions. On `changed`, `rebuild` copies
 * the draft's images, the tiers and the upload state into the list models and cached values; the
 * invokable methods pass the user's actions back. Without a view model, the form is empty and its
 * controls do nothing.
 */
#include "jd_analysis_form_presenter.h"

#include "ui/jd_analysis/jd_analysis_view_model.h"
#include "utils/detached.h"

#include <algorithm>

namespace vantoro {

JdAnalysisFormPresenter::JdAnalysisFormPresenter(QObject* parent)
    : QObject(parent)
{
}

void JdAnalysisFormPresenter::setViewModel(JdAnalysisViewModel* viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_connection);
    m_viewModel = viewModel;
    if (m_viewModel)
        m_connection = connect(m_viewModel, &JdAnalysisViewModel::changed, this, &JdAnalysisFormPresenter::rebuild);
    rebuild();
    emit viewModelChanged();
}

void JdAnalysisFormPresenter::rebuild()
{
    if (!m_viewModel) {
        m_images.apply({});
        m_tiers.apply({});
        m_selectedTierIndex = -1;
        m_hasUploadingImages = false;
        m_uploadProgress = 0;
        emit changed();
        return;
    }
    const JdAnalysisViewModel& model = *m_viewModel;
    m_images.apply(model.images());
    m_tiers.apply(model.selectableTiers());
    // Read back from the list model, so the index found here and the one `chooseTier` receives
    // count the same rows.
    const QList<JdAnalysisTier>& tiers = m_tiers.tiers();
    const auto chosen = std::ranges::find(tiers, model.selectedTierId().value_or(QString()), &JdAnalysisTier::id);
    // With tiers a, b, c and b selected this is 1; a selected id that is not in the list gives 0,
    // and an empty list gives -1. Falling back to 0 only affects what shows: the view model's
    // selection is not written here.
    m_selectedTierIndex = tiers.isEmpty() ? -1 : chosen == tiers.end() ? 0 : static_cast<int>(chosen - tiers.begin());
    m_hasUploadingImages = model.hasUploadingImages();
    m_uploadProgress = model.uploadProgress();
    emit changed();
}

void JdAnalysisFormPresenter::chooseTier(int index)
{
    // Also turns away -1, the index that stands for no tier.
    if (m_viewModel && index >= 0 && index < m_tiers.count())
        m_viewModel->setSelectedTierId(m_tiers.tiers().at(index).id);
}

void JdAnalysisFormPresenter::removeImage(const QString& localId)
{
    if (m_viewModel)
        m_viewModel->removeImage(localId);
}

void JdAnalysisFormPresenter::startAnalysis()
{
    if (m_viewModel)
        runDetached(this, m_viewModel->createAnalysis());
}

} // namespace vantoro
