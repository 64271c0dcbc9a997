#pragma once

#include "domain/models/auth/country_code.h"
#include "ui/web_view/open_web_page.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/auth/agreement/agreement_documents.h")
Q_MOC_INCLUDE("ui/auth/captcha/captcha_proof_flow.h")
Q_MOC_INCLUDE("ui/auth/login/view_models/code_countdown.h")
Q_MOC_INCLUDE("ui/auth/login/view_models/country_code_view_model_factory.h")

namespace vantoro {

class AgreementDocuments;
class CaptchaProofFlow;
class CodeCountdown;
class CountryCodeViewModelFactory;
class PageNavigator;
class SmsLoginViewModel;
class SmsSignInSteps;
struct SignInServices;

// The phone sign-in page: the dial code, the phone number, the consent, and a code request
// behind a captcha. A compact window goes on to the code page; a wider one shows the code
// step inline, with its own countdown, until the phone number is changed. Both layouts
// share this state, so a resize loses nothing.
class LoginScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sign-in route makes it")
    Q_PROPERTY(vantoro::CountryCode selectedCountry READ selectedCountry NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY phoneChanged)
    Q_PROPERTY(bool phoneValid READ isPhoneValid NOTIFY phoneChanged)
    // Not empty and not valid; an empty box shows no error.
    Q_PROPERTY(bool hasInvalidPhone READ hasInvalidPhone NOTIFY phoneChanged)
    Q_PROPERTY(bool agreementChecked READ agreementChecked NOTIFY changed)
    Q_PROPERTY(bool agreementError READ agreementError NOTIFY changed)
    Q_PROPERTY(bool requestingCode READ requestingCode NOTIFY changed)
    Q_PROPERTY(bool canSubmitPhone READ canSubmitPhone NOTIFY changed)
    // The inline code step of wide layouts.
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY changed)
    Q_PROPERTY(QString codeSentNumber READ codeSentNumber NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    Q_PROPERTY(bool canLogin READ canLogin NOTIFY changed)
    Q_PROPERTY(bool canResend READ canResend NOTIFY changed)
    Q_PROPERTY(vantoro::CodeCountdown* countdown READ countdown CONSTANT)
    Q_PROPERTY(vantoro::CaptchaProofFlow* captcha READ captcha CONSTANT)
    Q_PROPERTY(vantoro::CountryCodeViewModelFactory* countryCodes READ countryCodes CONSTANT)
    Q_PROPERTY(vantoro::AgreementDocuments* documents READ documents CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)

public:
    // The new `viewModel` becomes this page's.
    LoginScreenState(std::unique_ptr<SmsLoginViewModel> viewModel, bool agreementAccepted,
                     const SignInServices& services, bool embedsWebPages, PageNavigator& navigator,
                     QObject* parent = nullptr);
    ~LoginScreenState() override;
    LoginScreenState(const LoginScreenState&) = delete;
    LoginScreenState& operator=(const LoginScreenState&) = delete;
    LoginScreenState(LoginScreenState&&) = delete;
    LoginScreenState& operator=(LoginScreenState&&) = delete;

    [[nodiscard]] SmsLoginViewModel* viewModel() const { return m_viewModel; }
    [[nodiscard]] const CountryCode& selectedCountry() const { return m_selectedCountry; }
    [[nodiscard]] const QString& phone() const { return m_phone; }
    [[nodiscard]] bool isPhoneValid() const;
    [[nodiscard]] bool hasInvalidPhone() const;
    // The dial code followed directly by the digits.
    [[nodiscard]] QString fullPhoneNumber() const;
    [[nodiscard]] bool agreementChecked() const { return m_agreementChecked; }
    [[nodiscard]] bool agreementError() const { return m_agreementError; }
    [[nodiscard]] bool requestingCode() const;
    [[nodiscard]] bool canSubmitPhone() const;
    [[nodiscard]] bool codeSent() const { return !m_codeSentNumber.isEmpty(); }
    [[nodiscard]] const QString& codeSentNumber() const { return m_codeSentNumber; }
    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] bool signingIn() const;
    [[nodiscard]] bool canLogin() const;
    [[nodiscard]] bool canResend() const;
    [[nodiscard]] CodeCountdown* countdown() const { return m_countdown; }
    [[nodiscard]] CaptchaProofFlow* captcha() const;
    [[nodiscard]] CountryCodeViewModelFactory* countryCodes() const { return m_countryCodes; }
    [[nodiscard]] AgreementDocuments* documents() const { return m_documents; }
    [[nodiscard]] bool canGoBack() const;

    // The phone box's text as typed or pasted; it keeps only its digits, at most 13.
    Q_INVOKABLE void editPhone(const QString& text);
    Q_INVOKABLE void selectCountry(const vantoro::CountryCode& country);
    Q_INVOKABLE void setAgreementChecked(bool checked);
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();
    // "Get code" and Enter in the phone box. `compact`: the window's class at this moment,
    // which decides where the code is entered.
    Q_INVOKABLE void submitPhone(bool compact);

    // The inline code step. Any change of the code entry, its text or its caret, signs in
    // once six digits are there and no sign-in runs.
    Q_INVOKABLE void editCode(const QString& text);
    Q_INVOKABLE void handleCodeChanged();
    Q_INVOKABLE void submitExpandedCode();
    Q_INVOKABLE void resendExpandedCode();
    Q_INVOKABLE void returnToExpandedPhone();
    Q_INVOKABLE void goBack();

signals:
    void changed();
    void phoneChanged();
    void codeChanged();
    void focusPhoneRequested();
    void focusCodeRequested();

private:
    [[nodiscard]] QCoro::Task<void> submitPhoneTask(bool compact);
    [[nodiscard]] QCoro::Task<bool> requestSmsCode(QString phone);
    [[nodiscard]] QCoro::Task<void> resendExpandedCodeTask();
    void setAgreementError(bool shown);

    SmsLoginViewModel* m_viewModel;
    SmsSignInSteps* m_steps;
    CodeCountdown* m_countdown;
    CountryCodeViewModelFactory* m_countryCodes;
    WebPageOpener m_webPages;
    AgreementDocuments* m_documents;
    QPointer<PageNavigator> m_navigator;
    CountryCode m_selectedCountry;
    QString m_phone;
    bool m_agreementChecked;
    bool m_agreementError = false;
    QString m_codeSentNumber;
    QString m_code;
};

} // namespace vantoro
