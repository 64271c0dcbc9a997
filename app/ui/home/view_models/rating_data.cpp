/*
 * Builds the feedback text from labelled parts, leaving out an empty feedback: rating 2 without
 * feedback gives "Rating: Good" and then the action on a new line.
 */
#include "ui/home/view_models/rating_data.h"

namespace vantoro {

namespace {

QString ratingLabel(int rating)
{
    switch (rating) {
    case 0:
        return u"Poor"_qs;
    case 1:
        return u"Average"_qs;
    case 2:
        return u"Good"_qs;
    default:
        return u"Unknown"_qs;
    }
}

} // namespace

QString ratingFeedbackText(const RatingData& data)
{
    QString text = u"Rating: "_qs + ratingLabel(data.rating);
    if (!data.feedback.isEmpty())
        text += u"\n | Feedback: "_qs + data.feedback;
    return text + u"\n | Action: "_qs + data.action;
}

} // namespace vantoro
