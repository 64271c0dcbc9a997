/*
 * Reads, writes and prints the target of one image upload. The headers are an object with free
 * names, so a small helper record reads them and its list of pairs is then moved out into the
 * target. A fault in the headers therefore reaches the reader as the failure of a nested object
 * and fails the whole target.
 */
#include "data/services/api/model/jd_analysis/jd_analysis_image_upload_target_api_model.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QStringList>

namespace vantoro {

namespace {

// Every value must be a text; a header of another kind fails the target.
struct JdUploadHeaders {
    // A list of pairs keeps the order in which the JSON object yields its members.
    QList<std::pair<QString, QString>> headers;

    static Result<JdUploadHeaders> fromJson(const Json& json)
    {
        // items() would also walk an array, using indices as names, so other kinds are turned away
        // first.
        if (!json.is_object())
            return Error{makeFailure<FormatException>(u"Expected a JSON object"_qs, u"headers"_qs)};
        JdUploadHeaders read;
        for (const auto& [name, value] : json.items()) {
            // One wrong value ends the read: {"a": "1", "b": 5} fails with the name b, and the
            // pair already collected for a is dropped.
            if (!value.is_string()) {
                return Error{makeFailure<FormatException>(
                    u"Expected text at \""_qs + QString::fromStdString(name) + u'"', u"headers"_qs)};
            }
            // get_ref throws on a value of another kind; the check above is its precondition.
            read.headers.append(
                {QString::fromStdString(name), QString::fromStdString(value.get_ref<const std::string&>())});
        }
        return Ok{std::move(read)};
    }
};

} // namespace

Result<JdAnalysisImageUploadTargetApiModel> JdAnalysisImageUploadTargetApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // Missing headers give an empty list through the fallback record, whereas a missing key,
    // address or expiry is a failure.
    return reader.finish(JdAnalysisImageUploadTargetApiModel{
        .key = reader.requiredText("key"),
        .url = reader.requiredText("url"),
        .method = reader.text("method", u"PUT"_qs),
        .headers = reader.optionalObject<JdUploadHeaders>("headers").value_or(JdUploadHeaders{}).headers,
        .expiresAt = reader.requiredInteger("expires_at"),
    });
}

Json JdAnalysisImageUploadTargetApiModel::toJson() const
{
    // Starts as an object so that a target without headers writes {} and not null.
    Json headerJson = Json::object();
    // Assignment by name keeps one value per name: if the list held the same name twice, the later
    // value would win.
    for (const auto& [name, value] : headers)
        headerJson[name.toStdString()] = value.toStdString();
    return Json{{"key", key.toStdString()},
                {"url", url.toStdString()},
                {"method", method.toStdString()},
                {"headers", std::move(headerJson)},
                {"expires_at", expiresAt}};
}

QString JdAnalysisImageUploadTargetApiModel::toString() const
{
    QStringList headerTexts;
    for (const auto& [name, value] : headers)
        headerTexts.append(name + u": "_qs + value);
    return textForm("JdAnalysisImageUploadTargetApiModel",
                    {{"key", key},
                     {"url", url},
                     {"method", method},
                     {"headers", u'{' + headerTexts.join(u", "_qs) + u'}'},
                     {"expiresAt", QString::number(expiresAt)}});
}

size_t qHash(const JdAnalysisImageUploadTargetApiModel& target, size_t seed) noexcept
{
    seed = qHashMulti(seed, target.key, target.url, target.method, target.expiresAt);
    // Folds in the pairs one after another, so their order affects the hash just as it affects
    // operator==.
    for (const auto& [name, value] : target.headers)
        seed = qHashMulti(seed, name, value);
    return seed;
}

} // namespace vantoro
