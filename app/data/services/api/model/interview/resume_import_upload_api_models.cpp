/*
 * Builds the JSON that asks for an upload target and parses the target that comes back. The parser
 * does not stop at a broken rule: later members are still read, and finish turns the first
 * recorded failure into the result.
 */
#include "data/services/api/model/interview/resume_import_upload_api_models.h"

#include "data/services/api/model/interview/resume_import_wire_reader.h"

namespace vantoro {

Json ResumeImportUploadFileApiModel::toTargetRequestJson() const
{
    return Json{{"name", name.toStdString()},
                {"content_type", contentType.toStdString()},
                {"size", static_cast<qint64>(bytes.size())}};
}

Result<ResumeImportUploadTargetApiModel> ResumeImportUploadTargetApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import upload target"_qs);
    ResumeImportUploadTargetApiModel target;
    target.uploadRef = read.requiredString("upload_ref");
    target.uploadUrl = read.requiredString("upload_url");
    // Only a missing or null method becomes PUT; a blank one is a failure.
    target.method = read.optionalString("method").value_or(u"PUT"_qs);
    const qint64 expiresAt = read.requiredPositive("expires_at");
    // Brings both units to milliseconds: 1700000000 is below the limit and becomes 1700000000000,
    // while 1700000000000 stays as it is. A failed read gives 0, which finish then discards.
    target.expiresAt = expiresAt < kMillisecondsFrom ? expiresAt * 1000 : expiresAt;
    target.maxBytes = read.requiredPositive("max_bytes");
    if (const Json* headers = read.present("headers")) {
        if (!headers->is_object()) {
            read.fail(u"headers must be an object"_qs);
        } else {
            for (const auto& [name, value] : headers->items()) {
                if (!value.is_string()) {
                    read.fail(u"headers must contain strings"_qs);
                    break;
                }
                target.headers.insert(QString::fromStdString(name), QString::fromStdString(value.get<std::string>()));
            }
        }
    }
    return read.finish(std::move(target));
}

QString ResumeImportUploadTargetApiModel::toString() const
{
    // The address and headers carry the signature; they stay out of every text form.
    return u"ResumeImportUploadTargetApiModel(expiresAt: "_qs + QString::number(expiresAt) + u", maxBytes: "_qs
        + QString::number(maxBytes) + u')';
}

} // namespace vantoro
