#pragma once

#include <QString>

namespace vantoro {

// One question page: the screenshot as handed in and the answer as shown so far.
struct WrittenQuestionAnswer {
    QString questionImg{};
    QString answer{};

    friend bool operator==(const WrittenQuestionAnswer&, const WrittenQuestionAnswer&) = default;
};

} // namespace vantoro
