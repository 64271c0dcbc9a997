/*
 * Folds streamed preview events into immutable states and checks what each event leaves behind.
 * Most scenarios are tables of steps run through fold, which passes each state it gets from
 * State::reduce to the next step, so the order of the steps is part of the test. The later tests
 * call State::reduce directly, because they keep older states alive and compare where the
 * characters of neighbouring states are stored. Together they pin down when an event is taken,
 * when a gap or a cut is flagged, and which states may share text.
 */
#include "domain/models/interview/resume_import_preview_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using State = ResumeImportPreviewState;
using Event = ResumeImportPreviewStreamEvent;

// Taken from the class rather than written as a number, so the cap scenarios still hit the exact
// boundary if the limit changes.
constexpr qsizetype kCap = State::kMaxTextLength;

// Each event has its own id, so that the last one taken can be told apart from its peers.
Event preview(ResumeImportPreviewKind kind, qint64 generation, qint64 sequence, std::optional<QString> delta)
{
    // The counter runs on across calls and tests, so two events with the same generation and
    // sequence still differ in id. The seventh event built, with sequence 3, gets the id "7-3".
    static int counter = 0;
    return {.eventId = QString::number(++counter) + u'-' + QString::number(sequence),
            .preview = {.kind = kind, .generation = generation, .sequence = sequence, .delta = std::move(delta)}};
}

Event reset(qint64 generation)
{
    // A reset occupies sequence 0 of its generation, which is why the first delta after it has
    // sequence 1.
    return preview(ResumeImportPreviewKind::reset, generation, 0, std::nullopt);
}

Event delta(qint64 generation, qint64 sequence, std::optional<QString> text)
{
    return preview(ResumeImportPreviewKind::delta, generation, sequence, std::move(text));
}

// The flags default to false, so a step spells them out just where a gap or a cut is expected. The
// last event id is left out because fold takes it from the step itself.
struct Expected {
    qint64 generation;
    qint64 sequence;
    QString text;
    bool hasGap = false;
    bool truncated = false;
};

// One event and the state it should leave; no state means the event is not taken.
struct Step {
    Event event;
    std::optional<Expected> after;
};

// Folds the steps from the initial state, checking each state and that an event not taken
// hands back the very same state, and returns the final state.
State::Ptr fold(const std::vector<Step>& steps, const char* scenario)
{
    State::Ptr state = State::initial();
    std::optional<QString> lastTakenId;
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const State::Ptr next = State::reduce(state, step.event);
        const std::string where = std::string(scenario) + ", step " + std::to_string(index + 1);
        // States are compared as pointers here: a dropped event must return the same object, not
        // an equal copy. The loop then goes on with the old state, so the next step is judged
        // against the last event taken.
        if (!step.after) {
            EXPECT_EQ(next, state) << where << ": the event should not be taken";
            continue;
        }
        // This holds even when the text does not change, as for a delta past the cap: the sequence
        // and the last event id have still moved on.
        EXPECT_NE(next, state) << where << ": the event should be taken";
        lastTakenId = step.event.eventId;
        EXPECT_EQ(next->generation(), step.after->generation) << where;
        EXPECT_EQ(next->sequence(), step.after->sequence) << where;
        EXPECT_EQ(next->text(), step.after->text) << where;
        EXPECT_EQ(next->lastEventId(), lastTakenId) << where;
        EXPECT_EQ(next->hasGap(), step.after->hasGap) << where;
        EXPECT_EQ(next->truncated(), step.after->truncated) << where;
        state = next;
    }
    return state;
}

TEST(ResumeImportPreviewStateTest, EveryImportStartsFromOneEmptyState)
{
    const State::Ptr initial = State::initial();

    EXPECT_EQ(initial, State::initial());
    EXPECT_FALSE(initial->generation());
    EXPECT_EQ(initial->sequence(), -1);
    EXPECT_EQ(initial->text(), u""_qs);
    EXPECT_FALSE(initial->lastEventId());
    EXPECT_FALSE(initial->hasGap());
    EXPECT_FALSE(initial->truncated());
}

