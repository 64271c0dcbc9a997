/*
 * Plays the job-description analysis service in memory: reserving and storing screenshots,
 * starting an analysis, listing attempts and reading one with its report. The handlers share one
 * State, seeded from the canned list pages and held by shared pointer. A client with screenshots
 * first reserves a key, then uploads the bytes with the signature it was given, then names the key
 * in the analyze call; a key without stored bytes is refused. No timer moves an attempt on: its
 * status is worked out from its age on the injected clock whenever it is read. Reports are built
 * from the lines of the job text.
 */
#include "support/fake_jd_analysis_service.h"

#include "support/fake_account_routes.h"
#include "support/fake_jd_analysis_routes.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJdSignatureHeader = "x-storage-signature";

// How an attempt ends once its time is up. statusAt asks only whether it is fails, and the detail
// call adds a report only for succeeds, so succeedsWithoutReport shows as "succeeded" with a null
// report.
enum class JdFakeEnding { succeeds, succeedsWithoutReport, fails, abandoned };

struct JdFakeAttempt {
    qint64 id = 0;
    // Empty for seeded attempts, which the repeat check in analyze therefore skips.
    std::string requestId{};
    std::string title{};
    // Empty when the attempt came from screenshots alone or is a seed without a text; errorCode
    // and the detail reply both branch on that.
    std::string jdText{};
    std::string tier{};
    qint64 createdAt = 0; // seconds, as the service stamps its records
    // On the time source; a finished seed has no times and keeps its status.
    std::optional<qint64> startedMs{};
    // Read only while startedMs is empty. The running and queued seeds carry a value here too, but
    // their start time takes over.
    std::string fixedStatus{};
    JdFakeEnding ending = JdFakeEnding::succeeds;
};

// One reserved upload. The signature and type are fixed when the key is handed out, and stored
// turns true only after store has accepted matching bytes.
struct JdFakeSlot {
    std::string signature{};
    std::string contentType{};
    bool stored = false;
};

// An envelope with a business failure, as the service refuses a request it understood.
ServiceReply jdRefusal(const std::string& message)
{
    return ServiceReply::envelope(nullptr, FakeAccountRoutes::kInvalidRequestCode, message);
}

ServiceReply jdPlainStatus(int status, const std::string& text)
{
    ServiceReply reply;
    reply.status = status;
    reply.contentType = "text/plain";
    reply.body = text;
    return reply;
}

bool jdStartsWith(const std::string& bytes, std::initializer_list<unsigned char> prefix)
{
    // The size has to be checked first, because this form of std::equal reads as many bytes as the
    // prefix has without looking at the end of the input.
    if (bytes.size() < prefix.size())
        return false;
    // The cast matters for bytes above 0x7F: where char is signed, a stored 0x89 reads as a
    // negative number and would never equal the expected 137.
    return std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](unsigned char expected, char got) { return expected == static_cast<unsigned char>(got); });
}

// Compares only the leading signature bytes, eight for PNG and three for JPEG, so a test can
// upload a short header instead of a whole image. Other types never match.
bool jdBytesMatchType(const std::string& bytes, const std::string& contentType)
{
    if (contentType == "image/png")
        return jdStartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    if (contentType == "image/jpeg")
        return jdStartsWith(bytes, {0xFF, 0xD8, 0xFF});
    return false;
}

QStringList jdFakeLines(const std::string& jdText)
{
    QStringList lines;
    for (const QString& line : QString::fromStdString(jdText).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != u"[fail]")
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        lines = {u"截图中的岗位职责"_qs, u"截图中的任职要求"_qs, u"截图中的加分项"_qs};
    return lines;
}

// Counts UTF-16 units, not bytes, and puts the ellipsis on top of the limit: 30 units at length 28
// come out as 28 plus the ellipsis, 29 in all.
std::string jdClipped(const QString& text, qsizetype length = 28)
{
    return (text.size() > length ? text.left(length) + u'…' : text).toStdString();
}

