/*
 * Walks the running app through the knowledge base and hands the sink a named picture of each
 * state once it has settled. A tour object holds the app, the fake service and the sink; replies
 * for a state have to be queued before the visit that loads it, and open() makes that visit from
 * the home page so the models load afresh. Click and wait helpers report their own failures to the
 * sink, so a group of pictures just stops where a step fails and the next group still runs.
 */
#include "knowledge_base_shots.h"

#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_knowledge_base.h"
#include "sandbox_knowledge_imports.h"
#include "sandbox_service.h"
#include "support/fake_service.h"
#include "support/running_app.h"
#include "support/settled_click.h"
#include "support/shown_items.h"
#include "ui/core/layout/app_layout.h"
#include "ui/core/platform/app_platform.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/knowledge_base/screen/knowledge_base_main_screen_model.h"
#include "ui/resume/list/resume_list_route_host.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/resume_view_model.h"
#include "utils/detached.h"

#include <QDateTime>
#include <QQuickView>
#include <QTest>

#include <optional>
#include <string>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;

// Pause in milliseconds after each click and each wait, met or not. Pictures are taken after such
// a pause, so a shorter one risks catching the window in the middle of a change.
constexpr int kKnowledgeSettleMs = 400;
const QString kKnowledgePath = u"/knowledge-base"_qs;
const QString kResumeListPath = u"/resumes"_qs;
// The sandbox's storage holds an upload two ticks per MiB: long enough for its picture.
constexpr qsizetype kUploadBytes = 3 * 1024 * 1024;
// Sixteen code points a time, 224 in all: past the review's 200 for matching keywords.
constexpr int kOverLimitRepeats = 14;
// The three phrases count 6 + 5 + 5 characters with their separators. In UTF-8 each character
// takes three bytes, so the repeated text is 672 bytes long, and its byte size says nothing about
// the limit. When changing the text, keep the length times the repeats above 200.
constexpr const char* kOverLimitPiece = "缓存一致性、双写顺序、延迟双删、";

// The same creation time in every run, so two runs' pictures agree.
qint64 shownCreatedAtMs()
{
    // QDateTime takes the date and time as local time. The milliseconds therefore differ between
    // time zones, while a page that formats them locally shows 9:30 everywhere.
    return QDateTime(QDate(2026, 3, 14), QTime(9, 30)).toMSecsSinceEpoch();
}

// The additional braces around the file make "files" an array with one object, which has to agree
// with the fixed "file_count" of 1.
Json sourceOf(const std::string& fileName)
{
    return {{"file_count", 1}, {"files", {{{"file_name", fileName}, {"file_type", "pdf"}}}}};
}

// A batch of the recent imports as the service lists it.
Json listedBatch(qint64 id, const std::string& status, const std::string& fileName, const char* errorMessage = nullptr)
{
    // Every batch gets empty pairs and warnings, so a caller that needs them, such as
    // overLimitBatch(), replaces the keys afterwards.
    Json batch = {{"batch_id", id},         {"status", status},          {"source", sourceOf(fileName)},
                  {"pairs", Json::array()}, {"warnings", Json::array()}, {"created_at", shownCreatedAtMs()}};
    // Batches in other states leave the count out rather than sending a zero.
    if (status == "succeeded")
        batch["extracted_count"] = SandboxKnowledgeImports::kCandidates;
    // A null message leaves out the error code as well, so a failed batch can be listed without
    // any explanation.
    if (errorMessage) {
        batch["error_code"] = "extraction_failed";
        batch["error_message"] = errorMessage;
    }
    return batch;
}

// An empty array is valid here and gives the section without imports.
test::ServiceReply listedBatches(Json batches)
{
    return test::ServiceReply::envelope({{"items", std::move(batches)}});
}

