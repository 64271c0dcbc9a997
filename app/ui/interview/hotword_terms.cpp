/*
 * Turns the text of a hotword editor into a clean list of terms and measures that list against the
 * limits. Parsing and merging both end in normalizeHotwordTexts, so their results follow the same
 * rules for trimming and repeats. The functions keep no state between calls.
 */
#include "ui/interview/hotword_terms.h"

#include "ui/interview/copilot_hotwords.h"

#include <QSet>

#include <algorithm>

namespace vantoro {

namespace {

bool separatesTerms(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u',':
    case u'，':
    case u';':
    case u'；':
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList normalizeHotwordTexts(const QStringList& texts)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The folded form is for comparison only, so the first spelling is what stays: "Qt, qt"
        // gives "Qt".
        const QString folded = trimmed.toLower();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        kept << trimmed;
    }
    return kept;
}

QStringList parseHotwordTerms(QStringView text)
{
    QStringList pieces;
    qsizetype start = 0;
    // Runs one step past the end, so the last piece closes without a separator. In "a,,b" the
    // pieces close at 1, 2 and 4, and the empty one at 2 is dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separatesTerms(text[i]))
            continue;
        if (i > start)
            pieces << text.sliced(start, i - start).toString();
        start = i + 1;
    }
    return normalizeHotwordTexts(pieces);
}

std::optional<QString> hotwordTermsProblem(const QStringList& terms)
{
    if (terms.size() > CopilotHotwords::kMaxTerms)
        return qtTrId("hotword_too_many");
    const bool tooLong = std::any_of(terms.begin(), terms.end(), [](const QString& term) {
        return codePointCount(term) > CopilotHotwords::kMaxTermLength;
    });
    if (tooLong)
        return qtTrId("hotword_too_long");
    return std::nullopt;
}

QString hotwordTermsKey(const QStringList& terms)
{
    // Joined by a comma, the single term "a,b" would have the same key as "a" and "b".
    return terms.join(QChar(u'\0'));
}

QStringList mergeHotwordDraftAndGenerated(const QStringList& draft, const QStringList& generated)
{
    // The draft goes first, so its spelling wins over a generated repeat.
    return normalizeHotwordTexts(draft + generated);
}

qsizetype codePointCount(QStringView text)
{
    // A surrogate pair is one character: count all but the low halves that follow a high one.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}

} // namespace vantoro
