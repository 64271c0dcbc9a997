/*
 * Builds the text that tells whether two saves carry the same content, by writing scope and
 * candidates as nested JSON arrays. Scope s with one candidate q, a, e gives
 * ["s",[["q","a","e"]]], and without candidates ["s",[]]. Escaping quotes and backslashes keeps a
 * text from imitating the separators around it.
 */
#include "knowledge_import_snapshot_key.h"

namespace vantoro {

namespace {

// `text` as a JSON string the way a standard encoder writes it: quotes, backslashes and
// control characters escaped, everything else as it is.
void appendJsonString(QString& out, const QString& text)
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    out.append(u'"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out.append(u"\\\"");
            break;
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'\b':
            out.append(u"\\b");
            break;
        case u'\f':
            out.append(u"\\f");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\t':
            out.append(u"\\t");
            break;
        default:
            // Values below 0x20 fit in two hex digits, so the leading 00 is fixed: 0x1F splits
            // into 1 and f.
            if (c.unicode() < 0x20) {
                const char16_t escaped[] = {u'\\', u'u', u'0', u'0', kHex[c.unicode() >> 4], kHex[c.unicode() & 0xF]};
                out.append(QStringView(escaped, 6));
            } else {
                out.append(c);
            }
        }
    }
    out.append(u'"');
}

} // namespace

QString knowledgeImportSnapshotKey(const QString& scopeKey, const QList<KnowledgeImportCandidate>& candidates)
{
    // Enough for text without escapes: a candidate adds at most 11 characters of punctuation (two
    // brackets, six quotes, three commas), the outer frame 7. Escapes can make the key grow beyond
    // this.
    qsizetype length = scopeKey.size() + 8;
    for (const KnowledgeImportCandidate& candidate : candidates)
        length += candidate.question.size() + candidate.answer.size() + candidate.evidence.size() + 12;
    QString key;
    key.reserve(length);
    key.append(u'[');
    appendJsonString(key, scopeKey);
    key.append(u",["_qs);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const KnowledgeImportCandidate& candidate = candidates[i];
        key.append(i == 0 ? u"["_qs : u",["_qs);
        appendJsonString(key, candidate.question);
        key.append(u',');
        appendJsonString(key, candidate.answer);
        key.append(u',');
        appendJsonString(key, candidate.evidence);
        key.append(u']');
    }
    key.append(u"]]"_qs);
    return key;
}

} // namespace vantoro
