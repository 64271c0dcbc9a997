// The wide transcript's signature kept row by row from the list model's signals, against the
// same signature rebuilt over every row after each step.

#include "support/printers.h"
#include "ui/interview/expanded_transcript_signature.h"
#include "ui/interview/follow_bottom/transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

// Checks a signature that is kept up to date row by row against a slow but simple one.
// rebuiltSignature() walks all rows of the list model, works out the text each would show and
// computes the signature from nothing, while ExpandedTranscriptSignature follows the model's
// signals. run() applies a list of steps and compares the two after each one. Steps build on each
// other, so their order is part of every test.
struct Shown {
    QString id;
    QString text;
};

// The reference value. It keeps no state between calls and reads the rows only through the model's
// roles, so it cannot repeat an error made in following the signals.
QString rebuiltSignature(const InterviewMessageListModel& rows, bool translating, ShowTranslation show)
{
    using Model = InterviewMessageListModel;
    QList<Shown> shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        // The shown text depends on the original, its translation, the speaker and the two display
        // settings, so a change in any of these may change the signature.
        shown.append({rows.data(index, Model::IdRole).toString(),
                      expandedTranscriptBody(rows.data(index, Model::TextRole).toString(),
                                             rows.data(index, Model::TextTranslationRole).toString(),
                                             rows.data(index, Model::FromMicrophoneRole).toBool(), translating, show)});
    }
    return transcriptSignature(shown, [](const Shown& entry) { return entry.text; });
}

class ExpandedTranscriptSignatureTest : public ::testing::Test {
protected:
    // The text names the step in a failure message; the action changes the model or the display
    // settings.
    struct Step {
        const char* what;
        std::function<void()> act;
    };

    // The arrival number decides where a message's rows go. Applying the same arrival and id again
    // updates that message.
    void apply(quint64 arrival, const InterviewCopilotMessage& message) { rows.apply(arrival, message); }
    // Keeps a copy of the settings for rebuiltSignature() and passes the same values to the
    // signature. Calling setShown() directly would leave the two sides measuring different texts.
    void show(bool translating, ShowTranslation shown)
    {
        m_translating = translating;
        m_show = shown;
        signature.setShown(translating, shown);
    }

    // After each step the kept signature equals the rebuilt one, its key moves exactly when
    // the signature does, and it is 0 exactly while there are no rows.
    void run(const std::vector<Step>& steps)
    {
        for (const auto& [what, act] : steps) {
            SCOPED_TRACE(what);
            // Text and key are taken before the step, as the checks are about whether they move
            // together.
            const QString before = signature.text();
            const qint64 keyBefore = signature.key();
            act();
            // Stops the run at the first mismatch, since later steps start from the state this one
            // left.
            ASSERT_EQ(signature.text(), rebuiltSignature(rows, m_translating, m_show));
            // Works in both directions: a key that stays while the text changes would hide an
            // update, and a key that moves alone would announce one that did not happen.
            EXPECT_EQ(signature.key() != keyBefore, signature.text() != before);
            EXPECT_EQ(signature.key() == 0, rows.rowCount() == 0);
        }
    }

    // Declared before the signature, which is built on these rows and must be destroyed first.
    InterviewMessageListModel rows{InterviewMessageListModel::Rows::speechToText};
    ExpandedTranscriptSignature signature{rows, true, ShowTranslation::both};

private:
    // The starting values must equal those given to the signature's constructor above, or the
    // first comparison would already fail.
    bool m_translating = true;
    ShowTranslation m_show = ShowTranslation::both;
};

TEST_F(ExpandedTranscriptSignatureTest, GrowsAtTheEndAsMessagesStream)
{
    // The changes stay at or near the end, as in live speech. One step rewrites text without
    // changing its length, so that a comparison by length alone would not do.
    run({
        {"first words", [&] { apply(0, {.id = u"a"_qs, .sound = u"tell me"_qs}); }},
        {"they grow", [&] { apply(0, {.id = u"a"_qs, .sound = u"tell me about it"_qs}); }},
        {"rewritten at the same length", [&] { apply(0, {.id = u"a"_qs, .sound = u"tell me abOUT it"_qs}); }},
        {"blank until spoken shows dots", [&] { apply(0, {.id = u"a"_qs, .sound = u"   "_qs}); }},
        {"the user answers", [&] { apply(0, {.id = u"a"_qs, .sound = u"ok"_qs, .microphone = u"sure"_qs}); }},
        {"a translation arrives",
         [&] { apply(0, {.id = u"a"_qs, .sound = u"ok"_qs, .soundTranslation = u"好的"_qs}); }},
        {"a second message", [&] { apply(1, {.id = u"b"_qs, .sound = u"next"_qs}); }},
        {"its partial grows", [&] { apply(1, {.id = u"b"_qs, .sound = u"next question"_qs}); }},
    });
}

