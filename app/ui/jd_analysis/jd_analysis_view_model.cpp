/*
 * Keeps the screen's state and drives it through coroutines: a load sets its flag, emits
 * `changed`, awaits the repository and then writes the answer. After an await the lifetime watch
 * is asked first whether the model still exists, and two generation counters drop list and detail
 * answers that a newer request overtook. A submit runs create, list refresh and detail load in
 * that order, then starts the follow, whose callbacks write to the same fields. Once `dispose` has
 * run, `changed` is no longer emitted.
 */
#include "jd_analysis_view_model.h"

#include "data/services/api/api_failure_message.h"
#include "utils/detached.h"
#include "utils/logging.h"

#include <algorithm>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcJdAnalysis, "JdAnalysisViewModel")

bool isSupportedImageType(const QString& contentType)
{
    // The match is exact, so "image/jpg" is refused.
    return contentType == u"image/png" || contentType == u"image/jpeg";
}

} // namespace

JdAnalysisViewModel::JdAnalysisViewModel(JdAnalysisRepository& repository, Clock& clock,
                                         std::optional<qint64> initialAttemptId, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_starter(repository, JdAnalysisStarter::microsecondIds(clock))
    , m_initialAttemptId(initialAttemptId)
    , m_follow(repository, clock,
               {.onDetail = [this](const JdAnalysisAttemptDetail& detail) { applyPolledDetail(detail); },
                .onLookFailed = [this](const Failure& failure) { setError(failure); },
                .onEnded = [this] { runDetached(this, refreshAttempts()); },
                .onChanged = [this] { notify(); }})
    , m_submitting([this] { return submit(); }, this)
{
    // `isSubmitting` is read from the command itself, so the command's own signal has to be passed
    // on as `changed`.
    connect(&m_submitting, &CommandBase::changed, this, &JdAnalysisViewModel::notify);
}

JdAnalysisViewModel::~JdAnalysisViewModel()
{
    // Cancels the follow and the uploads while the members they use still exist; does nothing if
    // the screen already disposed the model.
    dispose();
}

QList<JdAnalysisTier> JdAnalysisViewModel::selectableTiers() const
{
    // Empty until the config has arrived.
    return m_config ? m_config->tiers : QList<JdAnalysisTier>();
}

bool JdAnalysisViewModel::hasUploadingImages() const
{
    return std::ranges::any_of(m_images, &JdAnalysisAttachedImage::uploading);
}

void JdAnalysisViewModel::notify()
{
    if (!m_disposed)
        emit changed();
}

// Sets the text without emitting `changed`, so callers notify once after their other changes;
// `setMessage` notifies by itself.
void JdAnalysisViewModel::setError(const Failure& failure)
{
    qCDebug(lcJdAnalysis) << failure->toString();
    m_lastError = userMessageForFailure(failure);
}

void JdAnalysisViewModel::setMessage(const char16_t* message)
{
    m_lastError = QString::fromUtf16(message);
    notify();
}

QCoro::Task<void> JdAnalysisViewModel::load()
{
    const LifetimeGuard::Watch model = m_lifetime.watch();
    co_await loadConfig();
    // `alive()` must come first: if the model was destroyed during the await, reading `m_disposed`
    // would touch freed memory. The same order holds after the other awaits.
    if (!model.alive() || m_disposed)
        co_return;
    // Runs even when the config failed to load, since the list does not depend on it.
    co_await refreshAttempts();
    if (!model.alive() || m_disposed || !m_initialAttemptId)
        co_return;
    co_await selectAttempt(*m_initialAttemptId);
}

QCoro::Task<void> JdAnalysisViewModel::loadConfig()
{
    const LifetimeGuard::Watch model = m_lifetime.watch();
    m_isLoadingConfig = true;
    notify();
    const Result<JdAnalysisConfig> config = co_await m_repository.getConfig();
    if (!model.alive())
        co_return;
    m_isLoadingConfig = false;
    if (m_disposed)
        co_return;
    if (const Error* error = config.error()) {
        setError(error->error);
    } else {
        m_config = config.value();
        const QList<JdAnalysisTier> tiers = selectableTiers();
        // A chosen tier survives a reload if it is still offered. With "b" chosen and tiers "a"
        // and "c" returned, the choice becomes "a"; with no tiers it becomes none.
        const bool kept = m_selectedTierId
            && std::ranges::any_of(tiers, [this](const JdAnalysisTier& tier) { return tier.id == *m_selectedTierId; });
        if (!kept)
            m_selectedTierId = tiers.isEmpty() ? std::nullopt : std::optional(tiers.first().id);
        m_lastError.reset();
    }
    notify();
}

QCoro::Task<void> JdAnalysisViewModel::refreshAttempts()
{
    const LifetimeGuard::Watch model = m_lifetime.watch();
    // Only the newest refresh lands; an older answer may come last.
    const quint64 refresh = m_listGeneration.next();
    m_isLoadingAttempts = true;
    notify();
    const Result<JdAnalysisAttemptList> list = co_await m_repository.listAttempts(1);
    // An overtaken refresh leaves the loading flag alone, because the newer one still needs it. If
    // refresh 2 starts before 1 answers, the flag stays set until 2 lands.
    if (!model.alive() || m_disposed || !m_listGeneration.isCurrent(refresh))
        co_return;
    m_isLoadingAttempts = false;
    if (const Error* error = list.error()) {
        setError(error->error);
    } else {
        // Replaced on success alone, so a failed refresh keeps the rows already shown.
        m_attempts = list.value().attempts;
        m_lastError.reset();
    }
    notify();
}

QCoro::Task<void> JdAnalysisViewModel::selectAttempt(qint64 attemptId)
{
    const LifetimeGuard::Watch model = m_lifetime.watch();
    // A later choice wins over an earlier one whose answer is slower.
    const quint64 selection = m_selectionGeneration.next();
    // Set before the await, so that a polled detail arriving meanwhile is matched against the new
    // choice; `m_selectedAttempt` keeps the earlier detail until the answer is in.
    m_shownAttemptId = attemptId;
    m_loadingAttemptId = attemptId;
    m_isLoadingAttempt = true;
    m_lastError.reset();
    notify();
    const Result<JdAnalysisAttemptDetail> detail = co_await m_repository.getAttempt(attemptId);
    if (!model.alive() || m_disposed || !m_selectionGeneration.isCurrent(selection))
        co_return;
    m_loadingAttemptId.reset();
    m_isLoadingAttempt = false;
    if (const Error* error = detail.error()) {
        setError(error->error);
    } else {
        m_selectedAttempt = detail.value();
        m_lastError.reset();
    }
    notify();
}

void JdAnalysisViewModel::startNewAnalysis()
{
    if (m_disposed)
        return;
    // An answer still under way would otherwise bring its attempt back over the form. That dropped
    // answer no longer clears the loading fields, so they are cleared here.
    m_selectionGeneration.invalidate();
    m_shownAttemptId.reset();
    m_loadingAttemptId.reset();
    m_isLoadingAttempt = false;
    m_selectedAttempt.reset();
    notify();
}

void JdAnalysisViewModel::setDraftText(const QString& text)
{
    if (m_disposed || text == m_draftText)
        return;
    m_draftText = text;
    notify();
}

void JdAnalysisViewModel::setSelectedTierId(const QString& tierId)
{
    if (m_disposed || m_selectedTierId == tierId)
        return;
    m_selectedTierId = tierId;
    notify();
}

QCoro::Task<void> JdAnalysisViewModel::attachImage(QByteArray bytes, QString contentType, QString name)
{
    if (m_disposed)
        co_return;
    if (!isSupportedImageType(contentType)) {
        setMessage(kUnsupportedImageMessage);
        co_return;
    }
    // The limits apply once the config is known. With `maxImages` at 3, a fourth screenshot is
    // refused, while a file of exactly `maxImageBytes` passes.
    if (m_config && m_images.size() >= m_config->maxImages) {
        setMessage(kScreenshotLimitMessage);
        co_return;
    }
    if (m_config && bytes.size() > m_config->maxImageBytes) {
        setMessage(kScreenshotTooLargeMessage);
        co_return;
    }
    const LifetimeGuard::Watch model = m_lifetime.watch();
    // The counter never goes down, so a removed screenshot's id is not given to a later one.
    const QString localId = u"jd-image-"_qs + QString::number(++m_attachCount);
    // Shared by the list entry and this frame, so `removeImage` and `dispose` can cancel the
    // upload through the entry while this frame checks the result.
    const auto cancellation = std::make_shared<JdAnalysisUploadCancellation>();
    QList<JdAnalysisAttachedImage> images = m_images;
    images.append(JdAnalysisAttachedImage{.localId = localId,
                                          .name = name,
                                          .sizeBytes = bytes.size(),
                                          .contentType = contentType,
                                          .uploading = true,
                                          .cancellation = cancellation});
    m_images = std::move(images);
    m_uploadProgress = 0;
    m_lastError.reset();
    notify();

    // The bytes are moved away here, so their size had to be recorded in the entry beforehand.
    JdAnalysisImageUploadInput input{.bytes = std::move(bytes), .contentType = std::move(contentType)};
    const Result<QString> key = co_await m_starter.upload(std::move(input), cancellation);
    // A cancelled upload reports nothing, not even a failure: its entry was removed or the model
    // disposed.
    if (!model.alive() || m_disposed || cancellation->isCancelled())
        co_return;
    // Looked up again by id, because other attaches, removals or finished uploads may have rebuilt
    // the list during the await.
    const auto image = std::ranges::find(m_images, localId, &JdAnalysisAttachedImage::localId);
    if (image == m_images.end())
        co_return;
    if (const Error* error = key.error()) {
        // Must come before the copy below, which stores the message this sets in the image's
        // entry.
        setError(error->error);
        replaceImage(localId, image->copyWith(m_lastError, std::nullopt));
    } else {
        replaceImage(localId, image->copyWith(std::nullopt, key.value()));
        m_uploadProgress = 1;
    }
    notify();
}

void JdAnalysisViewModel::replaceImage(const QString& localId, const JdAnalysisAttachedImage& finished)
{
    QList<JdAnalysisAttachedImage> images;
    images.reserve(m_images.size());
    // Order is kept, and an id that is not in the list changes nothing.
    for (const JdAnalysisAttachedImage& image : std::as_const(m_images))
        images.append(image.localId == localId ? finished : image);
    m_images = std::move(images);
}

void JdAnalysisViewModel::removeImage(const QString& localId)
{
    if (m_disposed)
        return;
    const auto image = std::ranges::find(m_images, localId, &JdAnalysisAttachedImage::localId);
    // Cancelled before the entry is dropped, since the entry holds the handle to the upload.
    if (image != m_images.end() && image->cancellation)
        image->cancellation->cancel();
    QList<JdAnalysisAttachedImage> images;
    std::ranges::copy_if(m_images, std::back_inserter(images),
                         [&localId](const JdAnalysisAttachedImage& kept) { return kept.localId != localId; });
    m_images = std::move(images);
    if (m_images.isEmpty())
        m_uploadProgress = 0;
    notify();
}

void JdAnalysisViewModel::reportImageTooLarge()
{
    if (!m_disposed)
        setMessage(kScreenshotTooLargeMessage);
}

QStringList JdAnalysisViewModel::uploadedImageKeys() const
{
    QStringList keys;
    for (const JdAnalysisAttachedImage& image : m_images) {
        // Screenshots without a finished upload are skipped; the keys keep the order of
        // attachment.
        if (image.isUploaded())
            keys.append(*image.key);
    }
    return keys;
}

QCoro::Task<void> JdAnalysisViewModel::createAnalysis()
{
    // A second press while a submit runs is ignored without a message.
    if (m_disposed || m_submitting.running())
        co_return;
    // Text or one uploaded screenshot is enough; text of blanks alone counts as empty.
    if (m_draftText.trimmed().isEmpty() && uploadedImageKeys().isEmpty()) {
        setMessage(kEmptyDraftMessage);
        co_return;
    }
    if (hasUploadingImages()) {
        setMessage(kUploadsPendingMessage);
        co_return;
    }
    co_await m_submitting.execute();
}

QCoro::Task<Result<void>> JdAnalysisViewModel::submit()
{
    const LifetimeGuard::Watch model = m_lifetime.watch();
    m_lastError.reset();
    notify();

    const Result<JdAnalysisCreateResult> created
        = co_await m_starter.create(uploadedImageKeys(), m_draftText.trimmed(), m_selectedTierId);
    // With the model gone or disposed there is nobody to tell, so the command ends as a success.
    if (!model.alive() || m_disposed)
        co_return Ok{};
    if (const Error* error = created.error()) {
        setError(error->error);
        co_return *error;
    }
    const JdAnalysisCreateResult made = created.value();
    // Refreshed before the attempt is selected, so the list can already hold the new entry when
    // its detail loads.
    co_await refreshAttempts();
    if (!model.alive())
        co_return Ok{};
    if (!m_disposed)
        co_await selectAttempt(made.attemptId);
    if (!model.alive())
        co_return Ok{};
    // The detail just loaded can be newer than the create answer: created unfinished but loaded as
    // succeeded needs no follow. The ids are compared because the user may have chosen another
    // attempt meanwhile.
    const bool seenEnded = m_selectedAttempt && m_selectedAttempt->attemptId == made.attemptId
        && isTerminal(m_selectedAttempt->status);
    // Not awaited, so the submit ends here while the follow goes on.
    if (!m_disposed && !isTerminal(made.status) && !seenEnded)
        pollAttemptUntilTerminal(made.attemptId);
    co_return Ok{};
}

void JdAnalysisViewModel::pollAttemptUntilTerminal(qint64 attemptId)
{
    if (!m_disposed)
        m_follow.follow(attemptId);
}

void JdAnalysisViewModel::resumeStoppedFollow()
{
    if (!m_disposed)
        m_follow.resumeStopped();
}

void JdAnalysisViewModel::applyPolledDetail(const JdAnalysisAttemptDetail& detail)
{
    m_lastError.reset();
    // The user's other choice stays; the followed attempt shows only while it is the one asked for.
    if (m_shownAttemptId == detail.attemptId) {
        m_selectedAttempt = detail;
        // The poll got ahead of the pending load of the same attempt. Invalidating drops that
        // slower answer, which could overwrite this detail with an older one, and the loading
        // fields are cleared in its place.
        if (m_loadingAttemptId == detail.attemptId) {
            m_selectionGeneration.invalidate();
            m_loadingAttemptId.reset();
            m_isLoadingAttempt = false;
        }
    }
    // Updates the row's status without fetching the list again, even when another attempt is on
    // display.
    for (JdAnalysisAttemptSummary& summary : m_attempts) {
        if (summary.attemptId == detail.attemptId)
            summary.status = detail.status;
    }
}

void JdAnalysisViewModel::dispose()
{
    if (m_disposed)
        return;
    // Set before the cancels, so that a callback they trigger finds `notify` already silent.
    m_disposed = true;
    m_follow.cancel();
    for (const JdAnalysisAttachedImage& image : std::as_const(m_images)) {
        if (image.cancellation)
            image.cancellation->cancel();
    }
}

} // namespace vantoro
