#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro {

// One of the user's own answer instructions for general written-test questions. Lists find
// an instruction by its two texts.
struct SimpleWrittenTestQuestionInstruction {
    QString name{};
    QString description{};

    // The stored form: {"name", "description"} in this order.
    [[nodiscard]] QString toJsonText() const;
    // A missing or null member reads as empty; a text that is not an object, or a member
    // that is not text, fails.
    [[nodiscard]] static Result<SimpleWrittenTestQuestionInstruction> fromJsonText(const QString& text);

    [[nodiscard]] static QString typeName() { return QStringLiteral("SimpleWrittenTestQuestionInstruction"); }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const SimpleWrittenTestQuestionInstruction&, const SimpleWrittenTestQuestionInstruction&)
        = default;
};

[[nodiscard]] size_t qHash(const SimpleWrittenTestQuestionInstruction& instruction, size_t seed = 0) noexcept;

} // namespace vantoro
