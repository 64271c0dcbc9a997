#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace vantoro {

// A value read from JSON text that may stop anywhere.
struct PartialJsonValue {
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Kind kind = Kind::Null;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    QString text;
    std::vector<PartialJsonValue> items;
    // Keys in the order first read; a later value of a key replaces the earlier in place.
    std::vector<std::pair<QString, PartialJsonValue>> members;
    QHash<QString, size_t> memberIndex;

    // Out of line: the members' element types hold this type, which is complete only there.
    PartialJsonValue();
    PartialJsonValue(const PartialJsonValue& other);
    PartialJsonValue(PartialJsonValue&& other) noexcept;
    PartialJsonValue& operator=(const PartialJsonValue& other);
    PartialJsonValue& operator=(PartialJsonValue&& other) noexcept;
    ~PartialJsonValue();

    // The member under `key`, or nothing when this is no map or has no such key.
    [[nodiscard]] const PartialJsonValue* member(const QString& key) const;
    [[nodiscard]] bool isMap() const { return kind == Kind::Map; }
};

// Reads as much of a JSON text as has arrived, keeping what it has read where the text stops
// or stops making sense. The position only moves forward, and nothing is ever raised.
class PartialJsonReader {
public:
    // Deeper arrays and objects end the reading, so no input can exhaust the stack.
    static constexpr int kMaxDepth = 64;

    explicit PartialJsonReader(QStringView source);

    // The object that starts at the first non-blank character (which the caller made sure is "{").
    [[nodiscard]] PartialJsonValue readRootObject();

    [[nodiscard]] static bool isWhitespace(QChar character);

private:
    struct PartialString {
        QString text;
        bool closed = false;
    };

    void readObjectBody(PartialJsonValue& map, int depth);
    void readArrayBody(PartialJsonValue& list, int depth);
    // False when there is no value.
    bool readValue(PartialJsonValue& value, int depth);
    PartialString readString();
    bool literalValue(PartialJsonValue& value);
    bool numberValue(PartialJsonValue& value);
    bool consume(QChar character);
    void skipWhitespace();
    [[nodiscard]] bool atEnd() const { return m_position >= m_source.size(); }
    [[nodiscard]] QChar current() const { return m_source[m_position]; }

    QStringView m_source;
    qsizetype m_position = 0;
};

} // namespace vantoro
