/*
 * Lets the user pick a model tier: the model copies the catalog's tiers, the dialog closes with a
 * row index, and tierOf() turns that index back into a tier whose id goes to the settings. Rows
 * and lookup share the one copied list, so an index keeps its meaning even if the catalog changes
 * while the dialog is open.
 */
#include "ui/interview/prompts/model_tier_dialog.h"

#include "ui/interview/copilot_settings.h"
#include "ui/interview/settings/interview_settings_rules.h"
#include "utils/dialog_presenter.h"

#include <QUrl>

namespace vantoro {

// Without a catalog the list is empty, so there are no rows and tierOf() returns null whatever the
// dialog closed with.
ModelTierDialogModel::ModelTierDialogModel(const std::optional<InterviewModelTierCatalog>& catalog, QString currentId,
                                           QObject* parent)
    : QObject(parent)
    , m_tiers(catalog ? catalog->tiers : QList<SharedInterviewModelTier>())
    , m_currentId(std::move(currentId))
{
}

QVariantList ModelTierDialogModel::rows() const
{
    QVariantList rows;
    for (const SharedInterviewModelTier& tier : m_tiers) {
        rows << QVariantMap{{u"label"_qs, tier->label},
                            {u"description"_qs, tier->description},
                            {u"selected"_qs, tier->id == m_currentId}};
    }
    return rows;
}

int ModelTierDialogModel::listHeight(int windowHeight) const
{
    return dialogListHeight(windowHeight, kMaxListHeight);
}

SharedInterviewModelTier ModelTierDialogModel::tierOf(const QVariant& closedWith) const
{
    bool isIndex = false;
    const int index = closedWith.toInt(&isIndex);
    // With three tiers, 2 gives the last one, while 3, -1 and a value that doesn't convert to an
    // integer give null.
    if (!closedWith.isValid() || !isIndex || index < 0 || index >= m_tiers.size())
        return nullptr;
    return m_tiers.at(index);
}

QCoro::Task<void> selectModelTier(DialogPresenter& dialogs, QPointer<CopilotSettings> settings)
{
    if (!settings || !settings->record().modelTier)
        co_return;
    // Lives until the dialog has closed.
    ModelTierDialogModel model(settings->interviewModelTierCatalog(), settings->record().modelTier->id);
    // Named: GCC 12 lets the presenter's frame destroy a braced route again after this frame has gone.
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/prompts/ModelTierDialog.qml"_qs),
                      .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(std::move(route));
    const SharedInterviewModelTier chosen = model.tierOf(closedWith);
    // The settings may have gone while the dialog was open, so the pointer is tested a second
    // time.
    if (settings && chosen)
        settings->setInterviewModelTier(chosen->id);
}

} // namespace vantoro
