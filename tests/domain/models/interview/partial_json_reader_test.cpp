/*
 * Checks how a JSON object is read from text that stops early or goes wrong partway: what had
 * arrived is kept and the rest is dropped without an error. The table tests pair a source with the
 * compact JSON expected from it, and read() takes the source through the reader, the value tree
 * and asJson to that one line. The nesting tests look at the value tree directly and measure it
 * with mapDepth and listDepth.
 */
#include "domain/models/interview/partial_json_reader.h"
#include "utils/json.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The read value as compact JSON, so that a table can state it in one line.
Json asJson(const PartialJsonValue& value)
{
    switch (value.kind) {
    case PartialJsonValue::Kind::Null:
        return nullptr;
    case PartialJsonValue::Kind::Bool:
        return value.boolean;
    case PartialJsonValue::Kind::Integer:
        return value.integer;
    case PartialJsonValue::Kind::Real:
        return value.real;
    case PartialJsonValue::Kind::Text:
        return value.text.toStdString();
    case PartialJsonValue::Kind::List: {
        Json list = Json::array();
        for (const PartialJsonValue& item : value.items)
            list.push_back(asJson(item));
        return list;
    }
    case PartialJsonValue::Kind::Map: {
        Json map = Json::object();
        for (const auto& [key, member] : value.members)
            map[key.toStdString()] = asJson(member);
        return map;
    }
    }
    return nullptr;
}

std::string read(const QString& source)
{
    return asJson(PartialJsonReader(source).readRootObject()).dump();
}

// How many maps lead down from `value` through the key "a".
int mapDepth(const PartialJsonValue& value)
{
    // The starting map counts as one, so {"a":{"a":"x"}} gives 2: the text at its end is no map
    // and stops the walk, as a missing member does.
    int depth = 0;
    for (const PartialJsonValue* map = &value; map && map->isMap(); map = map->member(u"a"_qs))
        ++depth;
    return depth;
}

int listDepth(const PartialJsonValue* value)
{
    // Null gives 0, so the result of member() can be passed in unchecked. Only first items are
    // followed, and an empty list still counts, so [[]] gives 2.
    int depth = 0;
    for (; value && value->kind == PartialJsonValue::Kind::List;
         value = value->items.empty() ? nullptr : &value->items[0])
        ++depth;
    return depth;
}

