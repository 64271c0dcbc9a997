/*
 * Wraps an asynchronous action so that a command has at most one run under way and its outcome can
 * be observed. Both command shapes go through run(), which claims the flag with begin(), awaits
 * the action, stores the outcome and releases the flag with finish(). C++ callers await execute()
 * and receive its exceptions, while QML enters through executeVariant().
 */
#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>

namespace vantoro {

// What QML sees of a command: progress, the kind of the last result, and `execute`.
class CommandBase : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Command)
    QML_UNCREATABLE("Commands belong to view models")
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(ResultKind resultKind READ resultKind NOTIFY changed)

public:
    // None covers a command that has not run, is running, was cleared, or whose last action threw.
    enum class ResultKind { None, Ok, Error };
    Q_ENUM(ResultKind)

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] virtual ResultKind resultKind() const = 0;

    // From QML: runs the command and forgets the task; a `Command1` converts the argument.
    Q_INVOKABLE void execute(const QVariant& argument = {});
    Q_INVOKABLE virtual void clearResult() = 0;

signals:
    void changed();

protected:
    explicit CommandBase(QObject* parent);

    virtual QCoro::Task<void> executeVariant(QVariant argument) = 0;

    // Returns false, touching nothing, when a run is already under way.
    bool begin();
    void finish();

private:
    bool m_running = false;
};

// The execution step shared by both command shapes.
template<typename T>
class CommandOf : public CommandBase {
public:
    using Operation = std::function<QCoro::Task<Result<T>>()>;

    [[nodiscard]] const std::optional<Result<T>>& result() const { return m_result; }

    [[nodiscard]] ResultKind resultKind() const override
    {
        if (!m_result)
            return ResultKind::None;
        return m_result->ok() ? ResultKind::Ok : ResultKind::Error;
    }

    void clearResult() override
    {
        m_result.reset();
        emit changed();
    }

protected:
    using CommandBase::CommandBase;

    QCoro::Task<void> run(Operation operation)
    {
        if (!begin())
            co_return;
        // Dropped only after begin() succeeds, so a refused second call leaves the state alone.
        m_result.reset();
        emit changed();

        // The command may be deleted while the operation is suspended; this pointer then turns
        // null and the members stay untouched.
        QPointer<CommandOf> self(this);
        std::optional<Result<T>> outcome;
        std::exception_ptr fault;
        try {
            outcome.emplace(co_await operation());
        } catch (...) {
            // Held until finish() has run, or a throwing action would leave the command running
            // for good.
            fault = std::current_exception();
        }
        if (self) {
            // Set before finish() signals, so listeners see the result and the cleared flag
            // together.
            m_result = std::move(outcome);
            finish();
        }
        if (fault)
            std::rethrow_exception(fault);
    }

private:
    std::optional<Result<T>> m_result;
};

template<typename T>
class Command0 final : public CommandOf<T> {
public:
    using Action = std::function<QCoro::Task<Result<T>>()>;

    Command0(Action action, QObject* parent)
        : CommandOf<T>(parent)
        , m_action(std::move(action))
    {
    }

    QCoro::Task<void> execute() { return this->run(m_action); }

protected:
    QCoro::Task<void> executeVariant(QVariant /*argument*/) override { return execute(); }

private:
    Action m_action;
};

template<typename T, typename A>
class Command1 final : public CommandOf<T> {
public:
    using Action = std::function<QCoro::Task<Result<T>>(A)>;

    Command1(Action action, QObject* parent)
        : CommandOf<T>(parent)
        , m_action(std::move(action))
    {
    }

    QCoro::Task<void> execute(A argument)
    {
        // The closure owns copies of the action and argument, and lives in run()'s frame, so both
        // outlast a deleted command.
        return this->run([action = m_action, argument = std::move(argument)] { return action(argument); });
    }

protected:
    // A variant that cannot convert yields a default-constructed argument, and the action still
    // runs.
    QCoro::Task<void> executeVariant(QVariant argument) override { return execute(argument.value<A>()); }

private:
    Action m_action;
};

} // namespace vantoro
