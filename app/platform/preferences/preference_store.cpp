#include "platform/preferences/preference_store.h"

namespace vantoro {

Failure PreferenceStore::wrongKind(const QString& key)
{
    return makeFailure<FormatException>(u"Preference holds a value of another kind"_qs, key);
}

} // namespace vantoro
