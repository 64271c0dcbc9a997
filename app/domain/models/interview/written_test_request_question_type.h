#pragma once

namespace vantoro {

// How a written-test question is answered.
enum class WrittenTestRequestQuestionType {
    simple,
    algorithm,
};

} // namespace vantoro
