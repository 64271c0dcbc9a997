/*
 * Checks the home's navigation tables and the functions that read them, without opening a window:
 * which entry a location selects, what the bottom bar and the sidebar hold and in what order,
 * which entries a platform role takes away, and how a phone number is masked. Case tables run
 * under SCOPED_TRACE, so a failure names its case. The expected lists are written out in full, so
 * a change to an entry's name, path or place has to be made here too.
 */
#include "ui/home/home_nav_destination.h"
#include "ui/home/phone_mask.h"
#include "ui/home/sidebar_nav_item.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A match ends at a path segment: "/resumes" covers "/resumes/upload" but not "/resumesx", which
// merely begins with the same letters. "/" stands for itself alone, or it would match every
// location.
TEST(HomeNavigationTest, EntriesStandForTheirPathAndWhatLiesBelowIt)
{
    const struct {
        const char* entry;
        const char* location;
        bool matches;
    } cases[] = {
        {"/", "/", true},
        {"/", "/resumes", false},
        {"/", "", false},
        {"/resumes", "/resumes", true},
        {"/resumes", "/resumes/upload", true},
        {"/resumes", "/resumesx", false},
        {"/resumes", "/resume", false},
        {"/resumes", "/", false},
        {"/settings", "/settings/font-size", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " at " + c.location);
        EXPECT_EQ(homeEntryMatches(QString::fromUtf8(c.entry), QString::fromUtf8(c.location)), c.matches);
    }
}

// The two shells differ where nothing matches: the bottom bar falls back to tab 0, while the
// sidebar selects nothing, as for "/copilot". "/jd-analysis" has a sidebar entry but no tab, so it
// gives tab 0 together with "jdAnalysis".
TEST(HomeNavigationTest, BothShellsSelectTheEntryOfTheLocation)
{
    const struct {
        const char* location;
        int tab;
        const char* sidebarItem; // empty: none
    } cases[] = {
        {"/", 0, "home"},
        {"/resumes", 1, "materials"},
        {"/resumes/upload", 1, "materials"},
        {"/resumesx", 0, ""},
        {"/copilot", 0, ""},
        {"/jd-analysis", 0, "jdAnalysis"},
        {"/settings", 2, "settings"},
        {"/settings/font-size", 2, "settings"},
        {"/knowledge-base", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const QString location = QString::fromUtf8(c.location);
        EXPECT_EQ(selectedHomeNavIndex(location), c.tab);
        // No selection becomes an empty string here, so the table can state it as "".
        EXPECT_EQ(selectedSidebarItem(location).value_or(QString()), QString::fromUtf8(c.sidebarItem));
    }
}

// Compares label ids rather than translated texts, so no language has to be loaded.
TEST(HomeNavigationTest, BottomNavigationHoldsHomeMaterialsAndProfile)
{
    QStringList paths;
    QStringList labels;
    for (const HomeNavDestination& destination : homeNavDestinations()) {
        paths.append(destination.path);
        labels.append(QString::fromLatin1(destination.labelId));
    }
    EXPECT_EQ(paths, (QStringList{u"/"_qs, u"/resumes"_qs, u"/settings"_qs}));
    EXPECT_EQ(labels, (QStringList{u"home_nav_home"_qs, u"home_nav_materials"_qs, u"home_nav_profile"_qs}));
}

TEST(HomeNavigationTest, SidebarHoldsItsSectionsThenSettingsAndHelp)
{
    QStringList layout;
    // Flattens an entry to one line with the fields that matter for its kind, so the whole sidebar
    // compares as one list. An external entry gives its url, plus "in-app" if it prefers to open
    // there.
    const auto describe = [](const SidebarNavItem& item) -> QString {
        switch (item.kind) {
        case SidebarItemKind::tab:
            return item.name + u" tab "_qs + item.path;
        case SidebarItemKind::action:
            return item.name + u" action"_qs;
        case SidebarItemKind::external:
            return item.name + u" page "_qs + item.url + (item.preferInApp ? u" in-app"_qs : QString());
        }
        // The switch has no default, so a compiler can warn when a kind is added without a case;
        // this return serves a value that no case handles.
        return QString();
    };
    for (const SidebarSection& section : sidebarSections()) {
        layout.append(QString::fromLatin1(section.labelId));
        for (const SidebarNavItem& item : section.items)
            layout.append(describe(item));
    }
    for (const SidebarNavItem& item : sidebarBottomItems())
        layout.append(describe(item));
    EXPECT_EQ(layout,
              (QStringList{
                  u"home_sidebar_section_primary"_qs,
                  u"home tab /"_qs,
                  u"materials tab /resumes"_qs,
                  u"interview action"_qs,
                  u"writtenTest action"_qs,
                  u"jdAnalysis tab /jd-analysis"_qs,
                  u"home_sidebar_section_library"_qs,
                  u"questionBank page /interview-questions?app_shell=1 in-app"_qs,
                  u"settings tab /settings"_qs,
                  u"help page /help"_qs,
              }));
    EXPECT_EQ(sidebarNavItem(u"writtenTest"_qs)->action, SidebarActionId::writtenTest);
    EXPECT_EQ(sidebarNavItem(u"nowhere"_qs), std::nullopt);
}

// Tries each section entry under all three roles. Only the pair of writtenTest and Unsupported may
// be unavailable; Sender and Receiver both keep the entry.
TEST(HomeNavigationTest, OnlyTheWrittenTestGoesMissingWhereThePlatformHasNone)
{
    for (const auto role :
         {WrittenTestPlatformRole::Sender, WrittenTestPlatformRole::Receiver, WrittenTestPlatformRole::Unsupported}) {
        SCOPED_TRACE(WrittenTestPlatformRole::toString(role).toStdString());
        for (const SidebarSection& section : sidebarSections()) {
            for (const SidebarNavItem& item : section.items) {
                const bool missing = item.name == u"writtenTest" && role == WrittenTestPlatformRole::Unsupported;
                EXPECT_EQ(item.isAvailable(role), !missing) << item.name.toStdString();
            }
        }
    }
}

// The first three and last four digits stay, once the "+" and, for China, the 86 are gone. The
// four stars are a fixed text, not one for each hidden digit: 12345678 hides only the 4 and still
// becomes 123****5678. Fewer than seven digits would make the two ends overlap, so 123456 is shown
// whole.
TEST(HomeNavigationTest, PhoneNumbersShowTheirEndsOnly)
{
    const struct {
        const char* phone;
        const char* shown;
    } cases[] = {
        {"+8613800000000", "138****0000"}, // 11 digits after "+86"
        {"+86123456", "123456"}, // six: unchanged
        {"+861234567", "123****4567"}, // seven: all of them, "****" after the third
        {"+8612345678", "123****5678"}, // eight: the fourth is hidden
        {"+14155552671", "141****2671"}, // another country keeps its digits in front
        {"13800000000", "138****0000"},    {"+86", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(maskPhone(QString::fromUtf8(c.phone)), QString::fromUtf8(c.shown));
    }
}

} // namespace
} // namespace vantoro
