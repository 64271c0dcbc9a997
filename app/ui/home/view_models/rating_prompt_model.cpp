/*
 * Records the rating and then the feedback, each stored before `closeRequested` goes out, so that
 * a directly connected handler reads the new value.
 */
#include "ui/home/view_models/rating_prompt_model.h"

namespace vantoro {

void RatingPromptModel::choose(int rating)
{
    m_rating = rating;
    emit closeRequested();
}

void RatingPromptModel::sendFeedback(const QString& text)
{
    finishFeedback(text, RatingData::kSendTextFeedback);
}

void RatingPromptModel::closeFeedback(const QString& text)
{
    finishFeedback(text, RatingData::kRefuseTextFeedback);
}

void RatingPromptModel::finishFeedback(const QString& text, QStringView action)
{
    // Feedback given with no rating chosen counts as 0, poor.
    m_ratingData = RatingData{.rating = m_rating.value_or(0), .feedback = text.trimmed(), .action = action.toString()};
    emit closeRequested();
}

} // namespace vantoro
