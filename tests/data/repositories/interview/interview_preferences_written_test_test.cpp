/*
 * Checks how the interview preferences repository turns the written-test language and the
 * instruction list into stored values and back. The tests put a repository over an in-memory store
 * and go through both sides, so the raw stored form and the decoded value are each pinned. Stored
 * text that can't be understood falls back to a default or is skipped, while a store failure or a
 * value of the wrong kind comes back as an error.
 */
#include "data/repositories/interview/interview_preferences_repository.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {

// GoogleTest finds this printer by argument-dependent lookup, which doesn't look into an unnamed
// namespace, so it has to stay out here in vantoro.
void PrintTo(const SimpleWrittenTestQuestionInstruction& instruction, std::ostream* out)
{
    *out << instruction.toString().toStdString();
}

namespace {

using test::runTask;
using Instruction = SimpleWrittenTestQuestionInstruction;

const QString kWrittenTestInstructionsKey = u"INTERVIEW_SIMPLE_WRITTEN_TEST_QUESTION_INSTRUCTIONS"_qs;
const QString kAlgoLangKey = u"INTERVIEW_ALGO_PROGRAMMING_LANG"_qs;

// The store is declared first because the repository is constructed from it; members are built in
// declaration order and destroyed in reverse.
struct WrittenTestPreferences {
    test::MemoryPreferenceStore store;
    InterviewPreferencesRepository repository{store};
};

TEST(WrittenTestPreferencesTest, TheLanguageReadsOnlyFromItsFullTextForm)
{
    struct Case {
        std::optional<PreferenceValue> stored;
        std::optional<WrittenTestAlgoProgrammingLang> expected; // none: an Error
    };
    // A missing value, a bare "golang", a prefix in the wrong letter case and an unknown language
    // read as python. An integer isn't text at all, so it gives an error instead of the fallback.
    const Case cases[] = {
        {std::nullopt, WrittenTestAlgoProgrammingLang::python},
        {u"WrittenTestAlgoProgrammingLang.golang"_qs, WrittenTestAlgoProgrammingLang::golang},
        {u"WrittenTestAlgoProgrammingLang.javascript"_qs, WrittenTestAlgoProgrammingLang::javascript},
        {u"golang"_qs, WrittenTestAlgoProgrammingLang::python},
        {u"writtentestalgoprogramminglang.cpp"_qs, WrittenTestAlgoProgrammingLang::python},
        {u"WrittenTestAlgoProgrammingLang.rust"_qs, WrittenTestAlgoProgrammingLang::python},
        {qint64(2), std::nullopt},
    };
    for (const Case& c : cases) {
        WrittenTestPreferences p;
        // An empty optional leaves the key unset, which is how the first row tests absence.
        if (c.stored) {
            ASSERT_TRUE(p.store.setValue(kAlgoLangKey, *c.stored).ok());
        }
        const auto read = runTask(p.repository.getAlgoProgrammingLang());
        const std::string label = (read.error() ? read.failure()->toString() : enumText(read.value())).toStdString();
        if (!c.expected) {
            EXPECT_TRUE(read.error()) << label;
            // An error has no value to compare, so the checks below must not run for it.
            continue;
        }
        ASSERT_TRUE(read.ok()) << label;
        EXPECT_EQ(read.value(), *c.expected) << label;
    }
}

TEST(WrittenTestPreferencesTest, EveryLanguageIsStoredAsItsTextFormAndReadsBack)
{
    for (const auto lang : kWrittenTestAlgoProgrammingLangs) {
        // A new store for each language keeps a value saved in an earlier round from satisfying
        // the read.
        WrittenTestPreferences p;
        ASSERT_TRUE(runTask(p.repository.saveAlgoProgrammingLang(lang)).ok());

        // Reading the store directly pins the stored text; a round trip alone would also pass if
        // saving and loading changed format together.
        EXPECT_EQ(p.store.get<QString>(kAlgoLangKey).value(), describe(lang));
        EXPECT_EQ(runTask(p.repository.getAlgoProgrammingLang()).value(), lang);
    }
}

TEST(WrittenTestPreferencesTest, InstructionsAreStoredAsNameAndDescriptionInListOrder)
{
    WrittenTestPreferences p;
    // A key that was never written reads as an empty list, not as an error.
    EXPECT_EQ(runTask(p.repository.getSimpleWrittenTestQuestionInstructions()).value(), QList<Instruction>());

    // The last instruction is blank in both fields and must survive saving and loading; the second
    // one checks that quotes are escaped.
    const QList<Instruction> saved{{u"简洁"_qs, u"只给答案"_qs}, {u"Steps"_qs, u"Show \"every\" step"_qs}, {}};
    ASSERT_TRUE(runTask(p.repository.saveSimpleWrittenTestQuestionInstructions(saved)).ok());

    EXPECT_EQ(p.store.get<QStringList>(kWrittenTestInstructionsKey).value(),
              (QStringList{uR"({"name":"简洁","description":"只给答案"})"_qs,
                           uR"({"name":"Steps","description":"Show \"every\" step"})"_qs,
                           uR"({"name":"","description":""})"_qs}));
    EXPECT_EQ(runTask(p.repository.getSimpleWrittenTestQuestionInstructions()).value(), saved);
}

TEST(WrittenTestPreferencesTest, AnUnreadableInstructionIsSkippedAndTheRestLoad)
{
    WrittenTestPreferences p;
    // Two of the six entries load. An array, broken JSON, a numeric name and a bare JSON string
    // are skipped, while a null description is read as empty text.
    ASSERT_TRUE(p.store
                    .set(kWrittenTestInstructionsKey,
                         QStringList{u"[]"_qs, uR"({"name":"a","description":"b"})"_qs, u"{not json"_qs,
                                     uR"({"name":5})"_qs, uR"({"name":"c","description":null})"_qs, u"\"text\""_qs})
                    .ok());

    const auto read = runTask(p.repository.getSimpleWrittenTestQuestionInstructions());

    ASSERT_TRUE(read.ok()) << read.toString().toStdString();
    EXPECT_EQ(read.value(), (QList<Instruction>{{u"a"_qs, u"b"_qs}, {u"c"_qs, QString()}}));
}

TEST(WrittenTestPreferencesTest, StoreFailuresAndValuesOfTheWrongKindAreErrors)
{
    WrittenTestPreferences p;
    // One string is stored where a list of strings is expected. This write must come before
    // refuseWrites, which would reject it.
    ASSERT_TRUE(p.store.set(kWrittenTestInstructionsKey, u"[]"_qs).ok());
    EXPECT_TRUE(runTask(p.repository.getSimpleWrittenTestQuestionInstructions()).error());

    p.store.refuseWrites(kWrittenTestInstructionsKey);
    p.store.refuseWrites(kAlgoLangKey);
    EXPECT_TRUE(runTask(p.repository.saveSimpleWrittenTestQuestionInstructions({{u"a"_qs, u"b"_qs}})).error());
    EXPECT_TRUE(runTask(p.repository.saveAlgoProgrammingLang(WrittenTestAlgoProgrammingLang::cpp)).error());

    p.store.failReads(true);
    EXPECT_TRUE(runTask(p.repository.getAlgoProgrammingLang()).error());
}

} // namespace
} // namespace vantoro
