/*
 * Builds two JSON answers about available versions from the same fields: an update check and a
 * version document. The install methods turn them into standing routes at the moment of the call,
 * so a changed field takes effect after another install, which replaces the earlier answer. The
 * two can go on different services.
 */
#include "support/fake_update_routes.h"

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// The build numbers are fixed while the version texts come from fields, so a test that changes a
// version keeps builds 57 and 64.
constexpr qint64 kCurrentBuild = 57;
constexpr qint64 kTargetBuild = 64;

Json versionRef(const QString& version, qint64 build)
{
    return {{"version", version.toStdString()}, {"build", build}};
}

Json platformEntry(const char* min, const QString& latest, const std::string& url)
{
    return {{"min", min}, {"latest", latest.toStdString()}, {"url", url}};
}

} // namespace

Json FakeUpdateRoutes::checkReply() const
{
    const std::string page = downloadPage.toStdString();
    // The action is copied from its field and not worked out from the versions, so a test sets the
    // two to match. Current and minimum share one version, so the running one is never below the
    // minimum.
    return {
        {"schema_version", 1},
        {"config_id", "sandbox"},
        {"product", "interview"},
        {"platform", "macos"},
        {"channel", "mac_dmg"},
        {"current", versionRef(currentVersion, kCurrentBuild)},
        {"minimum", versionRef(currentVersion, kCurrentBuild)},
        {"target_release", versionRef(targetVersion, kTargetBuild)},
        {"stable_release", versionRef(targetVersion, kTargetBuild)},
        {"action", action.toStdString()},
        {"decision_reason", "newer_release"},
        {"urls", {{"primary", page}, {"download_url", page}, {"store_url", ""}}},
        {"artifact", {{"sha256", std::string(64, '0')}, {"size_bytes", 84'000'000}}},
        {"release_notes", messageBody.toStdString()},
        {"message", {{"title", messageTitle.toStdString()}, {"body", messageBody.toStdString()}}},
        {"cache_ttl_seconds", cacheTtlSeconds},
    };
}

Json FakeUpdateRoutes::versionDocument() const
{
    const std::string page = downloadPage.toStdString();
    // A braced list becomes an object when each item is a pair that starts with a string. That is
    // why a single key such as banner needs its extra braces: without them it would become a
    // two-item array.
    return {{"interview",
             {{"notification",
               {{"banner",
                 {{"web", {{"en", "Try the new knowledge base"}, {"zh", "试试新的知识库"}}},
                  {"app", {{"en", "Knowledge base imports are here"}, {"zh", "知识库导入功能上线"}}}}}}},
              {"versions",
               {{"windows", platformEntry("1.0.0", targetVersion, page)},
                {"mac", platformEntry("1.5.0", targetVersion, page)},
                {"android", platformEntry("1.0.0", targetVersion, page)},
                {"ios", platformEntry("1.0.0", targetVersion, page)}}}}}};
}

void FakeUpdateRoutes::installCheckOn(FakeService& service) const
{
    service.route("POST", kCheckPath, ServiceReply::envelope(checkReply()));
}

void FakeUpdateRoutes::installVersionDocumentOn(FakeService& versionHost) const
{
    // Sent bare, without the code, data and msg wrapper that the check reply gets.
    versionHost.route("GET", kDocumentPath, ServiceReply{.body = versionDocument().dump()});
}

} // namespace vantoro::test
