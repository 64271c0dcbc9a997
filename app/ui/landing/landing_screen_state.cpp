/*
 * Keeps consent and the reminder as two flags that share the changed() signal, and lets them
 * decide what Start does. The sheet belongs to the view: this state only asks for it to open or
 * close by signals. Every path to the sign-in page ends in openLogin().
 */
#include "landing_screen_state.h"

#include "ui/auth/agreement/agreement_documents.h"
#include "ui/auth/sign_in_services.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

#include <QVariantMap>

namespace vantoro {

LandingScreenState::LandingScreenState(const SignInServices& services, bool embedsWebPages, PageNavigator& navigator,
                                       QObject* parent)
    : QObject(parent)
    , m_webPages(navigator, services.launcher, services.site, embedsWebPages)
    , m_documents(new AgreementDocuments(m_webPages, services.site, this))
    , m_navigator(&navigator)
{
}

LandingScreenState::~LandingScreenState() = default;

void LandingScreenState::handleStartButton()
{
    if (m_accepted)
        openLogin();
    else
        emit agreementSheetRequested();
}

void LandingScreenState::handleExpandedStartButton()
{
    if (m_accepted) {
        openLogin();
        return;
    }
    m_reminderDue = true;
    emit changed();
}

void LandingScreenState::setNarrowAccepted(bool accepted)
{
    setAccepted(accepted);
}

void LandingScreenState::setExpandedAccepted(bool accepted)
{
    // Unticking leaves a reminder as it is. The flag is cleared before setAccepted() so that its
    // one changed() covers both properties.
    if (accepted)
        m_reminderDue = false;
    setAccepted(accepted);
}

void LandingScreenState::handleAgreementConfirm()
{
    // Consent is stored first, so the page left below the sign-in page shows a ticked box.
    setAccepted(true);
    closeAgreementModal();
    openLogin();
}

void LandingScreenState::closeAgreementModal()
{
    emit agreementSheetCloseRequested();
}

void LandingScreenState::openTerms()
{
    m_documents->openTerms();
}

void LandingScreenState::openPrivacy()
{
    m_documents->openPrivacy();
}

// Callers have either checked m_accepted or just set it, so the route can be told true as a
// constant. Once the navigator is destroyed its QPointer is null and this does nothing.
void LandingScreenState::openLogin()
{
    // The landing page stays below, with its box as it was.
    if (m_navigator)
        runDetached(this, m_navigator->pushLocation(u"/login"_qs, QVariantMap{{u"agreementAccepted"_qs, true}}));
}

void LandingScreenState::setAccepted(bool accepted)
{
    m_accepted = accepted;
    emit changed();
}

} // namespace vantoro
