#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

namespace vantoro {

// "Name(member: value, member: value)": the text form of the app's value records.
[[nodiscard]] QString textForm(const char* name, std::initializer_list<std::pair<const char*, QString>> members);

} // namespace vantoro
