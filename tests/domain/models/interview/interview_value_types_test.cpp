/*
 * Pins down the small value types behind an interview session: their equality and hashes, text
 * forms, JSON and fallback rules. Most tests build a value, copy or convert it, and compare the
 * result with a whole expected value, so a field that gets lost shows up. Optional settings can be
 * cleared through copyWith while required ones keep their value, and model tiers are compared by
 * object rather than by content. Exact texts are spelled out where the written form itself
 * matters.
 */
#include "domain/models/interview/interview_answer_instruction.h"
#include "domain/models/interview/interview_audio_packet.h"
#include "domain/models/interview/interview_copilot_message.h"
#include "domain/models/interview/interview_copilot_session_settings.h"
#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/interview/interview_model_tier.h"
#include "domain/models/interview/interview_printers.h"
#include "domain/models/interview/written_test_algo_programming_lang.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Language = InterviewCopilotSessionSpeechLanguage;

// Each field has its own text, so two fields swapped in writing or reading would show. The Chinese
// text and the asterisks must pass through unchanged.
const InterviewCopilotMessage kFullMessage{
    .id = u"m1"_qs,
    .question = u"你为什么离职？"_qs,
    .answer = u"**因为**成长"_qs,
    .sound = u"why did you leave"_qs,
    .microphone = u"because"_qs,
    .soundTranslation = u"你为什么离开"_qs,
    .questionTranslation = u"why did you quit?"_qs,
};

TEST(InterviewCopilotMessageTest, JsonWritesTheSevenKeysInOrderAndReadsBackEqual)
{
    const Json json = kFullMessage.toJson();

    // Compared as text so that the order of the keys, their snake_case names and the unescaped
    // Chinese are all checked. The two raw literals join without a gap.
    EXPECT_EQ(
        json.dump(),
        R"({"id":"m1","question":"你为什么离职？","answer":"**因为**成长","sound":"why did you leave",)"
        R"("microphone":"because","sound_translation":"你为什么离开","question_translation":"why did you quit?"})");
    const auto read = InterviewCopilotMessage::fromJson(json);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), kFullMessage);
}

TEST(InterviewCopilotMessageTest, EveryKeyMustHoldText)
{
    const Json valid = kFullMessage.toJson();
    struct Case {
        const char* key;
        Json value;
        bool erase;
    };
    // A key that is missing, a number, null and an array: an absent key and an explicit null are
    // both refused rather than read as empty text. The value of the erased case is not used.
    const Case cases[] = {
        {"id", nullptr, true},
        {"answer", 42, false},
        {"sound", nullptr, false},
        {"question_translation", Json::array(), false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the key under test is the only thing wrong with the
        // object.
        Json json = valid;
        if (c.erase)
            json.erase(c.key);
        else
            json[c.key] = c.value;
        const auto read = InterviewCopilotMessage::fromJson(json);
        ASSERT_TRUE(read.error()) << c.key;
        // The cast gives null for any other kind of failure, so this checks the type, and the next
        // line checks that the message names the offending key.
        EXPECT_TRUE(dynamic_cast<const FormatException*>(read.failure().get())) << c.key;
        EXPECT_TRUE(read.failure()->toString().contains(QString::fromUtf8(c.key))) << c.key;
    }
    // A root that is not an object must come back as an error as well.
    EXPECT_TRUE(InterviewCopilotMessage::fromJson(Json::array()).error());
}

TEST(InterviewCopilotMessageTest, TextFormNamesEveryField)
{
    const InterviewCopilotMessage message{.id = u"a"_qs, .answer = u"b"_qs};
    EXPECT_EQ(message.toString(),
              u"InterviewCopilotMessage(id: a, question: , answer: b, sound: , microphone: , soundTranslation: , "
              "questionTranslation: )"_qs);
}

// Settings with every field away from its default, such as 1200 instead of 800 for the silence
// timeout, so that a copy which drops a field cannot pass unnoticed. Each call makes a new model
// tier, and tiers compare by identity, so two results of this function are not equal: keep one and
// compare with that.
InterviewCopilotSessionSettings fullSettings()
{
    return InterviewCopilotSessionSettings{
        .resume = Thread{.id = u"12"_qs, .title = u"CV"_qs, .updatedAt = QDateTime::fromMSecsSinceEpoch(1000)},
        .jdAttachment = InterviewJdAttachment{.attemptId = 9, .title = u"Backend"_qs},
        .mode = InterviewCopilotSessionMode::doubleStream,
        .speechLanguage = Language::usEnglish,
        .modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"speed"_qs}),
        .knowledgeBaseEnabled = false,
        .silenceTimeout = 1200,
        .translateTo = Language::cnMandarin,
        .currentInterviewAnswerInstruction = InterviewAnswerInstruction(u"STAR"_qs, u"Use STAR"_qs, u"i1"_qs),
        .selectedEdgeNodeId = u"node-1"_qs,
        .selectedEdgeRegion = u"hk"_qs,
    };
}

