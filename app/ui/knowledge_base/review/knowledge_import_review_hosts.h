#pragma once

#include "domain/models/knowledge/knowledge_import.h"
#include "knowledge_import_review_result.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

namespace vantoro {

class DialogPresenter;
class KnowledgeImportViewModel;
class NotificationManager;
class PageNavigator;

struct KnowledgeImportReviewServices {
    DialogPresenter& dialogs;
    PageNavigator& navigator;
    NotificationManager& notifications;
};

// The review of `batch` as a dialog over the page; none when it was left without saving.
[[nodiscard]] QCoro::Task<std::optional<KnowledgeImportReviewResult>>
showKnowledgeImportReviewDialog(KnowledgeImportReviewServices services, KnowledgeImportBatch batch,
                                QPointer<KnowledgeImportViewModel> imports);

// The review of `batch` as a full page pushed over the others; none when it was left without
// saving.
[[nodiscard]] QCoro::Task<std::optional<KnowledgeImportReviewResult>>
pushKnowledgeImportReviewScreen(KnowledgeImportReviewServices services, KnowledgeImportBatch batch,
                                QPointer<KnowledgeImportViewModel> imports);

} // namespace vantoro
