// The sandbox keeps the account's resumes for its run, behind the account's token.

#include "raw_http.h"
#include "sandbox_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

// Each test gets its own sandbox with the seeded records, so the exact ids and page counts below
// hold whatever order the tests run in.
class SandboxResumeStoreTest : public testing::Test {
protected:
    test::RawReply send(const QByteArray& method, const QString& target, const Json& body = nullptr,
                        bool withToken = true)
    {
        return test::sendJson(method, m_sandbox.baseUrl(), target, body,
                              withToken ? std::optional(m_sandbox.account().token) : std::nullopt);
    }
    // Does not look at the status. A reply without data makes at() throw, which ends the test as
    // failed.
    Json data(const test::RawReply& reply) { return Json::parse(reply.body.toStdString()).at("data"); }

    // Keeps the order of the reply, so comparing with a vector checks the sorting as well as the
    // contents.
    std::vector<int> idsOnPage(int number)
    {
        std::vector<int> ids;
        const Json page = data(send("GET", u"/api/resumes?page="_qs + QString::number(number)));
        for (const Json& record : page.at("resumes"))
            ids.push_back(record.at("id").get<int>());
        return ids;
    }

    sandbox::SandboxService m_sandbox;
};

TEST_F(SandboxResumeStoreTest, SeededRecordsComeWholeOnThreePagesOfTwo)
{
    // Six records, 201 to 206, at two a page make 6 / 2 = 3 pages.
    EXPECT_EQ(idsOnPage(1), (std::vector{201, 202}));
    EXPECT_EQ(idsOnPage(3), (std::vector{205, 206}));
    EXPECT_EQ(data(send("GET", u"/api/resumes?page=1"_qs)).at("total_pages"), 3);

    // Kept in a variable because the reference below points into it.
    const Json record = data(send("GET", u"/api/resumes/203"_qs));
    const Json& resume = record.at("resume");
    for (const char* section : {"professional_experience", "education", "projects"})
        EXPECT_FALSE(resume.at(section).empty()) << section;
    EXPECT_EQ(resume.at("custom_sections").size(), 2u);
    // The avatar is served where the record says.
    const QUrl avatar(QString::fromStdString(resume.at("personal_info").at("avatar").get<std::string>()));
    EXPECT_EQ(avatar.host(), m_sandbox.baseUrl().host());
    // The empty braces stand for the headers: the picture is served without the account's token.
    const test::RawReply picture = test::sendRaw("GET", avatar, {});
    EXPECT_EQ(picture.status, 200);
    // P is not a hex digit, so the escape ends after 89 and the four bytes are those a PNG file
    // opens with.
    EXPECT_TRUE(picture.body.startsWith("\x89PNG"));
}

TEST_F(SandboxResumeStoreTest, CreateRetitleSaveAndDeleteChangeWhatIsListed)
{
    const Json created = data(send("POST", u"/api/resumes"_qs, {{"title", "Data analyst"}}));
    const int id = created.at("resume_id").get<int>();
    // A new record is listed first, ahead of the seeded ones.
    EXPECT_EQ(idsOnPage(1).front(), id);
    // Seven records at two a page need a fourth page, which holds one.
    EXPECT_EQ(data(send("GET", u"/api/resumes?page=1"_qs)).at("total_pages"), 4);

    const QString path = u"/api/resumes/"_qs + QString::number(id);
    // The title and the document are changed by separate requests. Both are read back afterwards,
    // so saving the document must not undo the retitle.
    EXPECT_EQ(send("PATCH", path, {{"title", "Senior data analyst"}}).status, 200);
    // Starts from the whole document the create returned and changes one field, so the save sends
    // a complete resume.
    Json document = created.at("resume");
    document["personal_info"]["name"] = "Lin Chen";
    EXPECT_EQ(send("PATCH", path, {{"resume", document}}).status, 200);
    const Json changed = data(send("GET", path));
    EXPECT_EQ(changed.at("title"), "Senior data analyst");
    EXPECT_EQ(changed.at("resume").at("personal_info").at("name"), "Lin Chen");
    // Equal times are accepted, since the create and the save can fall within the same tick of the
    // clock.
    EXPECT_GE(changed.at("update_at").get<qint64>(), created.at("update_at").get<qint64>());

    EXPECT_EQ(send("DELETE", path).status, 200);
    EXPECT_EQ(send("GET", path).status, 404);
    // With the new record gone, the first page is back to the seeded pair.
    EXPECT_EQ(idsOnPage(1), (std::vector{201, 202}));
}

TEST_F(SandboxResumeStoreTest, RefusesWhatTheServiceRefuses)
{
    // One request and the status it must get; the name goes into the trace, so a failure tells
    // which row it came from.
    struct Case {
        const char* name;
        QByteArray method;
        QString target;
        Json body;
        bool withToken;
        int status;
    };
    // Rows with the token have one reason to be refused: the change of 999 carries a valid title,
    // and the bad changes aim at 201, which exists. Brace lists of key and value pairs become
    // objects, so the marked save sends a resume holding a personal_info whose name is Lin [fail].
    // A nullptr body is JSON null, while Json::object() is an empty object.
    const Case cases[] = {
        {"a list without the token", "GET", u"/api/resumes?page=1"_qs, nullptr, false, 401},
        {"a record without the token", "GET", u"/api/resumes/201"_qs, nullptr, false, 401},
        {"an import without the token", "POST", u"/api/resumes/import_uploads"_qs, Json::object(), false, 401},
        {"an unknown record", "GET", u"/api/resumes/999"_qs, nullptr, true, 404},
        {"a change of an unknown record", "PATCH", u"/api/resumes/999"_qs, {{"title", "x"}}, true, 404},
        {"a change with nothing to change", "PATCH", u"/api/resumes/201"_qs, {{"other", 1}}, true, 400},
        {"a create without a title", "POST", u"/api/resumes"_qs, Json::object(), true, 400},
        {"a save of a resume marked to fail", "PATCH", u"/api/resumes/201"_qs,
         {{"resume", {{"personal_info", {{"name", "Lin [fail]"}}}}}}, true, 422},
        {"an unknown job", "GET", u"/api/resumes/import_jobs/77"_qs, nullptr, true, 404},
        {"an unknown request", "GET", u"/api/resumes/import_jobs/by_request/nobody"_qs, nullptr, true, 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send(c.method, c.target, c.body, c.withToken).status, c.status);
    }
    // Nothing refused changed the records.
    EXPECT_EQ(idsOnPage(1), (std::vector{201, 202}));
}

} // namespace
} // namespace vantoro
