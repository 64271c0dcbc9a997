/*
 * Turns the navigation tables into maps the page can draw, and turns taps back into navigation,
 * copilot flows or opened web pages. The selection is never stored: each read computes it from the
 * navigator's current path, and the navigator's signal is forwarded so that bindings read it
 * again. A tap comes back as an index for the bottom tabs and as a name for the sidebar, and is
 * looked up in the shared tables rather than in the maps. The user label is derived in the same
 * way from the profile command's latest result.
 */
#include "ui/home/view_models/home_shell_view_model.h"

#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/user/user_repository.h"
#include "ui/core/platform/app_platform.h"
#include "ui/home/home_nav_destination.h"
#include "ui/home/phone_mask.h"
#include "ui/home/sidebar_nav_item.h"
#include "ui/interview/copilot_entry_actions.h"
#include "utils/detached.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

#include <QVariantMap>

namespace vantoro {

namespace {

// The one map shape for tabs and sidebar entries. The fallback for an empty `selectedIcon` is
// settled here, so the page can use the value as it is.
QVariantMap entryMap(const QString& name, const QString& icon, const QString& selectedIcon, const char* labelId,
                     bool external)
{
    return QVariantMap{
        {u"name"_qs, name},
        {u"icon"_qs, icon},
        {u"selectedIcon"_qs, selectedIcon.isEmpty() ? icon : selectedIcon},
        {u"labelId"_qs, QString::fromLatin1(labelId)},
        {u"external"_qs, external},
    };
}

// Keeps the table's order but drops entries the role does not offer. With one of three items
// unavailable the page gets two maps, so a map's position is no index into the table; sidebar taps
// therefore carry the name.
QVariantList itemMaps(const QList<SidebarNavItem>& items, WrittenTestPlatformRole::Value role)
{
    QVariantList maps;
    for (const SidebarNavItem& item : items) {
        if (item.isAvailable(role))
            maps.append(entryMap(item.name, item.icon, item.selectedIcon, item.labelId,
                                 item.kind == SidebarItemKind::external));
    }
    return maps;
}

} // namespace

// The profile command captures the repository's address, so `users` has to outlive this object.
// The command itself is a child of this object and goes with it.
HomeShellViewModel::HomeShellViewModel(HomeServices services, AuthRepository& auth, UserRepository& users,
                                       std::unique_ptr<CopilotEntryActions> entryActions, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_auth(auth)
    , m_entryActions(std::move(entryActions))
    , m_webPages(services.navigator, services.launcher, services.website, services.platform.embedsWebPages())
    , m_userProfile(new Command0<UserProfile>([repository = &users] { return repository->getUserProfile(); }, this))
{
    connect(&m_services.navigator, &PageNavigator::locationChanged, this, &HomeShellViewModel::locationChanged);
    connect(m_userProfile, &CommandBase::changed, this, &HomeShellViewModel::userLabelChanged);
}

// Defined here because the header only forward-declares `CopilotEntryActions`, and destroying the
// `unique_ptr` needs the complete type.
HomeShellViewModel::~HomeShellViewModel() = default;

QVariantList HomeShellViewModel::bottomTabs()
{
    QVariantList tabs;
    // The path doubles as the tab's name.
    for (const HomeNavDestination& destination : homeNavDestinations())
        tabs.append(entryMap(destination.path, destination.icon, destination.selectedIcon, destination.labelId, false));
    return tabs;
}

QVariantList HomeShellViewModel::sidebarSections() const
{
    const WrittenTestPlatformRole::Value role = m_services.platform.writtenTestRoleFor();
    QVariantList sections;
    // The qualification is needed: inside the class the plain name finds this method, not the
    // table.
    for (const SidebarSection& section : vantoro::sidebarSections())
        sections.append(QVariantMap{{u"labelId"_qs, QString::fromLatin1(section.labelId)},
                                    {u"items"_qs, itemMaps(section.items, role)}});
    return sections;
}

QVariantList HomeShellViewModel::sidebarBottomItems() const
{
    return itemMaps(vantoro::sidebarBottomItems(), m_services.platform.writtenTestRoleFor());
}

int HomeShellViewModel::selectedTab() const
{
    return selectedHomeNavIndex(m_services.navigator.path());
}

QString HomeShellViewModel::selectedSidebarItem() const
{
    return vantoro::selectedSidebarItem(m_services.navigator.path()).value_or(QString());
}

QString HomeShellViewModel::userLabel() const
{
    const auto& profile = m_userProfile->result();
    // A failed load shows the dash too, not only one that has not finished.
    if (!profile || !profile->ok())
        return u"—"_qs;
    return maskPhone(profile->value().phone);
}

void HomeShellViewModel::tapTab(int index)
{
    const QList<HomeNavDestination>& destinations = homeNavDestinations();
    // An index outside the table, such as -1 or the table's size, is ignored.
    if (index >= 0 && index < destinations.size())
        m_services.navigator.go(destinations[index].path);
}

void HomeShellViewModel::tapSidebarItem(const QString& name)
{
    const std::optional<SidebarNavItem> item = sidebarNavItem(name);
    if (!item)
        return;
    switch (item->kind) {
    case SidebarItemKind::tab:
        // `matches` decides, not a comparison with `item->path`, so a location the entry stands
        // for is left alone.
        if (!item->matches(m_services.navigator.path()))
            m_services.navigator.go(item->path);
        return;
    case SidebarItemKind::action:
        if (item->action == SidebarActionId::interview)
            m_entryActions->startInterview();
        else
            m_entryActions->startWrittenTest();
        return;
    case SidebarItemKind::external:
        openExternal(*item);
        return;
    }
}

void HomeShellViewModel::loadUserProfile()
{
    runDetached(this, m_userProfile->execute());
}

void HomeShellViewModel::logout()
{
    runDetached(this, m_auth.logout());
}

void HomeShellViewModel::openExternal(const SidebarNavItem& item)
{
    // A relative `url` is completed with the web site's address.
    const QUrl address = m_services.website.resolved(QUrl(item.url));
    // The desktop always hands web pages to the system's browser.
    if (!m_services.platform.isDesktop() && item.preferInApp) {
        runDetached(this, m_webPages.openWebPage(qtTrId(item.labelId), address));
        return;
    }
    // Only a refusal by the launcher leads to the toast; the in-app way above returns before this.
    if (!m_services.launcher.openUrl(address)) {
        //% "An error occurred, please try again later."
        m_services.notifications.showErrorToast(qtTrId("home_open_page_failed"));
    }
}

} // namespace vantoro
