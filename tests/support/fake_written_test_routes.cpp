/*
 * Turns the fields of `FakeWrittenTestRoutes` into replies for three steps of one upload flow:
 * reserve a target, store the image there, stream the answer. `installOn` wires them up. Scripted
 * replies are built once at that moment, while the per-file reservation and the paced answers are
 * made by responders from each recorded request. The helpers above it build the JSON bodies and
 * the server-sent events that both kinds share.
 */
#include "support/fake_written_test_routes.h"

#include <chrono>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr auto kSandboxPause = 120ms;

// An upload without a URL gets `storage`, so several such uploads share one address and differ
// only in their other fields.
Json reservationData(const std::vector<FakeWrittenTestRoutes::Upload>& uploads, const QUrl& storage)
{
    // Starts as an array so that an empty `uploads` is sent as `[]` and not as `null`; the headers
    // object below does the same for `{}`.
    Json items = Json::array();
    for (const FakeWrittenTestRoutes::Upload& upload : uploads) {
        Json headers = Json::object();
        // A name listed twice keeps its last value, since these are JSON members.
        for (const auto& [name, value] : upload.headers)
            headers[name] = value;
        items.push_back({
            {"image_ref", upload.imageRef},
            {"upload_url", upload.url.empty() ? storage.toString().toStdString() : upload.url},
            {"method", upload.method},
            {"headers", std::move(headers)},
            {"max_bytes", upload.maxBytes},
        });
    }
    // `expires_at` equals the `X-Expires` value in `storageUrlOn`, so change both together. The
    // image reference expires 3,600 later than that.
    return {{"expires_at", 1'765'003'600}, {"image_ref_expires_at", 1'765'007'200}, {"uploads", std::move(items)}};
}

// Returns the whole fenced block as one string, so it travels in a single content event. A
// language not listed here, an empty one included, falls through to C++.
std::string codeFence(const std::string& language)
{
    if (language == "python")
        return "```python\ndef two_sum(nums, target):\n    seen = {}\n    for i, n in enumerate(nums):\n"
               "        if target - n in seen:\n            return [seen[target - n], i]\n        seen[n] = i\n"
               "    return []\n```\n";
    if (language == "java")
        return "```java\nint[] twoSum(int[] nums, int target) {\n    Map<Integer, Integer> seen = new HashMap<>();\n"
               "    for (int i = 0; i < nums.length; i++) {\n        Integer j = seen.get(target - nums[i]);\n"
               "        if (j != null) return new int[] {j, i};\n        seen.put(nums[i], i);\n    }\n"
               "    return new int[0];\n}\n```\n";
    if (language == "javascript")
        return "```javascript\nfunction twoSum(nums, target) {\n  const seen = new Map();\n"
               "  for (let i = 0; i < nums.length; i++) {\n    if (seen.has(target - nums[i])) "
               "return [seen.get(target - nums[i]), i];\n    seen.set(nums[i], i);\n  }\n  return [];\n}\n```\n";
    // The request's word is `golang`, but the fence is tagged `go`.
    if (language == "golang")
        return "```go\nfunc twoSum(nums []int, target int) []int {\n\tseen := map[int]int{}\n"
               "\tfor i, n := range nums {\n\t\tif j, ok := seen[target-n]; ok {\n\t\t\treturn []int{j, i}\n\t\t}\n"
               "\t\tseen[n] = i\n\t}\n\treturn nil\n}\n```\n";
    return "```cpp\nstd::vector<int> twoSum(const std::vector<int>& nums, int target) {\n"
           "    std::unordered_map<int, int> seen;\n    for (int i = 0; i < static_cast<int>(nums.size()); ++i) {\n"
           "        if (auto it = seen.find(target - nums[i]); it != seen.end()) return {it->second, i};\n"
           "        seen[nums[i]] = i;\n    }\n    return {};\n}\n```\n";
}

// Process notes first, then the answer in pieces, as the service sends them.
std::vector<std::string> sandboxAnswer(const RecordedRequest& request)
{
    // Parsing without exceptions yields a discarded value for bad JSON. That is no object, so the
    // checks below give it the general answer, and `value()`, which throws on anything but an
    // object, isn't called.
    const Json body = Json::parse(request.body, nullptr, false);
    const bool algorithm = body.is_object() && body.value("question_type", std::string()) == "algo";
    const std::string language = body.is_object() ? body.value("algo_programming_lang", std::string("python")) : "";

    std::vector<std::string> pieces{"正在识别截图中的题目……\n", "已识别题目，正在整理解题思路……\n"};
    std::vector<std::string> answer;
    if (algorithm) {
        answer = {"## 思路\n\n", "用哈希表记录每个数出现的位置，遍历时查找 `target - x` 是否已出现，",
                  "时间复杂度 $O(n)$，空间复杂度 $O(n)$。\n\n", "## 代码\n\n", codeFence(language)};
    } else {
        // The numbers agree with the formula: 10 * 3 + (10 * 9 / 2) * 2 = 30 + 90 = 120.
        answer = {"## 解答\n\n", "设等差数列首项为 $a_1$、公差为 $d$，前 $n$ 项和为\n\n",
                  "$$S_n = n a_1 + \\frac{n(n-1)}{2} d$$\n\n",
                  "代入 $a_1 = 3$、$d = 2$、$n = 10$，得 $S_{10} = 30 + 90 = 120$。\n\n", "**答案：120**\n"};
    }
    // Either kind of question gives eight events: two process notes, five content pieces and the
    // closing `finish_reason`.
    std::vector<std::string> events;
    for (const std::string& piece : pieces)
        events.push_back(FakeWrittenTestRoutes::event({{"process", piece}}));
    for (const std::string& piece : answer)
        events.push_back(FakeWrittenTestRoutes::event({{"content", piece}}));
    events.push_back(FakeWrittenTestRoutes::event({{"finish_reason", "stop"}}));
    return events;
}

