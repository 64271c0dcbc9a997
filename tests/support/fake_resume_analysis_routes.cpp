/*
 * Plays the resume analysis service from a list of attempts whose progress is worked out from the
 * clock. An attempt gets its times and outcome when it is added and is not changed afterwards;
 * status, error and report are computed for the moment of each request, so no timer is needed.
 * seed and analyze append attempts, while list and one read them. Requests pass the token check
 * set up in installOn before they reach a State method. One mutex guards the attempts, and the
 * resume lookup is called without holding it.
 */
#include "support/fake_resume_analysis_routes.h"

#include "support/fake_account_routes.h"
#include "support/resume_analysis_report_sample.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kMinuteMs = 60 * kSecondMs;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kQueuedMs = 3 * kSecondMs;
constexpr qint64 kSlowQueuedMs = kMinuteMs;

struct Tier {
    const char* id;
    const char* label;
    qint64 takesMs; // from creation to the end
};
constexpr std::array kTiers{
    Tier{"general", "General", 15 * kSecondMs},
    Tier{"good", "Good", 30 * kSecondMs},
    Tier{"best", "Best", 45 * kSecondMs},
};

// Returns null for an unknown id; the match is exact and case-sensitive. The pointer leads into
// kTiers, which lasts as long as the program, so attempts can keep it.
const Tier* tierNamed(std::string_view id)
{
    const auto found = std::ranges::find_if(kTiers, [&](const Tier& tier) { return id == tier.id; });
    return found == kTiers.end() ? nullptr : &*found;
}

// How an attempt will end, fixed when it is made. An unreadable one still reports "succeeded";
// only its report differs.
enum class Outcome { succeeds, fails, abandoned, unreadable };

// The times must keep the order created, running, ends, because the methods below compare now with
// them and store no state.
struct Attempt {
    qint64 id = 0;
    std::string requestId{}; // empty for seeded attempts
    qint64 resumeId = 0;
    std::string title{};
    const Tier* tier = &kTiers[0];
    qint64 createdAtMs = 0;
    qint64 runningAtMs = 0;
    qint64 endsAtMs = 0;
    Outcome outcome = Outcome::succeeds;
    ReportLanguage language = ReportLanguage::english;

    [[nodiscard]] const char* status(qint64 now) const
    {
        // Each phase includes its first millisecond. A general attempt made at 0 is queued up to
        // 2999, running from 3000 to 14999 and ended from 15000.
        if (now < runningAtMs)
            return "queued";
        if (now < endsAtMs)
            return "running";
        switch (outcome) {
        case Outcome::fails:
            return "failed";
        case Outcome::abandoned:
            return "abandoned";
        case Outcome::succeeds:
        case Outcome::unreadable:
            break;
        }
        return "succeeded";
    }

    [[nodiscard]] qint64 updatedAt(qint64 now) const
    {
        // Gives the time of the last phase change: for that same attempt, 3000 when asked at 5000.
        return now >= endsAtMs ? endsAtMs : now >= runningAtMs ? runningAtMs : createdAtMs;
    }

    [[nodiscard]] std::optional<std::pair<std::string, std::string>> error(qint64 now) const
    {
        // The outcome is known from the start, so it has to be held back until the end or a
        // running attempt would already show its error.
        if (now < endsAtMs)
            return std::nullopt;
        const bool chinese = language == ReportLanguage::chinese;
        if (outcome == Outcome::fails) {
            return std::pair{std::string("analysis_failed"),
                             std::string(chinese ? "分析没能完成：这份简历暂时读不出来，请稍后再试"
                                                 : "The analysis did not finish: the resume could not be read, try "
                                                   "again later")};
        }
        if (outcome == Outcome::abandoned)
            return std::pair{
                std::string("abandoned"),
                std::string(chinese ? "分析在完成前被中止了" : "The analysis was stopped before it ended")};
        return std::nullopt;
    }
};

