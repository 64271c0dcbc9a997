/*
 * Carries out what a tap on a settings row starts, from dialogs and web pages to the update check
 * and signing out. `tap` launches the coroutines detached, so their outcomes reach the user as
 * toasts rather than as return values. The screen can be destroyed while a coroutine waits, so
 * each one holds a QPointer to the model and tests it before touching members again. A failed
 * sign-out takes another path: the logout command's `changed` signal leads to
 * `reportLogoutFailure`.
 */
#include "ui/setting/setting_screen_model.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "ui/auth/agreement/agreement_documents.h"
#include "ui/setting/font_size_screen_model.h"
#include "ui/update/show_app_update_dialog.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/url_launcher.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcSettingScreen, "SettingScreen")

namespace {

QString termsTitle()
{
    //% "Terms of use"
    return qtTrId("setting_terms");
}

QString privacyTitle()
{
    //% "Privacy policy"
    return qtTrId("setting_privacy");
}

QString deleteAccountTitle()
{
    //% "Delete account"
    return qtTrId("setting_delete_account");
}

QString latestVersionText()
{
    //% "Already latest version"
    return qtTrId("setting_update_latest");
}

QString updateCheckFailedText()
{
    //% "Failed to check update"
    return qtTrId("setting_update_failed");
}

QString languageSaveFailedText()
{
    //% "The language could not be saved. Please try again."
    return qtTrId("setting_language_save_failed");
}

QString contactFailedText()
{
    //% "An error occurred, please try again later."
    return qtTrId("setting_contact_failed");
}

QString copiedText()
{
    //% "Copied to clipboard"
    return qtTrId("setting_copied");
}

QString logoutFailedText()
{
    //% "Error while logging out"
    return qtTrId("setting_logout_failed");
}

// Needs both an updating action and somewhere to send the user; with an empty primaryUrl even
// `forceUpdate` yields false.
bool offersUpdate(const AppUpdateDecision& decision)
{
    const bool updates
        = decision.action == AppUpdateAction::optionalUpdate || decision.action == AppUpdateAction::forceUpdate;
    return updates && !decision.primaryUrl.isEmpty();
}

} // namespace

// `services` is moved from, so m_webPages is built from m_services and relies on that member being
// declared before it. The services held by reference must outlive this object.
SettingScreenModel::SettingScreenModel(std::unique_ptr<SettingViewModel> setting, Services services, QObject* parent)
    : QObject(parent)
    , m_setting(setting.release())
    , m_services(std::move(services))
    , m_webPages(m_services.navigator, m_services.launcher, m_services.links.site, m_services.embedsWebPages)
{
    // Ownership passes from the unique_ptr to the QObject parent; without this call the released
    // view model would never be deleted.
    m_setting->setParent(this);
    // One signal serves locale name, font scale, contact text and language rows, so any settings
    // change makes bindings read all four again.
    connect(&m_services.settings, &AppSettingsProvider::changed, this, &SettingScreenModel::appSettingsChanged);
    connect(m_setting->logout(), &CommandBase::changed, this, &SettingScreenModel::reportLogoutFailure);
}

QString SettingScreenModel::localeName() const
{
    return m_services.settings.getCurrentLocaleName();
}

QString SettingScreenModel::fontScaleText() const
{
    return FontSizeScreenModel::scaleText(m_services.settings.fontScale());
}

QString SettingScreenModel::contactText() const
{
    // The chat exists for Chinese users only, so its name has no English form.
    return inChinese() ? u"微信客服"_qs : m_services.links.contactEmail;
}

QVariantList SettingScreenModel::languages() const
{
    QVariantList rows;
    for (const QString& code : AppSettingsProvider::supportedLocales()) {
        rows.append(QVariantMap{
            {u"code"_qs, code},
            {u"name"_qs, AppSettingsProvider::localeName(code)},
            {u"current"_qs, code == m_services.settings.languageCode()},
        });
    }
    return rows;
}

void SettingScreenModel::tap(Row row)
{
    const SettingLinks& links = m_services.links;
    // The terms and privacy paths are resolved against the site address, while the account
    // deletion link is used as it stands.
    switch (row) {
    case Language:
        return runDetached(this, chooseLanguage());
    case FontSize:
        return m_services.openFontSize();
    case Terms:
        return openPage(termsTitle(), links.site.resolved(QUrl(AgreementDocuments::termsPath.toString())));
    case Privacy:
        return openPage(privacyTitle(), links.site.resolved(QUrl(AgreementDocuments::privacyPath.toString())));
    case CheckUpdate:
        return runDetached(this, checkForUpdates());
    case Contact:
        return contactUs();
    case DeleteAccount:
        return openPage(deleteAccountTitle(), links.accountDeletion);
    case Logout:
        return runDetached(this, signOut());
    }
}

