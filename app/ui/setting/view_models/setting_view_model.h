#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "utils/command.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class AppUpdateRepository;
class AuthRepository;
class UserRepository;

// Behind the settings screen: the account's phone, the app's version, sign-out and the
// update check. Starts loading when made.
class SettingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings route makes it")
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(vantoro::CommandBase* load READ load CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* logout READ logout CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* checkAppUpdate READ checkAppUpdate CONSTANT)

public:
    // Shown for what has not been read (yet).
    static constexpr QStringView kUnknown = u"-";

    SettingViewModel(AppUpdateRepository& appUpdates, AuthRepository& auth, UserRepository& users,
                     QObject* parent = nullptr);

    [[nodiscard]] const QString& phone() const { return m_phone; }
    [[nodiscard]] const QString& version() const { return m_version; }

    // Reads the version, then the profile; its result is the profile's.
    [[nodiscard]] Command0<void>* load() const { return m_load; }
    [[nodiscard]] Command0<void>* logout() const { return m_logout; }
    // Always asks the service: a remembered decision is not reused here.
    [[nodiscard]] Command0<AppUpdateDecision>* checkAppUpdate() const { return m_checkAppUpdate; }

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<void>> loadAction();

    AppUpdateRepository& m_appUpdates;
    AuthRepository& m_auth;
    UserRepository& m_users;
    QString m_phone = kUnknown.toString();
    QString m_version = kUnknown.toString();
    Command0<void>* m_load;
    Command0<void>* m_logout;
    Command0<AppUpdateDecision>* m_checkAppUpdate;
};

} // namespace vantoro