// The title's words: runs of ASCII letters and digits, in lower case.
bool hasWord(const std::string& title, std::string_view word)
{
    std::string current;
    // Goes one step past the end, where '\0' closes a last word that has no separator after it.
    // "Slow-CV flaky" gives "slow", "cv" and "flaky". Whole words are compared, so "failed" does
    // not count as "fail", and word itself must be in lower case.
    for (std::size_t i = 0; i <= title.size(); ++i) {
        const auto c = i < title.size() ? static_cast<unsigned char>(title[i]) : '\0';
        // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and separate words whatever the
        // locale says about them.
        if (std::isalnum(c) != 0 && c < 0x80) {
            current.push_back(static_cast<char>(std::tolower(c)));
            continue;
        }
        if (current == word)
            return true;
        current.clear();
    }
    return false;
}

ReportLanguage languageOf(const std::string& title)
{
    const QString text = QString::fromStdString(title);
    // One Han character is enough, so a mixed title such as "Resume 简历" gets the Chinese report,
    // and so does a Japanese title with kanji.
    const bool chinese = std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Han; });
    return chinese ? ReportLanguage::chinese : ReportLanguage::english;
}

ServiceReply failure(int status, const std::string& message)
{
    ServiceReply reply;
    reply.status = status;
    // The body repeats the HTTP status as its code. Business refusals do not come through here;
    // analyze puts their codes in an envelope.
    reply.body = Json{{"code", status}, {"data", nullptr}, {"msg", message}}.dump();
    return reply;
}

std::optional<qint64> positiveNumber(std::string_view digits)
{
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number that fits: "", "0", "-3", "12a" and an overflowing value
    // give nothing, while "007" gives 7.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 1)
        return std::nullopt;
    return value;
}

Json textOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

// The bearer, the lookup and the clock are set before the routes exist and are read without the
// lock. The mutex covers the members after it. Attempts are appended and not removed, which the
// second lookup in one relies on.
struct FakeResumeAnalysisRoutes::State {
    std::string bearer;
    Resumes resumes;
    Now now;

    std::mutex mutex;
    std::vector<Attempt> attempts;
    // Ids of the resumes whose one 503 has been given.
    std::set<qint64> flakyTried;
    qint64 nextId = 501;

    // What follows hold the lock.
    Attempt& add(Attempt attempt)
    {
        // Replaces any id the caller set; ids rise in the order of adding, from 501. The returned
        // reference points into the vector and a later add may move its elements, so it must be
        // used under the same lock.
        attempt.id = nextId++;
        attempts.push_back(std::move(attempt));
        return attempts.back();
    }

    [[nodiscard]] const Attempt* withId(qint64 id) const
    {
        const auto found = std::ranges::find_if(attempts, [&](const Attempt& kept) { return kept.id == id; });
        return found == attempts.end() ? nullptr : &*found;
    }

    // The answer to a start whose request id made an attempt before.
    [[nodiscard]] std::optional<ServiceReply> repeated(const std::string& requestId) const
    {
        // The request id alone decides, even when the repeat names another resume or tier. Seeded
        // attempts have an empty one, which analyze refuses as blank, so they are not matched.
        const auto known
            = std::ranges::find_if(attempts, [&](const Attempt& attempt) { return attempt.requestId == requestId; });
        if (known == attempts.end())
            return std::nullopt;
        // The status is that of the moment of the repeat: an attempt first answered as queued can
        // come back as running or succeeded.
        return ServiceReply::envelope({{"attempt_id", known->id}, {"status", known->status(now())}});
    }

    [[nodiscard]] static Json listItem(const Attempt& attempt, qint64 now)
    {
        const auto error = attempt.error(now);
        return {{"attempt_id", attempt.id},
                {"status", attempt.status(now)},
                {"title", attempt.title},
                {"resume_id", attempt.resumeId},
                {"created_at", attempt.createdAtMs},
                {"updated_at", attempt.updatedAt(now)},
                {"error_code", textOrNull(error ? std::optional(error->first) : std::nullopt)}};
    }

