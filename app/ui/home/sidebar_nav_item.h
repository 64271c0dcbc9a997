#pragma once

#include "ui/core/platform/app_platform.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

enum class SidebarItemKind {
    tab, // goes to a route of the shell
    action, // starts a copilot flow
    external, // opens a page of the product's web site
};

enum class SidebarActionId { interview, writtenTest };

// One entry of the sidebar.
struct SidebarNavItem {
    // Names the entry to the page and in tests: "home", "materials", ...
    QString name{};
    SidebarItemKind kind = SidebarItemKind::tab;
    // For `tab`: the route to go to.
    QString path{};
    // For `action`: the flow to start.
    SidebarActionId action = SidebarActionId::interview;
    // For `external`: the page's path and query on the product's web site.
    QString url{};
    // For `external`: where pages may be embedded, try the in-app view first.
    bool preferInApp = false;
    QString icon{};
    // Empty: `icon` also when selected.
    QString selectedIcon{};
    // The label's message id.
    const char* labelId = nullptr;

    // Only a `tab` ever stands for a location.
    [[nodiscard]] bool matches(const QString& location) const;
    // Only the written-test action can be missing, where the platform has no written test.
    [[nodiscard]] bool isAvailable(WrittenTestPlatformRole::Value role) const;
};

struct SidebarSection {
    const char* labelId = nullptr;
    QList<SidebarNavItem> items{};
};

// Features and Library, in this order.
[[nodiscard]] const QList<SidebarSection>& sidebarSections();
// Settings and Help, below the sections.
[[nodiscard]] const QList<SidebarNavItem>& sidebarBottomItems();
// The entry of that name among all of them.
[[nodiscard]] std::optional<SidebarNavItem> sidebarNavItem(const QString& name);
// The name of the entry that stands for `location`; none, as on "/copilot".
[[nodiscard]] std::optional<QString> selectedSidebarItem(const QString& location);

} // namespace vantoro
