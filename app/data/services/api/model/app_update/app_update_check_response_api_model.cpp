#include "data/services/api/model/app_update/app_update_check_response_api_model.h"

#include "utils/json_object_reader.h"

namespace vantoro {

namespace {

// A nested member that is absent or not an object reads as its defaults.
template<typename T>
T nestedOrDefaults(JsonObjectReader& reader, const char* key)
{
    const Json* value = reader.present(key);
    // Tested before the reader is asked for an object, so "urls": [] or "urls": "x" gives empty
    // urls and the rest of the reply is still used.
    if (!value || !value->is_object())
        return T{};
    return reader.optionalObject<T>(key).value_or(T{});
}

// The match is exact, case included: "force_update" forces an update, while "Force_Update" falls
// through to `unsupported`.
AppUpdateAction actionFromWire(const QString& wire)
{
    if (wire == u"none")
        return AppUpdateAction::none;
    if (wire == u"optional_update")
        return AppUpdateAction::optionalUpdate;
    if (wire == u"force_update")
        return AppUpdateAction::forceUpdate;
    if (wire == u"config_error")
        return AppUpdateAction::configError;
    // Also reached by the text "unsupported", which `fromJson` fills in when the reply has no
    // action.
    return AppUpdateAction::unsupported;
}

} // namespace

Result<AppUpdateVersionRefApiModel> AppUpdateVersionRefApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"AppUpdateVersionRefApiModel"_qs);
    // The model is built in full before `finish` runs, so `finish` knows of every read made for
    // it.
    return reader.finish(AppUpdateVersionRefApiModel{
        .version = reader.text("version"),
        .build = reader.optionalInteger("build").value_or(0),
    });
}

Result<AppUpdateUrlsApiModel> AppUpdateUrlsApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"AppUpdateUrlsApiModel"_qs);
    return reader.finish(AppUpdateUrlsApiModel{
        .primary = reader.text("primary"),
        .downloadUrl = reader.text("download_url"),
        .storeUrl = reader.text("store_url"),
    });
}

Result<AppUpdateArtifactApiModel> AppUpdateArtifactApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"AppUpdateArtifactApiModel"_qs);
    return reader.finish(AppUpdateArtifactApiModel{
        .sha256 = reader.text("sha256"),
        .sizeBytes = reader.optionalInteger("size_bytes").value_or(0),
    });
}

Result<AppUpdateMessageApiModel> AppUpdateMessageApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"AppUpdateMessageApiModel"_qs);
    return reader.finish(AppUpdateMessageApiModel{
        .title = reader.text("title"),
        .body = reader.text("body"),
    });
}

Result<AppUpdateCheckResponseApiModel> AppUpdateCheckResponseApiModel::fromJson(const Json& json)
{
    // Gives the top level its own failure text. The nested models go without this test because
    // `nestedOrDefaults` asks only for members that are objects.
    if (!json.is_object())
        return Error{makeFailure<FormatException>(u"The update check reply is not an object"_qs)};
    JsonObjectReader reader(json, u"AppUpdateCheckResponseApiModel"_qs);
    // Read only to check their kind.
    static_cast<void>(reader.optionalInteger("schema_version"));
    // The texts are dropped, but a wrong kind in one of them still makes the reply unreadable.
    for (const char* key : {"config_id", "product", "platform", "channel"})
        static_cast<void>(reader.text(key));
    return reader.finish(AppUpdateCheckResponseApiModel{
        .current = nestedOrDefaults<AppUpdateVersionRefApiModel>(reader, "current"),
        .minimum = nestedOrDefaults<AppUpdateVersionRefApiModel>(reader, "minimum"),
        .targetRelease = nestedOrDefaults<AppUpdateVersionRefApiModel>(reader, "target_release"),
        .stableRelease = nestedOrDefaults<AppUpdateVersionRefApiModel>(reader, "stable_release"),
        .action = reader.text("action", u"unsupported"_qs),
        .decisionReason = reader.text("decision_reason"),
        .urls = nestedOrDefaults<AppUpdateUrlsApiModel>(reader, "urls"),
        .artifact = nestedOrDefaults<AppUpdateArtifactApiModel>(reader, "artifact"),
        .releaseNotes = reader.text("release_notes"),
        .message = nestedOrDefaults<AppUpdateMessageApiModel>(reader, "message"),
        .cacheTtlSeconds = reader.optionalInteger("cache_ttl_seconds").value_or(0),
    });
}

AppVersionRef AppUpdateVersionRefApiModel::toDomain() const
{
    return AppVersionRef{.version = version, .build = build};
}

AppUpdateDecision AppUpdateCheckResponseApiModel::toDomain() const
{
    // A lifetime of 1 second is kept as sent, while 0, which also stands for a missing member, and
    // -5 both become the fallback.
    return AppUpdateDecision{
        .action = actionFromWire(action),
        .current = current.toDomain(),
        .target = targetRelease.toDomain(),
        .primaryUrl = urls.primary,
        .downloadUrl = urls.downloadUrl,
        .sha256 = artifact.sha256,
        .sizeBytes = artifact.sizeBytes,
        .messageTitle = message.title,
        .messageBody = message.body,
        .cacheTtlSeconds = cacheTtlSeconds >= 1 ? cacheTtlSeconds : AppUpdateDecision::kFallbackCacheTtlSeconds,
    };
}

} // namespace vantoro
