#pragma once

#include "domain/models/auth/captcha_request.h"
#include "ui/auth/captcha/captcha_page_settings.h"
#include "ui/auth/captcha/view_models/captcha_view_model.h"
#include "utils/completer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class AppSettingsProvider;
class HtmlLoader;
class NotificationManager;
class UrlLauncher;

// Gets a captcha proof before a code request: shows the captcha dialog (through the
// screen's `CaptchaDialogHost`), waits until it has closed, and yields the proof when the
// page passed. A failed attempt closes the dialog with the error toast; a dialog closed
// by the user yields nothing and shows nothing.
class CaptchaProofFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given to the screens that request sign-in codes")
    // The open dialog's view model; none while no dialog is open.
    Q_PROPERTY(vantoro::CaptchaViewModel* dialogModel READ dialogModel NOTIFY dialogModelChanged)

public:
    struct Services {
        HtmlLoader& loader;
        const AppSettingsProvider& settings;
        UrlLauncher& launcher;
        NotificationManager& notifications;
    };

    CaptchaProofFlow(Services services, CaptchaPageSettings page, QObject* parent = nullptr);
    ~CaptchaProofFlow() override;

    // Completes on the next turn of the event loop after the dialog closed. While a dialog
    // is open a second request yields nothing at once.
    [[nodiscard]] QCoro::Task<std::optional<CaptchaRequest>> obtainProof();

    [[nodiscard]] CaptchaViewModel* dialogModel() const { return m_dialogModel; }

    // The dialog went away by its close button or a tap outside it.
    Q_INVOKABLE void dialogClosed();

signals:
    void dialogModelChanged();

private:
    void openDialog();
    void closeDialog();

    Services m_services;
    CaptchaPageSettings m_page;
    QPointer<CaptchaViewModel> m_dialogModel;
    Completer<std::optional<CaptchaRequest>> m_closed;
    std::optional<CaptchaRequest> m_proof;
};

} // namespace vantoro
