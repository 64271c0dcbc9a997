/*
 * Starts QML runs as detached coroutines and keeps the flag that admits one run at a time.
 */
#include "utils/command.h"

#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcCommand, "Command")

CommandBase::CommandBase(QObject* parent)
    : QObject(parent)
{
}

void CommandBase::execute(const QVariant& argument)
{
    // Command and value are parameters, not captures: the coroutine frame keeps parameters, while
    // the lambda itself is gone after this statement.
    [](QPointer<CommandBase> command, QVariant value) -> QCoro::Task<void> {
        try {
            co_await command->executeVariant(std::move(value));
        } catch (const std::exception& fault) {
            // Nobody awaits a run started from QML, so the fault ends here.
            qCCritical(lcCommand) << "Command action failed:" << fault.what();
        } catch (...) {
            qCCritical(lcCommand) << "Command action failed";
        }
    }(this, argument);
}

bool CommandBase::begin()
{
    if (m_running)
        return false;
    m_running = true;
    return true;
}

void CommandBase::finish()
{
    m_running = false;
    emit changed();
}

} // namespace vantoro
