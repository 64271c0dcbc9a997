/*
 * Turns a scope and its candidates, in their order, into one compact JSON text that can be
 * compared as a key.
 */
#include "knowledge_import_snapshot_key.h"

#include "utils/json.h"

namespace vantoro {

QString knowledgeImportSnapshotKey(const QString& scopeKey, const QList<KnowledgeImportCandidate>& candidates)
{
    Json texts = Json::array();
    for (const KnowledgeImportCandidate& candidate : candidates)
        texts.push_back(Json::array(
            {candidate.question.toStdString(), candidate.answer.toStdString(), candidate.evidence.toStdString()}));
    const Json key = Json::array({Json(scopeKey.toStdString()), std::move(texts)});
    // JSON quoting keeps the fields apart, so the texts ab, c and a, bc give different keys.
    // `replace` substitutes invalid UTF-8, on which dump would otherwise throw.
    return QString::fromStdString(key.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace vantoro
