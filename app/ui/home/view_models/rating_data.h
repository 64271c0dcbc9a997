#pragma once

#include <QString>

namespace vantoro {

// What the rating prompt collected: the choice, the typed text and how the feedback dialog
// was closed.
struct RatingData {
    static constexpr auto kSendTextFeedback = u"send text feedback";
    static constexpr auto kRefuseTextFeedback = u"refuse to give text feedback";

    // 0 poor, 1 average, 2 good.
    int rating = 0;
    // Trimmed; may be empty.
    QString feedback{};
    // `kSendTextFeedback` or `kRefuseTextFeedback`.
    QString action{};

    friend bool operator==(const RatingData&, const RatingData&) = default;
};

// The feedback message the service receives, in English whatever the app's language:
// "Rating: Good", then " | Feedback: " and the text when there is one, then " | Action: "
// and the action, each on its own line.
[[nodiscard]] QString ratingFeedbackText(const RatingData& data);

} // namespace vantoro
