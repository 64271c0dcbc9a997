#pragma once

#include <QString>

namespace vantoro {

// One processing node of the service. Nodes have no value equality: the settings screens
// list, filter and probe the objects they were given.
struct InterviewEdgeNode {
    QString id{};
    QString region{};
    QString pingUrl{};
    QString status{};
    bool healthy = false;
    bool alive = false;
    bool ready = false;
    bool readinessChecked = false;
};

} // namespace vantoro
