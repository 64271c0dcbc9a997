/*
 * Extends the import fixture with what a flow needs around the view model: a file chooser,
 * notifications, dialogs, navigation and a screen. A test writes and picks a file, passes
 * context() to a flow, and then answers the repository calls or closes the review that the flow
 * waits for. The flow and the test work on the same members, so the toasts, dialogs and pages it
 * caused can be read back from the fixture.
 */
#pragma once

#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "support/scripted_dialog_presenter.h"
#include "support/scripted_file_chooser.h"
#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/knowledge_base/import/knowledge_import_flow.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/knowledge_import_fixture.h"
#include "ui/scoped_language.h"
#include "utils/fake_navigation.h"

#include <QFile>
#include <QTemporaryDir>

namespace vantoro::test {

inline KnowledgeImportCandidate importCandidate(QString question, QString answer, QString evidence = {})
{
    return {.question = std::move(question), .answer = std::move(answer), .evidence = std::move(evidence)};
}

// Candidates are numbered from 1. With a count of 0 the batch has succeeded but holds nothing to
// review.
inline KnowledgeImportBatch reviewableBatch(qint64 id, int candidates = 3)
{
    KnowledgeImportBatch batch = importBatch(id, KnowledgeImportBatchStatus::succeeded);
    for (int i = 1; i <= candidates; ++i)
        batch.candidates.append(
            importCandidate(u"keywords "_qs + QString::number(i), u"answer "_qs + QString::number(i)));
    return batch;
}

// The import flows over the scripted import calls, in English, with files the test writes,
// toasts kept as texts, and dialogs and pages that stay until the test closes them.
struct KnowledgeImportFlowFixture : KnowledgeImportFixture {
    // No call is left waiting, so no task outlives the fixture.
    ~KnowledgeImportFlowFixture()
    {
        // A destructor body runs before the members are destroyed, so a task resumed by these
        // failures still finds the models, notifications and screen it uses.
        const Failure over = importFailure("the test is over").error;
        repository.pages.failWaiting(over);
        repository.lists.failWaiting(over);
        repository.targets.failWaiting(over);
        repository.uploads.failWaiting(over);
        repository.creates.failWaiting(over);
        repository.batches.failWaiting(over);
        repository.saves.failWaiting(over);
        repository.polls.failWaiting(over);
    }
    // Declaring the deleted copy constructor suppresses the implicit default one, so it is asked
    // for here.
    KnowledgeImportFlowFixture() = default;
    KnowledgeImportFlowFixture(const KnowledgeImportFlowFixture&) = delete;
    KnowledgeImportFlowFixture& operator=(const KnowledgeImportFlowFixture&) = delete;

    // The expected toasts are compared as English text, so the language is fixed for the fixture's
    // lifetime.
    ScopedLanguage language{u"en"_qs};
    ScriptedFileChooser files;
    RecordingNotifications notifications;
    ScriptedDialogPresenter dialogs;
    FakePageNavigator navigator;
    // Creating this sends a request for page 1, which waits until a test or the destructor answers
    // it. Tests that count page requests must include it.
    KnowledgeBaseViewModel knowledge{repository};
    // Held by pointer so that a test can destroy the screen while a flow is still running.
    std::unique_ptr<QObject> screen = std::make_unique<QObject>();
    QTemporaryDir folder;

    [[nodiscard]] KnowledgeImportFlowContext context(bool expanded = false)
    {
        return {.screen = screen.get(),
                .files = files,
                .notifications = notifications,
                .dialogs = dialogs,
                .navigator = navigator,
                .clock = clock,
                .layout = AppLayoutData(expanded ? AppLayoutSize::Expanded : AppLayoutSize::Compact)};
    }

    // Writes a PDF of `size` bytes and has the chooser pick it.
    void pick(const QString& name, qint64 size)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Opening for writing already creates an empty file, so a size of 0 needs no more.
        // Resizing reaches 8 MiB without building the bytes in memory.
        if (size > 0) {
            EXPECT_TRUE(file.resize(size));
        }
        files.picked = path;
    }

    // An import that the service takes from start to batch.
    void acceptImports()
    {
        // These handlers answer whenever they are called, so the target and the batch arrive at
        // once. Uploads get no handler: an upload stays open until the test answers it, which
        // gives it time to cancel or to remove the screen. The limit 8 << 20 is 8,388,608 bytes.
        repository.targets.respond = [](const QString&) {
            return std::optional<Result<KnowledgeImportUploadTarget>>(
                Ok{KnowledgeImportUploadTarget{.uploadId = 3, .uploadRef = u"ref-3"_qs, .maxBytes = 8 << 20}});
        };
        repository.creates.respond = [](const auto&) {
            return std::optional<Result<KnowledgeImportBatch>>(Ok{importBatch(9, KnowledgeImportBatchStatus::queued)});
        };
    }
};

} // namespace vantoro::test
