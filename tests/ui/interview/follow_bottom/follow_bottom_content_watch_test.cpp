/*
 * Checks when a FollowBottomContentWatch reports a panel's content as changed. Each watch is given
 * a key, either a count or a signature string built from entry ids and text lengths, and passes
 * changes on to a real FollowBottomController. That controller works on a scripted list,
 * hand-drawn frames and a virtual clock, so a reported change shows up as a callback waiting for
 * the next frame.
 */
#include "support/printers.h"
#include "support/virtual_clock.h"
#include "ui/interview/follow_bottom/follow_bottom_content_watch.h"
#include "ui/interview/follow_bottom/manual_frame_hook.h"
#include "ui/interview/follow_bottom/scripted_follow_list.h"
#include "ui/interview/follow_bottom/transcript_signature.h"

#include <QList>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

struct TranscriptEntry {
    QString id;
    QString text;
};

QString signatureOf(const QList<TranscriptEntry>& entries)
{
    return transcriptSignature(entries, [](const TranscriptEntry& entry) { return entry.text; });
}

TEST(TranscriptSignatureTest, JoinsEachIdWithTheUtf16LengthOfItsDisplayedText)
{
    struct Case {
        QList<TranscriptEntry> entries;
        QString signature;
    };
    // An empty text still contributes its id with length 0, so an entry that arrives before its
    // text differs from no entry at all.
    const Case cases[] = {
        {{}, u""_qs},
        {{{u"a1"_qs, u"hello"_qs}, {u"b2"_qs, u"twelve chars"_qs}}, u"a1:5|b2:12"_qs},
        {{{u"a1"_qs, u""_qs}}, u"a1:0"_qs},
        // Chinese counts one unit a character, a character beyond the basic plane two.
        {{{u"m"_qs, u"你好"_qs}, {u"m"_qs, u"😀"_qs}}, u"m:2|m:2"_qs},
    };
    for (const auto& [entries, signature] : cases)
        EXPECT_EQ(signatureOf(entries), signature);
}

class FollowBottomContentWatchTest : public ::testing::Test {
protected:
    // Whether a content change reached the controller since the last look: a pass waits for a frame.
    bool changed()
    {
        // Read before drawing, because drawing empties the queue; the next step then starts with
        // nothing waiting.
        const bool scheduled = frames.waiting() > 0;
        frames.drawFrame();
        return scheduled;
    }

    test::VirtualClock clock;
    test::ScriptedFollowList list;
    test::ManualFrameHook frames;
    // Declared after the list, frames and clock it is built from, since members are initialised in
    // order of declaration.
    FollowBottomController controller{list, frames, clock};
};

TEST_F(FollowBottomContentWatchTest, TheTimelineFollowsTheNumberOfQuestionsInEitherDirection)
{
    FollowBottomContentWatch<qsizetype> timeline(controller);
    struct Step {
        qsizetype count;
        bool change;
    };
    // Opening empty schedules nothing; a text or answer changing at the same count is no change.
    const Step steps[] = {{0, false}, {0, false}, {1, true}, {1, false}, {3, true}, {0, true}, {0, false}};
    for (const auto& [count, change] : steps) {
        // The second argument tells whether there is content. It is false both when the timeline
        // opens at 0 and when it drops from 3 to 0, yet only the drop is a change.
        timeline.update(count, count > 0);
        EXPECT_EQ(changed(), change) << count;
    }
}

TEST_F(FollowBottomContentWatchTest, APanelOpeningWithEntriesStartsAtTheEnd)
{
    FollowBottomContentWatch<QString> transcript(controller);
    transcript.update(u"a1:5"_qs, true);
    // This call also draws the frame, so the jump checked below is recorded only once it has run.
    EXPECT_TRUE(changed());
    EXPECT_EQ(list.calls, QStringList{u"jump"_qs});
}

TEST_F(FollowBottomContentWatchTest, TheTranscriptChangesWhenAnEntryArrivesOrItsDisplayedLengthChanges)
{
    FollowBottomContentWatch<QString> transcript(controller);
    struct Step {
        const char* what;
        QList<TranscriptEntry> entries;
        bool change;
    };
    // The steps share one watch, so each is compared with the one before. "Hello" to "Hallo"
    // leaves a1:5 as it was and goes unnoticed, while the translation turns a1:11|b2:4 into
    // a1:5|b2:2.
    const Step steps[] = {
        {"opens empty", {}, false},
        {"first entry", {{u"a1"_qs, u"Hello"_qs}}, true},
        {"same entry", {{u"a1"_qs, u"Hello"_qs}}, false},
        {"rewritten at the same length", {{u"a1"_qs, u"Hallo"_qs}}, false},
        {"text grows", {{u"a1"_qs, u"Hello, tell"_qs}}, true},
        {"a second entry", {{u"a1"_qs, u"Hello, tell"_qs}, {u"b2"_qs, u"Sure"_qs}}, true},
        {"translation shown instead", {{u"a1"_qs, u"你好，请说"_qs}, {u"b2"_qs, u"当然"_qs}}, true},
        {"reset", {}, true},
    };
    for (const auto& [what, entries, change] : steps) {
        transcript.update(signatureOf(entries), !entries.isEmpty());
        EXPECT_EQ(changed(), change) << what;
    }
}

} // namespace
} // namespace vantoro
