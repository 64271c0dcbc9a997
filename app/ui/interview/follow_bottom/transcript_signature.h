#pragma once

#include <QString>

namespace vantoro {

// "id:length|…" over the transcript's entries, with `displayedLength(entry)` the length of each
// entry's displayed text in UTF-16 code units.
template<typename Entries, typename DisplayedLength>
[[nodiscard]] QString transcriptSignatureOfLengths(const Entries& entries, DisplayedLength displayedLength)
{
    QString signature;
    // One buffer for the whole walk: it runs at every rebuild of a panel that may hold thousands.
    signature.reserve(entries.size() * 16);
    QString length;
    bool first = true;
    for (const auto& entry : entries) {
        if (!first)
            signature += u'|';
        first = false;
        signature += entry.id;
        signature += u':';
        signature += length.setNum(displayedLength(entry));
    }
    return signature;
}

// "id:length|…" over the transcript's entries, with each entry's displayed text measured in
// UTF-16 code units, so that a growing entry or a translation switch that alters a length
// counts as a change, and a rewrite of equal length does not.
template<typename Entries, typename DisplayedText>
[[nodiscard]] QString transcriptSignature(const Entries& entries, DisplayedText displayedText)
{
    return transcriptSignatureOfLengths(entries, [&](const auto& entry) { return displayedText(entry).size(); });
}

} // namespace vantoro
