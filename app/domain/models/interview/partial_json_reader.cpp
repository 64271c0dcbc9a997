/*
 * Reads as much as it can of a JSON object whose text may break off anywhere, and returns a tree
 * of the values found. One position moves forward through the source: the object and array bodies
 * call `readValue`, which calls them again for nested values. Nothing is reported as an error; a
 * body that meets text it cannot go on from returns with what it has gathered.
 */
#include "domain/models/interview/partial_json_reader.h"

#include <algorithm>

namespace vantoro {

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

// A value holds further values in `items` and `members`. The type is complete here, as copying,
// moving and destroying those containers requires.
PartialJsonValue::PartialJsonValue() = default;
PartialJsonValue::PartialJsonValue(const PartialJsonValue& other) = default;
PartialJsonValue::PartialJsonValue(PartialJsonValue&& other) noexcept = default;
PartialJsonValue& PartialJsonValue::operator=(const PartialJsonValue& other) = default;
PartialJsonValue& PartialJsonValue::operator=(PartialJsonValue&& other) noexcept = default;
PartialJsonValue::~PartialJsonValue() = default;

// `memberIndex` maps a key to its place in `members`, which keeps the order of first appearance.
// The pointer leads into `members`, so it must not outlive this value or a change to it.
const PartialJsonValue* PartialJsonValue::member(const QString& key) const
{
    if (kind != Kind::Map)
        return nullptr;
    const auto found = memberIndex.constFind(key);
    return found == memberIndex.constEnd() ? nullptr : &members[*found].second;
}

PartialJsonReader::PartialJsonReader(QStringView source)
    : m_source(source)
{
}

// Accepts more than JSON's own tab, line feed, carriage return and space. The same test ends a
// number in `numberValue`.
bool PartialJsonReader::isWhitespace(QChar character)
{
    switch (character.unicode()) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return character.unicode() >= 0x2000 && character.unicode() <= 0x200A;
    }
}

PartialJsonValue PartialJsonReader::readRootObject()
{
    PartialJsonValue root;
    root.kind = PartialJsonValue::Kind::Map;
    skipWhitespace();
    // Text that does not open with a brace gives an empty map, just as `{}` does. Whatever follows
    // the object's closing brace is not read.
    if (consume(u'{'))
        readObjectBody(root, 1);
    return root;
}

void PartialJsonReader::skipWhitespace()
{
    while (!atEnd() && isWhitespace(current()))
        ++m_position;
}

bool PartialJsonReader::consume(QChar character)
{
    if (atEnd() || current() != character)
        return false;
    ++m_position;
    return true;
}

void PartialJsonReader::readObjectBody(PartialJsonValue& map, int depth)
{
    while (true) {
        skipWhitespace();
        // Tested on every round, so an empty object and one with a trailing comma both end here.
        if (consume(u'}'))
            return;
        if (atEnd() || current() != u'"')
            return;
        PartialString key = readString();
        // A key that was cut off, such as `"ans` for `"answer"`, is dropped with its member, not
        // stored under a partial name.
        if (!key.closed)
            return;
        skipWhitespace();
        if (!consume(u':'))
            return;
        skipWhitespace();
        PartialJsonValue value;
        // An unreadable value adds no member, but reading can go on after it: `{"a":1x,"b":2}`
        // gives only `b`.
        if (readValue(value, depth)) {
            const auto found = map.memberIndex.constFind(key.text);
            if (found != map.memberIndex.constEnd()) {
                // A repeated key keeps its first place and takes the last value:
                // `{"a":1,"b":2,"a":3}` gives `a` = 3, then `b` = 2.
                map.members[*found].second = std::move(value);
            } else {
                // Must come before the append: the size is still the new member's index, and the
                // key has not been moved from yet.
                map.memberIndex.insert(key.text, map.members.size());
                map.members.emplace_back(std::move(key.text), std::move(value));
            }
        }
        skipWhitespace();
        if (!consume(u','))
            break;
    }
    consume(u'}');
}

void PartialJsonReader::readArrayBody(PartialJsonValue& list, int depth)
{
    while (true) {
        skipWhitespace();
        if (consume(u']'))
            return;
        if (atEnd())
            return;
        PartialJsonValue value;
        // Unreadable items are left out and later ones move up: `[1,x,3]` gives two items.
        if (readValue(value, depth))
            list.items.push_back(std::move(value));
        skipWhitespace();
        if (!consume(u','))
            break;
    }
    consume(u']');
}

