/*
 * Copies, prints and hashes the settings of a live interview. A change builds a whole new record,
 * in which each field comes from the change set if given there and from the current record if not;
 * replacing the resume's document takes the same path. The three operations list the fields by
 * hand, so a new field must be added to each, while the defaulted equality includes it by itself.
 */
#include "domain/models/interview/interview_copilot_session_settings.h"

#include "domain/models/interview/hash_optional.h"

namespace vantoro {

InterviewCopilotSessionSettings InterviewCopilotSessionSettings::copyWith(const Changes& changes) const
{
    // A field missing from this list would fall back to its default, not to the current value.
    // With `value_or`, an unset `silenceTimeout` keeps 800 and a set 1200 replaces it; the
    // `applyTo` fields can also be changed to empty.
    return InterviewCopilotSessionSettings{
        .resume = changes.resume.applyTo(resume),
        .jdAttachment = changes.jdAttachment.applyTo(jdAttachment),
        .mode = changes.mode.value_or(mode),
        .speechLanguage = changes.speechLanguage.value_or(speechLanguage),
        .modelTier = changes.modelTier.applyTo(modelTier),
        .knowledgeBaseEnabled = changes.knowledgeBaseEnabled.value_or(knowledgeBaseEnabled),
        .silenceTimeout = changes.silenceTimeout.value_or(silenceTimeout),
        .translateTo = changes.translateTo.applyTo(translateTo),
        .currentInterviewAnswerInstruction
        = changes.currentInterviewAnswerInstruction.applyTo(currentInterviewAnswerInstruction),
        .selectedEdgeNodeId = changes.selectedEdgeNodeId.applyTo(selectedEdgeNodeId),
        .selectedEdgeRegion = changes.selectedEdgeRegion.applyTo(selectedEdgeRegion),
    };
}

std::optional<InterviewCopilotSessionSettings>
InterviewCopilotSessionSettings::copyResumeWith(std::optional<Resume> document) const
{
    if (!resume)
        return std::nullopt;
    // Only `resume` is set in this change set, so `copyWith` carries the other fields over.
    return copyWith({.resume = resume->copyWithResume(std::move(document))});
}

QString InterviewCopilotSessionSettings::toString() const
{
    return u"InterviewCopilotSessionSettings(resume: "_qs + describe(resume) + u", jdAttachment: "_qs
        + describe(jdAttachment) + u", mode: "_qs + describe(mode) + u", speechLanguage: "_qs + describe(speechLanguage)
        + u", modelTier: "_qs + (modelTier ? modelTier->toString() : u"null"_qs) + u", knowledgeBaseEnabled: "_qs
        + describe(knowledgeBaseEnabled) + u", silenceTimeout: "_qs + describe(silenceTimeout) + u", translateTo: "_qs
        + describe(translateTo) + u", currentInterviewAnswerInstruction: "_qs
        + describe(currentInterviewAnswerInstruction) + u", selectedEdgeNodeId: "_qs + describe(selectedEdgeNodeId)
        + u", selectedEdgeRegion: "_qs + describe(selectedEdgeRegion) + u')';
}

size_t qHash(const InterviewCopilotSessionSettings& settings, size_t seed) noexcept
{
    seed = qHash(u"InterviewCopilotSessionSettings"_qs, seed);
    seed = qHashOptional(settings.resume, seed);
    seed = qHashOptional(settings.jdAttachment, seed);
    // The tier goes in by address, to match an equality that compares the shared pointers: two
    // tiers with the same content but different objects are different settings.
    seed = qHashMulti(seed, settings.mode, settings.speechLanguage, settings.modelTier.get(),
                      settings.knowledgeBaseEnabled, settings.silenceTimeout);
    seed = qHashOptional(settings.translateTo, seed);
    seed = qHashOptional(settings.currentInterviewAnswerInstruction, seed);
    seed = qHashOptional(settings.selectedEdgeNodeId, seed);
    return qHashOptional(settings.selectedEdgeRegion, seed);
}

} // namespace vantoro
