#pragma once

#include <QString>
#include <QStringView>

namespace vantoro {

// Longest texts a reviewed candidate may be saved with, in code points.
inline constexpr qsizetype kKnowledgeKeywordsLimit = 200;
inline constexpr qsizetype kKnowledgeAnswerLimit = 1000;

// The text an edit from `before` to `after` leaves in a field of `limit` code points: an edit
// that does not lengthen the text stands, also over the limit (a long extracted text is shown
// whole and may be cut down); one that lengthens it keeps of what it inserted only what fits,
// and nothing when nothing fits. A surrogate pair is never split.
[[nodiscard]] QString limitedEdit(const QString& before, const QString& after, qsizetype limit);

} // namespace vantoro
