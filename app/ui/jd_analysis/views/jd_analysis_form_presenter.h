#pragma once

#include "jd_analysis_image_list_model.h"
#include "jd_analysis_tier_list_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/jd_analysis/jd_analysis_view_model.h")

namespace vantoro {

class JdAnalysisViewModel;

// The new-analysis form of either layout as QML shows it: the draft's screenshots and the
// tiers as lists, the upload's progress and the tier that shows as chosen; each control calls
// one operation of the view model.
class JdAnalysisFormPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::JdAnalysisViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(vantoro::JdAnalysisImageListModel* images READ images CONSTANT)
    Q_PROPERTY(vantoro::JdAnalysisTierListModel* tiers READ tiers CONSTANT)
    // The chosen tier's row, else the first; -1 without tiers.
    Q_PROPERTY(int selectedTierIndex READ selectedTierIndex NOTIFY changed)
    Q_PROPERTY(bool hasUploadingImages READ hasUploadingImages NOTIFY changed)
    // 0 to 1; 0 while uploads run means nothing measured yet.
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changed)

public:
    explicit JdAnalysisFormPresenter(QObject* parent = nullptr);

    [[nodiscard]] JdAnalysisViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(JdAnalysisViewModel* viewModel);

    [[nodiscard]] JdAnalysisImageListModel* images() { return &m_images; }
    [[nodiscard]] JdAnalysisTierListModel* tiers() { return &m_tiers; }
    [[nodiscard]] int selectedTierIndex() const { return m_selectedTierIndex; }
    [[nodiscard]] bool hasUploadingImages() const { return m_hasUploadingImages; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }

    Q_INVOKABLE void chooseTier(int index);
    Q_INVOKABLE void removeImage(const QString& localId);
    Q_INVOKABLE void startAnalysis();

signals:
    void viewModelChanged();
    void changed();

private:
    void rebuild();

    QPointer<JdAnalysisViewModel> m_viewModel;
    QMetaObject::Connection m_connection;
    JdAnalysisImageListModel m_images;
    JdAnalysisTierListModel m_tiers;
    int m_selectedTierIndex = -1;
    bool m_hasUploadingImages = false;
    double m_uploadProgress = 0;
};

} // namespace vantoro