TEST(PartialJsonReaderTest, KeepsWhatArrivedBeforeTheTextStops)
{
    // A key without a value leaves no member. An open string counts once it has a letter, an empty
    // one only when its closing quote has arrived. A number is kept as far as it goes, but a half
    // word such as tr is dropped.
    const std::pair<QString, std::string> cases[] = {
        {u"{"_qs, "{}"},
        {u"{\"na"_qs, "{}"},
        {u"{\"name\""_qs, "{}"},
        {u"{\"name\":"_qs, "{}"},
        {u"{\"name\":\""_qs, "{}"},
        {u"{\"name\":\"Li"_qs, R"({"name":"Li"})"},
        {u"{\"name\":\"\""_qs, R"({"name":""})"},
        {u"{\"name\":\"Li\",\"pho"_qs, R"({"name":"Li"})"},
        {u"{\"a\":12"_qs, R"({"a":12})"},
        {u"{\"a\":-1.5e2,"_qs, R"({"a":-150.0})"},
        {u"{\"a\":tr"_qs, "{}"},
        {u"{\"a\":true,\"b\":nul"_qs, R"({"a":true})"},
        {u"{\"a\":[1,\"s\",[2],{\"k\":null}"_qs, R"({"a":[1,"s",[2],{"k":null}]})"},
        {u"{\"a\":[1,"_qs, R"({"a":[1]})"},
        {u"{\"a\":[\""_qs, R"({"a":[]})"},
        {u"{\"a\":{\"b\":{\"c\":\"d"_qs, R"({"a":{"b":{"c":"d"}}})"},
        {u"{\"a\":{},\"b\":[],\"c\":false}"_qs, R"({"a":{},"b":[],"c":false})"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(read(source), expected) << source.toStdString();
}

TEST(PartialJsonReaderTest, StopsWhereTheTextStopsMakingSense)
{
    const std::pair<QString, std::string> cases[] = {
        // A wrong word ends all reading.
        {u"{\"a\":tru,\"b\":\"x\"}"_qs, "{}"},
        {u"{\"a\":[nope,1],\"b\":1}"_qs, R"({"a":[]})"},
        // A word read whole is kept even when more letters follow, but the object ends there.
        {u"{\"a\":falsey,\"b\":1}"_qs, R"({"a":false})"},
        // What is no number gives nothing, and the next member is still read.
        {u"{\"a\":1x,\"b\":2}"_qs, R"({"b":2})"},
        {u"{\"a\":],\"b\":2}"_qs, "{}"},
        {u"{\"a\":[,1]}"_qs, R"({"a":[1]})"},
        {u"{,\"a\":1}"_qs, "{}"},
        {u"{\"a\" 1,\"b\":2}"_qs, "{}"},
        {u"{\"a\":\"x\" \"b\":2}"_qs, R"({"a":"x"})"},
        {u"{\"a\":1}{\"b\":2}"_qs, R"({"a":1})"},
        {u"{\"a\":[1 2],\"b\":3}"_qs, R"({"a":[1]})"},
        // A later value of a key replaces the earlier in the key's first place.
        {u"{\"a\":1,\"b\":2,\"a\":{\"c\":3}}"_qs, R"({"a":{"c":3},"b":2})"},
        {u"[1]"_qs, "{}"},
        {u"\u00a0\u2003{\u3000\"a\"\u2028:\ufeff1\u000b,\u205f\"b\"\u0009:\u000c2\u000d}"_qs, R"({"a":1,"b":2})"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(read(source), expected) << source.toStdString();
}

TEST(PartialJsonReaderTest, EscapesAreReadAndACutEscapeEndsTheString)
{
    const std::pair<QString, std::string> cases[] = {
        {uR"({"a":"q\"b\\s\/e"})"_qs, R"({"a":"q\"b\\s/e"})"},
        {uR"({"a":"\b\f\n\r\t"})"_qs, R"({"a":"\b\f\n\r\t"})"},
        {uR"({"a":"\u0041\u00e9\u00E9\ud83d\ude00"})"_qs, "{\"a\":\"A\u00e9\u00e9\U0001F600\"}"},
        {uR"({"a":"\q\'"})"_qs, R"({"a":"q'"})"},
        {uR"({"a":"x\u00)"_qs, R"({"a":"x"})"},
        {uR"({"a":"x\)"_qs, R"({"a":"x"})"},
        {uR"({"a":"\u)"_qs, "{}"},
        // After a malformed \u the reader stands on its digits, which end the object.
        {uR"({"a":"x\u00zz","b":1})"_qs, R"({"a":"x"})"},
        {uR"({"a\u0022b":1})"_qs, R"({"a\"b":1})"},
        {uR"({"a\u00":1})"_qs, "{}"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(read(source), expected) << source.toStdString();
}

TEST(PartialJsonReaderTest, NestingStopsAtSixtyFourLevelsKeepingWhatWasRead)
{
    // The return type is spelled out because, with Qt's string builder enabled, the + chain would
    // otherwise be returned as an expression that refers to destroyed temporaries.
    const auto nestedObjects
        = [](int levels) -> QString { return u"{\"a\":"_qs.repeated(levels) + u"\"x\""_qs + u"}"_qs.repeated(levels); };

    const PartialJsonValue deepest = PartialJsonReader(nestedObjects(PartialJsonReader::kMaxDepth)).readRootObject();
    // The literal 64 pins the limit itself, so a changed kMaxDepth fails here even when the reader
    // follows it.
    EXPECT_EQ(mapDepth(deepest), 64);
    const PartialJsonValue* inner = &deepest;
    while (inner->member(u"a"_qs) && inner->member(u"a"_qs)->isMap())
        inner = inner->member(u"a"_qs);
    ASSERT_TRUE(inner->member(u"a"_qs));
    EXPECT_EQ(inner->member(u"a"_qs)->text, u"x"_qs);

    const PartialJsonValue tooDeep
        = PartialJsonReader(nestedObjects(PartialJsonReader::kMaxDepth + 1)).readRootObject();
    EXPECT_EQ(mapDepth(tooDeep), 64);

    // Lists under the root fill the other 63 levels; one more ends the reading.
    const QString fits
        = u"{\"before\":1,\"deep\":"_qs + u"["_qs.repeated(63) + u"]"_qs.repeated(63) + u",\"after\":2}"_qs;
    const PartialJsonValue fitting = PartialJsonReader(fits).readRootObject();
    EXPECT_EQ(listDepth(fitting.member(u"deep"_qs)), 63);
    EXPECT_TRUE(fitting.member(u"after"_qs));

    // The root and 64 lists make 65 levels. The innermost list is dropped, and as reading ends
    // there, the member "after" is not reached.
    const QString over
        = u"{\"before\":1,\"deep\":"_qs + u"["_qs.repeated(64) + u"]"_qs.repeated(64) + u",\"after\":2}"_qs;
    const PartialJsonValue stopped = PartialJsonReader(over).readRootObject();
    ASSERT_TRUE(stopped.member(u"before"_qs));
    EXPECT_EQ(stopped.member(u"before"_qs)->integer, 1);
    EXPECT_EQ(listDepth(stopped.member(u"deep"_qs)), 63);
    EXPECT_FALSE(stopped.member(u"after"_qs));
}

TEST(PartialJsonReaderTest, AQuarterMillionOpeningBracketsDoNotExhaustTheStack)
{
    const int brackets = 262'144;
    // None of these brackets is closed, and the third opener adds two levels per copy, 524,288 in
    // all. The member "deep" must still exist although its nesting is cut.
    for (const QString& opener : {u"["_qs, u"{\"a\":"_qs, u"[{\"a\":"_qs}) {
        const QString source = u"{\"before\":\"kept\",\"deep\":"_qs + opener.repeated(brackets);
        const PartialJsonValue root = PartialJsonReader(source).readRootObject();
        ASSERT_TRUE(root.member(u"before"_qs)) << opener.toStdString();
        EXPECT_EQ(root.member(u"before"_qs)->text, u"kept"_qs);
        EXPECT_TRUE(root.member(u"deep"_qs)) << opener.toStdString();
    }
}

TEST(PartialJsonReaderTest, WhiteSpaceIsTheRegularExpressionClass)
{
    // QChar::isSpace is no substitute for the function under test: it accepts U+0085, listed below
    // as no white space, and rejects U+FEFF, listed here as white space.
    const QString blanks = u" \t\n\v\f\r\u00a0\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000\ufeff"_qs;
    for (const QChar c : blanks)
        EXPECT_TRUE(PartialJsonReader::isWhitespace(c)) << int(c.unicode());
    // The zero character does not end this string, since the literal's suffix is handed its
    // length, so the characters after it are tested too.
    const QString others = u"a0\u0000\u0085\u180e\u200b\u200d\u2060\u00ad_"_qs;
    for (const QChar c : others)
        EXPECT_FALSE(PartialJsonReader::isWhitespace(c)) << int(c.unicode());
}

} // namespace
} // namespace vantoro
