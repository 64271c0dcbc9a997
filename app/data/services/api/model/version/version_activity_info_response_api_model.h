/*
 * Declares the value types of the version-information document, from the language and version
 * leaves up to the response that holds them all. Children are held by value, so each type has to
 * come after the ones it contains, and copying or comparing the response covers the whole tree.
 */
#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// The version-information document. Every member is required: a missing member or one of
// another kind makes the whole document unreadable.

struct LanguageContentApiModel {
    QString en{};
    QString zh{};

    // Gives either a complete model or an error, so a caller does not see a half-filled one.
    [[nodiscard]] static Result<LanguageContentApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // Compares member by member. The matching qHash covers the same members, so equal models hash
    // alike, and the two must be kept that way.
    friend bool operator==(const LanguageContentApiModel&, const LanguageContentApiModel&) = default;
};

struct BannerApiModel {
    LanguageContentApiModel web{};
    LanguageContentApiModel app{};

    [[nodiscard]] static Result<BannerApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const BannerApiModel&, const BannerApiModel&) = default;
};

struct NotificationApiModel {
    BannerApiModel banner{};

    [[nodiscard]] static Result<NotificationApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const NotificationApiModel&, const NotificationApiModel&) = default;
};

struct VersionDetailApiModel {
    // Both versions are plain texts, so comparing them directly goes by characters: "1.10.0" would
    // sort before "1.9.0".
    QString min{};
    QString latest{};
    QString url{};

    [[nodiscard]] static Result<VersionDetailApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const VersionDetailApiModel&, const VersionDetailApiModel&) = default;
};

// The set of platforms is fixed by these members; a further one needs a place in reading, writing,
// the text form and the hash as well.
struct VersionsApiModel {
    VersionDetailApiModel windows{};
    VersionDetailApiModel mac{};
    VersionDetailApiModel android{};
    VersionDetailApiModel ios{};

    [[nodiscard]] static Result<VersionsApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const VersionsApiModel&, const VersionsApiModel&) = default;
};

struct ActivityProductInfoApiModel {
    NotificationApiModel notification{};
    VersionsApiModel versions{};

    [[nodiscard]] static Result<ActivityProductInfoApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ActivityProductInfoApiModel&, const ActivityProductInfoApiModel&) = default;
};

struct VersionActivityInfoResponseApiModel {
    ActivityProductInfoApiModel interview{};

    [[nodiscard]] static Result<VersionActivityInfoResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const VersionActivityInfoResponseApiModel&, const VersionActivityInfoResponseApiModel&)
        = default;
};

// These are free functions beside their types so that QHash and qHashMulti find them by
// argument-dependent lookup.
size_t qHash(const LanguageContentApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const BannerApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const NotificationApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const VersionDetailApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const VersionsApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const ActivityProductInfoApiModel& model, size_t seed = 0) noexcept;
size_t qHash(const VersionActivityInfoResponseApiModel& model, size_t seed = 0) noexcept;

} // namespace vantoro