bool PartialJsonReader::readValue(PartialJsonValue& value, int depth)
{
    if (atEnd())
        return false;
    const QChar first = current();
    if (first == u'"') {
        PartialString string = readString();
        // A cut-off string is kept with the text it has so far. Only one without any text is
        // dropped, while a closed `""` counts as an empty text.
        if (string.text.isEmpty() && !string.closed)
            return false;
        value.kind = PartialJsonValue::Kind::Text;
        value.text = std::move(string.text);
        return true;
    }
    if (first == u'{' || first == u'[') {
        // Limits the recursion. Jumping to the end makes the enclosing bodies stop too, and what
        // they gathered before stays.
        if (depth >= kMaxDepth) {
            m_position = m_source.size();
            return false;
        }
        ++m_position;
        if (first == u'{') {
            value.kind = PartialJsonValue::Kind::Map;
            readObjectBody(value, depth + 1);
        } else {
            value.kind = PartialJsonValue::Kind::List;
            readArrayBody(value, depth + 1);
        }
        return true;
    }
    if (first == u't' || first == u'f' || first == u'n')
        return literalValue(value);
    return numberValue(value);
}

bool PartialJsonReader::literalValue(PartialJsonValue& value)
{
    static const QString words[] = {u"true"_qs, u"false"_qs, u"null"_qs};
    for (const QString& word : words) {
        // The three words start with different letters, so at most one of them is compared in
        // full.
        if (current() != word.front())
            continue;
        // A word cut short, such as `tru`, is not completed by guessing; the jump to the end stops
        // the enclosing bodies as well.
        if (!m_source.sliced(m_position).startsWith(word)) {
            m_position = m_source.size();
            return false;
        }
        m_position += word.size();
        value.kind = word == u"null" ? PartialJsonValue::Kind::Null : PartialJsonValue::Kind::Bool;
        value.boolean = word == u"true";
        return true;
    }
    return false;
}

bool PartialJsonReader::numberValue(PartialJsonValue& value)
{
    const qsizetype start = m_position;
    // Takes everything up to a blank, comma or closing bracket, so the position is past the token
    // even when it proves to be no number. A number cut off at the end is taken as it stands: `12`
    // from `125` gives 12.
    while (!atEnd()) {
        const QChar c = current();
        if (isWhitespace(c) || c == u',' || c == u'}' || c == u']')
            break;
        ++m_position;
    }
    const QStringView digits = m_source.sliced(start, m_position - start);
    bool ok = false;
    const qint64 integer = digits.toLongLong(&ok);
    if (ok) {
        value.kind = PartialJsonValue::Kind::Integer;
        value.integer = integer;
        return true;
    }
    const double real = digits.toDouble(&ok);
    if (!ok)
        return false;
    value.kind = PartialJsonValue::Kind::Real;
    value.real = real;
    return true;
}

// Returns the decoded text and sets `closed` only at the ending quote, which lets callers tell a
// finished string from a cut-off one.
PartialJsonReader::PartialString PartialJsonReader::readString()
{
    PartialString string;
    if (!consume(u'"'))
        return string;
    while (!atEnd()) {
        const qsizetype runStart = m_position;
        while (!atEnd() && current() != u'"' && current() != u'\\')
            ++m_position;
        string.text.append(m_source.sliced(runStart, m_position - runStart));
        if (atEnd())
            return string;
        const QChar c = current();
        ++m_position;
        if (c == u'"') {
            string.closed = true;
            return string;
        }
        if (atEnd())
            return string;
        const QChar escaped = current();
        ++m_position;
        switch (escaped.unicode()) {
        case 'b':
            string.text.append(u'\b');
            break;
        case 'f':
            string.text.append(u'\f');
            break;
        case 'n':
            string.text.append(u'\n');
            break;
        case 'r':
            string.text.append(u'\r');
            break;
        case 't':
            string.text.append(u'\t');
            break;
        case 'u': {
            if (m_source.size() - m_position < 4)
                return string;
            const QStringView hex = m_source.sliced(m_position, 4);
            if (!std::all_of(hex.begin(), hex.end(), isHexDigit))
                return string;
            string.text.append(QChar(hex.toUShort(nullptr, 16)));
            m_position += 4;
            break;
        }
        // Covers `\"`, `\\` and `\/`; an unknown escape likewise loses only its backslash.
        default:
            string.text.append(escaped);
            break;
        }
    }
    return string;
}

} // namespace vantoro
