/*
 * Carries out the two steps the sign-in screens share: captcha plus code request, and sign-in plus
 * the move to the home page. Screens with their own instance but the same view model run the same
 * commands, so one sees the other's progress. Both the view model and this object can vanish
 * during a wait, hence the checks after each one.
 */
#include "sms_sign_in_steps.h"

#include "sms_login_view_model.h"
#include "ui/auth/captcha/captcha_proof_flow.h"
#include "ui/auth/sign_in_services.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

namespace vantoro {

namespace {

QString sendCodeFailed()
{
    //% "Failed to send verification code"
    return qtTrId("auth_send_code_failed");
}

bool succeeded(const CommandOf<void>& command)
{
    // The result is tested for presence before ok() is asked of it.
    return command.result() && command.result()->ok();
}

} // namespace

SmsSignInSteps::SmsSignInSteps(SmsLoginViewModel* viewModel, const SignInServices& services, PageNavigator& navigator,
                               QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_notifications(services.notifications)
    , m_navigator(&navigator)
    , m_captcha(new CaptchaProofFlow(services.captchaServices(), services.captchaPage, this))
{
    if (viewModel) {
        connect(viewModel->requestSmsVerificationCode(), &CommandBase::changed, this, &SmsSignInSteps::changed);
        connect(viewModel->smsLogin(), &CommandBase::changed, this, &SmsSignInSteps::changed);
    }
}

SmsLoginViewModel* SmsSignInSteps::viewModel() const
{
    return m_viewModel;
}

bool SmsSignInSteps::requestingCode() const
{
    // A destroyed view model reads as null here and counts as not running.
    return m_viewModel && m_viewModel->requestSmsVerificationCode()->running();
}

bool SmsSignInSteps::signingIn() const
{
    return m_viewModel && m_viewModel->smsLogin()->running();
}

QCoro::Task<bool> SmsSignInSteps::requestCode(QString phone)
{
    const QPointer<SmsSignInSteps> self(this);
    const std::optional<CaptchaRequest> proof = co_await m_captcha->obtainProof();
    // Without a proof the request ends here and no toast is shown from this method.
    if (!self || !proof)
        co_return false;
    // Tested only now because the view model may have gone while the captcha was open.
    if (!m_viewModel) {
        showErrorToast(sendCodeFailed());
        co_return false;
    }
    Command1<void, SmsCodeRequest>* const command = m_viewModel->requestSmsVerificationCode();
    // The other screen's request is under way; this one sends nothing.
    if (command->running())
        co_return false;
    const SmsCodeRequest request{.phone = phone, .captcha = *proof};
    co_await command->execute(request);
    if (!self)
        co_return false;
    // The command is a child of the view model, so m_viewModel must be tested first; otherwise
    // command could point to a deleted object.
    if (m_viewModel && succeeded(*command))
        co_return true;
    showErrorToast(sendCodeFailed());
    co_return false;
}

QCoro::Task<void> SmsSignInSteps::signIn(QString phone, QString code)
{
    const QPointer<SmsSignInSteps> self(this);
    if (!m_viewModel) {
        //% "Login failed"
        showErrorToast(qtTrId("auth_login_failed"));
        co_return;
    }
    Command1<void, SmsLoginRequest>* const command = m_viewModel->smsLogin();
    // A second press, or the automatic sign-in on the sixth digit, does not send the code twice.
    if (command->running())
        co_return;
    const SmsLoginRequest request{.phone = phone, .code = code};
    co_await command->execute(request);
    if (!self)
        co_return;
    // The same order as in requestCode: the command may be read only while its view model lives.
    if (m_viewModel && succeeded(*command)) {
        if (m_navigator)
            m_navigator->go(u"/"_qs);
        co_return;
    }
    showErrorToast(qtTrId("auth_login_failed"));
}

void SmsSignInSteps::showErrorToast(const QString& message) const
{
    m_notifications.showErrorToast(message);
}

} // namespace vantoro
