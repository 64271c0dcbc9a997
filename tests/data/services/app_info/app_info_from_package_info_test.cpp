/*
 * Checks how raw package strings become an AppInfoSnapshot or a FormatException, and that the
 * default provider reports the version and build number found in build_info. The first test walks
 * a table of PackageInfo values, calls appInfoFromPackageInfo on each and compares the result with
 * the snapshot or Rejection in the same row. The second runs the provider's task to its end and
 * compares two fields.
 */
#include "config/build_info.h"
#include "data/services/app_info/app_info_from_package_info.h"
#include "data/services/app_info/default_app_info_provider.h"
#include "data/services/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <variant>

namespace vantoro {
namespace {

// What the FormatException must carry. The source is the trimmed build number when that is not
// numeric, and empty when a field is blank.
struct Rejection {
    QString message;
    QString source;
};

struct PackageCase {
    PackageInfo info;
    std::variant<AppInfoSnapshot, Rejection> expected;
};

AppInfoSnapshot desktopSnapshot(const QString& version, qint64 buildNumber, const QString& buildNumberText)
{
    return {.version = version,
            .buildNumber = buildNumber,
            .buildNumberText = buildNumberText,
            .platform = u"macos"_qs,
            .channel = u"mac_dmg"_qs};
}

Rejection notNumeric(const QString& source)
{
    return {u"Package build number is not numeric"_qs, source};
}

TEST(AppInfoFromPackageInfoTest, TrimsAndValidatesInOrder)
{
    const QString name = u"com.tervask.vantoro"_qs;
    // Rows with several bad fields fix the order of the checks: three empty fields report the
    // version, and " 57a " with an empty name reports the build number. Leading zeros are
    // accepted, so "057" gives 57 but keeps its text. 9223372036854775807 is the largest qint64;
    // one more is rejected, as are signs, inner spaces and non-ASCII digits.
    const std::vector<PackageCase> cases{
        {{u" 2.3.0 "_qs, u"\t57 "_qs, u" com.tervask.vantoro "_qs}, desktopSnapshot(u"2.3.0"_qs, 57, u"57"_qs)},
        {{u"2.3.0"_qs, u"057"_qs, name}, desktopSnapshot(u"2.3.0"_qs, 57, u"057"_qs)},
        {{u"2.3.0"_qs, u"9223372036854775807"_qs, name},
         desktopSnapshot(u"2.3.0"_qs, 9223372036854775807, u"9223372036854775807"_qs)},
        {{u""_qs, u""_qs, u""_qs}, Rejection{u"Package version is empty"_qs, {}}},
        {{u"   "_qs, u"57"_qs, name}, Rejection{u"Package version is empty"_qs, {}}},
        {{u"2.3.0"_qs, u"  "_qs, name}, Rejection{u"Package build number is empty"_qs, {}}},
        {{u"2.3.0"_qs, u" 57a "_qs, u""_qs}, notNumeric(u"57a"_qs)},
        {{u"2.3.0"_qs, u"+57"_qs, name}, notNumeric(u"+57"_qs)},
        {{u"2.3.0"_qs, u"-1"_qs, name}, notNumeric(u"-1"_qs)},
        {{u"2.3.0"_qs, u"5 7"_qs, name}, notNumeric(u"5 7"_qs)},
        {{u"2.3.0"_qs, u"0x39"_qs, name}, notNumeric(u"0x39"_qs)},
        {{u"2.3.0"_qs, u"5.7"_qs, name}, notNumeric(u"5.7"_qs)},
        {{u"2.3.0"_qs, u"٥٧"_qs, name}, notNumeric(u"٥٧"_qs)},
        {{u"2.3.0"_qs, u"9223372036854775808"_qs, name}, notNumeric(u"9223372036854775808"_qs)},
        {{u"2.3.0"_qs, u"57"_qs, u" \n"_qs}, Rejection{u"Package name is empty"_qs, {}}},
    };

    for (const PackageCase& c : cases) {
        SCOPED_TRACE(QString(u"version '"_qs + c.info.version + u"', build '"_qs + c.info.buildNumber
                             + u"', package '"_qs + c.info.packageName + u"'"_qs)
                         .toStdString());
        const Result<AppInfoSnapshot> result = appInfoFromPackageInfo(c.info);
        if (const auto* snapshot = std::get_if<AppInfoSnapshot>(&c.expected)) {
            ASSERT_TRUE(result.ok()) << result.failure()->toString().toStdString();
            EXPECT_EQ(result.value(), *snapshot);
        } else {
            const auto& rejection = std::get<Rejection>(c.expected);
            ASSERT_TRUE(result.error());
            // The cast gives null for a failure of another type, so the assertion below has to
            // stop the test before the pointer is used.
            const auto* failure = dynamic_cast<const FormatException*>(result.failure().get());
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->message(), rejection.message);
            EXPECT_EQ(failure->source(), rejection.source);
        }
    }
}

TEST(DefaultAppInfoProviderTest, ReportsTheVersionTheBuildStamped)
{
    DefaultAppInfoProvider provider;

    const Result<AppInfoSnapshot> info = test::runTask(provider.getAppInfo());

    ASSERT_TRUE(info.ok()) << info.failure()->toString().toStdString();
    EXPECT_EQ(info.value().version, QString::fromUtf8(build_info::kVersion));
    // Compares the text rather than the parsed number, so leading zeros would count.
    EXPECT_EQ(info.value().buildNumberText, QString::fromUtf8(build_info::kBuildNumber));
}

} // namespace
} // namespace vantoro
