#pragma once

#include <QObject>

#include <array>

namespace vantoro {

inline namespace written_test_algo_programming_lang_enums {
Q_NAMESPACE

// The language an algorithm question is answered in. The text form
// ("WrittenTestAlgoProgrammingLang.cpp") is what the preferences store.
enum class WrittenTestAlgoProgrammingLang {
    python,
    java,
    cpp,
    javascript,
    golang,
};
Q_ENUM_NS(WrittenTestAlgoProgrammingLang)
} // namespace written_test_algo_programming_lang_enums

inline constexpr std::array kWrittenTestAlgoProgrammingLangs{
    WrittenTestAlgoProgrammingLang::python, WrittenTestAlgoProgrammingLang::java,
    WrittenTestAlgoProgrammingLang::cpp,    WrittenTestAlgoProgrammingLang::javascript,
    WrittenTestAlgoProgrammingLang::golang,
};

} // namespace vantoro
