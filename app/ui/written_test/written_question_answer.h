#pragma once

#include "utils/json.h"

#include <QString>

namespace vantoro {

// One question page: the screenshot as handed in and the answer as shown so far.
struct WrittenQuestionAnswer {
    QString questionImg{};
    QString answer{};

    // {"question_img", "answer"} in this order.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const WrittenQuestionAnswer&, const WrittenQuestionAnswer&) = default;
};

} // namespace vantoro