TEST(InterviewCopilotSessionSettingsTest, DefaultsAreThoseOfAFreshSession)
{
    const InterviewCopilotSessionSettings settings;

    EXPECT_EQ(settings.mode, InterviewCopilotSessionMode::singleStream);
    EXPECT_EQ(settings.speechLanguage, Language::cnMandarin);
    EXPECT_TRUE(settings.knowledgeBaseEnabled);
    EXPECT_EQ(settings.silenceTimeout, 800);
    // The seven optional fields joined in one condition: a single one that is set makes it true
    // and fails the check.
    EXPECT_FALSE(settings.resume || settings.jdAttachment || settings.modelTier || settings.translateTo
                 || settings.currentInterviewAnswerInstruction || settings.selectedEdgeNodeId
                 || settings.selectedEdgeRegion);
}

TEST(InterviewCopilotSessionSettingsTest, CopyWithClearsOptionalFieldsPassedAsNoneAndKeepsTheRest)
{
    const auto settings = fullSettings();

    // Naming a field with an empty value clears it, which differs from leaving it out. The model
    // tier is a shared pointer, so its empty value is nullptr.
    const auto cleared = settings.copyWith({
        .resume = std::nullopt,
        .jdAttachment = std::nullopt,
        .modelTier = nullptr,
        .translateTo = std::nullopt,
        .currentInterviewAnswerInstruction = std::nullopt,
        .selectedEdgeNodeId = std::nullopt,
        .selectedEdgeRegion = std::nullopt,
    });
    // The expected value starts from the defaults and takes over just the four fields that cannot
    // be empty, so all seven optional ones must have been cleared.
    EXPECT_EQ(cleared,
              InterviewCopilotSessionSettings().copyWith({
                  .mode = settings.mode,
                  .speechLanguage = settings.speechLanguage,
                  .knowledgeBaseEnabled = settings.knowledgeBaseEnabled,
                  .silenceTimeout = settings.silenceTimeout,
              }));

    // "None" for a field that cannot be empty, and fields not passed at all, keep their value.
    EXPECT_EQ(settings.copyWith({.mode = std::nullopt, .silenceTimeout = std::nullopt}), settings);
    EXPECT_EQ(settings.copyWith({}), settings);

    const auto changed = settings.copyWith({.translateTo = Language::jaJapanese, .selectedEdgeRegion = u"sg"_qs});
    EXPECT_EQ(changed.translateTo, Language::jaJapanese);
    EXPECT_EQ(changed.selectedEdgeRegion, u"sg"_qs);
    // Putting the two old values back must give the original again, which shows that the first
    // copy touched nothing else.
    EXPECT_EQ(changed.copyWith({.translateTo = settings.translateTo, .selectedEdgeRegion = u"hk"_qs}), settings);
}

