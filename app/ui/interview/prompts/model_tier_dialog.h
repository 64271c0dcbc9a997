#pragma once

#include "domain/models/interview/interview_model_tier.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

namespace vantoro {

class CopilotSettings;
class DialogPresenter;

// The model-tier dialog's rows: the catalog's tiers in order, the current one marked. Rows
// reach QML as maps with "label", "description" and "selected"; the dialog closes with a
// row's index.
class ModelTierDialogModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by selectModelTier")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    static constexpr int kMaxListHeight = 360;

    ModelTierDialogModel(const std::optional<InterviewModelTierCatalog>& catalog, QString currentId,
                         QObject* parent = nullptr);

    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] Q_INVOKABLE int listHeight(int windowHeight) const;
    // The tier a closed dialog chose; null when it was closed without a choice.
    [[nodiscard]] SharedInterviewModelTier tierOf(const QVariant& closedWith) const;

private:
    QList<SharedInterviewModelTier> m_tiers;
    QString m_currentId;
};

// Shows the tier dialog while the settings hold a tier and sets the tier chosen, also the one
// already set, so that it is stored and sent again. Nothing without a tier.
[[nodiscard]] QCoro::Task<void> selectModelTier(DialogPresenter& dialogs, QPointer<CopilotSettings> settings);

} // namespace vantoro
