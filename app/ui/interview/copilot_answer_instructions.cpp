/*
 * Keeps the user's answer prompts and the current choice in step between memory, storage and the
 * server. The list lives here, the choice in the `CopilotSettings` record. A change shows in
 * memory at once, then its writes wait their turn in a queue; success sends a changed prompt to
 * the server, failure puts the old state back. Each change raises `m_generation`, and one
 * overtaken by a newer change neither restores memory nor sends. `load` fills both list and choice
 * from storage.
 */
#include "ui/interview/copilot_answer_instructions.h"

#include "ui/interview/answer_instruction_storage.h"
#include "ui/interview/copilot_settings.h"

#include <QPointer>

#include <algorithm>

namespace vantoro {

namespace {

using Instruction = InterviewAnswerInstruction;

// Counts code points, not UTF-16 units: an emoji stored as a surrogate pair counts as 1, where
// `size()` gives 2.
qsizetype instructionCodePoints(const QString& text)
{
    return static_cast<qsizetype>(QStringView(text).toUcs4().size());
}

Error validationError(InterviewAnswerInstructionValidationFailure failure)
{
    return Error{makeFailure<InterviewAnswerInstructionValidationException>(failure)};
}

// Matches by id alone, so an outdated copy of a prompt still finds its entry.
qsizetype instructionPosition(const QList<Instruction>& list, const QString& id)
{
    const auto found
        = std::find_if(list.cbegin(), list.cend(), [&](const Instruction& item) { return item.id() == id; });
    return found == list.cend() ? -1 : found - list.cbegin();
}

// No instruction gives no id, which `writeCurrentId` records as the built-in default.
std::optional<QString> instructionIdOf(const std::optional<Instruction>& instruction)
{
    return instruction ? std::optional<QString>(instruction->id()) : std::nullopt;
}

} // namespace

// Returns the first rule broken, the name's before the description's; a length equal to the
// maximum passes. Duplicate ids are left to `addInterviewAnswerInstruction`, which has the list.
std::optional<InterviewAnswerInstructionValidationFailure>
validateInterviewAnswerInstruction(const InterviewAnswerInstruction& instruction)
{
    using Rule = InterviewAnswerInstructionValidationFailure;
    if (instruction.name().isEmpty())
        return Rule::emptyName;
    if (instructionCodePoints(instruction.name()) > CopilotAnswerInstructions::kMaxNameLength)
        return Rule::nameTooLong;
    if (instruction.description().isEmpty())
        return Rule::emptyDescription;
    if (instructionCodePoints(instruction.description()) > CopilotAnswerInstructions::kMaxDescriptionLength)
        return Rule::descriptionTooLong;
    return std::nullopt;
}

CopilotAnswerInstructions::CopilotAnswerInstructions(AnswerInstructionStorage& storage, CopilotSettings& settings,
                                                     CopilotSessionLink link, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_settings(settings)
    , m_link(std::move(link))
{
    // The queue starts with a finished entry, so the first write has nothing to wait for.
    m_persistence.complete(true);
}

// Refers into the settings record, so whoever needs the old choice after a `replace` must copy it
// first.
const CopilotAnswerInstructions::Current& CopilotAnswerInstructions::current() const
{
    return m_settings.record().currentInterviewAnswerInstruction;
}

void CopilotAnswerInstructions::putInPlace(QList<Instruction> list, Current current)
{
    m_instructions = std::move(list);
    m_settings.replace({.currentInterviewAnswerInstruction = std::move(current)});
}

// The check holds a `QPointer`, so it can be called after a wait and answers false once this
// object is gone.
std::function<bool()> CopilotAnswerInstructions::stillCurrent(quint64 generation) const
{
    return [self = QPointer<const CopilotAnswerInstructions>(this), generation] {
        return self && self->m_generation == generation;
    };
}

// No choice goes out as an empty text. The result of the send is dropped and does not affect the
// outcome of the change.
void CopilotAnswerInstructions::sendToServer(const Current& current)
{
    static_cast<void>(m_link.send(
        InterviewCopilotInSessionSettings{.answerInstruction = current ? current->description() : QString()}));
}

// Chains the writes: each call takes the previous entry's completer, leaves its own in
// `m_persistence` and starts once the previous one completes. The exchange comes before the first
// wait, so writes run in the order they were queued.
QCoro::Task<Result<void>> CopilotAnswerInstructions::enqueue(Write write)
{
    const Completer<bool> previous = m_persistence;
    Completer<bool> mine;
    m_persistence = mine;
    static_cast<void>(co_await previous.future());
    Result<void> result = co_await write();
    // Completed after a failed write too; otherwise the next one in the queue would wait forever.
    mine.complete(true);
    co_return result;
}

// The lists and choices are taken by value because callers pass `m_instructions` and `current()`,
// which `putInPlace` overwrites.
QCoro::Task<Result<bool>> CopilotAnswerInstructions::applyAndStore(Current previousCurrent,
                                                                   QList<Instruction> previousList, Current nextCurrent,
                                                                   QList<Instruction> nextList)
{
    const quint64 generation = ++m_generation;
    putInPlace(nextList, nextCurrent);
    emit changed();

    // The write captures the storage and not `this`, which may be gone when its turn comes. The
    // storage must outlive the queued writes.
    AnswerInstructionStorage& storage = m_storage;
    const std::function<bool()> isCurrent = stillCurrent(generation);
    // Named first: a temporary inside a co_await expression may be destroyed twice.
    Write write
        = [&storage, isCurrent, nextList, nextCurrent, previousList, previousCurrent]() -> QCoro::Task<Result<void>> {
        // The list goes first and its failure ends the write, so a new id is not stored without
        // its prompt.
        const Result<void> list = co_await storage.writeInstructions(nextList);
        if (list.error())
            co_return list;
        Result<void> id = co_await storage.writeCurrentId(instructionIdOf(nextCurrent));
        // An overtaken change skips this, since the newer one queued behind it writes its own list
        // and id. The caller gets the original error whatever the restoring writes return.
        if (id.error() && isCurrent()) {
            // Keeps the stored pair consistent.
            static_cast<void>(co_await storage.writeInstructions(previousList));
            static_cast<void>(co_await storage.writeCurrentId(instructionIdOf(previousCurrent)));
        }
        co_return id;
    };
    const Result<void> written = co_await enqueue(std::move(write));
    // Also false when this object was destroyed during the wait, so no member may be used before
    // this test.
    if (!isCurrent()) {
        if (const Error* error = written.error())
            co_return *error;
        co_return Ok{true};
    }
    if (const Error* error = written.error()) {
        putInPlace(previousList, previousCurrent);
        emit changed();
        co_return *error;
    }
    // A different id or a new description counts. Renaming the current prompt or editing another
    // one sends nothing.
    const bool promptChanged = instructionIdOf(previousCurrent) != instructionIdOf(nextCurrent)
        || (nextCurrent && previousCurrent && nextCurrent->description() != previousCurrent->description());
    if (promptChanged)
        sendToServer(nextCurrent);
    co_return Ok{true};
}

QCoro::Task<Result<bool>> CopilotAnswerInstructions::addInterviewAnswerInstruction(Instruction instruction)
{
    const Instruction normalized = instruction.normalized();
    if (const auto failure = validateInterviewAnswerInstruction(normalized))
        co_return validationError(*failure);
    if (instructionPosition(m_instructions, normalized.id()) >= 0)
        co_return validationError(InterviewAnswerInstructionValidationFailure::duplicateId);
    QList<Instruction> next = m_instructions;
    next.append(normalized);
    // The first prompt added to an empty list becomes the current one; later additions leave the
    // choice alone.
    const Current nextCurrent = m_instructions.isEmpty() ? Current(normalized) : current();
    co_return co_await applyAndStore(current(), m_instructions, nextCurrent, next);
}

QCoro::Task<Result<bool>> CopilotAnswerInstructions::updateInterviewAnswerInstruction(Instruction instruction,
                                                                                      Instruction edited)
{
    const qsizetype position = instructionPosition(m_instructions, instruction.id());
    if (position < 0)
        co_return Ok{false};
    // The edit gets the original's id whatever id it carries, so it replaces that entry.
    const Instruction normalized = edited.copyWith({.id = instruction.id()}).normalized();
    if (const auto failure = validateInterviewAnswerInstruction(normalized))
        co_return validationError(*failure);
    QList<Instruction> next = m_instructions;
    next[position] = normalized;
    // The settings record holds its own copy of the current prompt, which must be refreshed when
    // that prompt is edited.
    const Current nextCurrent = instructionIdOf(current()) == normalized.id() ? Current(normalized) : current();
    co_return co_await applyAndStore(current(), m_instructions, nextCurrent, next);
}

QCoro::Task<Result<bool>> CopilotAnswerInstructions::removeInterviewAnswerInstruction(Instruction instruction)
{
    const qsizetype position = instructionPosition(m_instructions, instruction.id());
    if (position < 0)
        co_return Ok{false};
    QList<Instruction> next = m_instructions;
    next.removeAt(position);
    Current nextCurrent = current();
    // The prompt that moves into the gap becomes current, or the new last one: after removing
    // position 2 of three, min(2, 1) picks position 1. With none left, the choice falls back to
    // the built-in default.
    if (instructionIdOf(current()) == instruction.id()) {
        if (next.isEmpty())
            nextCurrent.reset();
        else
            nextCurrent = next.at(std::min(position, next.size() - 1));
    }
    co_return co_await applyAndStore(current(), m_instructions, nextCurrent, next);
}

QCoro::Task<Result<bool>> CopilotAnswerInstructions::selectInterviewAnswerInstruction(Current instruction)
{
    Current target;
    if (instruction) {
        const qsizetype position = instructionPosition(m_instructions, instruction->id());
        if (position < 0)
            co_return Ok{false};
        // Takes the list's own entry, as the caller's copy may hold older text.
        target = m_instructions.at(position);
    }
    // Choosing the current prompt again, or the default while it is in force, returns false and
    // writes nothing.
    if (instructionIdOf(target) == instructionIdOf(current()))
        co_return Ok{false};

    const quint64 generation = ++m_generation;
    const Current previous = current();
    m_settings.replace({.currentInterviewAnswerInstruction = target});
    emit changed();

    AnswerInstructionStorage& storage = m_storage;
    const std::function<bool()> isCurrent = stillCurrent(generation);
    const QList<Instruction> list = m_instructions;
    Write write = [&storage, list, target]() -> QCoro::Task<Result<void>> {
        // The list is written along with the id because an overtaken change that failed was not
        // undone in storage; this brings the stored pair in line with memory.
        const Result<void> stored = co_await storage.writeInstructions(list);
        if (stored.error())
            co_return stored;
        co_return co_await storage.writeCurrentId(instructionIdOf(target));
    };
    const Result<void> written = co_await enqueue(std::move(write));
    // The error is returned in either case, but only the newest change restores the previous
    // choice.
    if (const Error* error = written.error()) {
        if (isCurrent()) {
            m_settings.replace({.currentInterviewAnswerInstruction = previous});
            emit changed();
        }
        co_return *error;
    }
    if (isCurrent())
        sendToServer(target);
    co_return Ok{true};
}

QCoro::Task<Result<void>> CopilotAnswerInstructions::load()
{
    // This object may be destroyed during a wait, so the guard is tested before members are used
    // again.
    QPointer<CopilotAnswerInstructions> self(this);
    const Result<QList<Instruction>> list = co_await m_storage.readInstructions();
    if (const Error* error = list.error())
        co_return *error;
    if (!self)
        co_return Ok{};
    const Result<std::optional<QString>> storedId = co_await m_storage.readCurrentId();
    if (const Error* error = storedId.error())
        co_return *error;
    if (!self)
        co_return Ok{};

    const std::optional<QString>& id = storedId.value();
    // An empty stored id is a deliberate choice of the default and stays. A missing id, or one not
    // in the list, falls back to the first prompt, or to none when the list is empty.
    const bool defaultChosen = id && id->isEmpty();
    Current chosen;
    if (!defaultChosen) {
        const qsizetype position = id ? instructionPosition(list.value(), *id) : -1;
        if (position >= 0)
            chosen = list.value().at(position);
        else if (!list.value().isEmpty())
            chosen = list.value().first();
    }
    putInPlace(list.value(), chosen);

    // Stores the fallback only when it differs: if "b" is stored but the list holds just "a", "a"
    // is written; no id and an empty list need no write.
    if (!defaultChosen && id != instructionIdOf(chosen)) {
        AnswerInstructionStorage& storage = m_storage;
        const std::optional<QString> chosenId = instructionIdOf(chosen);
        Write write = [&storage, chosenId] { return storage.writeCurrentId(chosenId); };
        const Result<void> written = co_await enqueue(std::move(write));
        if (!self)
            co_return written;
        // List and choice are already in place when this write fails, so listeners are told before
        // the error is returned.
        if (written.error()) {
            emit changed();
            co_return written;
        }
    }
    emit changed();
    co_return Ok{};
}

} // namespace vantoro