    [[nodiscard]] static Json detail(const Attempt& attempt, qint64 now, bool stale)
    {
        const auto error = attempt.error(now);
        Json report = nullptr;
        // The report stays null while the attempt runs and when it failed or was abandoned.
        if (now >= attempt.endsAtMs
            && (attempt.outcome == Outcome::succeeds || attempt.outcome == Outcome::unreadable)) {
            report = sampleResumeAnalysisReport(attempt.language);
            if (attempt.outcome == Outcome::unreadable)
                report.erase("hero");
        }
        return {{"attempt_id", attempt.id},
                {"status", attempt.status(now)},
                {"tier_id", attempt.tier->id},
                {"resume_id", attempt.resumeId},
                {"is_stale", stale},
                {"report", std::move(report)},
                {"error_code", textOrNull(error ? std::optional(error->first) : std::nullopt)},
                {"error_message", textOrNull(error ? std::optional(error->second) : std::nullopt)},
                {"created_at", attempt.createdAtMs},
                {"updated_at", attempt.updatedAt(now)}};
    }

    ServiceReply config(const RecordedRequest&)
    {
        Json tiers = Json::array();
        for (const Tier& tier : kTiers)
            tiers.push_back({{"id", tier.id}, {"label", tier.label}});
        return ServiceReply::envelope({{"tiers", std::move(tiers)}});
    }

    ServiceReply list(const RecordedRequest& request)
    {
        qint64 page = 1;
        std::optional<qint64> resumeId;
        for (const auto& [key, value] : request.query()) {
            const std::string text = value.toStdString();
            // A bad page falls back to the first one, but a bad resume_id is refused, as ignoring
            // it would list the attempts of other resumes.
            if (key == u"page")
                page = positiveNumber(text).value_or(1);
            if (key == u"resume_id") {
                resumeId = positiveNumber(text);
                if (!resumeId)
                    return failure(400, "resume_id must be a positive integer");
            }
        }
        // One reading of the clock serves the whole page, so its items agree on the moment.
        const qint64 at = now();
        const std::lock_guard lock(mutex);
        // Holds pointers into attempts, so the lock must last until the reply is built.
        std::vector<const Attempt*> listed;
        for (const Attempt& attempt : attempts) {
            if (!resumeId || attempt.resumeId == *resumeId)
                listed.push_back(&attempt);
        }
        std::ranges::sort(listed, [](const Attempt* a, const Attempt* b) {
            // The higher id goes first when two attempts were made in the same millisecond.
            return std::tie(a->createdAtMs, a->id) > std::tie(b->createdAtMs, b->id);
        });
        const auto count = static_cast<qint64>(listed.size());
        Json items = Json::array();
        // With 12 attempts, page 3 covers indexes 10 and 11, and page 4 is empty. The page count
        // rounds up, (12 + 4) / 5 = 3, and is at least 1 for an empty list.
        for (qint64 i = (page - 1) * kPerPage; i < count && i < page * kPerPage; ++i)
            items.push_back(listItem(*listed[static_cast<std::size_t>(i)], at));
        return ServiceReply::envelope(
            {{"attempts", std::move(items)}, {"total_pages", std::max<qint64>(1, (count + kPerPage - 1) / kPerPage)}});
    }

    ServiceReply one(const RecordedRequest& request)
    {
        const std::string prefix = std::string(kAttemptsPath) + '/';
        // The route lets digits through, yet 0 or a number too large for qint64 still gives
        // nothing and ends in the 404.
        const std::optional<qint64> id = positiveNumber(std::string_view(request.path).substr(prefix.size()));
        std::optional<qint64> resumeId;
        {
            const std::lock_guard lock(mutex);
            // Copies the resume id out instead of keeping the pointer, which an add could
            // invalidate once the lock is released.
            if (const Attempt* attempt = id ? withId(*id) : nullptr)
                resumeId = attempt->resumeId;
        }
        if (!resumeId)
            return failure(404, "no such analysis");
        // The resume is asked outside the lock: its store has a lock of its own.
        const std::optional<AnalyzedResume> resume = resumes(*resumeId);
        const qint64 at = now();
        const std::lock_guard lock(mutex);
        // Looked up afresh under the new lock. The result needs no null check because the id was
        // found above and attempts are not removed.
        const Attempt& attempt = *withId(*id);
        // Stale needs a save strictly later than the attempt's creation; a resume that is gone
        // counts as not stale.
        return ServiceReply::envelope(detail(attempt, at, resume && resume->savedAtMs > attempt.createdAtMs));
    }

