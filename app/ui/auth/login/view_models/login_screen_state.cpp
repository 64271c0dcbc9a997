/*
 * Drives the phone sign-in page: edits become digits-only state, and a submit checks the number,
 * then the consent, before m_steps runs the captcha and the code request. Once a code is out, a
 * compact window gets the code page pushed, while a wider one opens the inline step by filling
 * m_codeSentNumber. That step signs in and resends with the stored number, not with what the phone
 * box holds now. Changes in the steps, the countdown and the navigator are passed on as changed(),
 * so QML reads the derived flags again.
 */
#include "login_screen_state.h"

#include "code_countdown.h"
#include "country_code_view_model_factory.h"
#include "sign_in_rules.h"
#include "sms_login_view_model.h"
#include "sms_sign_in_steps.h"
#include "ui/auth/agreement/agreement_documents.h"
#include "ui/auth/sign_in_services.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

#include <QVariantMap>

namespace vantoro {

namespace {

// What the code page is handed: the number the code went to and the view model that sent it.
QVariantMap codePageExtra(const QString& phone, SmsLoginViewModel* viewModel)
{
    return {{u"phoneNumber"_qs, phone}, {u"smsLoginViewModel"_qs, QVariant::fromValue(viewModel)}};
}

} // namespace

// Members are built in the order the class declares them: m_viewModel has to precede m_steps, and
// m_webPages has to precede m_documents, because the later one is constructed from the earlier.
LoginScreenState::LoginScreenState(std::unique_ptr<SmsLoginViewModel> viewModel, bool agreementAccepted,
                                   const SignInServices& services, bool embedsWebPages, PageNavigator& navigator,
                                   QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel.release())
    , m_steps(new SmsSignInSteps(m_viewModel, services, navigator, this))
    , m_countdown(new CodeCountdown(services.clock, this))
    , m_countryCodes(new CountryCodeViewModelFactory(services.countryCodes, services.settings, this))
    , m_webPages(navigator, services.launcher, services.site, embedsWebPages)
    , m_documents(new AgreementDocuments(m_webPages, services.site, this))
    , m_navigator(&navigator)
    , m_selectedCountry(chinaCountryCode())
    , m_agreementChecked(agreementAccepted)
{
    // After release() no smart pointer owns the view model; as a child it is deleted with this
    // page.
    m_viewModel->setParent(this);
    connect(m_steps, &SmsSignInSteps::changed, this, &LoginScreenState::changed);
    connect(m_countdown, &CodeCountdown::changed, this, &LoginScreenState::changed);
    connect(&navigator, &PageNavigator::canPopChanged, this, &LoginScreenState::changed);
}

LoginScreenState::~LoginScreenState() = default;

bool LoginScreenState::isPhoneValid() const
{
    return vantoro::isPhoneValid(m_phone);
}

bool LoginScreenState::hasInvalidPhone() const
{
    return !m_phone.isEmpty() && !isPhoneValid();
}

QString LoginScreenState::fullPhoneNumber() const
{
    // With dial code +86 and 13800000000 in the box this gives +8613800000000.
    return m_selectedCountry.dialCode + m_phone;
}

bool LoginScreenState::requestingCode() const
{
    return m_steps->requestingCode();
}

bool LoginScreenState::canSubmitPhone() const
{
    // Consent plays no part here: a submit without it still reaches submitPhoneTask, which answers
    // with the agreement error.
    return isPhoneValid() && !requestingCode();
}

bool LoginScreenState::signingIn() const
{
    return m_steps->signingIn();
}

bool LoginScreenState::canLogin() const
{
    return validateSmsCode(m_code) && !signingIn();
}

bool LoginScreenState::canResend() const
{
    return codeSent() && m_countdown->remainingSeconds() < 1 && !requestingCode();
}

CaptchaProofFlow* LoginScreenState::captcha() const
{
    return m_steps->captcha();
}

bool LoginScreenState::canGoBack() const
{
    return m_navigator && m_navigator->canPop();
}

void LoginScreenState::editPhone(const QString& text)
{
    if (!takeDigits(m_phone, text, kPhoneMaxDigits))
        return;
    emit phoneChanged();
    // canSubmitPhone depends on the digits too but notifies through changed, so phoneChanged alone
    // would leave the button's state stale.
    emit changed();
}

void LoginScreenState::selectCountry(const CountryCode& country)
{
    if (country.regionCode.isEmpty() || country == m_selectedCountry)
        return;
    m_selectedCountry = country;
    emit changed();
}

void LoginScreenState::setAgreementChecked(bool checked)
{
    m_agreementChecked = checked;
    // Ticking the box clears the error; unticking it raises none until the next submit.
    if (checked)
        m_agreementError = false;
    emit changed();
}

void LoginScreenState::setAgreementError(bool shown)
{
    if (m_agreementError == shown)
        return;
    m_agreementError = shown;
    emit changed();
}

void LoginScreenState::openTerms()
{
    m_documents->openTerms();
}

void LoginScreenState::openPrivacy()
{
    m_documents->openPrivacy();
}

void LoginScreenState::submitPhone(bool compact)
{
    runDetached(this, submitPhoneTask(compact));
}

QCoro::Task<void> LoginScreenState::submitPhoneTask(bool compact)
{
    if (!isPhoneValid()) {
        emit focusPhoneRequested();
        co_return;
    }
    if (!m_agreementChecked) {
        setAgreementError(true);
        co_return;
    }
    const QPointer<LoginScreenState> self(this);
    // Copied before the wait, since the box and the country can be edited while the captcha is
    // open; the code step must show the number the code really went to.
    const QString phone = fullPhoneNumber();
    const bool sent = co_await requestSmsCode(phone);
    // The page may have been destroyed during the wait, so self is tested before any member is
    // touched.
    if (!self || !sent)
        co_return;
    if (compact) {
        if (m_navigator)
            runDetached(this, m_navigator->pushLocation(u"/login/code"_qs, codePageExtra(phone, m_viewModel)));
        co_return;
    }
    m_codeSentNumber = phone;
    // Set before anything is emitted: with codeSent() already true and 0 seconds left, canResend()
    // would offer a resend at once.
    m_countdown->setRemainingSeconds(CodeCountdown::kSeconds);
    editCode(QString());
    // Needed even after editCode, which emits nothing when the code was already empty.
    emit changed();
    m_countdown->start();
    emit focusCodeRequested();
}

QCoro::Task<bool> LoginScreenState::requestSmsCode(QString phone)
{
    return m_steps->requestCode(std::move(phone));
}

void LoginScreenState::editCode(const QString& text)
{
    if (!takeDigits(m_code, text, kSmsCodeLength))
        return;
    emit codeChanged();
    emit changed();
}

void LoginScreenState::handleCodeChanged()
{
    if (validateSmsCode(m_code) && !signingIn())
        submitExpandedCode();
}

void LoginScreenState::submitExpandedCode()
{
    if (!codeSent() || !validateSmsCode(m_code))
        return;
    // signIn takes both strings by value, so clearing the number or the code meanwhile does not
    // alter the attempt. It also returns early if a sign-in is already running.
    runDetached(this, m_steps->signIn(m_codeSentNumber, m_code));
}

void LoginScreenState::resendExpandedCode()
{
    if (!canResend())
        return;
    runDetached(this, resendExpandedCodeTask());
}

QCoro::Task<void> LoginScreenState::resendExpandedCodeTask()
{
    const QPointer<LoginScreenState> self(this);
    const bool sent = co_await requestSmsCode(m_codeSentNumber);
    // A failed resend leaves the countdown at 0, so the user can try again straight away.
    if (self && sent)
        m_countdown->start(true);
}

void LoginScreenState::returnToExpandedPhone()
{
    // An empty number makes codeSent() false and so closes the inline step; the typed phone, the
    // country and the consent stay.
    m_codeSentNumber.clear();
    m_countdown->setRemainingSeconds(0);
    editCode(QString());
    emit changed();
    emit focusPhoneRequested();
}

void LoginScreenState::goBack()
{
    if (m_navigator)
        m_navigator->pop();
}

} // namespace vantoro
