/*
 * Keeps the ids of hidden batches in the preference store as a bounded list of decimal texts.
 * `persist` merges the caller's set with what `load` finds and writes the result back, so several
 * writers add to one value. It follows that leaving an id out of the set passed in does not remove
 * it from the device.
 */
#include "knowledge_import_dismissed_ids.h"

#include "platform/preferences/preference_store.h"

#include <algorithm>
#include <functional>

namespace vantoro {

KnowledgeImportDismissedIds::KnowledgeImportDismissedIds(PreferenceStore& preferences)
    : m_preferences(preferences)
{
}

QSet<qint64> KnowledgeImportDismissedIds::parse(const QStringList& stored)
{
    QSet<qint64> ids;
    for (const QString& entry : stored) {
        bool ok = false;
        // The whole text must be a number that fits 64 bits: 12a or an empty entry is skipped.
        const qint64 id = entry.toLongLong(&ok, 10);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

QStringList KnowledgeImportDismissedIds::stored(const QSet<qint64>& ids)
{
    QList<qint64> sorted(ids.cbegin(), ids.cend());
    const qsizetype kept = std::min(kStoredLimit, sorted.size());
    // Only the kept front is put in order: of 250 ids the 200 largest come first, descending, and
    // the other 50 are not written.
    std::partial_sort(sorted.begin(), sorted.begin() + kept, sorted.end(), std::greater<>());
    QStringList texts;
    texts.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i)
        texts.append(QString::number(sorted[i]));
    return texts;
}

Result<QSet<qint64>> KnowledgeImportDismissedIds::load() const
{
    const auto stored = m_preferences.get<QStringList>(QString::fromUtf16(kPreferenceKey));
    if (const Error* error = stored.error())
        return *error;
    return Ok{parse(stored.value().value_or(QStringList()))};
}

Result<void> KnowledgeImportDismissedIds::persist(const QSet<qint64>& ids) const
{
    QSet<qint64> merged = ids;
    // An unreadable value is replaced rather than blocking every later write.
    if (const auto held = load(); held.ok())
        merged.unite(held.value());
    // The cut comes after the merge, so the largest ids of both sets survive.
    return m_preferences.set(QString::fromUtf16(kPreferenceKey), stored(merged));
}

} // namespace vantoro
