/*
 * Translates between the interview service's wire models and the app's domain values. The helpers
 * at the top do the mapping in both directions and hold no state. A typical method awaits one call
 * on `m_api`, passes an `Error` back unchanged and otherwise maps the reply. Three departures
 * matter: `connectToPc` goes to the desktop relay instead of the API, the resume updates and
 * deletion hand back the API's task as it is, and written-test answers arrive as a stream mapped
 * message by message.
 */
#include "data/repositories/interview/interview_repository.h"

#include "data/services/api/interview_api_service.h"
#include "platform/pc_relay/pinned_pc_relay_socket.h"
#include "utils/clock.h"
#include "utils/format_error.h"
#include "utils/general_exception.h"


#include <algorithm>
#include <limits>

namespace vantoro {

namespace {

// The widest span of moments a date can name either side of 1970.
constexpr qint64 kMaxEpochMilliseconds = 8'640'000'000'000'000;

// `settings.modelTier` must be set, because its id is read through the pointer below;
// `startInterviewCopilotSession` refuses settings without a tier before it gets here.
InterviewCopilotSessionInitialSettingsApiModel initialSettings(const InterviewCopilotSessionSettings& settings)
{
    // With no resume chosen the id stays none instead of becoming an empty text; the job
    // description id below works the same way.
    std::optional<QString> resumeId;
    if (settings.resume)
        resumeId = settings.resume->id;
    std::optional<qint64> jdAttemptId;
    if (settings.jdAttachment)
        jdAttemptId = settings.jdAttachment->attemptId;
    // The timeout and the knowledge base switch travel as text: a timeout of 1500 becomes "1500",
    // and a switch that is off becomes "false", not an absent value.
    return InterviewCopilotSessionInitialSettingsApiModel{
        .resumeId = std::move(resumeId),
        .speechLanguage = settings.speechLanguage,
        .mode = settings.mode,
        .modelTier = settings.modelTier->id,
        .silenceTimeout = QString::number(settings.silenceTimeout),
        .knowledgeBase = settings.knowledgeBaseEnabled ? u"true"_qs : u"false"_qs,
        .translateTo = settings.translateTo,
        .jdAttemptId = jdAttemptId,
        .selectedEdgeNodeId = settings.selectedEdgeNodeId,
        .selectedEdgeRegion = settings.selectedEdgeRegion,
    };
}

// Tiers that are disabled or have an empty id are dropped, so a reply can yield an empty catalog
// without being an `Error`.
InterviewModelTierCatalog catalogFrom(const InterviewModelTiersResponseApiModel& response)
{
    QList<InterviewModelTierApiModel> offered;
    std::copy_if(response.tiers.cbegin(), response.tiers.cend(), std::back_inserter(offered),
                 [](const InterviewModelTierApiModel& tier) { return tier.enabled && !tier.id.isEmpty(); });
    // Stable, so tiers with equal `order` keep the sequence the service sent.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const auto& left, const auto& right) { return left.order < right.order; });
    InterviewModelTierCatalog catalog{.defaultTierId = response.defaultTier, .tiers = {}};
    for (const InterviewModelTierApiModel& tier : offered) {
        constexpr qint64 kMinOrder = std::numeric_limits<int>::min();
        constexpr qint64 kMaxOrder = std::numeric_limits<int>::max();
        // Sorting comes first, on the full 64-bit order, because clamping can create ties:
        // 3,000,000,000 and 4,000,000,000 both become 2,147,483,647 here, yet the tiers are
        // already in the right sequence.
        catalog.tiers.append(std::make_shared<const InterviewModelTier>(InterviewModelTier{
            .id = tier.id,
            .label = tier.label,
            .shortLabel = tier.shortLabel,
            .description = tier.description,
            .order = static_cast<int>(std::clamp(tier.order, kMinOrder, kMaxOrder)),
            .isDefault = tier.isDefault,
        }));
    }
    return catalog;
}

// Copies the health flags without judging them; unhealthy or unready nodes stay in the list for
// the caller to weigh.
InterviewEdgeNode edgeNodeFrom(const InterviewEdgeNodeApiModel& node)
{
    return InterviewEdgeNode{
        .id = node.id,
        .region = node.region,
        .pingUrl = node.pingUrl,
        .status = node.status,
        .healthy = node.healthy,
        .alive = node.alive,
        .ready = node.ready,
        .readinessChecked = node.readinessChecked,
    };
}

QList<InterviewHotword> hotwordsFrom(const QList<InterviewHotwordApiModel>& items)
{
    QList<InterviewHotword> hotwords;
    hotwords.reserve(items.size());
    for (const InterviewHotwordApiModel& item : items)
        hotwords.append(InterviewHotword{.text = item.text});
    return hotwords;
}

// Records have carried their identifier under three keys over the service's history.
std::optional<qint64> resumeIdentifier(const ThreadApiModel& record)
{
    // The order of these checks decides which key wins: a record with `resumeId` 7 and `id` 9 is
    // resume 7. Reordering them could change the identity of records that carry more than one key.
    if (record.resumeId)
        return record.resumeId;
    if (record.id)
        return record.id;
    return record.legacyThreadId;
}

// The domain holds resume ids as decimal text, so 42 becomes "42". A record with none of the three
// keys is an `Error`, since nothing could refer to it later.
Result<QString> resumeIdText(const ThreadApiModel& record)
{
    const std::optional<qint64> id = resumeIdentifier(record);
    if (!id)
        return formatError(u"Resume response is missing id"_qs);
    return Ok{QString::number(*id)};
}

// Both limits are themselves accepted; one millisecond beyond either is an `Error` rather than an
// invalid date. The limit equals 100,000,000 days of 86,400,000 ms.
Result<QDateTime> localTimeFromMilliseconds(qint64 milliseconds)
{
    if (milliseconds < -kMaxEpochMilliseconds || milliseconds > kMaxEpochMilliseconds)
        return formatError(u"Time out of range: "_qs + QString::number(milliseconds) + u" ms"_qs);
    return Ok{QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime)};
}

// The service sends 0 or less for a moment that never happened.
Result<std::optional<QDateTime>> dateTimeFromMilliseconds(std::optional<qint64> milliseconds)
{
    // Absent, 0 and negative values all give a successful none, so only the upper limit can fail
    // below; 1 is already a real moment.
    if (!milliseconds || *milliseconds <= 0)
        return Ok{};
    auto time = localTimeFromMilliseconds(*milliseconds);
    if (time.error())
        return *time.error();
    return Ok{std::optional<QDateTime>(time.value())};
}

// Builds a thread only when its id and both times convert; the first failure is returned and the
// rest is not tried.
Result<Thread> threadFrom(const ThreadApiModel& record)
{
    auto id = resumeIdText(record);
    if (id.error())
        return *id.error();
    // Required, unlike `contextDtime`: 0 here means the start of 1970, not "never".
    auto updatedAt = localTimeFromMilliseconds(record.updateAt);
    if (updatedAt.error())
        return *updatedAt.error();
    auto contextDtime = dateTimeFromMilliseconds(record.contextDtime);
    if (contextDtime.error())
        return *contextDtime.error();
    return Ok{Thread{
        .id = id.value(),
        .title = record.title,
        .updatedAt = updatedAt.value(),
        .contextDtime = contextDtime.value(),
        .resume = record.resume,
    }};
}

// All or nothing: if the third of twenty records fails to convert, the whole page is an `Error`
// and the two already converted are discarded.
Result<ListThreads> pageFrom(const ListResumesResponseApiModel& page)
{
    ListThreads threads{.totalPages = page.totalPages, .threads = {}};
    threads.threads.reserve(page.resumes.size());
    for (const ThreadApiModel& record : page.resumes) {
        auto thread = threadFrom(record);
        if (thread.error())
            return *thread.error();
        threads.threads.append(thread.value());
    }
    return Ok{std::move(threads)};
}

} // namespace

