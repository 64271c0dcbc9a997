#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// Every member of the reply is optional: a missing text reads as "", a missing number as 0,
// a real number loses its fraction, and a nested member that is not an object reads as
// its defaults. A member of the wrong kind makes the reply unreadable.

struct AppUpdateVersionRefApiModel {
    QString version{};
    qint64 build = 0;

    [[nodiscard]] static Result<AppUpdateVersionRefApiModel> fromJson(const Json& json);
    [[nodiscard]] AppVersionRef toDomain() const;
};

struct AppUpdateUrlsApiModel {
    QString primary{};
    QString downloadUrl{};
    QString storeUrl{};

    [[nodiscard]] static Result<AppUpdateUrlsApiModel> fromJson(const Json& json);
};

struct AppUpdateArtifactApiModel {
    QString sha256{};
    qint64 sizeBytes = 0;

    [[nodiscard]] static Result<AppUpdateArtifactApiModel> fromJson(const Json& json);
};

struct AppUpdateMessageApiModel {
    QString title{};
    QString body{};

    [[nodiscard]] static Result<AppUpdateMessageApiModel> fromJson(const Json& json);
};

struct AppUpdateCheckResponseApiModel {
    AppUpdateVersionRefApiModel current{};
    AppUpdateVersionRefApiModel minimum{};
    AppUpdateVersionRefApiModel targetRelease{};
    AppUpdateVersionRefApiModel stableRelease{};
    QString action = QStringLiteral("unsupported");
    QString decisionReason{};
    AppUpdateUrlsApiModel urls{};
    AppUpdateArtifactApiModel artifact{};
    QString releaseNotes{};
    AppUpdateMessageApiModel message{};
    qint64 cacheTtlSeconds = 0;

    [[nodiscard]] static Result<AppUpdateCheckResponseApiModel> fromJson(const Json& json);
    // An unknown action is `unsupported`; a lifetime of zero or less is the fallback hour.
    [[nodiscard]] AppUpdateDecision toDomain() const;
};

} // namespace vantoro