TEST(ResumeImportPreviewStateTest, DeltasFoldInOrderAndRepeatsOrStaleEventsAreDropped)
{
    // Built once and used for both steps, so the repeat has the same id as well as the same
    // sequence. The initial sequence is -1, yet a first delta at 1 does not count as a gap.
    const Event first = delta(1, 1, u"{\"a\""_qs);
    fold({{first, Expected{1, 1, u"{\"a\""_qs}}, {first, std::nullopt}}, "a delta taken twice");

    // Sequences 1 and 2 are missing, so the text is kept but flagged.
    fold({{delta(1, 3, u"c"_qs), Expected{1, 3, u"c"_qs, true}}}, "a first delta that jumps ahead");

    // After 3 comes 5, which sets the gap flag; the late 4 is then stale and dropped, and 6
    // follows 5 but the flag stays. A reset of the same generation is taken in that state and
    // clears the flag. The final reset arrives with no gap and is dropped, so it cannot wipe good
    // text.
    fold({{reset(1), Expected{1, 0, u""_qs}},
          {delta(1, 1, u"a"_qs), Expected{1, 1, u"a"_qs}},
          {delta(1, 2, u"b"_qs), Expected{1, 2, u"ab"_qs}},
          {delta(1, 3, u"c"_qs), Expected{1, 3, u"abc"_qs}},
          {delta(1, 3, u"C"_qs), std::nullopt},
          {delta(1, 5, u"e"_qs), Expected{1, 5, u"abce"_qs, true}},
          {delta(1, 4, u"d"_qs), std::nullopt},
          {delta(1, 6, u"f"_qs), Expected{1, 6, u"abcef"_qs, true}},
          {reset(1), Expected{1, 0, u""_qs}},
          {delta(1, 1, u"x"_qs), Expected{1, 1, u"x"_qs}},
          {reset(1), std::nullopt}},
         "a hole, then a reset that recovers from it");

    // Generation 3 starts at sequence 2 without a reset, so the old text goes and the gap flag is
    // set. Sequence 3 follows directly, but the flag remains until the reset of generation 4.
    fold({{reset(2), Expected{2, 0, u""_qs}},
          {delta(2, 1, u"a"_qs), Expected{2, 1, u"a"_qs}},
          {reset(2), std::nullopt},
          {reset(1), std::nullopt},
          {delta(1, 2, u"old"_qs), std::nullopt},
          {delta(3, 2, u"new"_qs), Expected{3, 2, u"new"_qs, true}},
          {delta(3, 3, u"er"_qs), Expected{3, 3, u"newer"_qs, true}},
          {reset(4), Expected{4, 0, u""_qs}}},
         "generations: a lower one is dropped, a higher one starts over");

    // A missing text counts as empty: the sequence advances to 1, and the next delta is therefore
    // in order.
    fold({{delta(1, 1, std::nullopt), Expected{1, 1, u""_qs}}, {delta(1, 2, u"b"_qs), Expected{1, 2, u"b"_qs}}},
         "a delta without text");
}

TEST(ResumeImportPreviewStateTest, TextStopsAtTheCapUntilARestart)
{
    const QString almostFull(kCap - 4, u'a');
    const QString full(kCap, u'f');
    const QString overfull = QString(kCap, u'o') + u"!"_qs;

    // Four places are left, so "0123456789" is cut to "0123". Later deltas add no text but still
    // move the sequence, and the jump from 3 to 5 is still noticed as a gap.
    const State::Ptr capped
        = fold({{delta(1, 1, almostFull), Expected{1, 1, almostFull}},
                {delta(1, 2, u"0123456789"_qs), Expected{1, 2, almostFull + u"0123"_qs, false, true}},
                {delta(1, 3, u"x"_qs), Expected{1, 3, almostFull + u"0123"_qs, false, true}},
                {delta(1, 5, u"y"_qs), Expected{1, 5, almostFull + u"0123"_qs, true, true}}},
               "deltas past the cap");
    EXPECT_EQ(capped->text().size(), kCap);

    fold({{delta(1, 1, almostFull), Expected{1, 1, almostFull}},
          {delta(1, 2, u"0123456789"_qs), Expected{1, 2, almostFull + u"0123"_qs, false, true}},
          {delta(2, 1, u"y"_qs), Expected{2, 1, u"y"_qs}}},
         "a higher generation clears the cut");

    // The delta at sequence 2 opens with a gap and is one character too long, so both flags are
    // set. The gap is what lets a reset of the same generation through.
    fold({{delta(1, 2, overfull), Expected{1, 2, overfull.first(kCap), true, true}},
          {reset(1), Expected{1, 0, u""_qs}},
          {delta(1, 1, u"z"_qs), Expected{1, 1, u"z"_qs}}},
         "a reset after a gap clears the cut");

    // Reaching the cap is not yet a cut; the flag comes with the first character that finds no
    // room.
    fold({{delta(1, 1, full), Expected{1, 1, full}}, {delta(1, 2, u"z"_qs), Expected{1, 2, full, false, true}}},
         "a delta that fills the cap exactly");
}

