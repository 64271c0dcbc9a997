#pragma once

#include <optional>

class QTextDocument;

namespace vantoro {

// Where `shown` must be replaced from to read as `wanted`: the position before the first block
// that differs (0 when the first does), or none when both read the same. The point never cuts a
// list or a table, whose rest would become a list or table of its own; text, formats, lists and
// tables are compared, the documents' own object numbers are not.
[[nodiscard]] std::optional<int> firstDifference(const QTextDocument& shown, const QTextDocument& wanted);

} // namespace vantoro