TEST(InterviewCopilotSessionSettingsTest, ModelTiersCompareByIdentity)
{
    const InterviewModelTier fields{.id = u"speed"_qs, .label = u"Speed"_qs};
    const auto tier = std::make_shared<const InterviewModelTier>(fields);
    // Same fields as tier but another object, which is enough to make the settings differ below.
    const auto twin = std::make_shared<const InterviewModelTier>(fields);
    const auto settings = InterviewCopilotSessionSettings().copyWith({.modelTier = tier});

    EXPECT_EQ(settings, InterviewCopilotSessionSettings().copyWith({.modelTier = tier}));
    // Equal settings must hash alike. Nothing is asked of the hash for twin, since unequal values
    // may share one.
    EXPECT_EQ(qHash(settings), qHash(InterviewCopilotSessionSettings().copyWith({.modelTier = tier})));
    EXPECT_NE(settings, InterviewCopilotSessionSettings().copyWith({.modelTier = twin}));
}

TEST(InterviewCopilotSessionSettingsTest, CopyResumeWithReplacesOnlyTheDocument)
{
    // Without a resume there is nothing to put the document into, so the result is empty instead
    // of a new resume.
    EXPECT_FALSE(InterviewCopilotSessionSettings().copyResumeWith(Resume{}));

    const auto settings = fullSettings();
    const Resume document{.personalInfo = {.name = u"Lin"_qs}, .education = QList<ResumeEducationItem>{}};
    const auto copied = settings.copyResumeWith(document);

    ASSERT_TRUE(copied);
    // The outer resume is the chosen thread, the inner one the document it carries.
    EXPECT_EQ(copied->resume->resume, document);
    // With the old thread put back the copy equals the original, so no setting besides the resume
    // was changed.
    EXPECT_EQ(copied->copyWith({.resume = settings.resume}), settings);
}

TEST(InterviewCopilotSessionSettingsTest, TextFormShowsEachValueInItsOwnForm)
{
    const auto text = InterviewCopilotSessionSettings().copyWith({.translateTo = Language::frFrench}).toString();

    // Empty fields read "null", booleans are spelled out, and enumerators carry the name of their
    // type in front.
    EXPECT_EQ(text,
              u"InterviewCopilotSessionSettings(resume: null, jdAttachment: null, "
              "mode: InterviewCopilotSessionMode.singleStream, "
              "speechLanguage: InterviewCopilotSessionSpeechLanguage.cnMandarin, modelTier: null, "
              "knowledgeBaseEnabled: true, silenceTimeout: 800, "
              "translateTo: InterviewCopilotSessionSpeechLanguage.frFrench, currentInterviewAnswerInstruction: null, "
              "selectedEdgeNodeId: null, selectedEdgeRegion: null)"_qs);
}

TEST(InterviewCopilotSessionOptionsTest, SpeechLanguagesKeepTheirOrderWithDistinctNamesAndCodes)
{
    QSet<QString> names;
    QSet<QString> codes;
    for (std::size_t i = 0; i < kInterviewCopilotSessionSpeechLanguages.size(); ++i) {
        const Language language = kInterviewCopilotSessionSpeechLanguages[i];
        // The position in the list must equal the enumerator's number, so inserting or moving a
        // language in just one of the two places fails here.
        EXPECT_EQ(static_cast<std::size_t>(language), i);
        names.insert(name(language));
        codes.insert(wireCode(language));
        EXPECT_FALSE(label(language).isEmpty());
    }
    // A set keeps one copy of equal texts: if two of the 33 languages shared a name or a code, its
    // set would hold 32.
    EXPECT_EQ(names.size(), 33);
    EXPECT_EQ(codes.size(), 33);
    EXPECT_EQ(kInterviewCopilotSessionSpeechLanguages.front(), Language::cnMandarin);
    EXPECT_EQ(kInterviewCopilotSessionSpeechLanguages.back(), Language::elGreek);
    EXPECT_EQ(wireCode(Language::cnInformationTechnology), u"zh-CN-it"_qs);
    EXPECT_EQ(wireCode(Language::filFilipino), u"fil-PH"_qs);
    EXPECT_EQ(label(Language::nbNorwegian), u"Norsk bokmål"_qs);
    EXPECT_EQ(describe(Language::elGreek), u"InterviewCopilotSessionSpeechLanguage.elGreek"_qs);
    EXPECT_EQ(describe(InterviewCopilotSessionMode::doubleStream), u"InterviewCopilotSessionMode.doubleStream"_qs);
    EXPECT_EQ(describe(InterviewAudioPacketFormat::pcmS16le16kMono), u"InterviewAudioPacketFormat.pcmS16le16kMono"_qs);
}

