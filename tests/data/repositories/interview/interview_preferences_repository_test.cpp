/*
 * Checks how the interview settings and answer instructions are stored and read back, which stored
 * values are errors, and what gets logged. Tests either save through the repository and look at
 * the raw values in the store, or put raw values there and read them through the repository, so
 * that both directions are fixed. The fixture gives each test a fresh memory store with a
 * repository over it. LogCapture takes over Qt's message handling while the one test about log
 * lines runs.
 */
#include "data/repositories/interview/interview_preferences_repository.h"
#include "domain/models/interview/interview_printers.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using test::runTask;

// The keys are spelled out rather than taken from the repository. A key renamed there fails these
// tests, as values saved under the old key would no longer be found.
const QString kSpeechLanguageKey = u"INTERVIEW_SPEECH_LANGUAGE"_qs;
const QString kSilenceTimeoutKey = u"INTERVIEW_SILENCE_TIMEOUT"_qs;
const QString kModelTierKey = u"INTERVIEW_MODEL_TIER"_qs;
const QString kKnowledgeBaseKey = u"INTERVIEW_KNOWLEDGE_BASE_ENABLED"_qs;
const QString kAutoJumpKey = u"INTERVIEW_AUTO_JUMP_TO_NEW_QUESTION"_qs;
const QString kUrlKey = u"INTERVIEW_LOCAL_NETWORK_CONNECTION_URL"_qs;
const QString kInstructionsKey = u"INTERVIEW_INTERVIEW_ANSWER_INSTRUCTIONS"_qs;
const QString kCurrentIdKey = u"INTERVIEW_CURRENT_INTERVIEW_ANSWER_INSTRUCTION_ID"_qs;
// Stored in place of an id when none is chosen, which keeps that choice apart from an empty id.
const QString kMarker = u"__MELVANE_DEFAULT_ANSWER_PROMPT__"_qs;

// The repository's log lines while it lives.
class LogCapture {
public:
    LogCapture()
    {
        // The lines are static and outlive the object, so those of an earlier capture are dropped
        // first.
        s_lines.clear();
        // A category that is switched off does not reach the message handler, so both levels the
        // test needs are turned on.
        QLoggingCategory::setFilterRules(
            u"InterviewPreferencesRepository.debug=true\nInterviewPreferencesRepository.warning=true"_qs);
        m_previous = qInstallMessageHandler(&collect);
    }
    // Handler and filter rules belong to the whole process. Left in place, they would go on
    // collecting during later tests.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // A copy would reset the handler a second time when destroyed, so copying is ruled out.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] static const QStringList& lines() { return s_lines; }

private:
    // Qt takes a plain function pointer as handler, so this has to be static and so does the list
    // it fills. While a capture lives, messages of other categories are dropped.
    static void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, "InterviewPreferencesRepository") == 0)
            s_lines.append(message);
    }

    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

class InterviewPreferencesRepositoryTest : public ::testing::Test {
protected:
    // Reads past the repository to see the raw value and its kind. A store error fails the test
    // through EXPECT and then gives nullopt; ASSERT cannot be used in a function that returns a
    // value.
    template<typename T>
    std::optional<T> stored(const QString& key)
    {
        const auto value = m_store.get<T>(key);
        EXPECT_TRUE(value.ok()) << key.toStdString();
        return value.ok() ? value.value() : std::nullopt;
    }

    void storeInstructions(const QStringList& texts) { ASSERT_TRUE(m_store.set(kInstructionsKey, texts).ok()); }

    // A failed read also gives an empty list, so it is the EXPECT that tells it from a store
    // without instructions.
    QList<InterviewAnswerInstruction> readInstructions()
    {
        const auto read = runTask(m_repository.getInterviewAnswerInstructions());
        EXPECT_TRUE(read.ok()) << read.toString().toStdString();
        return read.ok() ? read.value() : QList<InterviewAnswerInstruction>();
    }

    // Has to stay above the repository: members are built in this order, and the repository is
    // constructed from the store.
    test::MemoryPreferenceStore m_store;
    InterviewPreferencesRepository m_repository{m_store};
};

// An absent key is a success without a value, not an error. The instructions differ in that they
// come back as an empty list.
TEST_F(InterviewPreferencesRepositoryTest, FreshInstallReadsNothing)
{
    EXPECT_EQ(runTask(m_repository.getSpeechLanguage()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getSilenceTimeout()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getModelTier()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getKnowledgeBaseEnabled()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getAutoJumpToNewQuestion()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getLocalNetworkConnectionUrl()).value(), std::nullopt);
    EXPECT_EQ(runTask(m_repository.getCurrentInterviewAnswerInstructionId()).value(), std::nullopt);
    EXPECT_TRUE(readInstructions().isEmpty());
}

