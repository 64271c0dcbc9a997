/*
 * Reads the version-information document into nested models and writes it back, with one type for
 * each kind of object in the JSON. Reading goes from the outside in: each level asks its reader
 * for the required children, down to the texts in the language and version leaves. Writing,
 * printing and hashing follow the same nesting by way of each child's own function. A new member
 * has to be added to the reader, the writer, the text form and the hash of its type, since no
 * shared table drives them.
 */
#include "data/services/api/model/version/version_activity_info_response_api_model.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

namespace {

// Converts to UTF-8 on the way into JSON, so the writers below can list their members without
// repeating the conversion.
Json text(const QString& value)
{
    return value.toStdString();
}

} // namespace

Result<LanguageContentApiModel> LanguageContentApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"LanguageContentApiModel"_qs);
    // Both reads have run before finish is entered, because its argument is built first, so finish
    // can answer for the two together.
    return reader.finish(LanguageContentApiModel{.en = reader.requiredText("en"), .zh = reader.requiredText("zh")});
}

Json LanguageContentApiModel::toJson() const
{
    return Json{{"en", text(en)}, {"zh", text(zh)}};
}

QString LanguageContentApiModel::toString() const
{
    return textForm("LanguageContentApiModel", {{"en", en}, {"zh", zh}});
}

Result<BannerApiModel> BannerApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"BannerApiModel"_qs);
    // Both children have the same shape and both are needed: a banner with texts for "web" alone
    // is refused.
    return reader.finish(BannerApiModel{
        .web = reader.requiredObject<LanguageContentApiModel>("web"),
        .app = reader.requiredObject<LanguageContentApiModel>("app"),
    });
}

Json BannerApiModel::toJson() const
{
    return Json{{"web", web.toJson()}, {"app", app.toJson()}};
}

QString BannerApiModel::toString() const
{
    return textForm("BannerApiModel", {{"web", web.toString()}, {"app", app.toString()}});
}

Result<NotificationApiModel> NotificationApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"NotificationApiModel"_qs);
    return reader.finish(NotificationApiModel{.banner = reader.requiredObject<BannerApiModel>("banner")});
}

Json NotificationApiModel::toJson() const
{
    return Json{{"banner", banner.toJson()}};
}

QString NotificationApiModel::toString() const
{
    return textForm("NotificationApiModel", {{"banner", banner.toString()}});
}

Result<VersionDetailApiModel> VersionDetailApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"VersionDetailApiModel"_qs);
    // Nothing here parses or orders the versions; they are carried as texts for the caller to
    // interpret.
    return reader.finish(VersionDetailApiModel{
        .min = reader.requiredText("min"),
        .latest = reader.requiredText("latest"),
        .url = reader.requiredText("url"),
    });
}

Json VersionDetailApiModel::toJson() const
{
    return Json{{"min", text(min)}, {"latest", text(latest)}, {"url", text(url)}};
}

QString VersionDetailApiModel::toString() const
{
    return textForm("VersionDetailApiModel", {{"min", min}, {"latest", latest}, {"url", url}});
}

Result<VersionsApiModel> VersionsApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"VersionsApiModel"_qs);
    // All four platforms are read whatever platform the app runs on, so a missing "ios" entry
    // fails the document on Windows too.
    return reader.finish(VersionsApiModel{
        .windows = reader.requiredObject<VersionDetailApiModel>("windows"),
        .mac = reader.requiredObject<VersionDetailApiModel>("mac"),
        .android = reader.requiredObject<VersionDetailApiModel>("android"),
        .ios = reader.requiredObject<VersionDetailApiModel>("ios"),
    });
}

Json VersionsApiModel::toJson() const
{
    return Json{{"windows", windows.toJson()}, {"mac", mac.toJson()}, {"android", android.toJson()}, {"ios", ios.toJson()}};
}

QString VersionsApiModel::toString() const
{
    return textForm("VersionsApiModel", {{"windows", windows.toString()},
                                         {"mac", mac.toString()},
                                         {"android", android.toString()},
                                         {"ios", ios.toString()}});
}

Result<ActivityProductInfoApiModel> ActivityProductInfoApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"ActivityProductInfoApiModel"_qs);
    return reader.finish(ActivityProductInfoApiModel{
        .notification = reader.requiredObject<NotificationApiModel>("notification"),
        .versions = reader.requiredObject<VersionsApiModel>("versions"),
    });
}

Json ActivityProductInfoApiModel::toJson() const
{
    return Json{{"notification", notification.toJson()}, {"versions", versions.toJson()}};
}

QString ActivityProductInfoApiModel::toString() const
{
    return textForm("ActivityProductInfoApiModel",
                    {{"notification", notification.toString()}, {"versions", versions.toString()}});
}

Result<VersionActivityInfoResponseApiModel> VersionActivityInfoResponseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"VersionActivityInfoResponseApiModel"_qs);
    // The whole document hangs on this one key. The latest Windows version, for instance, sits
    // under interview, versions, windows, latest, and a member missing at any of those levels
    // makes this result an error.
    return reader.finish(
        VersionActivityInfoResponseApiModel{.interview = reader.requiredObject<ActivityProductInfoApiModel>("interview")});
}

Json VersionActivityInfoResponseApiModel::toJson() const
{
    return Json{{"interview", interview.toJson()}};
}

QString VersionActivityInfoResponseApiModel::toString() const
{
    return textForm("VersionActivityInfoResponseApiModel", {{"interview", interview.toString()}});
}

// The order of the members matters in the mix, so swapping the two texts will in general give
// another hash.
size_t qHash(const LanguageContentApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.en, model.zh);
}

size_t qHash(const BannerApiModel& model, size_t seed) noexcept
{
    // Hashing a nested model uses that type's own overload, so each inner type needs one. The
    // declarations in the header make them visible whatever the order of the definitions here.
    return qHashMulti(seed, model.web, model.app);
}

size_t qHash(const NotificationApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.banner);
}

size_t qHash(const VersionDetailApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.min, model.latest, model.url);
}

size_t qHash(const VersionsApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.windows, model.mac, model.android, model.ios);
}

size_t qHash(const ActivityProductInfoApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.notification, model.versions);
}

size_t qHash(const VersionActivityInfoResponseApiModel& model, size_t seed) noexcept
{
    // Reaches every text in the document through the nested overloads, in line with the memberwise
    // equality.
    return qHashMulti(seed, model.interview);
}

} // namespace vantoro
