#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// Trimmed, without empty texts and without repeats that differ only in letter case, in the
// order they first appear.
[[nodiscard]] QStringList normalizeHotwordTexts(const QStringList& texts);
// The terms of the editor's text: cut at line breaks, commas and semicolons (ASCII and
// full-width), trimmed, without empty ones and without repeats that differ only in letter
// case, in the order they first appear.
[[nodiscard]] QStringList parseHotwordTerms(QStringView text);
// Why the terms cannot be saved, in the current language, or none.
[[nodiscard]] std::optional<QString> hotwordTermsProblem(const QStringList& terms);
// Equal for two texts exactly when they hold the same terms in the same order.
[[nodiscard]] QString hotwordTermsKey(const QStringList& terms);
// The draft's terms, then the generated ones it does not hold yet; no upper bound.
[[nodiscard]] QStringList mergeHotwordDraftAndGenerated(const QStringList& draft, const QStringList& generated);
// Characters as the user counts them: a character outside the Basic Multilingual Plane is one.
[[nodiscard]] qsizetype codePointCount(QStringView text);

} // namespace vantoro
