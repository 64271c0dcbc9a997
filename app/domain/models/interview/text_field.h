#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/json_values.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <array>

namespace vantoro {

// One text member of a record that holds only texts: its JSON key, its name in the text
// form and the member itself. A table of them gives such a record its JSON reader and
// writer, text form and hash without repeating the field list four times.
template<typename T>
struct TextField {
    const char* key;
    const char16_t* name;
    QString T::*member;
};

enum class TextPresence {
    // Missing or null reads as the record's default.
    Optional,
    Required,
};

template<typename T, std::size_t N>
Result<T> readTextFields(const Json& json, const std::array<TextField<T>, N>& fields, const QString& typeName,
                         TextPresence presence = TextPresence::Optional)
{
    JsonObjectReader reader(json, typeName);
    T record;
    for (const TextField<T>& field : fields) {
        if (presence == TextPresence::Required)
            record.*field.member = reader.requiredText(field.key);
        else
            record.*field.member = reader.text(field.key, record.*field.member);
    }
    return reader.finish(std::move(record));
}

template<typename T, std::size_t N>
Json writeTextFields(const T& record, const std::array<TextField<T>, N>& fields)
{
    Json json = Json::object();
    for (const TextField<T>& field : fields)
        json[field.key] = jsonText(record.*field.member);
    return json;
}

// "Type(name: value, ...)".
template<typename T, std::size_t N>
QString describeTextFields(const T& record, const std::array<TextField<T>, N>& fields, const QString& typeName)
{
    QStringList parts;
    for (const TextField<T>& field : fields)
        parts.append(QString::fromUtf16(field.name) + u": "_qs + record.*field.member);
    return typeName + u'(' + parts.join(u", "_qs) + u')';
}

template<typename T, std::size_t N>
size_t hashTextFields(const T& record, const std::array<TextField<T>, N>& fields, const QString& typeName, size_t seed)
{
    seed = qHash(typeName, seed);
    for (const TextField<T>& field : fields)
        seed = qHashMulti(seed, record.*field.member);
    return seed;
}

} // namespace vantoro
