/*
 * Feeds SseParser whole bodies and the same bodies cut into small pieces, then compares the events
 * it reports and whether the stream ended in an error. The helper parse is the common path: it
 * collects events through the parser's callback, stops at the first error and otherwise finishes
 * the stream. A table of cases covers the rules for lines and fields, and separate tests cover
 * invalid text, oversized events and reset.
 */
#include "utils/sse_client/sse_parser.h"

#include <gtest/gtest.h>

namespace vantoro {

// Declared beside SseEvent's own namespace, outside the unnamed one, so that GoogleTest finds it
// by argument-dependent lookup and prints readable events on a mismatch.
void PrintTo(const SseEvent& event, std::ostream* os)
{
    *os << event.toString().toStdString();
}

namespace {

// After a failure, events still holds what was delivered before it.
struct Parsed {
    std::vector<SseEvent> events;
    bool failed = false;
};

// Feeds the body in pieces of `pieceSize` bytes (0: all at once), then ends it.
Parsed parse(const QByteArray& body, qsizetype pieceSize)
{
    Parsed parsed;
    SseParser parser([&](const SseEvent& event) { parsed.events.push_back(event); });
    // The floor of 1 keeps the step positive for an empty body, for which the loop is skipped and
    // only finish runs.
    const qsizetype step = pieceSize > 0 ? pieceSize : std::max<qsizetype>(body.size(), 1);
    for (qsizetype at = 0; at < body.size(); at += step) {
        // The last piece may be shorter: 8 bytes in pieces of 3 go in as 3, 3 and 2. Without the
        // min, sliced would reach past the end.
        if (parser.feed(QByteArrayView(body).sliced(at, std::min(step, body.size() - at))).error()) {
            parsed.failed = true;
            return parsed;
        }
    }
    // Finishing can itself deliver an event, as for a body of "data: tail" with no blank line, so
    // the events are complete only after this call.
    parsed.failed = parser.finish().error() != nullptr;
    return parsed;
}

// The defaults describe an event that had only data lines. An absent id is different from an empty
// one, which is why it is optional.
SseEvent event(QString data, QString name = u"message"_qs, std::optional<QString> id = {},
               std::optional<qint64> retry = {})
{
    return SseEvent{.event = std::move(name), .data = std::move(data), .id = std::move(id), .retry = retry};
}

// The name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
struct SseCase {
    const char* name;
    QByteArray body;
    std::vector<SseEvent> expected;
};

void PrintTo(const SseCase& c, std::ostream* os)
{
    *os << c.name;
}

class SseParserTest : public ::testing::TestWithParam<SseCase> { };

// Pieces of one byte cut at every possible place, including between CR and LF and inside a
// multi-byte character. The other sizes shift the cuts, and 0 feeds the body whole.
TEST_P(SseParserTest, SameEventsWhateverThePieceSize)
{
    const SseCase& c = GetParam();
    for (const qsizetype pieceSize : {0, 1, 2, 3, 7}) {
        const Parsed parsed = parse(c.body, pieceSize);
        EXPECT_FALSE(parsed.failed) << "piece size " << pieceSize;
        EXPECT_EQ(parsed.events, c.expected) << "piece size " << pieceSize;
    }
}

// Some rules show only across events. A retry of 1500 carries over to later events and survives
// "-1", "soon" and "2x", while an event's name and an id that came without data do not carry over.
// CR LF counts as one line end, so "a\r\ndata: b" is one event with two lines, whereas "\r\r" ends
// a line and then the event. Each data line adds to the text with a newline between, so two empty
// ones give "\n".
INSTANTIATE_TEST_SUITE_P(
    Lines, SseParserTest,
    ::testing::Values(
        SseCase{"two_data_lines_join", "data: a\ndata: b\n\n", {event(u"a\nb"_qs)}},
        SseCase{"space_after_colon_is_optional",
                "data:x\n\ndata: x\n\ndata:  x\n\n",
                {event(u"x"_qs), event(u"x"_qs), event(u" x"_qs)}},
        SseCase{"named_event_with_id", "event: job\nid: 7\ndata: {}\n\n", {event(u"{}"_qs, u"job"_qs, u"7"_qs)}},
        SseCase{"id_without_data_is_forgotten", "id: 1\n\ndata: d\n\n", {event(u"d"_qs)}},
        SseCase{"empty_id_is_kept_as_empty", "id\ndata: d\n\n", {event(u"d"_qs, u"message"_qs, QString())}},
        SseCase{"id_with_nul_is_ignored", QByteArray("id: a") + '\0' + "b\ndata: d\n\n", {event(u"d"_qs)}},
        SseCase{"retry_sticks_and_bad_values_are_ignored",
                "retry: 1500\ndata: a\n\nretry: -1\ndata: b\n\nretry: soon\nretry: 2x\ndata: c\n\n",
                {event(u"a"_qs, u"message"_qs, {}, 1500), event(u"b"_qs, u"message"_qs, {}, 1500),
                 event(u"c"_qs, u"message"_qs, {}, 1500)}},
        SseCase{"comments_and_unknown_fields_are_ignored", ": ping\nfoo: bar\ndata: d\n\n", {event(u"d"_qs)}},
        SseCase{"field_without_colon_has_empty_value", "data\ndata\n\n", {event(u"\n"_qs)}},
        SseCase{"crlf_and_lone_cr_end_lines",
                "data: a\r\n\r\ndata: b\r\rdata: c\n\n",
                {event(u"a"_qs), event(u"b"_qs), event(u"c"_qs)}},
        SseCase{"byte_order_mark_is_dropped",
                "\xEF\xBB\xBF"
                "data: a\n\n",
                {event(u"a"_qs)}},
        SseCase{"utf8_text_survives_any_split", "data: 面试\n\n", {event(u"面试"_qs)}},
        SseCase{"four_byte_characters_in_every_field",
                "event: 答😀\nid: 😀\ndata: 😀面\n\n",
                {event(u"😀面"_qs, u"答😀"_qs, u"😀"_qs)}},
        SseCase{"crlf_ends_one_line_not_two", "data: a\r\ndata: b\r\n\r\n", {event(u"a\nb"_qs)}},
        SseCase{"mark_opening_a_value_stays_after_one_is_dropped",
                "data: \xEF\xBB\xBF\xEF\xBB\xBFx\n\n",
                {event(u"\uFEFFx"_qs)}},
        SseCase{"last_event_without_blank_line_is_delivered", "data: tail", {event(u"tail"_qs)}},
        SseCase{"event_name_resets_after_dispatch",
                "event: a\ndata: 1\n\ndata: 2\n\n",
                {event(u"1"_qs, u"a"_qs), event(u"2"_qs)}}),
    [](const ::testing::TestParamInfo<SseCase>& param) { return std::string(param.param.name); });

// The bad lines are bytes that never occur in UTF-8, a three-byte character missing its last byte,
// and a bad byte inside a comment, so ignored lines are checked too. The event before the bad line
// is kept; the one after it is not delivered.
TEST(SseParserFailureTest, InvalidUtf8EndsTheStreamWithAnError)
{
    for (const QByteArray& badLine :
         {QByteArray("data: \xFF\xFE"), QByteArray("data: \xE9\x9D"), QByteArray(": \xFF")}) {
        for (const qsizetype pieceSize : {0, 1}) {
            const Parsed parsed = parse("data: ok\n\n" + badLine + "\ndata: late\n\n", pieceSize);
            EXPECT_TRUE(parsed.failed) << badLine.toHex().toStdString() << " piece size " << pieceSize;
            EXPECT_EQ(parsed.events, std::vector<SseEvent>{event(u"ok"_qs)}) << badLine.toHex().toStdString();
        }
    }
}

TEST(SseParserFailureTest, AnEventPastTheSizeLimitEndsTheStreamBeforeItIsWhole)
{
    // One mebibyte as a unit: 17 of them in one event must fail and 8 must pass.
    const QByteArray mebibyte(1024 * 1024, 'x');
    const QByteArray dataLine = "data: " + mebibyte + "\n";
    struct Row {
        const char* name;
        QByteArray body;
        std::size_t events;
        bool failed;
    };
    // The limit has to count both an unfinished line and the sum of an event's lines. It starts
    // afresh with each event, since the last body holds 24 MiB in all but only 8 per event.
    const Row rows[] = {
        {"one line that never ends", "data: ok\n\ndata: " + mebibyte.repeated(17), 1, true},
        {"many lines of one event", "data: ok\n\n" + dataLine.repeated(17) + "\n", 1, true},
        {"many events each within the limit", QByteArray(dataLine.repeated(8) + "\n").repeated(3), 3, false},
    };
    for (const Row& row : rows) {
        const Parsed parsed = parse(row.body, 64 * 1024);
        EXPECT_EQ(parsed.failed, row.failed) << row.name;
        EXPECT_EQ(parsed.events.size(), row.events) << row.name;
    }
}

// If reset kept the earlier input, the event would carry a retry of 10 and the data "half\nfresh".
TEST(SseParserFailureTest, ResetForgetsRetryAndHalfReadEvents)
{
    std::vector<SseEvent> events;
    SseParser parser([&](const SseEvent& e) { events.push_back(e); });
    ASSERT_TRUE(parser.feed("retry: 10\ndata: half\n").ok());
    parser.reset();
    ASSERT_TRUE(parser.feed("data: fresh\n\n").ok());
    EXPECT_EQ(events, std::vector<SseEvent>{event(u"fresh"_qs)});
}

TEST(SseEventTest, TextFormWritesAbsentValuesAsNull)
{
    EXPECT_EQ(event(u"d"_qs).toString(), u"SseEvent(event: message, data: d, id: null, retry: null)"_qs);
    EXPECT_EQ(event(u"d"_qs, u"e"_qs, u"1"_qs, 5).toString(), u"SseEvent(event: e, data: d, id: 1, retry: 5)"_qs);
}

} // namespace
} // namespace vantoro
