/*
 * Answers the list call from fixed data and keeps no state between requests. The handler set by
 * installOn reads the page number from the request, page wraps that page's rows with the page
 * count, and attempt builds each row with times derived from its id, so equal requests get equal
 * replies.
 */
#include "support/fake_jd_analysis_routes.h"

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// Seconds since 1970, as the service stamps its records.
constexpr qint64 kFirstCreatedAt = 1'765'000'000;

Json attempt(qint64 id, const char* status, const char* title, const char* errorCode = nullptr)
{
    // A higher id gives a later time, one hour per id: 208 is created at 1765748800 and updated at
    // 1765748890.
    const qint64 createdAt = kFirstCreatedAt + id * 3600;
    Json json{{"attempt_id", id},
              {"status", status},
              {"title", title},
              {"created_at", createdAt},
              {"updated_at", createdAt + 90}};
    json["error_code"] = errorCode ? Json(errorCode) : Json(nullptr);
    return json;
}

// Newest first, as the service lists them.
Json attemptsOfPage(int page)
{
    if (page == 1) {
        return Json::array({
            attempt(208, "running", "数据平台工程师 · 远景科技"),
            attempt(207, "succeeded", "高级前端工程师 · 星河互娱"),
            attempt(206, "failed", "算法工程师 · 未来出行", "image_unreadable"),
            attempt(205, "succeeded", "Product Manager · Northwind"),
        });
    }
    if (page == 2) {
        return Json::array({
            attempt(204, "queued", "后端开发工程师 · 云栖"),
            attempt(203, "succeeded", "iOS Engineer · Contoso"),
            attempt(202, "abandoned", "测试开发工程师 · 蓝海"),
            attempt(201, "succeeded", "Java 开发工程师 · 北辰金融"),
        });
    }
    return Json::array();
}

} // namespace

Json FakeJdAnalysisRoutes::page(int page)
{
    // The page count is a constant apart from the rows, so a page added to attemptsOfPage needs
    // kTotalPages raised too.
    return Json{{"attempts", attemptsOfPage(page)}, {"total_pages", kTotalPages}};
}

void FakeJdAnalysisRoutes::installOn(FakeService& service)
{
    service.respond("GET", kAttemptsPath, [](const RecordedRequest& request) {
        return ServiceReply::envelope(page(request.pageAsked()));
    });
}

} // namespace vantoro::test
