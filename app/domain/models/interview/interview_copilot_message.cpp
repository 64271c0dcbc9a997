/*
 * Converts one live interview message to and from JSON and into text and a hash. The four
 * functions hand the same field table to the shared text-field helpers, so a row added there
 * reaches all of them; equality is defaulted and does not use it.
 */
#include "domain/models/interview/interview_copilot_message.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

using Message = InterviewCopilotMessage;

// The key and the name differ only for the translations, as in `sound_translation` and
// `soundTranslation`. The size is fixed, so another row needs a larger count.
constexpr std::array<TextField<Message>, 7> kFields{{
    {"id", u"id", &Message::id},
    {"question", u"question", &Message::question},
    {"answer", u"answer", &Message::answer},
    {"sound", u"sound", &Message::sound},
    {"microphone", u"microphone", &Message::microphone},
    {"sound_translation", u"soundTranslation", &Message::soundTranslation},
    {"question_translation", u"questionTranslation", &Message::questionTranslation},
}};

} // namespace

Result<InterviewCopilotMessage> InterviewCopilotMessage::fromJson(const Json& json)
{
    return readTextFields(json, kFields, Message::typeName(), TextPresence::Required);
}

Json InterviewCopilotMessage::toJson() const
{
    return writeTextFields(*this, kFields);
}

QString InterviewCopilotMessage::toString() const
{
    return describeTextFields(*this, kFields, Message::typeName());
}

size_t qHash(const InterviewCopilotMessage& message, size_t seed) noexcept
{
    return hashTextFields(message, kFields, Message::typeName(), seed);
}

} // namespace vantoro