TEST_F(InterviewPreferencesRepositoryTest, SettingsRoundTripUnderTheirKeysWithTheirKinds)
{
    ASSERT_TRUE(runTask(m_repository.saveSpeechLanguage(u"InterviewCopilotSessionSpeechLanguage.usEnglish"_qs)).ok());
    ASSERT_TRUE(runTask(m_repository.saveSilenceTimeout(1500)).ok());
    ASSERT_TRUE(runTask(m_repository.saveModelTier(u"quality"_qs)).ok());
    // False is the telling value here: it must be stored and read as false, not mistaken for a
    // setting that is absent.
    ASSERT_TRUE(runTask(m_repository.saveKnowledgeBaseEnabled(false)).ok());
    ASSERT_TRUE(runTask(m_repository.saveAutoJumpToNewQuestion(true)).ok());
    ASSERT_TRUE(runTask(m_repository.saveLocalNetworkConnectionUrl(QUrl(u"http://192.168.1.20:8765"_qs))).ok());

    EXPECT_EQ(stored<QString>(kSpeechLanguageKey), u"InterviewCopilotSessionSpeechLanguage.usEnglish"_qs);
    // Saved from a plain int but stored as a 64-bit integer, the kind that has to be asked for
    // here.
    EXPECT_EQ(stored<qint64>(kSilenceTimeoutKey), 1500);
    EXPECT_EQ(stored<QString>(kModelTierKey), u"quality"_qs);
    EXPECT_EQ(stored<bool>(kKnowledgeBaseKey), false);
    EXPECT_EQ(stored<bool>(kAutoJumpKey), true);
    // The address is kept as text and parsed again when read.
    EXPECT_EQ(stored<QString>(kUrlKey), u"http://192.168.1.20:8765"_qs);

    EXPECT_EQ(runTask(m_repository.getSpeechLanguage()).value(), u"InterviewCopilotSessionSpeechLanguage.usEnglish"_qs);
    EXPECT_EQ(runTask(m_repository.getSilenceTimeout()).value(), 1500);
    EXPECT_EQ(runTask(m_repository.getModelTier()).value(), u"quality"_qs);
    EXPECT_EQ(runTask(m_repository.getKnowledgeBaseEnabled()).value(), false);
    EXPECT_EQ(runTask(m_repository.getAutoJumpToNewQuestion()).value(), true);
    EXPECT_EQ(runTask(m_repository.getLocalNetworkConnectionUrl()).value(), QUrl(u"http://192.168.1.20:8765"_qs));
}

// The store tells "no id" (the marker), an empty id and a real id apart, but the first two both
// read as an empty string. A reader can still tell them from an id that was not saved at all,
// which reads as nullopt. The cases share one store, so each save also has to replace the value
// before it.
TEST_F(InterviewPreferencesRepositoryTest, CurrentInstructionIdKeepsItsThreeStatesApart)
{
    struct Case {
        std::optional<QString> saved;
        QString stored;
        QString read;
    };
    const Case cases[] = {
        {std::nullopt, kMarker, u""_qs},
        {u""_qs, u""_qs, u""_qs},
        {u"i-42"_qs, u"i-42"_qs, u"i-42"_qs},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(runTask(m_repository.saveCurrentInterviewAnswerInstructionId(c.saved)).ok());
        EXPECT_EQ(stored<QString>(kCurrentIdKey), c.stored);
        EXPECT_EQ(runTask(m_repository.getCurrentInterviewAnswerInstructionId()).value(), c.read);
    }
}

TEST_F(InterviewPreferencesRepositoryTest, InstructionsAreStoredAsOrderedJsonObjectsAndReadBackInOrder)
{
    const QList<InterviewAnswerInstruction> instructions{
        InterviewAnswerInstruction(u"STAR"_qs, u"情境、任务、行动、结果"_qs, u"a1"_qs),
        InterviewAnswerInstruction(u"Short"_qs, u"Say \"less\""_qs, u"b2"_qs),
    };

    ASSERT_TRUE(runTask(m_repository.saveInterviewAnswerInstructions(instructions)).ok());

    // Comparing the text fixes the key order id, name, description. It also shows that Chinese
    // characters are stored unescaped, while each quote in the second description gets a
    // backslash.
    EXPECT_EQ(stored<QStringList>(kInstructionsKey),
              (QStringList{u"{\"id\":\"a1\",\"name\":\"STAR\",\"description\":\"情境、任务、行动、结果\"}"_qs,
                           u"{\"id\":\"b2\",\"name\":\"Short\",\"description\":\"Say \\\"less\\\"\"}"_qs}));
    EXPECT_EQ(readInstructions(), instructions);
}

