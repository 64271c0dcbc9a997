/*
 * Turns one JSON scalar into plain text.
 */
#include "utils/json_scalar_text.h"

namespace vantoro {

QString jsonScalarText(const Json& value)
{
    // Strings bypass `dump`, which would add quotes and escapes; 12 and true need neither.
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return {};
}

} // namespace vantoro
