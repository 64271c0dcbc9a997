#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace vantoro {

inline namespace knowledge_import_review_enums {
Q_NAMESPACE

// How a review ended with a result; closing it without saving hands back none.
enum class KnowledgeImportReviewOutcome {
    saved,
};
Q_ENUM_NS(KnowledgeImportReviewOutcome)
} // namespace knowledge_import_review_enums

[[nodiscard]] QString knowledgeImportReviewOutcomeText(KnowledgeImportReviewOutcome outcome);

struct KnowledgeImportReviewResult {
    KnowledgeImportReviewOutcome outcome = KnowledgeImportReviewOutcome::saved;

    friend bool operator==(const KnowledgeImportReviewResult&, const KnowledgeImportReviewResult&) = default;
};

} // namespace vantoro

Q_DECLARE_METATYPE(vantoro::KnowledgeImportReviewResult)