TEST_F(InterviewPreferencesRepositoryTest, EntriesWithoutAUsableIdGetAStableLegacyId)
{
    // The entries have, in order, no id, a blank id, an id with spaces around it and an id that is
    // a number. The third one keeps its id, trimmed to "kept"; the others get a derived one.
    storeInstructions({
        u"{\"name\":\"STAR\",\"description\":\"\"}"_qs,
        u"{\"id\":\"   \",\"name\":\"星\",\"description\":\"情境 任务\"}"_qs,
        u"{\"id\":\"  kept  \",\"name\":null}"_qs,
        u"{\"id\":7,\"name\":\"STAR\"}"_qs,
    });

    const auto first = readInstructions();
    ASSERT_EQ(first.size(), 4);
    // SHA-256 over "<position>\0<name>\0<description>" in UTF-8, computed outside the app.
    EXPECT_EQ(first[0], InterviewAnswerInstruction(u"STAR"_qs, u""_qs, u"legacy-8e0a969899b1ae76e748"_qs));
    // The prefix "legacy-" has 7 characters and 20 hex digits of the hash follow, which makes 27.
    EXPECT_EQ(first[0].id().size(), 27);
    EXPECT_EQ(first[1].id(), u"legacy-bce5fafa992dbc469dbe"_qs);
    // A null name and a missing description both read as empty text.
    EXPECT_EQ(first[2], InterviewAnswerInstruction(u""_qs, u""_qs, u"kept"_qs));
    // This entry has the same name as the first and no description text either, so its position is
    // what gives it a different id.
    EXPECT_EQ(first[3].id(), u"legacy-0ec040ba1b8b61ddb50c"_qs);
    // Reading again must derive the same ids, or an id saved as the current one would stop
    // matching its entry.
    EXPECT_EQ(readInstructions(), first);

    // The second entry here is the first one from above, moved from index 0 to index 1. Its id
    // changes with it, so a derived id is stable only while the entry keeps its place.
    storeInstructions({u"{\"id\":\"x\"}"_qs, u"{\"name\":\"STAR\",\"description\":\"\"}"_qs});
    EXPECT_EQ(readInstructions().at(1).id(), u"legacy-0691a6093913db63f25e"_qs);
}

TEST_F(InterviewPreferencesRepositoryTest, OneMalformedEntryFailsTheWholeRead)
{
    struct Case {
        QString entry;
        QString message;
    };
    // The first two are valid JSON but not objects, the third is not JSON, and the last two hold a
    // field of the wrong kind. The message tells these cases apart.
    const Case cases[] = {
        {u"[1]"_qs, u"interview answer instruction must be an object"_qs},
        {u"\"text\""_qs, u"interview answer instruction must be an object"_qs},
        {u"{not json"_qs, u"interview answer instruction is not JSON"_qs},
        {u"{\"name\":5}"_qs, u"Expected text at \"name\""_qs},
        {u"{\"description\":[\"a\"]}"_qs, u"Expected text at \"description\""_qs},
    };
    for (const Case& c : cases) {
        // A good entry goes first, so the error shows that the read does not fall back to the
        // entries it could parse.
        storeInstructions({u"{\"id\":\"ok\",\"name\":\"n\",\"description\":\"d\"}"_qs, c.entry});
        const auto read = runTask(m_repository.getInterviewAnswerInstructions());
        ASSERT_TRUE(read.error()) << c.entry.toStdString();
        const auto* format = dynamic_cast<const FormatException*>(read.failure().get());
        ASSERT_TRUE(format) << c.entry.toStdString();
        EXPECT_EQ(format->message(), c.message);
    }
}