std::string jdTitleOf(const std::string& jdText)
{
    const QStringList lines = jdFakeLines(jdText);
    // Blank text means the job came from screenshots and gets a fixed title. Text holding only
    // [fail] is not blank, so it takes the first placeholder line as its title.
    return jdText.find_first_not_of(" \t\r\n") == std::string::npos ? std::string("截图中的 JD")
                                                                    : jdClipped(lines[0], 24);
}

// Everything but the clock's reading; the server's threads share it under the mutex.
struct JdFakeAttemptBook {
    // The list call pages by position in this vector, so new attempts have to go in at the front.
    std::vector<JdFakeAttempt> attempts; // newest first
    qint64 nextId = FakeJdAnalysisService::kFirstNewAttemptId;

    // Derives the status from the age, so nothing has to be updated as time passes. The limits are
    // exclusive: an age of exactly kQueuedMs is already running, and one of exactly kFinishedMs
    // has ended.
    [[nodiscard]] static std::string statusAt(const JdFakeAttempt& attempt, qint64 now)
    {
        if (!attempt.startedMs)
            return attempt.fixedStatus;
        const qint64 age = now - *attempt.startedMs;
        if (age < FakeJdAnalysisService::kQueuedMs)
            return "queued";
        if (age < FakeJdAnalysisService::kFinishedMs)
            return "running";
        return attempt.ending == JdFakeEnding::fails ? "failed" : "succeeded";
    }

    // The pointer goes into the vector, and an insert by another thread may move the elements, so
    // use it only while the mutex is held.
    [[nodiscard]] JdFakeAttempt* find(qint64 id)
    {
        const auto found = std::ranges::find(attempts, id, &JdFakeAttempt::id);
        return found == attempts.end() ? nullptr : &*found;
    }
};

// Texts for the seeded attempts, matched by the ids of the canned list pages. An id left out here
// has an empty text: 203 then succeeds without a report, and 206 fails as an unreadable image.
const std::map<qint64, std::string> kJdSeedTexts{
    {208,
     "负责数据平台的架构设计与演进\n建设实时与离线数仓，支撑 PB 级数据\n熟悉 Flink、Spark 与 Kafka\n有带领 3 "
     "人以上团队的经验"},
    {207, "负责核心产品的 Web 前端开发\n精通 TypeScript 与 React\n关注性能优化与工程化\n能与设计、后端高效协作"},
    {205,
     "Own the roadmap of the payments product\nWork with engineering and design on discovery\nDefine metrics and run "
     "experiments\n5+ years of product management"},
    {204, "负责交易系统后端服务的设计与开发\n熟悉 Java 与 Go，了解分布式事务\n有高并发系统的线上经验"},
    {201,
     "负责核心账务系统的开发与维护\n精通 Java、Spring Boot 与 MySQL\n理解金融业务与合规要求\n有良好的代码质量意识"},
};

} // namespace

// The data behind the handlers. Each handler that touches the book or the reservations takes the
// mutex itself, while the helpers summary and errorCode take no lock, as the mutex is not
// recursive and would deadlock on a second lock.
struct FakeJdAnalysisService::State {
    std::string bearer;
    // Called before the mutex is taken, so the function given here has to bear calls from several
    // server threads at once.
    Now now;
    std::mutex mutex;
    JdFakeAttemptBook book;
    std::map<std::string, JdFakeSlot> reservations;
    qint64 nextImage = 1;

    // Turns the canned list pages into attempts, appending them in page order, which keeps the
    // newest first. It calls now and takes no lock, so it has to run after the clock is set and
    // before any handler can reach the state.
    void seed()
    {
        const qint64 started = now();
        for (int page = 1; page <= FakeJdAnalysisRoutes::kTotalPages; ++page) {
            const Json listedPage = FakeJdAnalysisRoutes::page(page);
            for (const Json& listed : listedPage.at("attempts")) {
                JdFakeAttempt attempt{.id = listed.at("attempt_id").get<qint64>(),
                                      .title = listed.at("title").get<std::string>(),
                                      .tier = "standard",
                                      .createdAt = listed.at("created_at").get<qint64>(),
                                      .fixedStatus = listed.at("status").get<std::string>()};
                const auto text = kJdSeedTexts.find(attempt.id);
                attempt.jdText = text == kJdSeedTexts.end() ? std::string() : text->second;
                // Only unfinished seeds get a start time and move on with the clock. The running
                // one is backdated to 2000 ms past the queue limit, the queued one starts at age
                // zero, and the others keep their listed status for good.
                if (attempt.fixedStatus == "running")
                    attempt.startedMs = started - kQueuedMs - 2'000;
                else if (attempt.fixedStatus == "queued")
                    attempt.startedMs = started;
                else if (attempt.fixedStatus == "failed")
                    attempt.ending = JdFakeEnding::fails;
                else if (attempt.fixedStatus == "abandoned")
                    attempt.ending = JdFakeEnding::abandoned;
                else if (attempt.jdText.empty())
                    attempt.ending = JdFakeEnding::succeedsWithoutReport;
                book.attempts.push_back(std::move(attempt));
            }
        }
    }

