/*
 * Turns a review outcome into text through the shared enum helper.
 */
#include "knowledge_import_review_result.h"

#include "utils/enum_text.h"

namespace vantoro {

QString knowledgeImportReviewOutcomeText(KnowledgeImportReviewOutcome outcome)
{
    return enumText(outcome);
}

} // namespace vantoro
