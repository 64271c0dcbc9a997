/*
 * Checks how resume records and pages of them are read from JSON, written back, and compared. The
 * API models are tested in both directions: identifiers that cannot be read become absent, while a
 * bad title, time, count or nested document fails the read with an error. Thread and ListThreads
 * are tested through their writers, their copies and their equality. The shared helpers supply the
 * members a scenario does not care about, so each case varies just the part under test.
 */
#include "domain/models/interview/interview_printers.h"
#include "domain/models/interview/list_resumes_response_api_model.h"
#include "domain/models/interview/list_threads.h"
#include "domain/models/interview/thread.h"
#include "domain/models/interview/thread_api_model.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Id = std::optional<qint64>;

// Adds the title and time that a record requires, so a case lists its identifiers alone and a
// failed read can be blamed on them.
Json record(const char* identifiers)
{
    Json json = Json::parse(identifiers);
    json["title"] = "CV";
    json["update_at"] = 1000;
    return json;
}

TEST(ThreadApiModelTest, IdentifiersAreReadLenientlyAndNeverFail)
{
    struct Case {
        const char* json;
        Id id;
        Id resumeId;
        Id legacyThreadId;
    };
    // Numbers lose their fraction towards zero, so 5.9 gives 5 and -5.9 gives -5. Strings may have
    // a sign or be hexadecimal: "0x1F" gives 31, while "012" is decimal 12. Spaces, a trailing
    // newline, a fraction in a string or a signed hexadecimal leave the identifier absent. So do
    // values outside the 64-bit range, while 9223372036854775807, the largest that fits, is kept.
    const Case cases[] = {
        {R"({"resume_id": 12, "id": 7})", 7, 12, std::nullopt},
        {R"({"legacy_thread_id": "34"})", std::nullopt, std::nullopt, 34},
        {R"({"id": 5.9, "resume_id": -5.9})", 5, -5, std::nullopt},
        {R"({"resume_id": "abc", "id": "0x1F", "legacy_thread_id": "+8"})", 31, std::nullopt, 8},
        {R"({"id": "-12", "resume_id": " 12", "legacy_thread_id": "012"})", -12, std::nullopt, 12},
        {R"({"id": "1.5", "resume_id": "12\n", "legacy_thread_id": "-0x1"})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"id": true, "resume_id": [1], "legacy_thread_id": {"v": 1}})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"id": null, "resume_id": 1e300, "legacy_thread_id": 18446744073709551615})", std::nullopt, std::nullopt,
         std::nullopt},
        {R"({"id": "99999999999999999999", "resume_id": 9223372036854775807})", std::nullopt, 9223372036854775807,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = ThreadApiModel::fromJson(record(c.json));
        // Stops at the first case that fails to read, since value() is used on the lines after it.
        ASSERT_TRUE(read.ok()) << c.json;
        EXPECT_EQ(read.value().id, c.id) << c.json;
        EXPECT_EQ(read.value().resumeId, c.resumeId) << c.json;
        EXPECT_EQ(read.value().legacyThreadId, c.legacyThreadId) << c.json;
    }
}

TEST(ThreadApiModelTest, TimesDropTheirFractionAndMayBeAbsent)
{
    const auto read = ThreadApiModel::fromJson(
        Json::parse(R"({"title": "", "update_at": 1000.7, "context_dtime": -3.5, "resume": null})"));

    ASSERT_TRUE(read.ok());
    // An empty title is a valid title, and a null resume reads as absent. The negative time shows
    // truncation towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(read.value(), (ThreadApiModel{.title = u""_qs, .updateAt = 1000, .contextDtime = -3}));
    const auto bare = ThreadApiModel::fromJson(Json::parse(R"({"title": "x", "update_at": 0})"));
    ASSERT_TRUE(bare.ok());
    EXPECT_FALSE(bare.value().contextDtime);
    EXPECT_FALSE(bare.value().resume);
}

TEST(ThreadApiModelTest, RequiredOrWronglyTypedMembersFailTheRecord)
{
    // Unlike identifiers, these members are strict: a numeric string is no time, and 1e30 does not
    // fit 64 bits. The optional members may be absent or null, but a value of the wrong type still
    // fails. The empty resume object fails because a document needs its personal_info.
    const char* cases[] = {
        R"({"update_at": 1})",
        R"({"title": null, "update_at": 1})",
        R"({"title": 5, "update_at": 1})",
        R"({"title": "x"})",
        R"({"title": "x", "update_at": "1000"})",
        R"({"title": "x", "update_at": 1e30})",
        R"({"title": "x", "update_at": 1, "context_dtime": "soon"})",
        R"({"title": "x", "update_at": 1, "resume": "text"})",
        R"({"title": "x", "update_at": 1, "resume": {}})",
    };
    for (const char* text : cases) {
        const auto read = ThreadApiModel::fromJson(Json::parse(text));
        ASSERT_TRUE(read.error()) << text;
        // The failure is held through a base type, so the cast checks that it is a format error
        // and not some other kind.
        EXPECT_TRUE(dynamic_cast<const FormatException*>(read.failure().get())) << text;
    }
}

TEST(ThreadApiModelTest, WriterEmitsAllSevenKeysAndReadsBackEqual)
{
    // The two identifiers left out must come back as null keys in the output, and the title checks
    // that non-ASCII text is written unescaped.
    const ThreadApiModel model{.resumeId = 12, .title = u"简历"_qs, .updateAt = 1718000000123, .resume = Resume{}};

    const Json json = model.toJson();
    // Comparing the dumped text, not the parsed value, also fixes the order of the keys. The
    // nested document is dumped by its own writer, so this test does not depend on its layout.
    EXPECT_EQ(json.dump(),
              R"({"id":null,"resume_id":12,"legacy_thread_id":null,"title":"简历",)"
              R"("update_at":1718000000123,"context_dtime":null,"resume":)"
                  + model.resume->toJson().dump() + "}");
    const auto readBack = ThreadApiModel::fromJson(json);
    ASSERT_TRUE(readBack.ok());
    EXPECT_EQ(readBack.value(), model);
    // Equal values must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(readBack.value()), qHash(model));
}

TEST(ListResumesResponseApiModelTest, PageNeedsItsCountAndARecordArray)
{
    const auto empty = ListResumesResponseApiModel::fromJson(Json::parse(R"({"total_pages": 3, "resumes": []})"));
    ASSERT_TRUE(empty.ok());
    // The page count is taken as sent and is not derived from the records: three pages are
    // reported here with an empty list.
    EXPECT_EQ(empty.value(), (ListResumesResponseApiModel{.totalPages = 3}));

    const auto page = ListResumesResponseApiModel::fromJson(Json::parse(
        R"({"total_pages": 2.9, "resumes": [{"id": 1, "title": "a", "update_at": 1}, {"id": 2, "title": "b", "update_at": 2}]})"));
    ASSERT_TRUE(page.ok());
    // The count drops its fraction like the other numbers: 2.9 gives 2.
    EXPECT_EQ(page.value().totalPages, 2);
    ASSERT_EQ(page.value().resumes.size(), 2);
    EXPECT_EQ(page.value().resumes[1].title, u"b"_qs);
    EXPECT_EQ(ListResumesResponseApiModel::fromJson(page.value().toJson()).value(), page.value());

    // The count is as strict as a record's time, so "3" is refused. One bad record fails the whole
    // page instead of being skipped: in the last case the first record is sound and the second
    // lacks its time.
    const char* broken[] = {
        R"({"resumes": []})",
        R"({"total_pages": "3", "resumes": []})",
        R"({"total_pages": 3})",
        R"({"total_pages": 3, "resumes": {}})",
        R"({"total_pages": 3, "resumes": [7]})",
        R"({"total_pages": 3, "resumes": [{"title": "a", "update_at": 1}, {"title": "b"}]})",
    };
    for (const char* text : broken)
        EXPECT_TRUE(ListResumesResponseApiModel::fromJson(Json::parse(text)).error()) << text;
}

// Every optional member is set, so a test can clear one and see just that change.
Thread sampleThread()
{
    return Thread{
        .id = u"12"_qs,
        .title = u"CV"_qs,
        .updatedAt = QDateTime::fromMSecsSinceEpoch(1000),
        .contextDtime = QDateTime::fromMSecsSinceEpoch(1718000000123),
        .resume = Resume{.personalInfo = {.name = u"Lin"_qs}},
    };
}

TEST(ThreadTest, WriterGivesLocalIsoTimesAndNullForAbsentValues)
{
    const Thread thread = sampleThread();

    const Json json = thread.toJson();
    EXPECT_EQ(json["id"], "12");
    EXPECT_EQ(json["title"], "CV");
    // Parsing the text back compares points in time, so the check holds whatever time zone the
    // machine is in. The milliseconds format is needed for the 123 ms of the context time below.
    EXPECT_EQ(QDateTime::fromString(QString::fromStdString(json["updated_at"].get<std::string>()), Qt::ISODateWithMs),
              thread.updatedAt);
    EXPECT_EQ(
        QDateTime::fromString(QString::fromStdString(json["context_dtime"].get<std::string>()), Qt::ISODateWithMs),
        *thread.contextDtime);
    EXPECT_EQ(json["resume"], thread.resume->toJson());

    const Json bare = thread.copyWithResume(std::nullopt).toJson();
    // The key stays in the object with a null value; with an absent key, reading it on a const
    // object would not be valid.
    EXPECT_EQ(bare["resume"], nullptr);
    // Changed on a copy, because the context time has no copy method used here and the sample is
    // const.
    Thread withoutContext = thread;
    withoutContext.contextDtime = std::nullopt;
    EXPECT_EQ(withoutContext.toJson()["context_dtime"], nullptr);
}

TEST(ThreadTest, CopyWithResumeReplacesOnlyTheDocument)
{
    const Thread thread = sampleThread();
    // Has an empty education list rather than an absent one, which is enough to differ from the
    // sample's document.
    const Resume other{.education = QList<ResumeEducationItem>{}};

    const Thread copy = thread.copyWithResume(other);

    EXPECT_EQ(copy.resume, other);
    EXPECT_NE(copy, thread);
    // Putting the first document back must restore equality, which shows that the copy carried
    // over the remaining members unchanged.
    EXPECT_EQ(copy.copyWithResume(thread.resume), thread);
    EXPECT_EQ(qHash(copy.copyWithResume(thread.resume)), qHash(thread));
}

TEST(ListThreadsTest, WriterAndEqualityFollowThePageOrder)
{
    const Thread first = sampleThread();
    // Same id, title and times as the first, so the two differ in the document alone and swapping
    // them is a real change of order.
    const Thread second = first.copyWithResume(std::nullopt);
    const ListThreads page{.totalPages = 4, .threads = {first, second}};

    EXPECT_NE(page, (ListThreads{.totalPages = 4, .threads = {second, first}}));
    const Json json = page.toJson();
    EXPECT_EQ(json["total_pages"], 4);
    EXPECT_EQ(json["threads"], Json::array({first.toJson(), second.toJson()}));
    // Checks just the beginning, because the times that follow would be printed in a form the test
    // does not fix.
    EXPECT_TRUE(page.toString().startsWith(u"ListThreads(totalPages: 4, threads: [Thread(id: 12, title: CV, "_qs));
}

} // namespace
} // namespace vantoro