    ServiceReply analyze(const RecordedRequest& request)
    {
        // With exceptions turned off, malformed JSON gives a discarded value, which is not an
        // object and so gets the 400.
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return failure(400, "send request_id, resume_id and tier");
        const Json requestId = body.value("request_id", Json());
        if (!requestId.is_string() || requestId.get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos)
            return failure(400, "request_id must not be blank");
        const Json resumeId = body.value("resume_id", Json());
        if (!resumeId.is_number_integer() || resumeId.get<qint64>() < 1)
            return failure(400, "resume_id must be a positive integer");
        // A missing tier means general, but an explicit null or a non-string is refused like an
        // unknown id.
        const Json tierId = body.value("tier", Json("general"));
        const Tier* tier = tierId.is_string() ? tierNamed(tierId.get<std::string>()) : nullptr;
        if (!tier)
            return failure(400, "unknown tier: " + tierId.dump());

        {
            const std::lock_guard lock(mutex);
            // Checked before the resume is looked up, so a repeat still finds its attempt when the
            // resume has since been deleted or renamed to a refusing title.
            if (std::optional<ServiceReply> again = repeated(requestId.get<std::string>()))
                return *again;
        }
        const std::optional<AnalyzedResume> resume = resumes(resumeId.get<qint64>());
        if (!resume)
            return failure(400, "no resume with id " + resumeId.dump());
        const auto named = [&](const char* word) { return hasWord(resume->title, word); };
        // Both refusals return before anything is stored: no attempt is made and the flaky 503 is
        // not used up. With both words in the title, quota wins.
        if (named("quota"))
            return ServiceReply::envelope(nullptr, kQuotaCode, "resume analysis quota used up");
        if (named("plan"))
            return ServiceReply::envelope(nullptr, kPlanCode, "the plan does not include resume analysis");

        const qint64 at = now();
        // Held to the end, so that the repeat check and the add are one step and two equal
        // requests cannot both make an attempt.
        const std::lock_guard lock(mutex);
        // The same request may have come in twice while the resume was looked up.
        if (std::optional<ServiceReply> again = repeated(requestId.get<std::string>()))
            return *again;
        // The insert succeeds once per resume id, so the first start fails and later ones pass,
        // whatever their request id. The title is tested first, which keeps other resumes out of
        // the set.
        if (named("flaky") && flakyTried.insert(resumeId.get<qint64>()).second)
            return failure(503, "service unavailable");
        const qint64 queuedMs = named("slow") ? kSlowQueuedMs : kQueuedMs;
        // takesMs includes the normal 3 s queue, so that is subtracted to get the running time:
        // general runs 12 s and ends at 15 s. A slow title moves only the start, giving 60 s
        // queued and the end at 72 s. With both words, fail beats unreadable.
        const Attempt& made = add({
            .requestId = requestId.get<std::string>(),
            .resumeId = resumeId.get<qint64>(),
            .title = resume->title,
            .tier = tier,
            .createdAtMs = at,
            .runningAtMs = at + queuedMs,
            .endsAtMs = at + queuedMs + tier->takesMs - kQueuedMs,
            .outcome = named("fail")  ? Outcome::fails
                : named("unreadable") ? Outcome::unreadable
                                      : Outcome::succeeds,
            .language = languageOf(resume->title),
        });
        // The attempt is already stored, so a client that retries with the same request id gets it
        // from repeated.
        if (named("lost")) {
            ServiceReply cut;
            cut.ending = ServiceReply::Ending::Abort;
            return cut;
        }
        return ServiceReply::envelope({{"attempt_id", made.id}, {"status", made.status(at)}});
    }
};

FakeResumeAnalysisRoutes::FakeResumeAnalysisRoutes(std::string token, Resumes resumes, Now now)
    : m_state(std::make_shared<State>())
{
    // The header is compared whole with this text, so the scheme's spelling and the single space
    // count.
    m_state->bearer = "Bearer " + token;
    m_state->resumes = std::move(resumes);
    m_state->now = std::move(now);
}

