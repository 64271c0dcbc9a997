/*
 * Finds what an edit inserted by stripping the prefix and suffix shared by the old and new texts,
 * then shortens that part to fit. Positions are UTF-16 units while limits are code points, hence
 * the shifts around surrogate pairs.
 */
#include "knowledge_import_review_limits.h"

#include "ui/interview/settings/answer_prompt_edit_guard.h"

#include <algorithm>

namespace vantoro {

namespace {

// Moves a cut that falls inside a surrogate pair to the pair's start.
qsizetype pairStart(QStringView text, qsizetype cut)
{
    if (cut > 0 && cut < text.size() && text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate())
        return cut - 1;
    return cut;
}

} // namespace

QString limitedEdit(const QString& before, const QString& after, qsizetype limit)
{
    // A text has no more code points than UTF-16 units, so short texts need no counting.
    if (after.size() <= limit)
        return after;
    const qsizetype afterCount = codePointCount(after);
    if (afterCount <= limit || afterCount <= codePointCount(before))
        return after;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    prefix = pairStart(after, prefix);
    qsizetype suffix = 0;
    // Bounded so that prefix and suffix cannot overlap: from "aa" to "aaa" the prefix takes 2, the
    // suffix 0, and one "a" is the insertion.
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    qsizetype insertedEnd = after.size() - suffix;
    // The pair's low half joins its high half on the inserted side.
    if (insertedEnd > prefix && insertedEnd < after.size() && after[insertedEnd].isLowSurrogate()
        && after[insertedEnd - 1].isHighSurrogate())
        ++insertedEnd;
    const QString inserted = after.mid(prefix, insertedEnd - prefix);
    // With 198 code points around a paste of 5 and a limit of 200, the paste keeps its first 2.
    const qsizetype kept = afterCount - codePointCount(inserted);
    if (kept >= limit)
        return before;
    return after.first(prefix) + firstCodePoints(inserted, limit - kept) + after.sliced(insertedEnd);
}

} // namespace vantoro
