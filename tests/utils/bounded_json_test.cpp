/*
 * Checks parseBoundedJson against nlohmann's own parser and against its limits on nesting, on the
 * number of keys and values, and on input size. nestedArrays and wideObject build the inputs, and
 * failureOf turns a result into one string, so accepted and refused inputs can share a table.
 * Refusals are compared with their full text, limit included.
 */
#include "utils/bounded_json.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The innermost array is empty, so the depth is also the number of arrays: 2 gives "[[]]".
QByteArray nestedArrays(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// {"k0":0,"k1":1,…}
QByteArray wideObject(int width)
{
    QByteArray text = "{";
    // The first key goes without a comma, so a width of 0 would still give valid JSON, "{}".
    for (int i = 0; i < width; ++i)
        text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
    return text + '}';
}

// The failure is read only when there is an error; otherwise the fixed word "ok" stands for
// success in the tables.
QString failureOf(const Result<Json>& result)
{
    return result.error() ? result.failure()->toString() : u"ok"_qs;
}

TEST(BoundedJsonTest, DocumentsWithinTheLimitsReadAsNlohmannReadsThem)
{
    // Chosen for what a parser can lose: the largest unsigned 64-bit number, a surrogate pair,
    // keys out of alphabetical order, whitespace around the value and a leading byte order mark.
    const char* const documents[] = {
        "null",
        R"({"code":0,"data":{"n":-5,"big":18446744073709551615,"real":1.5e3,"ok":true,"none":null}})",
        R"(["两数之和","\u00e9\ud83d\ude00",[],{},[[1],[2,[3]]]])",
        R"({"z":1,"a":2,"m":{"y":[1,{"x":2}],"b":3}})",
        " \t\n 42 \n",
        "\xEF\xBB\xBF{\"bom\":1}",
    };
    for (const char* document : documents) {
        const Result<Json> parsed = parseBoundedJson(document, u"The input");
        ASSERT_TRUE(parsed.ok()) << document << ": " << failureOf(parsed).toStdString();
        const Json expected = Json::parse(document);
        // Equality alone is too weak, since nlohmann compares an integer 1 and a real 1.0 as
        // equal. The dumps tell them apart.
        EXPECT_EQ(parsed.value(), expected) << document;
        EXPECT_EQ(parsed.value().dump(), expected.dump()) << document; // same order, same number kinds
    }
}

TEST(BoundedJsonTest, NestingIsRefusedPastTheLimitAtAnyDepth)
{
    const QString tooDeep = u"FormatException: The input nests arrays and objects deeper than 64 levels"_qs;
    struct Row {
        QByteArray text;
        QString outcome;
    };
    // The limit itself is allowed: 64 levels pass and 65 fail. The million unclosed brackets are
    // malformed too, yet must be reported as too deep, so the depth has to be noticed before the
    // missing end. In the object rows the innermost 1 adds no level.
    const Row rows[] = {
        {nestedArrays(kMaxJsonDepth), u"ok"_qs},
        {nestedArrays(kMaxJsonDepth + 1), tooDeep},
        {nestedArrays(5'000), tooDeep},
        {QByteArray(1'000'000, '['), tooDeep},
        {"{\"data\":" + nestedArrays(15'000) + '}', tooDeep},
        {QByteArray("{\"a\":").repeated(kMaxJsonDepth) + "1" + QByteArray(kMaxJsonDepth, '}'), u"ok"_qs},
        {QByteArray("{\"a\":").repeated(kMaxJsonDepth + 1) + "1" + QByteArray(kMaxJsonDepth + 1, '}'), tooDeep},
    };
    // Only the start of the text is printed, as one row is a million bytes long.
    for (const Row& row : rows)
        EXPECT_EQ(failureOf(parseBoundedJson(row.text, u"The input")), row.outcome) << row.text.left(80).data();
}

TEST(BoundedJsonTest, MoreThanTwoMillionKeysAndValuesAreRefused)
{
    const QString tooMany = u"FormatException: The input holds more than 2000000 keys and values"_qs;
    // With the leading 0 of the first row this makes 1,999,999 numbers, and the array brings the
    // count to exactly 2,000,000. The second row drops the first comma: 1,999,998 numbers, an
    // array and an object are again 2,000,000, and the key "k" is the one too many.
    const QByteArray zeros = QByteArray(",0").repeated(1'999'998);
    struct Row {
        QByteArray text;
        QString outcome;
    };
    const Row rows[] = {
        {"[0" + zeros + ']', u"ok"_qs}, // the array and 1,999,999 numbers
        {"{\"k\":[" + zeros.mid(1) + "]}", tooMany}, // as many values, and a key
    };
    for (const Row& row : rows)
        EXPECT_EQ(failureOf(parseBoundedJson(row.text, u"The input")), row.outcome) << row.text.left(20).data();
}

TEST(BoundedJsonTest, AWideObjectKeepsItsKeysInOrder)
{
    const Result<Json> parsed = parseBoundedJson(wideObject(100'000), u"The input");
    ASSERT_TRUE(parsed.ok()) << failureOf(parsed).toStdString();
    const Json& object = parsed.value();
    ASSERT_EQ(object.size(), 100'000U);
    int expected = 0;
    // Insertion order is what counts: sorted keys would put "k10" before "k2". The ASSERTs stop at
    // the first mismatch instead of reporting up to 100,000 of them.
    for (const auto& [key, value] : object.items()) {
        ASSERT_EQ(key, "k" + std::to_string(expected));
        ASSERT_EQ(value, expected);
        ++expected;
    }
}

TEST(BoundedJsonTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValueInNarrowAndWideObjects)
{
    // Widths must be at least 2, so that "k0" and "k1" are already there when they are repeated.
    for (const int width : {3, 15, 16, 17, 100}) {
        QByteArray text = wideObject(width);
        // Takes off the closing brace so that more members can follow.
        text.chop(1);
        text += R"(,"k1":"again","k0":{"x":1},"new":true,"k1":"last"})";
        Json expected = Json::parse(wideObject(width).constData());
        // Assigning to a key that exists changes its value in place, and a new key goes to the
        // end. Width 3 gives {"k0":{"x":1},"k1":"last","k2":2,"new":true}; the "again" in between
        // must leave no trace.
        expected["k1"] = "last";
        expected["k0"] = Json{{"x", 1}};
        expected["new"] = true;

        const Result<Json> parsed = parseBoundedJson(text, u"The input");
        ASSERT_TRUE(parsed.ok()) << width;
        EXPECT_EQ(parsed.value().dump(), expected.dump()) << width;
    }
}

TEST(BoundedJsonTest, InputPastTheSizeLimitIsRefusedUnread)
{
    // A text that is valid JSON at any length.
    const auto text = [](qsizetype size) -> QByteArray { return '"' + QByteArray(size - 2, 'a') + '"'; };
    // The size includes both quotes, so this input is exactly at the limit and the next is one
    // byte over.
    EXPECT_EQ(failureOf(parseBoundedJson(text(kMaxInputBytes), u"The input")), u"ok"_qs);
    EXPECT_EQ(failureOf(parseBoundedJson(text(kMaxInputBytes + 1), u"The input")),
              u"FormatException: The input is larger than 16 MiB"_qs);
}

TEST(BoundedJsonTest, MalformedInputSaysWhyAndNamesItsSource)
{
    struct Row {
        QByteArray text;
        QString failure;
    };
    // The first four are an empty text, a cut-off object, two values in a row and a trailing
    // comma. The last two have sound JSON syntax but bad bytes: FF never occurs in UTF-8, and ED
    // A0 80 would encode a surrogate, which UTF-8 forbids. They must get the message about
    // encoding instead.
    const Row rows[] = {
        {"", u"FormatException: The input is not JSON (source: Test)"_qs},
        {"{\"a\":", u"FormatException: The input is not JSON (source: Test)"_qs},
        {"1 2", u"FormatException: The input is not JSON (source: Test)"_qs},
        {"{\"a\":1,}", u"FormatException: The input is not JSON (source: Test)"_qs},
        {"\"\xFF\"", u"FormatException: The input is not valid UTF-8 (source: Test)"_qs},
        {"[\"\xED\xA0\x80\"]", u"FormatException: The input is not valid UTF-8 (source: Test)"_qs},
    };
    for (const Row& row : rows)
        EXPECT_EQ(failureOf(parseBoundedJson(row.text, u"The input", u"Test")), row.failure) << row.text.data();
}

} // namespace
} // namespace vantoro
