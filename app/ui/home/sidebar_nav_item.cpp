/*
 * Builds the sidebar's fixed entries and answers which one a name or a location means. Three small
 * builders fill the fields that suit a tab, an action or an external page, and two lists hold the
 * results: the titled sections and the bottom items. Both lookups walk these lists in display
 * order and take the first match. Only tabs can be selected by location.
 */
#include "ui/home/sidebar_nav_item.h"

#include "ui/home/home_nav_destination.h"

namespace vantoro {

namespace {

SidebarNavItem tab(QString name, QString path, QString icon, QString selectedIcon, const char* labelId)
{
    // Designated initialisers have to follow the order in which SidebarNavItem declares its
    // fields, and the fields left out keep their defaults.
    return SidebarNavItem{.name = std::move(name),
                          .kind = SidebarItemKind::tab,
                          .path = std::move(path),
                          .icon = std::move(icon),
                          .selectedIcon = std::move(selectedIcon),
                          .labelId = labelId};
}

// An action has no path, so it is recognised by its kind and id instead.
SidebarNavItem action(QString name, SidebarActionId id, QString icon, const char* labelId)
{
    return SidebarNavItem{.name = std::move(name),
                          .kind = SidebarItemKind::action,
                          .action = id,
                          .icon = std::move(icon),
                          .labelId = labelId};
}

// The entries below pass a path such as "/help" as the url, with no host, so it has to be joined
// to a site before it can be opened.
SidebarNavItem external(QString name, QString url, bool preferInApp, QString icon, const char* labelId)
{
    return SidebarNavItem{.name = std::move(name),
                          .kind = SidebarItemKind::external,
                          .url = std::move(url),
                          .preferInApp = preferInApp,
                          .icon = std::move(icon),
                          .labelId = labelId};
}

// Sections come first and the bottom items last, which settles the winner if two entries share a
// name or match one location. The list is made anew on each call.
QList<SidebarNavItem> allItems()
{
    QList<SidebarNavItem> items;
    for (const SidebarSection& section : sidebarSections())
        items.append(section.items);
    items.append(sidebarBottomItems());
    return items;
}

} // namespace

bool SidebarNavItem::matches(const QString& location) const
{
    // The kind has to be tested as well: with the empty path of an action or external entry,
    // homeEntryMatches would look for a leading "/" and accept any absolute location.
    return kind == SidebarItemKind::tab && homeEntryMatches(path, location);
}

bool SidebarNavItem::isAvailable(WrittenTestPlatformRole::Value role) const
{
    // The role matters to the writtenTest action alone; all other entries are available whatever
    // it is.
    return !(kind == SidebarItemKind::action && action == SidebarActionId::writtenTest
             && role == WrittenTestPlatformRole::Unsupported);
}

const QList<SidebarSection>& sidebarSections()
{
    // Built once on the first call, so the returned reference stays valid for later callers. The
    // order here is also the order of the lookups.
    static const QList<SidebarSection> sections{
        {
            //% "Features"
            QT_TRID_NOOP("home_sidebar_section_primary"),
            {
                //% "Home"
                tab(u"home"_qs, u"/"_qs, u"dashboard"_qs, u"dashboard"_qs, QT_TRID_NOOP("home_nav_home")),
                //% "Materials"
                tab(u"materials"_qs, u"/resumes"_qs, u"folder_open"_qs, u"folder"_qs,
                    QT_TRID_NOOP("home_nav_materials")),
                //% "Interview Copilot"
                action(u"interview"_qs, SidebarActionId::interview, u"auto_awesome"_qs,
                       QT_TRID_NOOP("home_nav_interview")),
                //% "Assessment Copilot"
                action(u"writtenTest"_qs, SidebarActionId::writtenTest, u"content_paste"_qs,
                       QT_TRID_NOOP("home_nav_written_test")),
                //% "JD Analysis"
                tab(u"jdAnalysis"_qs, u"/jd-analysis"_qs, u"work_outline"_qs, u"work"_qs,
                    QT_TRID_NOOP("home_nav_jd_analysis")),
            },
        },
        {
            //% "Library"
            QT_TRID_NOOP("home_sidebar_section_library"),
            {
                //% "Interview Question Bank"
                external(u"questionBank"_qs, u"/interview-questions?app_shell=1"_qs, true, u"menu_book"_qs,
                         QT_TRID_NOOP("home_nav_interview_questions")),
            },
        },
    };
    return sections;
}

const QList<SidebarNavItem>& sidebarBottomItems()
{
    // Settings passes an empty selected icon, so code that draws the selected state has to allow
    // for one.
    static const QList<SidebarNavItem> items{
        //% "Settings"
        tab(u"settings"_qs, u"/settings"_qs, u"settings"_qs, {}, QT_TRID_NOOP("home_nav_settings")),
        //% "Help"
        external(u"help"_qs, u"/help"_qs, false, u"help_outline"_qs, QT_TRID_NOOP("home_nav_help")),
    };
    return items;
}

// Returns a copy, because the list searched is a temporary that is gone when the function returns.
// Names are compared exactly, including case.
std::optional<SidebarNavItem> sidebarNavItem(const QString& name)
{
    for (const SidebarNavItem& item : allItems()) {
        if (item.name == name)
            return item;
    }
    return std::nullopt;
}

// Unlike selectedHomeNavIndex, this does not fall back to Home: an unlisted location selects
// nothing. For "/jd-analysis/3", Home fails because "/" matches only itself, Materials fails on
// its prefix, the actions fail on their kind, and "jdAnalysis" is returned.
std::optional<QString> selectedSidebarItem(const QString& location)
{
    for (const SidebarNavItem& item : allItems()) {
        if (item.matches(location))
            return item.name;
    }
    return std::nullopt;
}

} // namespace vantoro
