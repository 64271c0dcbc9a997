#pragma once

#include "domain/models/knowledge/knowledge_import.h"

#include <QList>
#include <QString>

namespace vantoro {

// The compact JSON text of [scope, [[question, answer, evidence], …]]: equal exactly when
// the scope and every text of every candidate, in order, are equal.
[[nodiscard]] QString knowledgeImportSnapshotKey(const QString& scopeKey,
                                                 const QList<KnowledgeImportCandidate>& candidates);

} // namespace vantoro