TEST_F(ExpandedTranscriptSignatureTest, FollowsChangesAndInsertsBeforeTheLastRow)
{
    // Here rows before the last one change or are inserted, so later rows move. The user's speech
    // for message 0 becomes row 1 and pushes 1 and 2 down. Arrival 7 comes before 5, and 5 must
    // then go between 2 and 7.
    run({
        {"three messages",
         [&] {
             // The counter serves as both arrival and id, giving messages "0", "1" and "2" in that
             // order.
             for (quint64 i = 0; i < 3; ++i)
                 apply(i, {.id = QString::number(i), .sound = u"words"_qs});
         }},
        {"the first grows", [&] { apply(0, {.id = u"0"_qs, .sound = u"more words"_qs}); }},
        {"the user's speech goes under the first", [&] { apply(0, {.id = u"0"_qs, .microphone = u"mine"_qs}); }},
        {"the first is rewritten", [&] { apply(0, {.id = u"0"_qs, .sound = u"again"_qs}); }},
        {"the middle one's translation", [&] { apply(1, {.id = u"1"_qs, .soundTranslation = u"词"_qs}); }},
        {"a message arrives out of order", [&] { apply(7, {.id = u"7"_qs, .sound = u"late"_qs}); }},
        {"an earlier arrival lands before it", [&] { apply(5, {.id = u"5"_qs, .microphone = u"between"_qs}); }},
    });
}

TEST_F(ExpandedTranscriptSignatureTest, ClearingRemovesEveryRowAndRefillingStartsAgain)
{
    // Clearing an empty list must change neither text nor key, which stays 0. Filling it again
    // checks that nothing kept from the removed rows leaks into the new signature.
    run({
        {"two messages",
         [&] {
             // Speech from both sides makes two rows of one message, so clearing has three rows to
             // remove.
             apply(0, {.id = u"a"_qs, .sound = u"hi"_qs, .microphone = u"hello"_qs});
             apply(1, {.id = u"b"_qs, .sound = u"bye"_qs});
         }},
        {"cleared", [&] { rows.clear(); }},
        {"cleared again", [&] { rows.clear(); }},
        {"the same message again", [&] { apply(0, {.id = u"a"_qs, .sound = u"hi"_qs, .microphone = u"hello"_qs}); }},
        {"it grows", [&] { apply(0, {.id = u"a"_qs, .sound = u"hi there"_qs}); }},
    });
}

TEST_F(ExpandedTranscriptSignatureTest, TranslationSettingsMeasureEveryRowAgain)
{
    // A change of settings can alter the text of rows that sent no signal. Setting the same values
    // again must leave the key alone, and the row that grows later must be measured under the new
    // settings, not those from the start. The last step changes both settings in one call.
    run({
        {"translated speech and the user's",
         [&] {
             // One row has a translation and the others have none, so each display setting meets
             // both kinds.
             apply(0, {.id = u"a"_qs, .sound = u"hello there"_qs, .soundTranslation = u"你好"_qs});
             apply(1, {.id = u"b"_qs, .sound = u"why"_qs, .microphone = u"because"_qs});
         }},
        {"only the original", [&] { show(true, ShowTranslation::onlyOriginal); }},
        {"only the translation", [&] { show(true, ShowTranslation::onlyTranslation); }},
        {"the same settings", [&] { show(true, ShowTranslation::onlyTranslation); }},
        {"no translating", [&] { show(false, ShowTranslation::onlyTranslation); }},
        {"a row grows under the new settings", [&] { apply(1, {.id = u"b"_qs, .sound = u"why so"_qs}); }},
        {"both", [&] { show(true, ShowTranslation::both); }},
    });
}

} // namespace
} // namespace vantoro
