/*
 * Stores a written-test instruction as JSON text and reads it back, passing on parse and member
 * failures as the error of a Result.
 */
#include "domain/models/interview/simple_written_test_question_instruction.h"

#include "utils/bounded_json.h"
#include "utils/format_error.h"
#include "utils/json_object_reader.h"

#include <QHashFunctions>

namespace vantoro {

QString SimpleWrittenTestQuestionInstruction::toJsonText() const
{
    const Json json{{"name", name.toStdString()}, {"description", description.toStdString()}};
    return QString::fromStdString(json.dump());
}

Result<SimpleWrittenTestQuestionInstruction> SimpleWrittenTestQuestionInstruction::fromJsonText(const QString& text)
{
    const Result<Json> json = parseBoundedJson(text.toUtf8(), u"A written-test instruction");
    if (const Error* error = json.error())
        return *error;
    // Checked before the reader is made, so that valid JSON of another kind, such as [] or 5,
    // fails with a message of its own.
    if (!json.value().is_object())
        return formatError(u"simple written test instruction must be an object"_qs);
    JsonObjectReader reader(json.value(), typeName());
    // Both members are read while the argument is being built, hence before finish runs and
    // decides between the record and an error.
    return reader.finish(SimpleWrittenTestQuestionInstruction{
        .name = reader.text("name"),
        .description = reader.text("description"),
    });
}

QString SimpleWrittenTestQuestionInstruction::toString() const
{
    return u"SimpleWrittenTestQuestionInstruction(name: "_qs + name + u", description: "_qs + description + u')';
}

size_t qHash(const SimpleWrittenTestQuestionInstruction& instruction, size_t seed) noexcept
{
    return qHashMulti(seed, instruction.name, instruction.description);
}

} // namespace vantoro
