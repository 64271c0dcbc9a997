/*
 * Serves canned knowledge base replies over HTTP, fixed before the first request arrives. The
 * static builders make the JSON, the struct's fields hold it, and installOn turns the fields into
 * routes. The handlers work on copies taken at that moment, so fields must be set before installOn
 * is called. A write does not change what a later read returns.
 */
#include "support/fake_knowledge_routes.h"

#include <regex>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

ServiceReply knowledgeMissing()
{
    ServiceReply reply;
    reply.status = 404;
    reply.body = R"({"code":404,"msg":"no such record"})";
    return reply;
}

} // namespace

Json FakeKnowledgeRoutes::page(int firstId, int count, qint64 total, qint64 totalPage)
{
    Json pairs = Json::array();
    // Ids count up from firstId: page(5, 2, 7, 4) holds qa-5 and qa-6. The totals are passed on as
    // given and need not agree with count.
    for (int id = firstId; id < firstId + count; ++id) {
        const std::string n = std::to_string(id);
        pairs.push_back({{"id", "qa-" + n}, {"q", "question " + n}, {"a", "answer " + n}});
    }
    return {{"pairs", std::move(pairs)}, {"total", total}, {"total_page", totalPage}};
}

Json FakeKnowledgeRoutes::batch(qint64 id, const std::string& status)
{
    Json made = {{"batch_id", id},
                 {"status", status},
                 {"source", {{"file_count", 1}, {"files", {{{"file_name", "notes.pdf"}, {"file_type", "pdf"}}}}}},
                 {"pairs", Json::array()},
                 {"warnings", Json::array()},
                 {"created_at", 1'765'000'000'000}};
    // Other statuses keep the empty pairs and have neither extracted_count nor document_quality.
    // The outermost braces below make pairs an array holding one object.
    if (status == "succeeded") {
        made["pairs"] = {{{"q", "What is RAII?"}, {"a", "Resources follow lifetimes."}, {"evidence", "p. 1"}}};
        made["extracted_count"] = 1;
        made["document_quality"] = "good";
    }
    return made;
}

Json FakeKnowledgeRoutes::attempt(qint64 id, const std::string& status, qint64 inserted)
{
    return {{"attempt_id", id}, {"status", status}, {"requested_count", inserted}, {"inserted_count", inserted}};
}

QUrl FakeKnowledgeRoutes::storageUrlOn(const FakeService& service)
{
    QUrl url = service.baseUrl();
    url.setPath(QString::fromLatin1(kStoragePath));
    url.setQuery(u"X-Signature=kb%2Fsig&expires=1765003600"_qs);
    return url;
}

void FakeKnowledgeRoutes::installOn(FakeService& service) const
{
    service.respond("GET", kQaPairsPath, [pages = pages](const RecordedRequest& request) {
        int number = 0;
        for (const auto& [key, value] : request.query()) {
            if (key == u"page")
                number = value.toInt();
        }
        // A missing or non-numeric page leaves number at 0, which fails this check and gets the
        // empty page, as page 3 of 2 does. Page 2 reads pages[1].
        if (number >= 1 && number <= static_cast<int>(pages.size()))
            return ServiceReply::envelope(pages[static_cast<std::size_t>(number - 1)]);
        return ServiceReply::envelope(page(1, 0, 0, 0));
    });
    for (const char* method : {"POST", "PUT", "DELETE"})
        service.route(method, kQaPairsPath, ServiceReply::envelope(nullptr));

    // The target is built once, so repeated upload requests get the same upload_id and URL. The
    // URL comes from the service's base address, which must be settled by now.
    Json target = {{"upload_id", 11},
                   {"upload_ref", "kb-upload-1"},
                   {"upload_url", storageUrlOn(service).toString(QUrl::FullyEncoded).toStdString()},
                   {"method", uploadMethod},
                   {"headers", Json::object()},
                   {"expires_at", 1'765'003'600},
                   {"max_bytes", uploadMaxBytes}};
    for (const auto& [name, value] : uploadHeaders)
        target["headers"][name] = value;
    service.route("POST", kUploadsPath, ServiceReply::envelope(std::move(target)));

    ServiceReply stored;
    stored.contentType = "text/plain";
    stored.body = "stored";
    // Storage takes both methods, so uploadMethod can be either without another route.
    for (const char* method : {"PUT", "POST"})
        service.route(method, kStoragePath, stored);

    const std::string batchesPath = kBatchesPath;
    service.respond("GET", batchesPath, [listed = batches](const RecordedRequest&) {
        return ServiceReply::envelope({{"items", listed}});
    });
    service.route("POST", batchesPath, ServiceReply::envelope(createdBatch));
    const std::regex oneBatch(batchesPath + "/([0-9]+)");
    std::vector<Json> known = batches;
    // The created batch can be read by id but is not in the list above. On a duplicate id the
    // entry from batches is found first.
    known.push_back(createdBatch);
    service.respondMatching("GET", batchesPath + "/[0-9]+", [known, oneBatch](const RecordedRequest& request) {
        std::smatch match;
        std::regex_match(request.path, match, oneBatch);
        for (const Json& kept : known) {
            // Ids are compared as text, so no digit string can overflow; "031" does not find batch
            // 31 and gets the 404.
            if (std::to_string(kept.at("batch_id").get<qint64>()) == match[1].str())
                return ServiceReply::envelope(kept);
        }
        return knowledgeMissing();
    });

    const std::string attemptsPath = kSaveAttemptsPath;
    service.route("POST", attemptsPath, ServiceReply::envelope(saveAttempt));
    // The id in the path is ignored: any number reads back the same save attempt.
    service.respondMatching("GET", attemptsPath + "/[0-9]+", [attempt = saveAttempt](const RecordedRequest&) {
        return ServiceReply::envelope(attempt);
    });
}

} // namespace vantoro::test
