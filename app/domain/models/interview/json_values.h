#pragma once

#include "utils/json_object_reader.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// Writers of the JSON members that the records share.

[[nodiscard]] inline Json jsonText(const QString& text)
{
    return text.toStdString();
}

template<typename T>
[[nodiscard]] Json jsonArray(const QList<T>& items)
{
    Json array = Json::array();
    for (const T& item : items)
        array.push_back(item.toJson());
    return array;
}

// An absent value is written as null.
template<typename T, typename Write>
[[nodiscard]] Json jsonOrNull(const std::optional<T>& value, Write write)
{
    if (!value)
        return nullptr;
    return write(*value);
}

} // namespace vantoro
