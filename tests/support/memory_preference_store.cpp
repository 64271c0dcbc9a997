/*
 * Implements the preference calls on a hash with two separate kinds of failure: reads fail for the
 * whole store at once, writes fail key by key.
 */
#include "support/memory_preference_store.h"

namespace vantoro::test {

Error MemoryPreferenceStore::refusal(const QString& what)
{
    return Error{makeFailure<StorageException>(what)};
}

Result<std::optional<PreferenceValue>> MemoryPreferenceStore::value(const QString& key)
{
    if (m_failReads)
        return refusal(u"Preferences could not be read"_qs);
    const auto it = m_values.constFind(key);
    // A missing key is a success holding no value.
    if (it == m_values.constEnd())
        return Ok{};
    return Ok{std::optional<PreferenceValue>(*it)};
}

Result<void> MemoryPreferenceStore::setValue(const QString& key, PreferenceValue value)
{
    // Checked before the insert, so a refused write keeps the old value.
    if (m_refused.contains(key))
        return refusal(u"Preference write refused: "_qs + key);
    m_values.insert(key, std::move(value));
    return Ok{};
}

Result<void> MemoryPreferenceStore::remove(const QString& key)
{
    // Removal counts as a write.
    if (m_refused.contains(key))
        return refusal(u"Preference write refused: "_qs + key);
    m_values.remove(key);
    return Ok{};
}

Result<QStringList> MemoryPreferenceStore::keys()
{
    if (m_failReads)
        return refusal(u"Preferences could not be read"_qs);
    // The hash gives the keys in no fixed order.
    return Ok{m_values.keys()};
}

} // namespace vantoro::test
