/*
 * Writes the error record as JSON or text and hashes it in line with its equality.
 */
#include "domain/models/err.h"

#include <QHashFunctions>

namespace vantoro {

nlohmann::ordered_json Err::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["code"] = code;
    // An absent message becomes JSON null, so the key is present either way.
    json["message"] = message ? nlohmann::ordered_json(message->toStdString()) : nlohmann::ordered_json();
    return json;
}

QString Err::toString() const
{
    return u"Err(code: "_qs + QString::number(code) + u", message: "_qs + message.value_or(u"null"_qs) + u')';
}

size_t qHash(const Err& err, size_t seed) noexcept
{
    // Hashing the presence flag too keeps an absent message apart from an empty one.
    return qHashMulti(seed, u"Err"_qs, err.code, err.message.has_value(), err.message.value_or(QString()));
}

} // namespace vantoro
