/*
 * Validates raw package details and turns them into a snapshot with fixed platform and channel
 * values. The first field that fails ends the call with a format error.
 */
#include "data/services/app_info/app_info_from_package_info.h"

#include "utils/format_error.h"

#include <algorithm>
#include <optional>

namespace vantoro {

namespace {

// Plain ASCII digits only: no sign, no spaces, no other scripts' digits, and it must fit.
std::optional<qint64> parseBuildNumber(const QString& text)
{
    // An empty text would pass this test, so the caller refuses it beforehand. "+12" and "1.2"
    // fail.
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly)
        return std::nullopt;
    bool fits = false;
    // 9223372036854775807 is the largest number that fits; one more clears `fits`.
    const qint64 number = text.toLongLong(&fits, 10);
    return fits ? std::optional(number) : std::nullopt;
}

} // namespace

Result<AppInfoSnapshot> appInfoFromPackageInfo(const PackageInfo& info)
{
    const QString version = info.version.trimmed();
    const QString buildNumberText = info.buildNumber.trimmed();
    if (version.isEmpty())
        return formatError(u"Package version is empty"_qs);
    if (buildNumberText.isEmpty())
        return formatError(u"Package build number is empty"_qs);
    const std::optional<qint64> buildNumber = parseBuildNumber(buildNumberText);
    if (!buildNumber)
        return formatError(u"Package build number is not numeric"_qs, buildNumberText);
    // The name is only required to be present and does not enter the snapshot.
    if (info.packageName.trimmed().isEmpty())
        return formatError(u"Package name is empty"_qs);
    // Both forms of the build number are kept: "007" gives the number 7 and the text "007".
    return Ok{AppInfoSnapshot{
        .version = version,
        .buildNumber = *buildNumber,
        .buildNumberText = buildNumberText,
        .platform = u"macos"_qs,
        .channel = u"mac_dmg"_qs,
    }};
}

} // namespace vantoro
