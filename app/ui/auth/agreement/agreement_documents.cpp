/*
 * Opens the two agreement pages by pairing a translated title with an address on the configured
 * site and handing both to the shared web page opener. Each opening runs detached, so the callers
 * return at once.
 */
#include "ui/auth/agreement/agreement_documents.h"

#include "utils/detached.h"
#include "ui/web_view/open_web_page.h"

namespace vantoro {

AgreementDocuments::AgreementDocuments(const WebPageOpener& opener, QUrl site, QObject* parent)
    : QObject(parent)
    , m_opener(opener)
    , m_site(std::move(site))
{
}

void AgreementDocuments::openTerms()
{
    open(termsTitle(), termsPath);
}

void AgreementDocuments::openPrivacy()
{
    open(privacyTitle(), privacyPath);
}

QString AgreementDocuments::termsTitle()
{
    //% "Terms of Use"
    return qtTrId("agreement_terms_title");
}

QString AgreementDocuments::privacyTitle()
{
    //% "Privacy Policy"
    return qtTrId("agreement_privacy_title");
}

// The paths begin with a slash, so resolving replaces the site's whole path: a site ending in /app
// gives /agreement, not /app/agreement.
QUrl AgreementDocuments::addressOf(QStringView path) const
{
    return m_site.resolved(QUrl(path.toString()));
}

void AgreementDocuments::open(const QString& title, QStringView path)
{
    runDetached(this, m_opener.openWebPage(title, addressOf(path)));
}

} // namespace vantoro