// A finished batch whose first candidate's keywords run past the review's limit, read with a
// word of quality the review asks to check.
test::ServiceReply overLimitBatch(qint64 id, const QString& fileName)
{
    // The long text goes into the first candidate because the review opens with its first row
    // unfolded, and that row's counter is the one the picture needs.
    std::string longKeywords;
    for (int piece = 0; piece < kOverLimitRepeats; ++piece)
        longKeywords += kOverLimitPiece;
    const std::string file = fileName.toStdString();
    Json pairs = {
        {{"q", longKeywords}, {"a", "先写数据库再删除缓存，删除失败时重试。"}, {"evidence", file + ", p. 2"}},
        {{"q", "什么是 RAII？"},
         {"a", "资源的获取与对象的生命周期绑定，析构时自动释放。"},
         {"evidence", file + ", p. 1"}},
        {{"q", "Why unit tests?"}, {"a", "They pin behaviour down."}, {"evidence", file + ", p. 4"}},
    };
    // Starts from the listed form so that id, source and creation time match the row in the list.
    // The count it brings along is then overwritten with 3, the number of pairs written above.
    Json batch = listedBatch(id, "succeeded", file);
    batch["pairs"] = std::move(pairs);
    batch["extracted_count"] = 3;
    batch["document_quality"] = "fair";
    batch["warnings"] = {"第 2 页的关键词很多 / Page 2 lists many keywords"};
    return test::ServiceReply::envelope(std::move(batch));
}

// Pads the nine-byte PDF header with spaces to exactly 3 MiB: 3,145,728 - 9 = 3,145,719 spaces. At
// two ticks per MiB the storage holds it for six ticks.
QByteArray uploadedPdf()
{
    QByteArray bytes("%PDF-1.4\n");
    bytes.append(QByteArray(kUploadBytes - bytes.size(), ' '));
    return bytes;
}

// Keeps references only, so the app, the sandbox and the sink must outlive the tour. Its
// destructor is part of the work: it takes the app back home.
class KnowledgeBaseTour {
public:
    KnowledgeBaseTour(test::RunningApp& app, SandboxService& sandbox, const ShotSink& sink)
        : m_app(app)
        , m_service(sandbox.http())
        , m_sink(sink)
    {
    }

