/*
 * Builds the one-line text form of a streamed piece, listing absent fields too.
 */
#include "domain/models/interview/stream_message.h"

#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

QString StreamMessage::toString() const
{
    // The list is kept by hand: a field added to the struct joins the defaulted == by itself, but
    // stays out of this text until it gets an entry here.
    return textForm("StreamMessage",
                    {
                        {"content", describe(content)},
                        {"process", describe(process)},
                        {"reasoningContent", describe(reasoningContent)},
                        {"finishReason", describe(finishReason)},
                        {"refresh", describe(refresh)},
                        {"function", describe(function)},
                        {"error", describe(error)},
                        {"err", describe(err)},
                        {"audioTranscription", describe(audioTranscription)},
                    });
}

} // namespace vantoro