TEST_F(InterviewPreferencesRepositoryTest, ValuesOfTheWrongKindAreErrors)
{
    using Read = std::function<bool(InterviewPreferencesRepository&)>;
    struct Case {
        QString key;
        PreferenceValue value;
        // The getters return different result types; wrapping each in a function that answers yes
        // or no lets them share one table.
        Read readFails;
    };
    const auto fails = [](auto task) { return runTask(std::move(task)).error() != nullptr; };
    // Near misses count as wrong too, since nothing is converted: the text "800" is not a timeout,
    // and neither the text "true" nor 1.0 is a switch.
    const Case cases[] = {
        {kSpeechLanguageKey, qint64(4), [&](auto& r) { return fails(r.getSpeechLanguage()); }},
        {kSilenceTimeoutKey, u"800"_qs, [&](auto& r) { return fails(r.getSilenceTimeout()); }},
        {kModelTierKey, true, [&](auto& r) { return fails(r.getModelTier()); }},
        {kKnowledgeBaseKey, u"true"_qs, [&](auto& r) { return fails(r.getKnowledgeBaseEnabled()); }},
        {kAutoJumpKey, 1.0, [&](auto& r) { return fails(r.getAutoJumpToNewQuestion()); }},
        {kUrlKey, QStringList{u"http://h"_qs}, [&](auto& r) { return fails(r.getLocalNetworkConnectionUrl()); }},
        {kInstructionsKey, u"[]"_qs, [&](auto& r) { return fails(r.getInterviewAnswerInstructions()); }},
        {kCurrentIdKey, qint64(1), [&](auto& r) { return fails(r.getCurrentInterviewAnswerInstructionId()); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_store.setValue(c.key, c.value).ok());
        EXPECT_TRUE(c.readFails(m_repository)) << c.key.toStdString();
    }
}

TEST_F(InterviewPreferencesRepositoryTest, AnUnparsableAddressIsAnError)
{
    // The value is text, as it should be, but "port" is not a number, so it is the parsing of the
    // address that fails.
    ASSERT_TRUE(m_store.set(kUrlKey, u"http://192.168.1.20:port"_qs).ok());

    EXPECT_TRUE(runTask(m_repository.getLocalNetworkConnectionUrl()).error());
}

TEST_F(InterviewPreferencesRepositoryTest, StoreFailuresBecomeErrors)
{
    for (const QString& key : {kSilenceTimeoutKey, kInstructionsKey, kCurrentIdKey})
        m_store.refuseWrites(key);

    EXPECT_TRUE(runTask(m_repository.saveSilenceTimeout(900)).error());
    // An empty list is still written to the store, so the refusal shows here as well.
    const auto instructions = runTask(m_repository.saveInterviewAnswerInstructions({}));
    ASSERT_TRUE(instructions.error());
    EXPECT_EQ(instructions.failure()->toString(), u"StorageException: Failed to save interview answer instructions"_qs);
    const auto currentId = runTask(m_repository.saveCurrentInterviewAnswerInstructionId(std::nullopt));
    ASSERT_TRUE(currentId.error());
    EXPECT_EQ(currentId.failure()->toString(),
              u"StorageException: Failed to save current interview answer instruction id"_qs);

    // Refused writes are set for single keys, while this makes reads fail whatever the key.
    m_store.failReads(true);
    EXPECT_TRUE(runTask(m_repository.getModelTier()).error());
    EXPECT_TRUE(runTask(m_repository.getInterviewAnswerInstructions()).error());
}

TEST_F(InterviewPreferencesRepositoryTest, LogLinesShowValuesButOnlyHostAndPortOfAnAddress)
{
    // Must exist before the first save, because lines logged earlier are not collected.
    const LogCapture log;

    ASSERT_TRUE(runTask(m_repository.saveSilenceTimeout(900)).ok());
    ASSERT_TRUE(runTask(m_repository.saveLocalNetworkConnectionUrl(QUrl(u"http://10.0.0.2:8765/relay?k=s"_qs))).ok());
    // Without a port in the address, the line says "default" in its place.
    ASSERT_TRUE(runTask(m_repository.saveLocalNetworkConnectionUrl(QUrl(u"http://10.0.0.3/relay"_qs))).ok());
    ASSERT_TRUE(runTask(m_repository.saveCurrentInterviewAnswerInstructionId(std::nullopt)).ok());
    // The failed save is logged with the store's own message, which names the refused key.
    m_store.refuseWrites(kModelTierKey);
    ASSERT_TRUE(runTask(m_repository.saveModelTier(u"speed"_qs)).error());

    EXPECT_EQ(log.lines(),
              (QStringList{
                  u"Saved silence timeout: 900"_qs,
                  u"Saved local network connection url for 10.0.0.2:8765"_qs,
                  u"Saved local network connection url for 10.0.0.3:default"_qs,
                  u"Saved current interview answer instruction id: null"_qs,
                  u"Failed to save model tier: StorageException: Preference write refused: "
                  "INTERVIEW_MODEL_TIER"_qs,
              }));
}

} // namespace
} // namespace vantoro