    // Runs after early returns too, so the app ends on the home page whichever step failed. The
    // wait's result is dropped on purpose: a home page that does not show is not reported here.
    // The pushed page's task is a member and is destroyed only after this body.
    ~KnowledgeBaseTour()
    {
        m_service.release();
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    // A copy's destructor would release the service and navigate a second time.
    KnowledgeBaseTour(const KnowledgeBaseTour&) = delete;
    KnowledgeBaseTour& operator=(const KnowledgeBaseTour&) = delete;

    void run()
    {
        // The phone edition is told by the platform, not by the window's width, so a narrow
        // desktop window still gets the load states and the upload.
        const bool phone = !AppPlatform::current().isDesktop();
        shootScreen(phone);
        shootRecentImports(Place::screen);
        if (phone)
            return;
        shootLoadStates(Place::screen);
        shootUploading(Place::screen);
        // Below this width the tour ends, because the panel beside the resumes is pictured in wide
        // windows only.
        if (m_app.view().width() < AppLayout::expandedFrom)
            return;
        shootPanel();
        shootLoadStates(Place::panel);
        shootRecentImports(Place::panel);
        shootUploading(Place::panel);
    }

private:
    // The knowledge base screen, or the resume list's panel beside the resumes.
    enum class Place { screen, panel };

    // The pointers belong to the visit that produced them. Each group takes new ones from open()
    // instead of keeping them across visits.
    struct Shown {
        KnowledgeBaseViewModel* items = nullptr;
        KnowledgeImportViewModel* imports = nullptr;
    };

    // Keeps the two places from overwriting each other's pictures: the empty state is saved as
    // knowledge-base-empty.png and as knowledge-base-panel-empty.png.
    static QString prefixOf(Place place)
    {
        return place == Place::screen ? u"knowledge-base"_qs : u"knowledge-base-panel"_qs;
    }

    // The items with their menu, page and review.
    void shootScreen(bool phone)
    {
        // All these pictures come from a single visit with the sandbox's own data. Each step
        // therefore has to leave the list uncovered for the next one; a dialog left open would
        // make the following clicks fail.
        const std::optional<Shown> shown = open(Place::screen);
        if (!shown)
            return;
        m_sink.save(u"knowledge-base-listed.png"_qs);
        if (!phone)
            shootDelete();
        shootItemPage();
        if (!phone)
            shootNewItemPage();
        shootReview(*shown->imports, phone);
    }

    // The row's menu, then the question before deleting, left with "Cancel".
    void shootDelete()
    {
        // The wait runs only after a successful click, so a missing control is reported once and
        // not a second time as a timeout. The other steps chain their calls in the same way.
        if (!click(u"knowledgeBaseItemMenu"_qs) || !waitShown(u"knowledgeBaseItemDelete"_qs))
            return;
        m_sink.save(u"knowledge-base-item-menu.png"_qs);
        if (!click(u"knowledgeBaseItemDelete"_qs) || !waitShown(u"knowledgeBaseDeleteConfirm"_qs))
            return;
        m_sink.save(u"knowledge-base-delete-dialog.png"_qs);
        // Waits until the dialog is gone, since the next step clicks a row that lies beneath it.
        if (click(u"knowledgeBaseDeleteCancel"_qs))
            waitGone(u"knowledgeBaseDeleteConfirm"_qs);
    }

    // The first item's page: shown, edited, and asking before going back; its edit discarded.
    void shootItemPage()
    {
        if (!click(u"knowledgeBaseRow"_qs) || !waitShown(u"knowledgeBaseItemScreen"_qs))
            return;
        m_sink.save(u"knowledge-base-item-page.png"_qs);
        // The click on the answer gives it the keyboard focus; without it the keys below would go
        // elsewhere.
        if (!click(u"knowledgeBaseItemEdit"_qs) || !waitShown(u"knowledgeBaseItemAnswer"_qs)
            || !click(u"knowledgeBaseItemAnswer"_qs))
            return;
        // Moves the cursor to the end of the text, so the addition follows the answer wherever the
        // click landed.
        QTest::keyClick(&m_app.view(), Qt::Key_End, Qt::ControlModifier);
        // Each character is sent as event text with an unknown key, so typing the brackets does
        // not depend on a key code or a shift state.
        for (const QChar character : u" (v2)"_qs)
            QTest::sendKeyEvent(QTest::Click, &m_app.view(), Qt::Key_unknown, QString(character), {});
        // Key events bring no pause of their own, unlike click().
        QTest::qWait(kKnowledgeSettleMs);
        m_sink.save(u"knowledge-base-item-page-edit.png"_qs);
        // The item page lies over the knowledge base screen, so the topmost back button is needed.
        // With the answer edited it opens the question instead of leaving, and "Discard" then
        // drops the edit.
        if (!clickTop(u"globalAppBarBack"_qs) || !waitShown(u"saveChangesDiscard"_qs))
            return;
        m_sink.save(u"knowledge-base-item-page-prompt.png"_qs);
        if (click(u"saveChangesDiscard"_qs))
            waitGone(u"knowledgeBaseItemScreen"_qs);
    }

    // A new item's page, editing from the start; nothing typed, so back leaves at once.
    void shootNewItemPage()
    {
        if (!click(u"knowledge-base-manual-add"_qs) || !waitShown(u"knowledgeBaseItemScreen"_qs))
            return;
        m_sink.save(u"knowledge-base-item-page-new.png"_qs);
        if (clickTop(u"globalAppBarBack"_qs))
            waitGone(u"knowledgeBaseItemScreen"_qs);
    }

    // The finished batch's review with its first row open; on the desktop also with an answer
    // over its limit and asking before leaving after a candidate was deselected.
    void shootReview(KnowledgeImportViewModel& imports, bool phone)
    {
        // Takes the first succeeded batch in the list's order and copies it, so its id and source
        // stay usable if the list is refreshed while reviews open and close.
        std::optional<KnowledgeImportBatch> ready;
        for (const KnowledgeImportBatch& batch : imports.batches()) {
            if (batch.status == KnowledgeImportBatchStatus::succeeded) {
                ready = batch;
                break;
            }
        }
        if (!ready)
            return m_sink.fail(u"the sandbox lists no finished import to review"_qs);
        if (!openReview())
            return;
        checkOpenRowFields();
        m_sink.save(u"knowledge-base-review.png"_qs);
        closeReview();
        if (phone)
            return;

        // A batch may come without a source or with an empty file list. The fallback name only
        // fills the scripted reply.
        const QString fileName = ready->source && !ready->source->files.isEmpty()
            ? ready->source->files.first().fileName
            : u"knowledge-sample.pdf"_qs;
        // The reply belongs to one batch's own address, the list's path plus the id, such as /12
        // for batch 12. It has to be queued before the review opens and asks for it.
        const std::string batchPath
            = std::string(SandboxKnowledgeImports::kBatchesPath) + '/' + std::to_string(ready->id);
        m_service.enqueue("GET", batchPath, overLimitBatch(ready->id, fileName));
        if (!openReview())
            return;
        // The red counter under the long keywords lies below the dialog's fold.
        if (!settleWhen([&] {
                // Looked up again on every poll, so no pointer is kept while the rows are still
                // being built. A counter that is not there yet counts as "try again", not as a
                // failure.
                QQuickItem* counter = test::shownItem(m_app.view(), u"knowledgeImportReviewCounter"_qs);
                return counter && test::scrolledIntoView(counter);
            }))
            return m_sink.fail(u"the review's counter did not come into view"_qs);
        m_sink.save(u"knowledge-base-review-over-limit.png"_qs);
        closeReview();

        // Unticking a candidate is the change that makes "Cancel" ask first. closeReview() would
        // not do here, as it expects the review to go at once.
        if (!openReview() || !click(u"knowledgeImportCandidateCheck"_qs) || !click(u"knowledgeImportReviewCancel"_qs)
            || !waitShown(u"saveChangesDiscard"_qs))
            return;
        m_sink.save(u"knowledge-base-review-leave-prompt.png"_qs);
        if (click(u"saveChangesDiscard"_qs))
            waitGone(u"knowledgeImportReviewWorkspace"_qs);
    }

    // The open row's keywords stay above their counter, which stays above the answer.
    void checkOpenRowFields()
    {
        // Only reports to the sink and returns nothing, so the review's picture is saved even when
        // the layout is wrong and can be looked at.
        QQuickView& view = m_app.view();
        const QQuickItem* input = test::shownItem(view, u"knowledgeImportKeywordsInput"_qs);
        const QQuickItem* counter = test::shownItem(view, u"knowledgeImportReviewCounter"_qs);
        const QQuickItem* answer = test::shownItem(view, u"knowledgeImportAnswer"_qs);
        if (!input || !counter || !answer)
            return m_sink.fail(u"the review shows no open row"_qs);
        // Measured in scene coordinates, because positions relative to different parent items
        // cannot be compared.
        const auto top = [](const QQuickItem* item) { return item->mapToScene({0, 0}).y(); };
        const auto bottom = [](const QQuickItem* item) { return item->mapToScene({0, item->height()}).y(); };
        // Tells the one-column layout from the two-column one. With the input at x = 24, an answer
        // at 24 is stacked below it, while one at 400 stands beside it and need not start below
        // the counter.
        const bool stacked = answer->mapToScene({0, 0}).x() <= input->mapToScene({0, 0}).x();
        // Touching edges pass. An input ending at 210 is fine over a counter starting at 210 or
        // 214, and fails over one starting at 205.
        if (bottom(input) > top(counter) || (stacked && bottom(counter) > top(answer)))
            m_sink.fail(u"the open row's keywords run over what follows them"_qs);
    }

    bool openReview()
    {
        return click(u"knowledgeImportBatchListRow"_qs) && waitShown(u"knowledgeImportReviewWorkspace"_qs);
    }

    // Without changes "Cancel" leaves at once.
    void closeReview()
    {
        // Only for a review without changes: otherwise the question appears, the workspace stays
        // and the wait runs into its time limit.
        if (click(u"knowledgeImportReviewCancel"_qs))
            waitGone(u"knowledgeImportReviewWorkspace"_qs);
    }

    // The recent imports in every status the section tells apart, in two pictures of three
    // rows at most.
    void shootRecentImports(Place place)
    {
        // Each picture has its own queued list and its own visit. If one visit fails only its
        // picture is skipped, and the second is still attempted.
        const std::string path = SandboxKnowledgeImports::kBatchesPath;
        m_service.enqueue("GET", path,
                          listedBatches({listedBatch(14, "queued", "system-design-notes.pdf"),
                                         listedBatch(13, "running", "interview-handbook.pdf"),
                                         listedBatch(12, "succeeded", "面试题整理.pdf")}));
        if (open(place))
            m_sink.save(prefixOf(place) + u"-recent-imports.png"_qs);
        // Batch 11 has an error message and batch 10 has none, so the picture holds a failed row
        // of each kind.
        m_service.enqueue(
            "GET", path,
            listedBatches({listedBatch(11, "failed", "scanned-notes-fail.pdf", "没能从这份 PDF 中提取出问答"),
                           listedBatch(10, "failed", "项目复盘-二〇二五年度-最终版本-请勿外传.pdf")}));
        if (open(place))
            m_sink.save(prefixOf(place) + u"-recent-imports-failed.png"_qs);
    }

    // No items and no imports, then both failing to load.
    void shootLoadStates(Place place)
    {
        // A visit loads the items and the imports separately, so both paths need a reply before
        // each open().
        const std::string itemsPath = SandboxKnowledgeBase::kPath;
        const std::string batchesPath = SandboxKnowledgeImports::kBatchesPath;
        m_service.enqueue("GET", itemsPath,
                          test::ServiceReply::envelope({{"pairs", Json::array()}, {"total", 0}, {"total_page", 0}}));
        m_service.enqueue("GET", batchesPath, listedBatches(Json::array()));
        if (open(place))
            m_sink.save(prefixOf(place) + u"-empty.png"_qs);
        // open() waits for loading to end, not to succeed, so these errors still count as loaded
        // and the picture is taken.
        m_service.enqueue("GET", itemsPath, test::ServiceReply{.status = 503});
        m_service.enqueue("GET", batchesPath, test::ServiceReply{.status = 503});
        if (open(place))
            m_sink.save(prefixOf(place) + u"-failed.png"_qs);
    }

    // A PDF on its way to the storage, which keeps the reply a while; cancelled after the picture.
    void shootUploading(Place place)
    {
        const std::optional<Shown> shown = open(place);
        if (!shown)
            return;
        KnowledgeImportViewModel* imports = shown->imports;
        // Runs detached, because the import has to stay under way while the code below watches its
        // progress and takes the picture.
        runDetached(imports,
                    imports->importPdf(KnowledgeImportFile{.name = u"interview-notes.pdf"_qs, .bytes = uploadedPdf()}));
        if (!settleWhen([&] {
                // Both conditions are needed: full progress says the bytes are sent, and the stage
                // says the storage has not finished with them. Early in the upload the stage alone
                // would already match, with the bar part way.
                return imports->uploadStage() == KnowledgeImportUploadStage::uploading
                    && imports->uploadProgress() >= 1.0;
            }))
            return m_sink.fail(prefixOf(place) + u": the import did not reach its upload"_qs);
        m_sink.save(prefixOf(place) + u"-import-uploading.png"_qs);
        imports->cancelUpload();
        // Waiting for idle keeps a running upload out of the next visit's pictures.
        if (!settleWhen([&] { return imports->uploadStage() == KnowledgeImportUploadStage::idle; }))
            m_sink.fail(prefixOf(place) + u": the upload did not stop"_qs);
    }

    // The resume list with its panel, and the item dialog of an item and of a new one.
    void shootPanel()
    {
        if (!open(Place::panel))
            return;
        m_sink.save(u"knowledge-base-panel.png"_qs);
        // "Cancel" stands for the dialog in both rounds, since the dialog has it for an existing
        // item and for a new one. It must be gone before the second round clicks the add button.
        for (const auto& [control, picture] :
             {std::pair(u"knowledgeBasePanelRow"_qs, u"knowledge-base-item-dialog.png"_qs),
              std::pair(u"knowledgeBasePanelAdd"_qs, u"knowledge-base-item-dialog-new.png"_qs)}) {
            if (!click(control) || !waitShown(u"knowledgeBaseItemCancel"_qs))
                return;
            m_sink.save(picture);
            if (click(u"knowledgeBaseItemCancel"_qs))
                waitGone(u"knowledgeBaseItemCancel"_qs);
        }
    }

    // A fresh visit from the home page, once the items and the recent imports have arrived.
    std::optional<Shown> open(Place place)
    {
        // Going home first makes this a new visit even when the wanted page is already showing,
        // which is what lets queued replies take effect.
        Router& router = m_app.router();
        router.go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs)) {
            m_sink.fail(u"/ did not show before the knowledge base"_qs);
            return std::nullopt;
        }
        const QString path = place == Place::screen ? kKnowledgePath : kResumeListPath;
        // The screen opens over the page a user reaches it from, so its picture shows the way back.
        if (place == Place::screen)
            m_pushed.emplace(router.pushLocation(path));
        else
            router.go(path);
        // The models are looked up only once the path shows; before that the current page could
        // still be the home page.
        std::optional<Shown> shown = m_app.waitForPath(path) ? shownModels(place) : std::nullopt;
        if (!shown) {
            // Names the actual location, which tells a redirect from a page that has the right
            // path but not the expected models.
            m_sink.fail(path + u" did not show; the router went to "_qs + router.location());
            return std::nullopt;
        }
        // The import model must have started monitoring as well as not be refreshing; the second
        // check alone could pass before the first refresh begins.
        const bool loaded = settleWhen([&] {
            return !shown->items->load().running() && shown->imports->isMonitoring() && !shown->imports->isRefreshing();
        });
        if (!loaded) {
            m_sink.fail(path + u": the knowledge base did not finish loading"_qs);
            return std::nullopt;
        }
        return shown;
    }

    std::optional<Shown> shownModels(Place place)
    {
        // A missing page, a page without a model and a model of another type all end as a null
        // cast, and so as an empty result that open() reports.
        const RoutePage* page = m_app.router().currentPage();
        QObject* model = page ? page->viewModel() : nullptr;
        if (place == Place::screen) {
            if (auto* screen = qobject_cast<KnowledgeBaseMainScreenModel*>(model))
                return Shown{.items = screen->knowledgeBase(), .imports = screen->imports()};
            return std::nullopt;
        }
        auto* host = qobject_cast<ResumeListRouteHost*>(model);
        KnowledgeBasePanelModel* panel = host ? host->screen()->knowledgeBase() : nullptr;
        // The panel's check comes first and also proves that host is not null. Waiting for the
        // first page of resumes keeps the list beside the panel from being pictured half loaded.
        if (!panel || !QTest::qWaitFor([&] { return host->screen()->resumes()->isFirstPageLoaded(); }))
            return std::nullopt;
        return Shown{.items = panel->knowledgeBase(), .imports = panel->imports()};
    }

    // Reports a missing control itself, so callers only need to stop on false.
    bool click(const QString& objectName)
    {
        if (test::clickShown(m_app.view(), objectName)) {
            QTest::qWait(kKnowledgeSettleMs);
            return true;
        }
        m_sink.fail(objectName + u" was not there to click"_qs);
        return false;
    }

    // The one of the page on top, where the page below keeps its own.
    bool clickTop(const QString& objectName)
    {
        if (QQuickItem* item = test::topShownItem(m_app.view().contentItem(), objectName)) {
            test::clickItem(m_app.view(), item);
            QTest::qWait(kKnowledgeSettleMs);
            return true;
        }
        m_sink.fail(objectName + u" was not there to click"_qs);
        return false;
    }

    bool waitShown(const QString& objectName)
    {
        if (settleWhen([&] { return test::shownItem(m_app.view(), objectName) != nullptr; }))
            return true;
        m_sink.fail(objectName + u" did not show"_qs);
        return false;
    }

    // Returns nothing: an item that stays is reported, and the caller goes on.
    void waitGone(const QString& objectName)
    {
        if (!settleWhen([&] { return test::shownItem(m_app.view(), objectName) == nullptr; }))
            m_sink.fail(objectName + u" did not go"_qs);
    }

    // Polls for up to ten seconds while events are processed, then pauses in either case. The
    // result is that of the last poll and is not checked again after the pause. The condition can
    // run many times, so any side effect in it, such as scrolling, must bear repeating.
    template<typename Condition>
    bool settleWhen(Condition condition)
    {
        const bool met = QTest::qWaitFor(condition, 10000);
        QTest::qWait(kKnowledgeSettleMs);
        return met;
    }

    test::RunningApp& m_app;
    test::FakeService& m_service;
    const ShotSink& m_sink;
    // The knowledge base screen over the home page, until the next visit replaces it.
    std::optional<QCoro::Task<QVariant>> m_pushed;
};

} // namespace

// The temporary tour is destroyed at the end of this statement, so the app has been sent home
// before the function returns.
void shootKnowledgeBase(test::RunningApp& app, SandboxService& sandbox, const ShotSink& sink)
{
    KnowledgeBaseTour(app, sandbox, sink).run();
}

} // namespace vantoro::sandbox
