#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace vantoro {

inline namespace written_test_algo_programming_lang_enums {
Q_NAMESPACE

// The language an algorithm question is answered in.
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

// The value's name ("cpp"), from a fixed table rather than the enumerator's spelling: stored
// choices and analytics carry it, so a renamed enumerator must not change them.
[[nodiscard]] QString name(WrittenTestAlgoProgrammingLang lang);
// "WrittenTestAlgoProgrammingLang." + name; the preferences keep this form.
[[nodiscard]] QString describe(WrittenTestAlgoProgrammingLang lang);

} // namespace vantoro