void FakeResumeAnalysisRoutes::seed(const Seeded& resumes)
{
    const qint64 now = m_state->now();
    const auto seeded = [&](qint64 resumeId, const char* tier, qint64 createdAtMs, Outcome outcome,
                            std::optional<qint64> endsAtMs = std::nullopt) {
        // Asked before the lock is taken, as in one and analyze. A resume that is not found still
        // gets its attempts, with an empty title and so an English report.
        const std::optional<AnalyzedResume> resume = m_state->resumes(resumeId);
        const std::string title = resume ? resume->title : std::string();
        // The tier must be one of the ids in kTiers, since its duration is read below.
        const Tier* running = tierNamed(tier);
        const std::lock_guard lock(m_state->mutex);
        m_state->add({.resumeId = resumeId,
                      .title = title,
                      .tier = running,
                      .createdAtMs = createdAtMs,
                      .runningAtMs = createdAtMs + kQueuedMs,
                      .endsAtMs = endsAtMs.value_or(createdAtMs + running->takesMs),
                      .outcome = outcome,
                      .language = languageOf(title)});
    };
    // Finished attempts follow the resume's last save, but for the stale report and what came
    // before it; running ones began shortly before now.
    const auto savedAt = [&](qint64 resumeId) {
        const std::optional<AnalyzedResume> resume = m_state->resumes(resumeId);
        // Two hours back leaves room for the latest offset used below, an hour after the save, to
        // lie in the past. A resume with a real save time needs the same distance for its attempts
        // to read as ended.
        return resume ? resume->savedAtMs : now - 2 * kHourMs;
    };
    const qint64 runsUntil = now + kHourMs;

    seeded(resumes.running, "good", savedAt(resumes.running) + 10 * kMinuteMs, Outcome::abandoned);
    // Made 5 s ago with a 3 s queue, it is already running; the given end replaces the tier's 45
    // s.
    seeded(resumes.running, "best", now - 5 * kSecondMs, Outcome::succeeds, runsUntil);

    seeded(resumes.updating, "general", savedAt(resumes.updating) + 20 * kMinuteMs, Outcome::succeeds);
    seeded(resumes.updating, "good", savedAt(resumes.updating) + 40 * kMinuteMs, Outcome::succeeds);
    seeded(resumes.updating, "best", now - 10 * kMinuteMs, Outcome::succeeds, runsUntil);

    seeded(resumes.ready, "general", savedAt(resumes.ready) - 3 * kHourMs, Outcome::fails);
    // Made two hours before the save, it is stale by the test in one.
    seeded(resumes.ready, "best", savedAt(resumes.ready) - 2 * kHourMs, Outcome::succeeds);

    seeded(resumes.readyUpdateFailed, "general", savedAt(resumes.readyUpdateFailed) + 10 * kMinuteMs,
           Outcome::unreadable);
    seeded(resumes.readyUpdateFailed, "good", savedAt(resumes.readyUpdateFailed) + 30 * kMinuteMs, Outcome::succeeds);
    // At 60 minutes after the save this is the newest of the three, ahead of the report at 30 and
    // the unreadable one at 10.
    seeded(resumes.readyUpdateFailed, "best", savedAt(resumes.readyUpdateFailed) + kHourMs, Outcome::fails);

    seeded(resumes.failed, "good", savedAt(resumes.failed) + 15 * kMinuteMs, Outcome::fails);
    seeded(resumes.failed, "general", savedAt(resumes.failed) + 45 * kMinuteMs, Outcome::abandoned);
}

void FakeResumeAnalysisRoutes::installOn(FakeService& service) const
{
    using Call = ServiceReply (State::*)(const RecordedRequest&);
    // Each handler holds the shared state itself, so the routes keep working after this object is
    // gone. The token is checked before the call, so a refused request changes nothing.
    const auto guarded = [state = m_state](Call call) {
        return [state, call](const RecordedRequest& request) {
            if (request.header("authorization") != state->bearer)
                return FakeAccountRoutes::unauthorized();
            return ((*state).*call)(request);
        };
    };
    service.respond("GET", kConfigPath, guarded(&State::config));
    service.respond("GET", kAttemptsPath, guarded(&State::list));
    // Takes numeric ids only; the bare path is the list's route.
    service.respondMatching("GET", std::string(kAttemptsPath) + "/[0-9]+", guarded(&State::one));
    service.respond("POST", kAnalyzePath, guarded(&State::analyze));
}

} // namespace vantoro::test
