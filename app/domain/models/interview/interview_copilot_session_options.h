#pragma once

#include "utils/describe.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <array>

namespace vantoro {

// Each enumeration's underlying value is its declared index; code depends on the order.

inline namespace interview_copilot_session_mode_enums {
Q_NAMESPACE

// How many audio streams a session sends; a value's name is also its wire form.
enum class InterviewCopilotSessionMode {
    // One stream, sent as plain binary frames.
    singleStream,
    // Interviewer and user audio from two sources, sent as framed audio.
    doubleStream,
};
Q_ENUM_NS(InterviewCopilotSessionMode)
} // namespace interview_copilot_session_mode_enums

inline constexpr std::array kInterviewCopilotSessionModes{
    InterviewCopilotSessionMode::singleStream,
    InterviewCopilotSessionMode::doubleStream,
};

[[nodiscard]] inline size_t qHash(InterviewCopilotSessionMode mode, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

// The language spoken in an interview, or translated into.
enum class InterviewCopilotSessionSpeechLanguage {
    cnMandarin,
    cnInformationTechnology,
    cnCantonese,
    cnTaiwanese,
    usEnglish,
    ukEnglish,
    auEnglish,
    nzEnglish,
    ieEnglish,
    hkEnglish,
    sgEnglish,
    jaJapanese,
    koKorean,
    idIndonesian,
    filFilipino,
    thThai,
    loLao,
    viVietnamese,
    msMalay,
    esSpanish,
    frFrench,
    deGerman,
    itItalian,
    nlDutch,
    ptPortuguese,
    ruRussian,
    trTurkish,
    plPolish,
    svSwedish,
    daDanish,
    fiFinnish,
    nbNorwegian,
    elGreek,
};

inline constexpr std::size_t kInterviewCopilotSessionSpeechLanguageCount = 33;
static_assert(static_cast<std::size_t>(InterviewCopilotSessionSpeechLanguage::elGreek) + 1
              == kInterviewCopilotSessionSpeechLanguageCount);

inline constexpr auto kInterviewCopilotSessionSpeechLanguages = [] {
    std::array<InterviewCopilotSessionSpeechLanguage, kInterviewCopilotSessionSpeechLanguageCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values.at(i) = static_cast<InterviewCopilotSessionSpeechLanguage>(i);
    return values;
}();

[[nodiscard]] inline size_t qHash(InterviewCopilotSessionSpeechLanguage language, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(language), seed);
}

[[nodiscard]] QString name(InterviewCopilotSessionSpeechLanguage language);
// "InterviewCopilotSessionSpeechLanguage." + name; the preferences keep this form.
[[nodiscard]] QString describe(InterviewCopilotSessionSpeechLanguage language);
// The label shown to the user, in the language itself.
[[nodiscard]] QString label(InterviewCopilotSessionSpeechLanguage language);
// The code the interview server reads, such as "zh-CN".
[[nodiscard]] QString wireCode(InterviewCopilotSessionSpeechLanguage language);

} // namespace vantoro
