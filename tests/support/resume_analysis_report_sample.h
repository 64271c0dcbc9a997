#pragma once

#include <nlohmann/json.hpp>

namespace vantoro::test {

enum class ReportLanguage { chinese, english };

// A finished analysis's report as the service writes it, with every part filled and the items
// the report screens must cope with among them: a blank item title, a very long badge, blank
// fields and a limit without a description. Each item list holds `itemsPerList` items, the
// written ones in turn, later rounds numbered in their titles; 0 gives the written ones once.
[[nodiscard]] nlohmann::ordered_json sampleResumeAnalysisReport(ReportLanguage language, int itemsPerList = 0);

} // namespace vantoro::test
