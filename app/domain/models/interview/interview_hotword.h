#pragma once

#include <QList>
#include <QString>

namespace vantoro {

// One professional term that helps speech recognition.
struct InterviewHotword {
    QString text{};

    friend bool operator==(const InterviewHotword&, const InterviewHotword&) = default;
};

// The terms the service generated, in reply order.
struct InterviewHotwordGeneration {
    QList<InterviewHotword> items{};

    friend bool operator==(const InterviewHotwordGeneration&, const InterviewHotwordGeneration&) = default;
};

} // namespace vantoro