// A reservation that asks `reserve` for each file's target.
FakeService::Responder reservingEach(const FakeWrittenTestRoutes::Reserve& reserve, const QUrl& storage)
{
    // Captures copies, because the responder runs on later requests, after the references passed
    // in here may have ended.
    return [reserve, storage](const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        // The 400 is the envelope's business code, in the place where `installOn` passes
        // `reservationCode`; no HTTP status is set here.
        if (!body.is_object() || !body.contains("files") || !body["files"].is_array())
            return ServiceReply::envelope(nullptr, 400, "files must be a list");
        std::vector<FakeWrittenTestRoutes::Upload> reserved;
        // The first incomplete file fails the whole request, though `reserve` has already been
        // asked about the files before it. An empty list succeeds with no uploads.
        for (const Json& file : body["files"]) {
            // Each `contains` must come before its `[]`, which on a const object requires the key
            // to exist. A size of `12` passes, but `12.0` and `"12"` do not.
            const bool complete = file.is_object() && file.contains("name") && file["name"].is_string()
                && file.contains("content_type") && file["content_type"].is_string() && file.contains("size")
                && file["size"].is_number_integer();
            if (!complete)
                return ServiceReply::envelope(nullptr, 400, "each file needs a name, a content type and a size");
            reserved.push_back(reserve(file["name"].get<std::string>(), file["content_type"].get<std::string>(),
                                       file["size"].get<qint64>()));
        }
        return ServiceReply::envelope(reservationData(reserved, storage));
    };
}

} // namespace

std::string FakeWrittenTestRoutes::event(const Json& data)
{
    // `dump()` writes one line and escapes line breaks inside strings, so even a code block fits
    // one `data:` field. The blank line ends the event.
    return "event: message\ndata: " + data.dump() + "\n\n";
}

std::vector<std::string> FakeWrittenTestRoutes::defaultAnswer()
{
    return {event({{"process", "Reading the question"}}), event({{"content", "The answer "}}),
            event({{"content", "is 42."}}), event({{"finish_reason", "stop"}})};
}

FakeWrittenTestRoutes FakeWrittenTestRoutes::sandbox()
{
    FakeWrittenTestRoutes routes;
    // Relies on `uploads` starting with one default entry, and raises its limit from 1 MiB to 20
    // MiB.
    routes.uploads.front().maxBytes = 20 * 1024 * 1024;
    routes.pacedSandboxAnswers = true;
    return routes;
}

QUrl FakeWrittenTestRoutes::storageUrlOn(const FakeService& service)
{
    QUrl url = service.baseUrl();
    // Replaces the path of the base URL, so the route installed under `kStoragePath` and the
    // address handed out stay the same.
    url.setPath(QString::fromLatin1(kStoragePath));
    url.setQuery(u"X-Expires=1765003600&X-Signature=c2lnbmVk"_qs);
    return url;
}

void FakeWrittenTestRoutes::installOn(FakeService& service) const
{
    ServiceReply reservation
        = ServiceReply::envelope(reservationData(uploads, storageUrlOn(service)), reservationCode, reservationMessage);
    // The HTTP status is set apart from the business code, so a test can pair a 200 with a failing
    // code.
    reservation.status = reservationStatus;
    if (reservationBody)
        reservation.body = *reservationBody;
    reservation.holdBeforeAnswering = holdReservation;
    // With `reserve` set, the scripted reservation above is not installed, so its status, code,
    // message, body and hold have no effect.
    if (reserve)
        service.respond("POST", kReservationPath, reservingEach(reserve, storageUrlOn(service)));
    else
        service.route("POST", kReservationPath, reservation);

    const ServiceReply stored{.status = storageStatus, .contentType = "text/plain", .holdBeforeAnswering = holdStorage};
    // Both methods are served, so an `Upload` may name either one.
    for (const char* method : {"PUT", "POST"})
        service.route(method, kStoragePath, stored);

    if (pacedSandboxAnswers) {
        service.respond("POST", kAnswerPath, [](const RecordedRequest& request) {
            ServiceReply answer = ServiceReply::events(sandboxAnswer(request));
            answer.chunkPause = kSandboxPause;
            return answer;
        });
        // Leaves before the scripted answer is put on the same path; `answerEvents`,
        // `answerEnding` and `answerContentType` are ignored in this mode.
        return;
    }
    ServiceReply answer = ServiceReply::events(answerEvents, answerEnding);
    // Set after the events are built, so a test can send them under another content type.
    answer.contentType = answerContentType;
    service.route("POST", kAnswerPath, answer);
}

} // namespace vantoro::test