InterviewRepositoryImpl::InterviewRepositoryImpl(InterviewApi& api, Clock& clock)
    : m_api(api)
    , m_clock(clock)
{
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
InterviewRepositoryImpl::startInterviewCopilotSession(InterviewCopilotSessionSettings settings)
{
    // Must come before `initialSettings`, which reads the tier's id. `settings` is taken by value,
    // so it lives in the coroutine's frame across the await.
    if (!settings.modelTier)
        co_return Error{makeFailure<GeneralException>(u"Interview model tier has not been loaded"_qs)};
    co_return co_await m_api.startInterviewCopilotSession(initialSettings(settings));
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> InterviewRepositoryImpl::connectToPc(PcRelayPairingInfo info)
{
    // Not const, unlike the replies elsewhere: the result owns a `unique_ptr`, so the final
    // `co_return` has to move it out.
    Result<std::unique_ptr<WebSocketChannel>> channel
        = co_await openPinnedPcRelayChannel(std::move(info), m_clock, kPcConnectTimeout);
    // The cause survives only as text after the prefix; callers get a `GeneralException`, not the
    // original failure.
    if (channel.error())
        co_return Error{
            makeFailure<GeneralException>(u"Failed to connect to PC: "_qs + channel.failure()->toString())};
    co_return channel;
}

QCoro::Task<Result<InterviewModelTierCatalog>> InterviewRepositoryImpl::getInterviewModelTiers()
{
    const auto response = co_await m_api.getInterviewModelTiers();
    if (response.error())
        co_return *response.error();
    co_return Ok{catalogFrom(response.value())};
}

QCoro::Task<Result<QList<InterviewEdgeNode>>> InterviewRepositoryImpl::listInterviewEdgeNodes()
{
    const auto response = co_await m_api.listInterviewEdgeNodes();
    if (response.error())
        co_return *response.error();
    QList<InterviewEdgeNode> nodes;
    for (const InterviewEdgeNodeApiModel& node : response.value().nodes)
        nodes.append(edgeNodeFrom(node));
    co_return Ok{std::move(nodes)};
}

QCoro::Task<Result<QList<InterviewHotword>>> InterviewRepositoryImpl::listInterviewHotwords()
{
    const auto response = co_await m_api.listInterviewHotwords();
    if (response.error())
        co_return *response.error();
    co_return Ok{hotwordsFrom(response.value().items)};
}

// Returns the items from the reply, not the texts passed in, so the caller sees the list as the
// service reports it.
QCoro::Task<Result<QList<InterviewHotword>>> InterviewRepositoryImpl::replaceInterviewHotwords(QStringList texts)
{
    const auto response = co_await m_api.replaceInterviewHotwords(std::move(texts));
    if (response.error())
        co_return *response.error();
    co_return Ok{hotwordsFrom(response.value().items)};
}

QCoro::Task<Result<InterviewHotwordGeneration>>
InterviewRepositoryImpl::generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId)
{
    bool parsed = false;
    const qint64 id = resumeId.toLongLong(&parsed, 10);
    // Undoes the text form made by `resumeIdText`. "42" passes as 42, while "", "12a", "0" and
    // "-3" end here with an `Error` and no request is made.
    if (!parsed || id <= 0)
        co_return formatError(u"resumeId must be a positive integer: "_qs + resumeId);
    const auto response = co_await m_api.generateInterviewHotwords(id, jdAnalysisAttemptId);
    if (response.error())
        co_return *response.error();
    co_return Ok{InterviewHotwordGeneration{.items = hotwordsFrom(response.value().items)}};
}

QCoro::Task<Result<ListThreads>> InterviewRepositoryImpl::listResumes(int page)
{
    const auto response = co_await m_api.listResumes(page);
    if (response.error())
        co_return *response.error();
    // `pageFrom` already returns a `Result`, so a record that cannot be converted fails the call
    // even though the request succeeded.
    co_return pageFrom(response.value());
}

QCoro::Task<Result<Thread>> InterviewRepositoryImpl::getResume(QString id)
{
    const auto response = co_await m_api.getResume(std::move(id));
    if (response.error())
        co_return *response.error();
    co_return threadFrom(response.value());
}

QCoro::Task<Result<QString>> InterviewRepositoryImpl::createResume(QString title)
{
    const auto response = co_await m_api.createResume(std::move(title));
    if (response.error())
        co_return *response.error();
    // Only the id is needed from the new record, so its times are not checked here as they are in
    // `getResume`.
    co_return resumeIdText(response.value());
}

// Nothing to map, so this is a plain function returning the API's task, as are the next two.
// Adding a `co_await` would turn it into a coroutine and require `co_return`.
QCoro::Task<Result<void>> InterviewRepositoryImpl::updateResume(QString id, Resume resume)
{
    return m_api.updateResume(std::move(id), std::move(resume));
}

QCoro::Task<Result<void>> InterviewRepositoryImpl::updateResumeTitle(QString id, QString title)
{
    return m_api.updateResumeTitle(std::move(id), std::move(title));
}

QCoro::Task<Result<void>> InterviewRepositoryImpl::deleteResume(QString id)
{
    return m_api.deleteResume(std::move(id));
}

StreamResponse<StreamMessage> InterviewRepositoryImpl::getAnswerToWrittenTestQuestion(WrittenTestRequest request)
{
    // Fields are copied, not moved, and `request.image` is left out because it is handed over
    // separately as an upload below.
    WrittenTestRequestApiModel wire{
        .questionType = WrittenTestRequestQuestionTypeApiConverter::toJson(request.questionType),
        .text = request.text,
        .imageRefs = request.imageRefs,
        .language = request.language,
        .simpleQuestionInstruction = request.simpleQuestionInstruction,
        .algoProgrammingLang = WrittenTestAlgoProgrammingLangApiConverter::toJson(request.algoProgrammingLang),
        .requestId = request.requestId,
    };
    // The mapping captures nothing, so it stays valid when the stream is read after this call has
    // returned and `request` is gone.
    return m_api
        .getAnswerToWrittenTestQuestion(std::move(wire), WrittenQuestionV3ImageUploadInput::fromImage(request.image))
        .map([](const StreamMessageApiModel& message) { return message.toDomain(); });
}

} // namespace vantoro
