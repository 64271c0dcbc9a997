/*
 * Keeps one settings record plus a few values beside it, and raises `changed` when a setter alters
 * them. Stored choices take one path: a setter starts a detached write, sends the value over the
 * link if a running session needs it, then updates the record through `replace`. Some loaders
 * reuse those setters, so reading a preference can also write and send it. The auto-jump and model
 * tier loaders assign their result directly. Loaders are coroutines that may resume after this
 * object is destroyed, so they hold a QPointer and test it before touching members again.
 */
#include "ui/interview/copilot_settings.h"

#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

namespace vantoro {

namespace {

// Reverses `describe` by comparing its text for each known language. Preferences hold that same
// text, so rewording a description makes values stored earlier unreadable, and they then load as
// US English.
std::optional<InterviewCopilotSessionSpeechLanguage> speechLanguageNamed(const QString& text)
{
    for (InterviewCopilotSessionSpeechLanguage language : kInterviewCopilotSessionSpeechLanguages) {
        if (describe(language) == text)
            return language;
    }
    return std::nullopt;
}

// A null error means success, so callers can pass `stored.error()` straight through, even when the
// settings object is already gone.
Result<void> loaderResult(const Error* error)
{
    if (error)
        return *error;
    return Ok{};
}

} // namespace

CopilotSettings::CopilotSettings(Services services, CopilotSessionLink link, bool usesNativeAudioCapture,
                                 QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_link(std::move(link))
    , m_usesNativeAudioCapture(usesNativeAudioCapture)
{
    // `doubleStream` is the starting mode with native capture. No signal is raised here because
    // nothing can be connected yet.
    if (m_usesNativeAudioCapture)
        m_record = m_record.copyWith({.mode = InterviewCopilotSessionMode::doubleStream});
}

void CopilotSettings::replace(const InterviewCopilotSessionSettings::Changes& changes)
{
    InterviewCopilotSessionSettings next = m_record.copyWith(changes);
    // Comparing whole records means a change that sets fields to their present values stays
    // silent.
    if (next == m_record)
        return;
    m_record = std::move(next);
    emit changed();
}

void CopilotSettings::storeDetached(QCoro::Task<Result<void>> write)
{
    // The empty handler drops the result, so a setter updates memory without waiting for the write
    // or learning that it failed.
    runDetached(this, std::move(write), [](const Result<void>&) {});
}

void CopilotSettings::setInterviewResume(const std::optional<Thread>& resume)
{
    replace({.resume = resume});
}

void CopilotSettings::setInterviewJdAttachment(const std::optional<InterviewJdAttachment>& attachment)
{
    replace({.jdAttachment = attachment});
}

void CopilotSettings::setInterviewMode(InterviewCopilotSessionMode mode)
{
    // With native capture the session mode follows from the capture mode, so the request is
    // translated and both are set together.
    if (m_usesNativeAudioCapture)
        setInterviewCaptureMode(captureModeFor(mode));
    else
        replace({.mode = mode});
}

void CopilotSettings::setInterviewCaptureMode(InterviewCaptureMode mode)
{
    if (!m_usesNativeAudioCapture)
        return;
    // Both values are compared because `replace` can change the record's mode without touching
    // `m_captureMode`. If only the record differs, it is brought back in line and
    // `captureModeChanged` stays silent.
    if (mode == m_captureMode && m_record.mode == sessionModeFor(mode))
        return;
    // Taken before the assignment below, which would make the two equal.
    const bool modeChanged = mode != m_captureMode;
    m_captureMode = mode;
    m_record = m_record.copyWith({.mode = sessionModeFor(mode)});
    // Emitted once both the mode and the record are updated, so listeners never see them disagree.
    emit changed();
    if (modeChanged)
        emit captureModeChanged();
}

void CopilotSettings::setInterviewSpeechLanguage(InterviewCopilotSessionSpeechLanguage language)
{
    storeDetached(m_services.preferences.saveSpeechLanguage(describe(language)));
    replace({.speechLanguage = language});
}

void CopilotSettings::setInterviewSilenceTimeout(qint64 milliseconds)
{
    storeDetached(m_services.preferences.saveSilenceTimeout(milliseconds));
    replace({.silenceTimeout = milliseconds});
}

void CopilotSettings::setInterviewKnowledgeBaseEnabled(bool enabled)
{
    storeDetached(m_services.preferences.saveKnowledgeBaseEnabled(enabled));
    // The send result is ignored: without a running session the choice still reaches the
    // preferences and the record, where the next session finds it.
    static_cast<void>(m_link.send(InterviewCopilotInSessionSettings{.knowledgeBase = enabled}));
    replace({.knowledgeBaseEnabled = enabled});
}

bool CopilotSettings::setInterviewModelTier(const QString& id)
{
    if (!m_catalog)
        return false;
    // The catalog is searched so that the record receives the full tier, not just an id. An
    // unknown id leaves the preferences, the session and the record as they were.
    for (const SharedInterviewModelTier& tier : m_catalog->tiers) {
        if (tier->id == id) {
            setInterviewModelTierValue(tier);
            return true;
        }
    }
    return false;
}

void CopilotSettings::setInterviewModelTierValue(const SharedInterviewModelTier& tier)
{
    // Preferences and the running session get only the id, while the record keeps the tier itself.
    storeDetached(m_services.preferences.saveModelTier(tier->id));
    static_cast<void>(m_link.send(InterviewCopilotInSessionSettings{.modelTier = tier->id}));
    replace({.modelTier = tier});
}

void CopilotSettings::setTranslateTo(const std::optional<InterviewCopilotSessionSpeechLanguage>& language)
{
    replace({.translateTo = language});
}

void CopilotSettings::setShowTranslation(ShowTranslation show)
{
    // This value lives outside the record, so it needs its own comparison and signal. It is not
    // written to the preferences.
    if (show == m_showTranslation)
        return;
    m_showTranslation = show;
    emit changed();
}

void CopilotSettings::setAutoJumpToNewQuestion(bool enabled)
{
    // The write comes before the comparison, so choosing the current value again still stores it.
    storeDetached(m_services.preferences.saveAutoJumpToNewQuestion(enabled));
    if (enabled == m_autoJumpToNewQuestion)
        return;
    m_autoJumpToNewQuestion = enabled;
    emit changed();
}

void CopilotSettings::setMicrophonePermissionGranted(bool granted)
{
    if (granted == m_microphonePermissionGranted)
        return;
    m_microphonePermissionGranted = granted;
    emit changed();
}

Result<void> CopilotSettings::setInterviewPairingAddress(const QString& address)
{
    Result<PcRelayPairingInfo> pairing = PcRelayPairingInfo::parseSecure(address, PcRelayWirePurpose::interview);
    // Returning before the assignment keeps an earlier pairing in place when the new address
    // cannot be parsed.
    if (pairing.error())
        return Error{pairing.failure()};
    if (m_interviewPairing != pairing.value()) {
        m_interviewPairing = pairing.value();
        emit changed();
    }
    return Ok{};
}

Result<void> CopilotSettings::saveNetworkConnectionUrl() const
{
    // Native capture needs no relay, so a missing pairing is accepted there.
    if (m_usesNativeAudioCapture)
        return Ok{};
    if (!m_interviewPairing)
        return Error{makeFailure<GeneralException>(u"Network connection URL is not set"_qs)};
    return Ok{};
}

QCoro::Task<Result<void>> CopilotSettings::loadSpeechLanguage()
{
    QPointer<CopilotSettings> self(this);
    const Result<std::optional<QString>> stored = co_await m_services.preferences.getSpeechLanguage();
    if (!self)
        co_return loaderResult(stored.error());
    auto language = InterviewCopilotSessionSpeechLanguage::usEnglish;
    // The app language matters only when the read succeeded and found nothing. With the app in
    // "zh", an empty preference gives Mandarin, but an unknown stored text or a failed read gives
    // US English.
    if (stored.ok() && !stored.value()) {
        if (m_services.appSettings.languageCode() == u"zh")
            language = InterviewCopilotSessionSpeechLanguage::cnMandarin;
    } else if (stored.ok()) {
        language = speechLanguageNamed(*stored.value()).value_or(InterviewCopilotSessionSpeechLanguage::usEnglish);
    }
    setInterviewSpeechLanguage(language);
    co_return loaderResult(stored.error());
}

QCoro::Task<Result<void>> CopilotSettings::loadSilenceTimeout()
{
    QPointer<CopilotSettings> self(this);
    const Result<std::optional<qint64>> stored = co_await m_services.preferences.getSilenceTimeout();
    if (!self)
        co_return loaderResult(stored.error());
    const bool nothingStored = stored.ok() && !stored.value();
    setInterviewSilenceTimeout(stored.ok() ? stored.value().value_or(kDefaultSilenceTimeoutMs)
                                           : kDefaultSilenceTimeoutMs);
    // The setter's own write reports to nobody. This awaited one lets the loader return a failure
    // to store the default 800 ms.
    if (nothingStored)
        co_return co_await m_services.preferences.saveSilenceTimeout(kDefaultSilenceTimeoutMs);
    co_return loaderResult(stored.error());
}

QCoro::Task<Result<void>> CopilotSettings::loadKnowledgeBase()
{
    QPointer<CopilotSettings> self(this);
    const Result<std::optional<bool>> stored = co_await m_services.preferences.getKnowledgeBaseEnabled();
    if (!self)
        co_return loaderResult(stored.error());
    const bool nothingStored = stored.ok() && !stored.value();
    // Knowledge base use defaults to true, both when nothing is stored and when the read fails.
    // Going through the setter also sends the value to a connected session.
    setInterviewKnowledgeBaseEnabled(stored.ok() ? stored.value().value_or(true) : true);
    if (nothingStored)
        co_return co_await m_services.preferences.saveKnowledgeBaseEnabled(true);
    co_return loaderResult(stored.error());
}

QCoro::Task<Result<void>> CopilotSettings::loadAutoJumpToNewQuestion()
{
    QPointer<CopilotSettings> self(this);
    const Result<std::optional<bool>> stored = co_await m_services.preferences.getAutoJumpToNewQuestion();
    if (!self)
        co_return Ok{};
    // Only a successful read that found nothing stores the default. A failed read gives false in
    // memory and writes nothing.
    if (stored.ok() && !stored.value())
        static_cast<void>(co_await m_services.preferences.saveAutoJumpToNewQuestion(false));
    // The save above is a second suspension, so the object has to be checked again.
    if (!self)
        co_return Ok{};
    // Assigned directly, as the setter would start another write. A failed read is not reported:
    // the loader still succeeds.
    m_autoJumpToNewQuestion = stored.ok() && stored.value().value_or(false);
    emit changed();
    co_return Ok{};
}

QCoro::Task<Result<void>> CopilotSettings::loadModelTiers()
{
    QPointer<CopilotSettings> self(this);
    const Result<InterviewModelTierCatalog> fetched = co_await m_services.catalogs.getInterviewModelTiers();
    if (!self || fetched.error())
        co_return loaderResult(fetched.error());
    // An empty catalog is refused before `m_catalog` is set, so an earlier catalog and tier
    // survive.
    if (fetched.value().tiers.isEmpty()) {
        co_return Error{makeFailure<GeneralException>(u"Interview model tiers are not available"_qs)};
    }
    m_catalog = fetched.value();
    const Result<std::optional<QString>> stored = co_await m_services.preferences.getModelTier();
    if (!self)
        co_return Ok{};
    // A failed read takes the default tier. A successful one lets the catalog choose, even when no
    // id was stored.
    const SharedInterviewModelTier tier = stored.ok() ? m_catalog->tierForId(stored.value()) : m_catalog->defaultTier();
    // The tier is loaded even when its id cannot be stored: the next start only reads it again.
    // The repository logs the failure.
    if (stored.ok() && stored.value() != tier->id)
        static_cast<void>(co_await m_services.preferences.saveModelTier(tier->id));
    if (!self)
        co_return Ok{};
    // Set without the setter, so loading a tier sends nothing to a running session.
    m_record = m_record.copyWith({.modelTier = tier});
    emit changed();
    co_return Ok{};
}

} // namespace vantoro
