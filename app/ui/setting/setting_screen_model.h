#pragma once

#include "ui/setting/view_models/setting_view_model.h"
#include "ui/update/app_updaters.h"
#include "ui/web_view/open_web_page.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

namespace vantoro {

class AppSettingsProvider;
class DialogPresenter;
class NotificationManager;
class PageNavigator;
class UrlLauncher;

// Where the settings send the user outside the app.
struct SettingLinks {
    // The product's web site, which holds the terms and the privacy policy.
    QUrl site{};
    QUrl accountDeletion{};
    QUrl customerServiceChat{};
    QString contactEmail{};
};

// What the settings screen does with its rows: the language dialog, the web pages, the update
// check, the contact action and the sign-out confirmation. It owns the screen's view model
// and reports a failed sign-out once. Toasts that follow a wait show only while the screen does.
class SettingScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings route makes it")
    Q_PROPERTY(vantoro::SettingViewModel* setting READ setting CONSTANT)
    Q_PROPERTY(QString localeName READ localeName NOTIFY appSettingsChanged)
    Q_PROPERTY(QString fontScaleText READ fontScaleText NOTIFY appSettingsChanged)
    Q_PROPERTY(QString contactText READ contactText NOTIFY appSettingsChanged)
    // The language dialog's rows: {code, name, current}, in the settings' order.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY appSettingsChanged)

public:
    enum Row { Language, FontSize, Terms, Privacy, CheckUpdate, Contact, DeleteAccount, Logout };
    Q_ENUM(Row)

    struct Services {
        AppSettingsProvider& settings;
        NotificationManager& notifications;
        DialogPresenter& dialogs;
        UrlLauncher& launcher;
        // Shows the web pages above the settings.
        PageNavigator& navigator;
        bool embedsWebPages{};
        SettingLinks links{};
        // The update dialog's body and the updaters that drive it.
        AppUpdaters updaters{};
        std::function<void()> openFontSize{};
    };

    static constexpr QStringView kLanguageDialog = u"qrc:/qt/qml/Vantoro/ui/setting/LanguageDialog.qml";
    static constexpr QStringView kLogoutDialog = u"qrc:/qt/qml/Vantoro/ui/setting/LogoutConfirmDialog.qml";

    SettingScreenModel(std::unique_ptr<SettingViewModel> setting, Services services, QObject* parent = nullptr);

    [[nodiscard]] SettingViewModel* setting() const { return m_setting; }
    [[nodiscard]] QString localeName() const;
    [[nodiscard]] QString fontScaleText() const;
    // The chat in Chinese, otherwise the address that "Contact us" copies.
    [[nodiscard]] QString contactText() const;
    [[nodiscard]] QVariantList languages() const;

    // A tap on a row; what it starts runs on its own.
    Q_INVOKABLE void tap(vantoro::SettingScreenModel::Row row);

    // Switches to the language picked in the dialog; a dismissed dialog changes nothing.
    QCoro::Task<void> chooseLanguage();
    // Offers the update the service proposes or requires, or says that there is none.
    QCoro::Task<void> checkForUpdates();
    // In Chinese opens the customer-service chat; otherwise copies the contact address.
    void contactUs();
    // Signs out only when the user confirms.
    QCoro::Task<void> signOut();

signals:
    void appSettingsChanged();

private:
    [[nodiscard]] bool inChinese() const;
    void openPage(const QString& title, const QUrl& address);
    void reportLogoutFailure();

    SettingViewModel* m_setting;
    Services m_services;
    WebPageOpener m_webPages;
};

} // namespace vantoro
