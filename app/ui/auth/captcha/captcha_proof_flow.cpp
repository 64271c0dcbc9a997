#include "ui/auth/captcha/captcha_proof_flow.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "utils/notification/notification.h"

#include <QCoreApplication>

namespace vantoro {

namespace {

// The waiting screen resumes from the event loop, never inside the dialog's callbacks or
// this flow's destructor, so it may drop the flow once it has its answer.
void completeLater(Completer<std::optional<CaptchaRequest>> closed, std::optional<CaptchaRequest> proof)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [closed, proof]() mutable { closed.complete(proof); }, Qt::QueuedConnection);
}

} // namespace

CaptchaProofFlow::CaptchaProofFlow(Services services, CaptchaPageSettings page, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_page(std::move(page))
{
}

CaptchaProofFlow::~CaptchaProofFlow()
{
    completeLater(m_closed, std::nullopt);
}

QCoro::Task<std::optional<CaptchaRequest>> CaptchaProofFlow::obtainProof()
{
    if (m_dialogModel)
        co_return std::nullopt;
    m_closed = {};
    m_proof.reset();
    const Completer<std::optional<CaptchaRequest>> closed = m_closed;
    openDialog();
    // The flow may be gone by now: only the completer's own copy is used.
    co_return co_await closed.future();
}

void CaptchaProofFlow::openDialog()
{
    auto* model = new CaptchaViewModel(m_services.loader, m_services.launcher,
                                       {.languageCode = m_services.settings.languageCode(), .page = m_page}, this);
    model->registerCallbacks(
        [this, model](const QString&) {
            if (model != m_dialogModel)
                return;
            closeDialog();
            //% "Failed to prove you are human"
            m_services.notifications.showErrorToast(qtTrId("auth_captcha_failed"));
        },
        [this, model](const QString& ticket, const QString& randstr) {
            if (model != m_dialogModel)
                return;
            m_proof = CaptchaRequest{.ticket = ticket, .randstr = randstr};
            closeDialog();
        });
    m_dialogModel = model;
    emit dialogModelChanged();
}

void CaptchaProofFlow::dialogClosed()
{
    closeDialog();
}

void CaptchaProofFlow::closeDialog()
{
    if (!m_dialogModel)
        return;
    CaptchaViewModel* model = m_dialogModel;
    m_dialogModel = nullptr;
    // The host drops its dialog first, then the model goes after it.
    emit dialogModelChanged();
    model->deleteLater();
    completeLater(m_closed, std::exchange(m_proof, std::nullopt));
}

} // namespace vantoro