    // The caller passes the time in, so all rows of one list reply are judged at the same instant.
    // The update time stays 90 seconds after creation whatever the status.
    [[nodiscard]] Json summary(const JdFakeAttempt& attempt, qint64 at) const
    {
        const std::string status = JdFakeAttemptBook::statusAt(attempt, at);
        Json json{{"attempt_id", attempt.id},
                  {"status", status},
                  {"title", attempt.title},
                  {"created_at", attempt.createdAt},
                  {"updated_at", attempt.createdAt + 90}};
        json["error_code"] = status == "failed" ? Json(errorCode(attempt)) : Json(nullptr);
        return json;
    }

    [[nodiscard]] static std::string errorCode(const JdFakeAttempt& attempt)
    {
        // An analysis started through analyze fails only if its text holds [fail], so it gets
        // "analysis_failed"; the other code is left for seeds without a text, such as 206.
        return attempt.jdText.empty() ? "image_unreadable" : "analysis_failed";
    }

    ServiceReply config(const RecordedRequest&)
    {
        return ServiceReply::envelope(
            {{"tiers",
              Json::array({{{"id", "standard"}, {"label", "标准分析"}}, {{"id", "deep"}, {"label", "深度分析"}}})},
             {"max_images", kMaxImages},
             {"max_image_bytes", kMaxImageBytes}});
    }

    ServiceReply list(const RecordedRequest& request)
    {
        int page = 1;
        // The last page parameter wins. A value that is not a number becomes 0, which the loop
        // below answers with an empty list instead of an error.
        for (const auto& [name, value] : request.query()) {
            if (name == u"page")
                page = value.toInt();
        }
        const qint64 at = now();
        const std::lock_guard lock(mutex);
        const auto count = static_cast<qint64>(book.attempts.size());
        Json items = Json::array();
        // With a page size of 4, page 2 covers indexes 4 to 7, cut off at the count. The
        // arithmetic is done in qint64 so that a huge page number cannot overflow an int.
        for (qint64 i = qint64(page - 1) * kPerPage; page >= 1 && i < count && i < qint64(page) * kPerPage; ++i)
            items.push_back(summary(book.attempts[static_cast<std::size_t>(i)], at));
        // The page count rounds up: with a page size of 4, 9 attempts give (9 + 3) / 4 = 3 pages.
        return ServiceReply::envelope(
            {{"attempts", std::move(items)}, {"total_pages", (count + kPerPage - 1) / kPerPage}});
    }

    ServiceReply one(const RecordedRequest& request)
    {
        // std::stoll throws on text without digits and on overflow. The route pattern in installOn
        // asks for 1 to 12 digits, which fit a qint64, so widen that pattern with care.
        const qint64 id = std::stoll(request.path.substr(request.path.rfind('/') + 1));
        const qint64 at = now();
        const std::lock_guard lock(mutex);
        const JdFakeAttempt* attempt = book.find(id);
        if (!attempt)
            return jdPlainStatus(404, "no such attempt");
        const std::string status = JdFakeAttemptBook::statusAt(*attempt, at);
        Json detail{{"attempt_id", attempt->id}, {"status", status}, {"tier_id", attempt->tier}};
        // The report is built anew on each read from the stored title and text. Those never change
        // after creation, so repeated reads give the same report.
        detail["report"] = status == "succeeded" && attempt->ending == JdFakeEnding::succeeds
            ? reportFor(attempt->title, attempt->jdText)
            : Json(nullptr);
        detail["raw_jd_text"] = attempt->jdText.empty() ? Json(nullptr) : Json(attempt->jdText);
        if (status == "failed") {
            detail["error_code"] = errorCode(*attempt);
            detail["error_message"] = attempt->jdText.empty() ? "截图无法识别，请上传更清晰的截图后重试。"
                                                              : "这份 JD 无法完成分析：内容被标记为 [fail]。";
        }
        return ServiceReply::envelope(std::move(detail));
    }