QCoro::Task<void> SettingScreenModel::chooseLanguage()
{
    const QPointer<SettingScreenModel> self(this);
    DialogRoute route{.dialog = QUrl(kLanguageDialog.toString()), .viewModel = this};
    const QVariant chosen = co_await m_services.dialogs.showDialog(std::move(route));
    // `self` is tested first, as the model may have gone while the dialog was open. A result that
    // is not a string means no language was picked.
    if (!self || chosen.typeId() != QMetaType::QString)
        co_return;
    const QString code = chosen.toString();
    // Only a code from the supported list may reach the settings, whatever string the dialog
    // returns.
    if (!AppSettingsProvider::supportedLocales().contains(code))
        co_return;
    if (const Result<void> stored = m_services.settings.setLocale(AppLocale{.languageCode = code, .countryCode = {}});
        stored.error()) {
        qCWarning(lcSettingScreen).noquote() << u"Failed to store the language: "_qs + stored.failure()->toString();
        m_services.notifications.showErrorToast(languageSaveFailedText());
    }
}

QCoro::Task<void> SettingScreenModel::checkForUpdates()
{
    Command0<AppUpdateDecision>* command = m_setting->checkAppUpdate();
    // The check under way answers this tap too.
    if (command->running())
        co_return;
    const QPointer<SettingScreenModel> self(this);
    co_await command->execute();
    // `command` was obtained from m_setting, a child of this object, so it must not be read once
    // the model is gone.
    if (!self)
        co_return;
    const std::optional<Result<AppUpdateDecision>> outcome = command->result();
    // A command that ended without any result is reported like a failed one.
    if (!outcome || outcome->error()) {
        m_services.notifications.showErrorToast(updateCheckFailedText());
        co_return;
    }
    const AppUpdateDecision decision = outcome->value();
    if (!offersUpdate(decision)) {
        m_services.notifications.showInfoToast(latestVersionText());
        co_return;
    }
    const AppUpdateChoice::Value choice
        = co_await showAppUpdateDialog(m_services.dialogs, decision, m_services.updaters, m_services.launcher);
    // An update whose page is not https is never offered, and it is not "the latest version".
    if (self && choice == AppUpdateChoice::NotShown)
        m_services.notifications.showErrorToast(updateCheckFailedText());
}

void SettingScreenModel::contactUs()
{
    // Uses the same test as `contactText`, so the row's text and its action change together.
    if (inChinese()) {
        if (!m_services.launcher.openUrl(m_services.links.customerServiceChat))
            m_services.notifications.showErrorToast(contactFailedText());
        return;
    }
    QGuiApplication::clipboard()->setText(m_services.links.contactEmail);
    m_services.notifications.showInfoToast(copiedText());
}

QCoro::Task<void> SettingScreenModel::signOut()
{
    const QPointer<SettingScreenModel> self(this);
    DialogRoute route{.dialog = QUrl(kLogoutDialog.toString()), .viewModel = this};
    const QVariant answer = co_await m_services.dialogs.showDialog(std::move(route));
    // Only a boolean true signs out; an invalid or different answer, such as from a dismissed
    // dialog, ends here.
    if (!self || answer != QVariant(true))
        co_return;
    // A failed sign-out ends as the command's `Error`, which `reportLogoutFailure` tells.
    co_await m_setting->logout()->execute();
}

bool SettingScreenModel::inChinese() const
{
    // Compares the language code alone, so a country code plays no part.
    return m_services.settings.languageCode() == u"zh";
}

void SettingScreenModel::openPage(const QString& title, const QUrl& address)
{
    runDetached(this, m_webPages.openWebPage(title, address));
}

// Runs on every change of the logout command, including its start and success, so all but the
// `Error` state must be passed over. Should clearing the result signal another change, the nested
// call finds no error and returns without a second toast.
void SettingScreenModel::reportLogoutFailure()
{
    CommandBase* logout = m_setting->logout();
    if (logout->resultKind() != CommandBase::ResultKind::Error)
        return;
    // Cleared first, so the failure is told once.
    logout->clearResult();
    m_services.notifications.showErrorToast(logoutFailedText());
}

} // namespace vantoro
