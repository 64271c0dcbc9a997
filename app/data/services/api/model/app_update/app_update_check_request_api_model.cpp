/*
 * Writes the update check as one flat JSON object: every key is present even when its text is
 * empty, and only `build` goes out as a number.
 */
#include "data/services/api/model/app_update/app_update_check_request_api_model.h"

namespace vantoro {

Json AppUpdateCheckRequestApiModel::toJson() const
{
    Json json = Json::object();
    json["product"] = product.toStdString();
    json["platform"] = platform.toStdString();
    json["channel"] = channel.toStdString();
    json["version"] = version.toStdString();
    json["build"] = build;
    json["app_id"] = appId.toStdString();
    json["installer_store"] = installerStore.toStdString();
    json["locale"] = locale.toStdString();
    json["install_id_hash"] = installIdHash.toStdString();
    return json;
}

} // namespace vantoro