TEST(ResumeImportPreviewStateTest, ManySmallDeltasFoldIntoOneSharedText)
{
    // The comparison with the whole expected text holds only while the cap is at least this large.
    constexpr int kDeltas = 100'000;
    QString expected;
    State::Ptr state = State::reduce(State::initial(), reset(1));
    State::Ptr previous = state;
    for (int sequence = 1; sequence <= kDeltas; ++sequence) {
        const QChar character(u'a' + sequence % 26);
        expected.append(character);
        // Must be saved before the reduction, so that after the loop it is the state at sequence
        // 99'999, one delta behind the last.
        previous = state;
        state = State::reduce(state, delta(1, sequence, QString(character)));
    }

    EXPECT_EQ(state->text(), expected);
    EXPECT_EQ(state->sequence(), kDeltas);
    EXPECT_FALSE(state->hasGap());
    // The last delta was appended to the characters the state before it holds, not to a copy.
    EXPECT_EQ(state->text().data(), previous->text().data());
    // The shared characters now hold one more than this state knows of, so its text must be
    // bounded by its own length.
    EXPECT_EQ(previous->text(), QStringView(expected).chopped(1));
}

TEST(ResumeImportPreviewStateTest, BranchesAndRestartsLeaveEarlierStatesIntact)
{
    const State::Ptr ab
        = fold({{delta(1, 1, u"a"_qs), Expected{1, 1, u"a"_qs}}, {delta(1, 2, u"b"_qs), Expected{1, 2, u"ab"_qs}}},
               "the common start");
    // Taken before any further event, so the check at the end shows that later appends and
    // branches did not move or overwrite these characters.
    const QStringView heldText = ab->text();

    const State::Ptr abc = State::reduce(ab, delta(1, 3, u"c"_qs));
    // A second event onto the same state branches off it.
    const State::Ptr abx = State::reduce(ab, delta(1, 3, u"x"_qs));
    // Extends the second branch after both exist, which would show up in the first branch if the
    // two wrote to the same place.
    const State::Ptr abxy = State::reduce(abx, delta(1, 4, u"y"_qs));
    const State::Ptr restarted = State::reduce(abc, delta(2, 1, u"new"_qs));
    const State::Ptr afterReset = State::reduce(State::reduce(abc, reset(3)), delta(3, 1, u"z"_qs));
    // Enough after "abc" to outgrow the room first reserved for it.
    State::Ptr extendedFar = abc;
    // Sequences 4 to 1'999 add 1'996 dashes, the count expected in the table below.
    for (int sequence = 4; sequence < 2'000; ++sequence)
        extendedFar = State::reduce(extendedFar, delta(1, sequence, u"-"_qs));

    // Compared after all states have been built, so a write by a later one into the text of an
    // earlier one is caught.
    const struct {
        const char* name;
        State::Ptr state;
        QString text;
    } cases[] = {
        {"the common start", ab, u"ab"_qs},
        {"the first branch", abc, u"abc"_qs},
        {"the second branch", abx, u"abx"_qs},
        {"the second branch extended", abxy, u"abxy"_qs},
        {"a new generation", restarted, u"new"_qs},
        {"a reset", afterReset, u"z"_qs},
        {"the first branch extended far", extendedFar, u"abc"_qs + QString(1'996, u'-')},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(expected.state->text(), expected.text) << expected.name;
    EXPECT_NE(abx->text().data(), abc->text().data()) << "a branch copies";
    EXPECT_EQ(heldText, u"ab"_qs) << "a view of a state stays valid while the state lives";
}

} // namespace
} // namespace vantoro
