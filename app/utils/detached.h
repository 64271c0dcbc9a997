#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <utility>

namespace vantoro {

// Starts work nobody awaits. The continuation runs only while `context` is alive, so a
// task that finishes late never touches an owner that is gone.
template<typename T, typename Continuation>
void runDetached(QObject* context, QCoro::Task<T> task, Continuation continuation)
{
    QCoro::connect(std::move(task), context, std::move(continuation));
}

template<typename T>
void runDetached(QObject* context, QCoro::Task<T> task)
{
    runDetached(context, std::move(task), [] {});
}

} // namespace vantoro
