#pragma once

#include "ui/home/view_models/rating_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

// The rating dialog and the feedback dialog that follows it: what the user chose, and how
// the feedback dialog was closed. Each choice asks its dialog to close.
class RatingPromptModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen makes it for each prompt")

public:
    using QObject::QObject;

    // A choice of the rating dialog: 0 poor, 1 average, 2 good.
    Q_INVOKABLE void choose(int rating);
    // The feedback dialog's "Send" and "Close"; the text is trimmed.
    Q_INVOKABLE void sendFeedback(const QString& text);
    Q_INVOKABLE void closeFeedback(const QString& text);

    [[nodiscard]] const std::optional<int>& rating() const { return m_rating; }
    // Once the feedback dialog was closed by one of its buttons.
    [[nodiscard]] const std::optional<RatingData>& ratingData() const { return m_ratingData; }

signals:
    void closeRequested();

private:
    void finishFeedback(const QString& text, QStringView action);

    std::optional<int> m_rating;
    std::optional<RatingData> m_ratingData;
};

} // namespace vantoro
