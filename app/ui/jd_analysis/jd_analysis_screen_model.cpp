/*
 * Drives a job-description screen: loads its data when shown, feeds picked images to the view
 * model and passes the user's choices to the actions the route supplied. start() opens the visit
 * and leave() ends it for good by disposing of the view model. Absent actions are skipped, so a
 * route sets only those it supports.
 */
#include "jd_analysis_screen_model.h"

#include "jd_analysis_screen_rules.h"
#include "utils/detached.h"
#include "utils/logging.h"

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcJdScreen, "JdAnalysisScreen")

} // namespace

JdAnalysisScreenModel::JdAnalysisScreenModel(JdAnalysisRepository& repository, Clock& clock, FileChooser& files,
                                             std::optional<qint64> initialAttemptId, JdAnalysisCompactMode compactMode,
                                             Actions actions, QObject* parent)
    : QObject(parent)
    , m_viewModel(repository, clock, initialAttemptId)
    , m_picker(files, clock)
    , m_compactMode(compactMode)
    , m_actions(std::move(actions))
{
}

JdAnalysisScreenModel::~JdAnalysisScreenModel()
{
    // Covers a screen destroyed without leave(); after an explicit leave() the view model is
    // disposed of a second time.
    leave();
}

void JdAnalysisScreenModel::start()
{
    // A repeated start() loads nothing, and neither does one after leave().
    if (m_shown || m_viewModel.isDisposed())
        return;
    m_shown = true;
    runDetached(this, m_viewModel.load());
}

void JdAnalysisScreenModel::leave()
{
    m_shown = false;
    m_viewModel.dispose();
}

void JdAnalysisScreenModel::requestPickImage()
{
    runDetached(this, pickImage());
}

QCoro::Task<void> JdAnalysisScreenModel::pickImage()
{
    // One pick at a time: a second request while the dialog is open is dropped.
    if (m_picking || !m_shown)
        co_return;
    // Taken before the wait, since the screen may be destroyed while the dialog is open.
    const LifetimeGuard::Watch screen = m_lifetime.watch();
    m_picking = true;
    emit pickingChanged();
    const Result<std::optional<JdPickedImage>> picked = co_await m_picker.pickFromFiles();
    if (!screen.alive())
        co_return;
    // Cleared before the visit is checked, so leaving during a pick does not keep the flag set.
    m_picking = false;
    emit pickingChanged();
    if (!m_shown || m_viewModel.isDisposed())
        co_return;
    if (const Error* error = picked.error()) {
        if (dynamic_cast<const JdImageTooLargeException*>(error->error.get())) {
            m_viewModel.reportImageTooLarge();
            co_return;
        }
        // A read failure is expected and not logged; other errors are, and both kinds raise the
        // same signal.
        if (!dynamic_cast<const JdImageReadException*>(error->error.get()))
            qCDebug(lcJdScreen) << "JD image picker failed:" << error->error->toString();
        emit imageReadFailed();
        co_return;
    }
    if (!picked.value())
        co_return;
    // A copy in the coroutine keeps the bytes alive while attachImage() is awaited.
    const JdPickedImage image = *picked.value();
    co_await m_viewModel.attachImage(image.bytes, image.contentType, image.name);
}

void JdAnalysisScreenModel::useForInterview(const InterviewJdAttachment& attachment)
{
    // Picking wins when both actions are set, so a route that wants an attachment back starts no
    // interview.
    if (m_actions.pickAttachment)
        m_actions.pickAttachment(attachment);
    else if (m_actions.startInterview)
        m_actions.startInterview(attachment);
}

void JdAnalysisScreenModel::useCompactAttachment()
{
    const auto attachment
        = JdAnalysisScreenRules::compactAppBarAttachment(m_compactMode, m_viewModel.selectedAttempt());
    if (attachment)
        useForInterview(*attachment);
}

void JdAnalysisScreenModel::goBack()
{
    if (m_actions.back)
        m_actions.back();
    else if (m_actions.cancelPick)
        m_actions.cancelPick();
}

void JdAnalysisScreenModel::createNew()
{
    if (m_actions.createNew)
        m_actions.createNew();
}

void JdAnalysisScreenModel::openAttempt(qint64 attemptId)
{
    if (m_actions.openAttempt)
        m_actions.openAttempt(attemptId);
}

} // namespace vantoro
