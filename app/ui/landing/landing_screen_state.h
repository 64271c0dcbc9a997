#pragma once

#include "ui/web_view/open_web_page.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/auth/agreement/agreement_documents.h")

namespace vantoro {

class AgreementDocuments;
class PageNavigator;
struct SignInServices;

// The landing page's consent and its one action, Start, which opens the sign-in page once
// the terms are accepted. The box starts ticked. Both layouts share this state: the narrow
// one asks for consent in a sheet, the wide one with a reminder under its box.
class LandingScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The landing route makes it")
    Q_PROPERTY(bool accepted READ accepted NOTIFY changed)
    Q_PROPERTY(bool reminderDue READ reminderDue NOTIFY changed)
    Q_PROPERTY(vantoro::AgreementDocuments* documents READ documents CONSTANT)

public:
    LandingScreenState(const SignInServices& services, bool embedsWebPages, PageNavigator& navigator,
                       QObject* parent = nullptr);
    ~LandingScreenState() override;
    LandingScreenState(const LandingScreenState&) = delete;
    LandingScreenState& operator=(const LandingScreenState&) = delete;
    LandingScreenState(LandingScreenState&&) = delete;
    LandingScreenState& operator=(LandingScreenState&&) = delete;

    [[nodiscard]] bool accepted() const { return m_accepted; }
    [[nodiscard]] bool reminderDue() const { return m_reminderDue; }
    [[nodiscard]] AgreementDocuments* documents() const { return m_documents; }

    // Narrow Start: signs in, or asks for consent in the sheet.
    Q_INVOKABLE void handleStartButton();
    // Wide Start: signs in, or shows the reminder.
    Q_INVOKABLE void handleExpandedStartButton();
    // The narrow box leaves a reminder as it is; the wide one hides it when ticked.
    Q_INVOKABLE void setNarrowAccepted(bool accepted);
    Q_INVOKABLE void setExpandedAccepted(bool accepted);
    // The sheet's Agree: ticks the box, closes the sheet and signs in.
    Q_INVOKABLE void handleAgreementConfirm();
    Q_INVOKABLE void closeAgreementModal();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();

signals:
    void changed();
    void agreementSheetRequested();
    void agreementSheetCloseRequested();

private:
    void openLogin();
    void setAccepted(bool accepted);

    WebPageOpener m_webPages;
    AgreementDocuments* m_documents;
    QPointer<PageNavigator> m_navigator;
    bool m_accepted = true;
    bool m_reminderDue = false;
};

} // namespace vantoro
