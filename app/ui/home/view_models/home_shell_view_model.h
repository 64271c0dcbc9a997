#pragma once

#include "domain/models/user/user_profile.h"
#include "ui/home/home_services.h"
#include "utils/command.h"
#include "ui/web_view/open_web_page.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <memory>

namespace vantoro {

class AuthRepository;
class CopilotEntryActions;
class UserRepository;
struct SidebarNavItem;

// The frame around the shell's pages: which entry stands for the current location, what
// a tap on an entry does, and who is signed in. Entries reach the page as maps with
// "name", "icon", "selectedIcon", "labelId" and "external".
class HomeShellViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell route makes it")
    Q_PROPERTY(QVariantList bottomTabs READ bottomTabs CONSTANT)
    // Maps with "labelId" and "items": the entries this platform offers.
    Q_PROPERTY(QVariantList sidebarSections READ sidebarSections CONSTANT)
    Q_PROPERTY(QVariantList sidebarBottomItems READ sidebarBottomItems CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY locationChanged)
    // Empty when no entry stands for the location.
    Q_PROPERTY(QString selectedSidebarItem READ selectedSidebarItem NOTIFY locationChanged)
    Q_PROPERTY(vantoro::CommandBase* userProfile READ userProfile CONSTANT)
    // The signed-in phone number, masked; "—" until the profile has loaded.
    Q_PROPERTY(QString userLabel READ userLabel NOTIFY userLabelChanged)

public:
    HomeShellViewModel(HomeServices services, AuthRepository& auth, UserRepository& users,
                       std::unique_ptr<CopilotEntryActions> entryActions, QObject* parent = nullptr);
    ~HomeShellViewModel() override;
    HomeShellViewModel(const HomeShellViewModel&) = delete;
    HomeShellViewModel& operator=(const HomeShellViewModel&) = delete;
    HomeShellViewModel(HomeShellViewModel&&) = delete;
    HomeShellViewModel& operator=(HomeShellViewModel&&) = delete;

    [[nodiscard]] static QVariantList bottomTabs();
    [[nodiscard]] QVariantList sidebarSections() const;
    [[nodiscard]] QVariantList sidebarBottomItems() const;
    [[nodiscard]] int selectedTab() const;
    [[nodiscard]] QString selectedSidebarItem() const;
    [[nodiscard]] Command0<UserProfile>* userProfile() const { return m_userProfile; }
    [[nodiscard]] QString userLabel() const;

    // Goes to the tab's path, also when it is the tab shown.
    Q_INVOKABLE void tapTab(int index);
    // A tab goes to its route unless it is the one shown; an action starts its flow; a web
    // page opens, with an error toast when it cannot.
    Q_INVOKABLE void tapSidebarItem(const QString& name);
    // When the user footer is first shown.
    Q_INVOKABLE void loadUserProfile();
    // The footer's confirmed sign-out; its result is not looked at.
    Q_INVOKABLE void logout();

signals:
    void locationChanged();
    void userLabelChanged();

private:
    void openExternal(const SidebarNavItem& item);

    HomeServices m_services;
    AuthRepository& m_auth;
    std::unique_ptr<CopilotEntryActions> m_entryActions;
    WebPageOpener m_webPages;
    Command0<UserProfile>* m_userProfile;
};

} // namespace vantoro
