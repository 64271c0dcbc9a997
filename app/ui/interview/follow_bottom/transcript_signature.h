#pragma once

#include <QString>

namespace vantoro {

// "id:length|…" over the transcript's entries, with each entry's displayed text measured in
// UTF-16 code units, so that a growing entry or a translation switch that alters a length
// counts as a change, and a rewrite of equal length does not.
template<typename Entries, typename DisplayedText>
[[nodiscard]] QString transcriptSignature(const Entries& entries, DisplayedText displayedText)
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
        signature += length.setNum(displayedText(entry).size());
    }
    return signature;
}

} // namespace vantoro
