/*
 * Renders the knowledge import views scene by scene and expects a clean shot of each. A shot
 * carries a scene name, a language and a window size; showScene turns it into scripted repository
 * answers and a loaded window, and the test body then checks the picture and passes it on under a
 * name made from the shot. One branch shows the import column with its recent batches, the other
 * the review of a single batch, as a dialog or a page.
 */
#include "ui/knowledge_base/knowledge_import_views_fixture.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"

#include <QTest>

namespace vantoro::test {
namespace {

// One arg() call fills both %1 markers, so listRowsForReady and flushEdges switch together. The
// section climbs three parents (layout, rectangle, the fixture's root item) because `viewModel:
// viewModel` would bind its property to itself.
const QString kImportColumn = uR"(
Rectangle {
    anchors.fill: parent
    color: Theme.surface

    ColumnLayout {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        KnowledgeImportButton {
            importViewModel: viewModel
        }

        KnowledgeImportRecentSection {
            Layout.fillWidth: true
            viewModel: parent.parent.parent.viewModel
            listRowsForReady: %1
            flushEdges: %1
        }
    }
})"_qs;

KnowledgeImportBatch shownBatch(qint64 id, KnowledgeImportBatchStatus status, const QString& file, qint64 count = 0)
{
    KnowledgeImportBatch batch = importBatch(id, status);
    batch.source = KnowledgeImportBatchSource{{{file}}};
    // The id sets the minute: batch 1 is created at 14:06, batch 4 at 14:09. Ids must stay below
    // 55, as a minute of 60 makes the QTime invalid.
    batch.createdAt = QDateTime(QDate(2026, 12, 17), QTime(14, 5 + static_cast<int>(id)), Qt::LocalTime);
    if (count > 0)
        batch.extractedCount = count;
    if (status == KnowledgeImportBatchStatus::failed)
        batch.errorMessage = u"extraction failed"_qs;
    return batch;
}

KnowledgeImportBatch candidatesBatch(bool overLimit)
{
    KnowledgeImportBatch batch = reviewableBatch(5, 0);
    batch.source = KnowledgeImportBatchSource{{{u"面试题整理 interview-handbook.pdf"_qs}}};
    batch.documentQuality = u"medium"_qs;
    batch.warnings = {u"第 3 页表格未识别 Table on page 3 skipped"_qs, u"部分扫描模糊 Some scans are blurry"_qs};
    batch.extractedCount = 6;
    // Only the first answer depends on overLimit: 1,000 characters plus '!' make 1,001. The third
    // question is blank on purpose of its three spaces, so a row without a usable title is drawn
    // too.
    batch.candidates = {
        importCandidate(
            u"什么是 RAII？ What is RAII?"_qs,
            overLimit ? overLimitAnswer()
                      : u"资源的获取与对象的生命周期绑定，析构时自动释放。\nResources follow the object's lifetime."_qs,
            u"interview-handbook.pdf, p. 1: RAII"_qs),
        importCandidate(u"HTTP 缓存 HTTP caching"_qs, u"强缓存看 Cache-Control，协商缓存看 ETag。"_qs),
        importCandidate(u"   "_qs, u"先止血回滚，再定位根因。"_qs),
        importCandidate(u"Why unit tests?"_qs, u"They pin behaviour down."_qs),
    };
    return batch;
}

// The import button, the recent imports in both forms and the review, in each state; with
// VANTORO_UI_SHOTS set, the pictures are kept there.
class KnowledgeImportShotsTest : public testing::TestWithParam<Shot> {
protected:
    void showScene(const Shot& shot)
    {
        // Held in a member because the picture is taken after showScene has returned. The
        // fixture's uiLanguage has to be set before a window is made, since makeWindow hands it to
        // the engine.
        m_language.emplace(shot.language);
        const QString& scene = shot.scene;
        f.uiLanguage = shot.language;
        f.model->dismissBatch(0);
        if (scene.startsWith(u"recent-imports") || scene == u"import-uploading") {
            const bool screen = scene != u"recent-imports-panel";
            // Scripted ahead of load(), because the section starts monitoring as soon as it is
            // shown and the list call then finds its answer ready.
            f.repository.lists.script(
                Ok{screen ? QList{shownBatch(1, KnowledgeImportBatchStatus::succeeded, u"面试题整理.pdf"_qs, 6),
                                  shownBatch(2, KnowledgeImportBatchStatus::queued, u"interview-handbook.pdf"_qs),
                                  shownBatch(3, KnowledgeImportBatchStatus::failed, u"scanned-notes-fail.pdf"_qs)}
                          : QList{shownBatch(1, KnowledgeImportBatchStatus::succeeded, u"面试题整理.pdf"_qs, 6),
                                  shownBatch(4, KnowledgeImportBatchStatus::running, u"system-design.pdf"_qs),
                                  shownBatch(3, KnowledgeImportBatchStatus::failed, u"scanned-notes-fail.pdf"_qs)}});
            f.load(shot.size, kImportColumn.arg(screen ? u"true"_qs : u"false"_qs), f.model.get());
            if (scene == u"import-uploading") {
                // The upload is left unanswered, so the import is still uploading at 37% when the
                // picture is taken. The target must be answered first: only then is there an
                // upload whose progress can be reported.
                m_import.emplace(f.model->importPdf(pdfFile()));
                f.repository.targets.answer(Ok{KnowledgeImportUploadTarget{.uploadRef = u"r"_qs, .maxBytes = 8 << 20}});
                f.repository.uploads.last()->onProgress(0.37);
            }
        } else {
            KnowledgeImportBatch batch = candidatesBatch(scene == u"review-over-limit");
            if (scene == u"review-first-of") {
                batch.extractedCount = 100'000;
                // Four candidates are present, so 99,996 of the 100,000 are reported as left out.
                batch.candidatesLeftOut = 100'000 - batch.candidates.size();
            }
            if (shot.size.width() >= 980)
                f.showDialog(shot.size, batch);
            else
                f.showPage(shot.size, batch);
            // Unticking a candidate is an edit, and Escape asks about leaving only when there are
            // edits.
            if (scene == u"review-leave-prompt") {
                f.window->click(f.shown(u"knowledgeImportCandidateCheck"_qs).value(0));
                QTest::keyClick(&f.window->window(), Qt::Key_Escape);
            }
        }
        f.window->settle();
    }

    // Runs while the fixture and m_import still exist, so the upload left open by import-uploading
    // can end before they are destroyed.
    void TearDown() override
    {
        f.repository.uploads.failWaiting(importFailure("done").error);
        f.repository.lists.failWaiting(importFailure("done").error);
    }

    KnowledgeImportViewsFixture f;
    std::optional<ScopedLanguage> m_language;
    std::optional<Pending<Result<KnowledgeImportBatch>>> m_import;
};

TEST_P(KnowledgeImportShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keepPicture(expectCleanShot(*f.window, shot.size), u"knowledge-base-"_qs + shotFileName(shot));
}

// A scene name is matched as text in showScene; one that matches no special case there gets the
// plain review.
INSTANTIATE_TEST_SUITE_P(Shots, KnowledgeImportShotsTest,
                         testing::ValuesIn(everyShotOf({u"recent-imports"_qs, u"recent-imports-panel"_qs,
                                                        u"import-uploading"_qs, u"review"_qs, u"review-over-limit"_qs,
                                                        u"review-leave-prompt"_qs, u"review-first-of"_qs})),
                         shotName);

} // namespace
} // namespace vantoro::test