// Stored choices and the wire carry these texts, whatever the enumerators are called.
TEST(WrittenTestAlgoProgrammingLangTest, EveryLanguageHasItsFixedNameAndStoredForm)
{
    const std::array<std::pair<WrittenTestAlgoProgrammingLang, QString>, 5> table{{
        {WrittenTestAlgoProgrammingLang::python, u"python"_qs},
        {WrittenTestAlgoProgrammingLang::java, u"java"_qs},
        {WrittenTestAlgoProgrammingLang::cpp, u"cpp"_qs},
        {WrittenTestAlgoProgrammingLang::javascript, u"javascript"_qs},
        {WrittenTestAlgoProgrammingLang::golang, u"golang"_qs},
    }};
    // Checked first because the loop runs to the table's size and would index past a shorter list.
    // A language added without a row here fails too.
    ASSERT_EQ(kWrittenTestAlgoProgrammingLangs.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [lang, text] = table.at(i);
        EXPECT_EQ(kWrittenTestAlgoProgrammingLangs.at(i), lang);
        EXPECT_EQ(name(lang), text);
        EXPECT_EQ(describe(lang), u"WrittenTestAlgoProgrammingLang."_qs + text);
    }
}

// Accepts a lowercase version 4 UUID without braces: the third group starts with the version digit
// 4, the fourth with 8, 9, a or b for the variant. The pattern is anchored, so surrounding text,
// even a blank, makes it fail.
bool isFreshUuid(const QString& id)
{
    static const QRegularExpression v4(
        QRegularExpression::anchoredPattern(u"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"_qs));
    return v4.match(id).hasMatch();
}

TEST(InterviewAnswerInstructionTest, IdIsTrimmedOrElseAFreshUuid)
{
    EXPECT_EQ(InterviewAnswerInstruction(u"n"_qs, u"d"_qs, u"  abc  "_qs).id(), u"abc"_qs);

    // An id of nothing but blanks is empty after trimming and is treated like one that was not
    // given.
    const QString blank = InterviewAnswerInstruction(u"n"_qs, u"d"_qs, u"   "_qs).id();
    const QString absent = InterviewAnswerInstruction(u"n"_qs, u"d"_qs).id();
    EXPECT_TRUE(isFreshUuid(blank)) << blank.toStdString();
    EXPECT_TRUE(isFreshUuid(absent)) << absent.toStdString();
    // Two instructions without a usable id must not end up sharing one.
    EXPECT_NE(blank, absent);
}

TEST(InterviewAnswerInstructionTest, CopiesGoThroughConstructionAgain)
{
    // The blanks around the name and description are there on purpose: construction trims the id
    // but leaves these two as they are.
    const InterviewAnswerInstruction instruction(u"  A "_qs, u" b  "_qs, u"i1"_qs);

    const auto renamed = instruction.copyWith({.name = u"x"_qs});
    EXPECT_EQ(renamed, InterviewAnswerInstruction(u"x"_qs, u" b  "_qs, u"i1"_qs));
    EXPECT_EQ(instruction.copyWith({.id = u" i2 "_qs}).id(), u"i2"_qs);
    // An empty id in a copy does not keep "i1"; it goes through the constructor and yields a new
    // UUID.
    EXPECT_TRUE(isFreshUuid(instruction.copyWith({.id = u""_qs}).id()));
    // normalized() is the step that trims name and description, and it keeps the id.
    EXPECT_EQ(instruction.normalized(), InterviewAnswerInstruction(u"A"_qs, u"b"_qs, u"i1"_qs));
    EXPECT_EQ(instruction.toString(), u"InterviewAnswerInstruction(id: i1, name:   A , description:  b  )"_qs);
}