    ServiceReply images(const RecordedRequest& request)
    {
        // With exceptions turned off, malformed JSON yields a discarded value that is not an
        // object, so it ends in the same refusal as a wrong type.
        const Json body = Json::parse(request.body, nullptr, false);
        const auto type = body.is_object() ? body.find("content_type") : body.end();
        if (!body.is_object() || type == body.end() || !type->is_string()
            || (*type != "image/png" && *type != "image/jpeg"))
            return jdRefusal("只支持 PNG 和 JPEG 截图");
        const std::string contentType = type->get<std::string>();
        const std::lock_guard lock(mutex);
        const std::string key = "jd-images/" + std::to_string(nextImage++);
        // The hash covers the key as well as the bearer, so each reservation has its own signature
        // and one key's signature does not fit another.
        const std::string signature
            = QCryptographicHash::hash(QByteArray::fromStdString(key + bearer), QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString();
        reservations[key] = JdFakeSlot{.signature = signature, .contentType = contentType};
        // The storage answers on the origin the app reached.
        const std::string host = request.header("host").value_or("127.0.0.1");
        return ServiceReply::envelope({{"key", key},
                                       {"url", "http://" + host + kStoragePrefix + key + "?expires=1796090400"},
                                       {"method", "PUT"},
                                       {"headers", {{kJdSignatureHeader, signature}, {"Content-Type", contentType}}},
                                       {"expires_at", 1'796'090'400}});
    }

    // Takes the place of the storage host, so the bearer is not asked for; the signature header
    // handed out with the reservation is checked instead. The checks run from unknown key to wrong
    // bytes, and the first that fails decides the status.
    ServiceReply store(const RecordedRequest& request)
    {
        // What follows the prefix must equal the reserved key exactly, for example "jd-images/1".
        const std::string key = request.path.substr(std::string(kStoragePrefix).size());
        const std::lock_guard lock(mutex);
        const auto slot = reservations.find(key);
        if (slot == reservations.end())
            return jdPlainStatus(404, "no such upload");
        if (request.header(kJdSignatureHeader) != slot->second.signature)
            return jdPlainStatus(403, "signature does not match");
        if (request.header("content-type") != slot->second.contentType)
            return jdPlainStatus(400, "content type differs from the reservation");
        if (static_cast<qint64>(request.body.size()) > kMaxImageBytes)
            return jdPlainStatus(413, "image exceeds max_image_bytes");
        if (!jdBytesMatchType(request.body, slot->second.contentType))
            return jdPlainStatus(400, "bytes are not of the declared type");
        slot->second.stored = true;
        return jdPlainStatus(200, "stored");
    }

    ServiceReply analyze(const RecordedRequest& request)
    {
        // A const Json must not be indexed with a key it lacks, so each contains check has to stay
        // ahead of its lookup.
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("request_id") || !body["request_id"].is_string()
            || !body.contains("jd_text") || !body["jd_text"].is_string())
            return jdRefusal("请求缺少 request_id 或 jd_text");
        const std::string requestId = body["request_id"].get<std::string>();
        const std::string jdText = body["jd_text"].get<std::string>();
        const std::string tier = body.contains("tier") && body["tier"].is_string() ? body["tier"].get<std::string>()
                                                                                   : std::string("standard");
        if (tier != "standard" && tier != "deep")
            return jdRefusal("未知的分析档位");
        const qint64 at = now();
        // Held from the repeat check through the insert, so two simultaneous requests with one
        // request_id cannot both create an attempt.
        const std::lock_guard lock(mutex);
        // A repeated request_id answers with the attempt already made and its present status. This
        // comes before the image and text checks, so a retry succeeds even if the rest of its body
        // differs. An empty request_id matches nothing and starts a new attempt each time.
        for (const JdFakeAttempt& made : book.attempts) {
            if (!made.requestId.empty() && made.requestId == requestId)
                return ServiceReply::envelope(
                    {{"attempt_id", made.id}, {"status", JdFakeAttemptBook::statusAt(made, at)}});
        }
        std::vector<std::string> keys;
        if (body.contains("image_keys")) {
            if (!body["image_keys"].is_array())
                return jdRefusal("image_keys 必须是列表");
            // One key that is not a string, was never reserved or has no stored bytes refuses the
            // whole request.
            for (const Json& key : body["image_keys"]) {
                const auto slot = key.is_string() ? reservations.find(key.get<std::string>()) : reservations.end();
                if (slot == reservations.end() || !slot->second.stored)
                    return jdRefusal("截图尚未上传完成");
                keys.push_back(key.get<std::string>());
            }
        }
        if (keys.size() > static_cast<std::size_t>(kMaxImages))
            return jdRefusal("截图数量超过上限");
        // Either source will do: blank text passes as long as at least one stored screenshot is
        // named.
        if (jdText.find_first_not_of(" \t\r\n") == std::string::npos && keys.empty())
            return jdRefusal("请粘贴 JD 或上传截图");
        // The id is taken only after the last refusal, so refused requests use up none. The
        // creation stamp is wall-clock seconds for display, while startedMs follows the injected
        // clock that drives the status.
        JdFakeAttempt made{.id = book.nextId++,
                           .requestId = requestId,
                           .title = jdTitleOf(jdText),
                           .jdText = jdText,
                           .tier = tier,
                           .createdAt = QDateTime::currentSecsSinceEpoch(),
                           .startedMs = at,
                           .ending
                           = jdText.find("[fail]") != std::string::npos ? JdFakeEnding::fails : JdFakeEnding::succeeds};
        book.attempts.insert(book.attempts.begin(), made);
        return ServiceReply::envelope({{"attempt_id", made.id}, {"status", "queued"}});
    }
};

FakeJdAnalysisService::FakeJdAnalysisService(std::string token, Now now)
    : m_state(std::make_shared<State>())
{
    // Built once and compared whole with the authorization header, so the scheme and its single
    // space are part of the match.
    m_state->bearer = "Bearer " + token;
    m_state->now = std::move(now);
    m_state->seed();
}

void FakeJdAnalysisService::installOn(FakeService& service) const
{
    using Call = ServiceReply (State::*)(const RecordedRequest&);
    // Wraps a State method in the bearer check. Each handler holds its own shared pointer, so the
    // state outlives this object while a service still has the routes, and services installed from
    // the same object share one set of attempts.
    const auto guarded = [state = m_state](Call call) {
        return [state, call](const RecordedRequest& request) {
            if (request.header("authorization") != state->bearer)
                return FakeAccountRoutes::unauthorized();
            return ((*state).*call)(request);
        };
    };
    service.respond("GET", kConfigPath, guarded(&State::config));
    service.respond("GET", FakeJdAnalysisRoutes::kAttemptsPath, guarded(&State::list));
    service.respondMatching("GET", std::string(FakeJdAnalysisRoutes::kAttemptsPath) + "/[0-9]{1,12}",
                            guarded(&State::one));
    service.respond("POST", kImagesPath, guarded(&State::images));
    service.respond("POST", kAnalyzePath, guarded(&State::analyze));
    const std::string storage = std::string(kStoragePrefix) + ".+";
    // Both verbs reach the same handler, though reservations name PUT. These routes skip the guard
    // because an upload carries the signature and not the bearer.
    for (const char* method : {"PUT", "POST"})
        service.respondMatching(method, storage,
                                [state = m_state](const RecordedRequest& request) { return state->store(request); });
}

// Builds the report from the title and the job lines alone, without clock or state, so a test can
// call it to get the very report the detail call serves for the same input.
Json FakeJdAnalysisService::reportFor(const std::string& title, const std::string& jdText)
{
    const QStringList lines = jdFakeLines(jdText);
    const auto line = [&lines](qsizetype i) { return lines[i % lines.size()]; };
    const auto evidence = [&](qsizetype i) { return Json::array({line(i).toStdString()}); };

    Json validation = Json::array();
    // Capped by the number of lines, so a one-line text gives one point instead of three copies of
    // it. The skills below follow the same rule.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, lines.size()); ++i) {
        validation.push_back({{"title", "证明你能做到：" + jdClipped(line(i), 20)},
                              {"summary", "面试官会请你用一段真实经历说明这一点，准备好背景、行动与结果。"},
                              {"evidence", evidence(i)}});
    }
    Json skills = Json::array();
    for (qsizetype i = 0; i < std::min<qsizetype>(3, lines.size()); ++i) {
        skills.push_back({{"name", jdClipped(line(i), 16)},
                          {"signal", i == 0 ? "核心要求" : "明确要求"},
                          {"why", "JD 直接写出了这一条，面试中大概率被追问细节。"},
                          {"evidence", evidence(i)}});
    }
    const Json capability = Json::array(
        {{{"title", "专业能力"}, {"summary", "JD 写明的硬性要求"}, {"items", skills}, {"evidence", evidence(0)}},
         {{"title", "协作与影响力"},
          {"summary", "JD 隐含的软性要求"},
          {"items",
           Json::array({{{"name", "跨团队沟通"},
                         {"signal", "隐含要求"},
                         {"why", "岗位需要与多个角色配合推进。"},
                         {"evidence", evidence(lines.size() - 1)}}})},
          {"evidence", evidence(lines.size() - 1)}}});
    Json families = Json::array();
    const char* priorities[] = {"高", "中", "低"};
    // Runs three times whatever the text, one per priority, and relies on the wrap-around: a
    // one-line text yields three families about the same line.
    for (qsizetype i = 0; i < 3; ++i) {
        families.push_back({{"priority", priorities[i]},
                            {"title", "围绕「" + jdClipped(line(i), 14) + "」的追问"},
                            {"summary", "从你做过的事出发，逐层追问取舍与结果。"},
                            {"possible_questions",
                             Json::array({"请讲一个你在「" + jdClipped(line(i), 14) + "」上做得最好的例子。",
                                          "如果重来一次，你会改变哪些决定？"})},
                            {"evidence", evidence(i)},
                            {"good_signal", "给出具体数字、你本人的决定和可验证的结果。"},
                            {"risk_signal", "只讲团队做了什么，说不清自己的贡献。"}});
    }
    const Json cases
        = Json::array({{{"title", "一个能代表你水平的项目"},
                        {"why", "能同时覆盖 JD 的前两条要求。"},
                        {"proof_points", Json::array({"项目规模与你的角色", "关键难点与取舍", "上线后的结果"})},
                        {"evidence", evidence(0)}},
                       {{"title", "一次失败或返工"},
                        {"why", "面试官会借此判断你的复盘能力。"},
                        {"proof_points", Json::array({"发生了什么", "你学到了什么"})},
                        {"evidence", evidence(1)}}});
    const Json limits = Json::array(
        {{{"title", "只依据 JD 文本"}, {"description", "分析没有读取你的简历，匹配度需要你自己判断。"}},
         {{"title", "公司信息有限"}, {"description", "JD 没有写明团队规模和业务阶段，面试时可以主动询问。"}}});
    return Json{{"hero",
                 {{"title", title.empty() ? std::string("JD 分析") : title},
                  {"subtitle", "这份 JD 最看重：" + jdClipped(line(0), 32)}}},
                {"validation_points", std::move(validation)},
                {"capability_map", capability},
                {"question_families", std::move(families)},
                {"preparation_cases", cases},
                {"limits", limits},
                {"next_step",
                 {{"title", "带着这份分析做一次模拟面试"},
                  {"description", "把分析用于面试，AI 会围绕这些问题给出提示。"},
                  {"primary_action", "用于面试"},
                  {"secondary_action", "重新分析"}}}};
}

} // namespace vantoro::test
