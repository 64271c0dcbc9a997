#pragma once

#include <QCoroTask>

#include <utility>

namespace vantoro::test {

// Runs a task to completion on the event loop and hands back its value.
template<typename T>
T runTask(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace vantoro::test
