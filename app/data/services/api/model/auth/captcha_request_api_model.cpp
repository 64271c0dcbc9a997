/*
 * Carries a captcha proof between the domain type, its JSON form and a text form. The JSON keys
 * match the field names, so what `toJson` writes `fromJson` reads back.
 */
#include "data/services/api/model/auth/captcha_request_api_model.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

Result<CaptchaRequestApiModel> CaptchaRequestApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"CaptchaRequestApiModel"_qs);
    // Both texts are required: one half of the proof without the other gives a failure, not a
    // model.
    return reader.finish(
        CaptchaRequestApiModel{.ticket = reader.requiredText("ticket"), .randstr = reader.requiredText("randstr")});
}

Json CaptchaRequestApiModel::toJson() const
{
    return Json{{"ticket", ticket.toStdString()}, {"randstr", randstr.toStdString()}};
}

QString CaptchaRequestApiModel::toString() const
{
    return textForm("CaptchaRequestApiModel", {{"ticket", ticket}, {"randstr", randstr}});
}

// Hashes the same two fields that `==` compares, so equal models hash alike; a new field belongs
// in both.
size_t qHash(const CaptchaRequestApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.ticket, model.randstr);
}

CaptchaRequestApiModel toApiModel(const CaptchaRequest& captcha)
{
    return CaptchaRequestApiModel{.ticket = captcha.ticket, .randstr = captcha.randstr};
}

} // namespace vantoro