TEST(InterviewAnswerInstructionTest, ValidationExceptionNamesItsFailure)
{
    EXPECT_EQ(InterviewAnswerInstructionValidationException(InterviewAnswerInstructionValidationFailure::duplicateId)
                  .toString(),
              u"InterviewAnswerInstructionValidationException(duplicateId)"_qs);
}

TEST(InterviewJdAttachmentTest, EqualByValueWithTextForm)
{
    const InterviewJdAttachment attachment{.attemptId = 41, .title = u"Go 后端"_qs};

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(attachment, (InterviewJdAttachment{.attemptId = 41, .title = u"Go 后端"_qs}));
    EXPECT_EQ(qHash(attachment), qHash(InterviewJdAttachment{.attemptId = 41, .title = u"Go 后端"_qs}));
    EXPECT_NE(attachment, (InterviewJdAttachment{.attemptId = 42, .title = u"Go 后端"_qs}));
    EXPECT_EQ(attachment.toString(), u"InterviewJdAttachment(attemptId: 41, title: Go 后端)"_qs);
}

// Makes a new object on each call, so comparing the pointers tells apart even tiers with the same
// id.
SharedInterviewModelTier tier(const char16_t* id, bool isDefault = false)
{
    return std::make_shared<const InterviewModelTier>(
        InterviewModelTier{.id = QString::fromUtf16(id), .isDefault = isDefault});
}

TEST(InterviewModelTierCatalogTest, DefaultTierAndLookUpFallBackInOrder)
{
    const auto speed = tier(u"speed");
    const auto balanced = tier(u"balanced", true);
    const auto quality = tier(u"quality");
    // Three catalogs, one for each step of the fallback: the named id exists, it is gone but a
    // tier is marked as default, and neither holds. The first picks quality although balanced is
    // marked, the second balanced, the third the first tier in the list.
    const InterviewModelTierCatalog named{.defaultTierId = u"quality"_qs, .tiers = {speed, balanced, quality}};
    const InterviewModelTierCatalog marked{.defaultTierId = u"gone"_qs, .tiers = {speed, balanced, quality}};
    const InterviewModelTierCatalog plain{.defaultTierId = u"gone"_qs, .tiers = {speed, quality}};

    EXPECT_EQ(named.defaultTier(), quality);
    EXPECT_EQ(marked.defaultTier(), balanced);
    EXPECT_EQ(plain.defaultTier(), speed);
    // With no tiers at all the result is a null pointer, which callers have to expect.
    EXPECT_EQ(InterviewModelTierCatalog{}.defaultTier(), nullptr);

    struct Case {
        std::optional<QString> id;
        SharedInterviewModelTier expected;
    };
    // No id, an empty one and an unknown one all lead to the catalog's default tier. The id is
    // matched exactly, without trimming, so " speed" with its leading blank also ends at quality.
    const Case cases[] = {
        {std::nullopt, quality}, {u""_qs, quality},        {u"speed"_qs, speed},
        {u" speed"_qs, quality}, {u"unknown"_qs, quality},
    };
    for (const Case& c : cases)
        EXPECT_EQ(named.tierForId(c.id), c.expected) << describe(c.id).toStdString();
}

TEST(InterviewModelTierCatalogTest, FirstOfTwoTiersWithTheSameIdWins)
{
    const auto first = tier(u"speed");
    const auto second = tier(u"speed");
    const InterviewModelTierCatalog catalog{.defaultTierId = u"speed"_qs, .tiers = {first, second}};

    // Both tiers hold the same values, so only the pointer can show that the earlier one was
    // taken, by the default and by the look-up alike.
    EXPECT_EQ(catalog.defaultTier(), first);
    EXPECT_EQ(catalog.tierForId(u"speed"_qs), first);
}

} // namespace
} // namespace vantoro
