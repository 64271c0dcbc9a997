#pragma once

#include "utils/result.h"

#include <QSet>
#include <QStringList>

namespace vantoro {

class PreferenceStore;

// The import batches the user hid, as the device keeps them: at most 200 decimal ids, largest
// first, under one key that every knowledge import view model reads and writes.
class KnowledgeImportDismissedIds {
public:
    static constexpr auto kPreferenceKey = u"melvane.knowledge_import.dismissed_batch_ids.v1";
    static constexpr qsizetype kStoredLimit = 200;

    explicit KnowledgeImportDismissedIds(PreferenceStore& preferences);

    // What the device holds; entries that are not decimal integers are skipped.
    [[nodiscard]] Result<QSet<qint64>> load() const;
    // `ids` together with what the device holds now (another view model may have written),
    // the 200 largest kept.
    [[nodiscard]] Result<void> persist(const QSet<qint64>& ids) const;

    [[nodiscard]] static QSet<qint64> parse(const QStringList& stored);
    [[nodiscard]] static QStringList stored(const QSet<qint64>& ids);

private:
    PreferenceStore& m_preferences;
};

} // namespace vantoro
