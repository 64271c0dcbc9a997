/*
 * Runs a review from start to end as a coroutine: it builds the model for a batch, shows it, waits
 * for the host to close and turns the answer into an optional result. The two ways of showing
 * differ in who owns the model and in how its finished signal leads to the close.
 */
#include "knowledge_import_review_hosts.h"

#include "knowledge_import_review_model.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QUrl>

#include <memory>

namespace vantoro {

namespace {

// The exact type is checked because value() on an empty or foreign variant would yield a
// default-built result, which would look like a real outcome.
std::optional<KnowledgeImportReviewResult> reviewResultOf(const QVariant& answer)
{
    if (answer.metaType() != QMetaType::fromType<KnowledgeImportReviewResult>())
        return std::nullopt;
    return answer.value<KnowledgeImportReviewResult>();
}

} // namespace

QCoro::Task<std::optional<KnowledgeImportReviewResult>>
showKnowledgeImportReviewDialog(KnowledgeImportReviewServices services, KnowledgeImportBatch batch,
                                QPointer<KnowledgeImportViewModel> imports)
{
    // The model takes the view model by reference, so a null pointer has to end the review here.
    if (!imports)
        co_return std::nullopt;
    // Lives in the coroutine's frame, which outlasts the co_await below, so the route can carry a
    // plain pointer to it.
    KnowledgeImportReviewModel review({.dialogs = services.dialogs, .notifications = services.notifications}, *imports,
                                      std::move(batch));
    DialogRoute route{
        .dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/review/KnowledgeImportReviewDialog.qml"_qs),
        .viewModel = &review,
    };
    const QVariant answer = co_await services.dialogs.showDialog(std::move(route));
    co_return reviewResultOf(answer);
}

QCoro::Task<std::optional<KnowledgeImportReviewResult>>
pushKnowledgeImportReviewScreen(KnowledgeImportReviewServices services, KnowledgeImportBatch batch,
                                QPointer<KnowledgeImportViewModel> imports)
{
    if (!imports)
        co_return std::nullopt;
    auto review = std::make_unique<KnowledgeImportReviewModel>(
        KnowledgeImportReviewModel::Services{.dialogs = services.dialogs, .notifications = services.notifications},
        *imports, std::move(batch));
    PageNavigator& navigator = services.navigator;
    // Connected while `review` still holds the model; moving the pointer into the route leaves the
    // object where it is, so the connection stays. The pop carries the result that the awaited
    // push returns.
    QObject::connect(review.get(), &KnowledgeImportReviewModel::finished, &navigator,
                     [&navigator](const QVariant& result) { navigator.pop(result); });
    PageRoute route{
        .name = u"KnowledgeImportReviewScreen"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/review/KnowledgeImportReviewScreen.qml"_qs),
        .viewModel = std::move(review),
    };
    const QVariant answer = co_await navigator.push(std::move(route));
    co_return reviewResultOf(answer);
}

} // namespace vantoro
