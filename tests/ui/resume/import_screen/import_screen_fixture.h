#pragma once

#include "application/resume_import/import_fixture.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "ui/resume/import_screen/async_resume_import_screen_model.h"
#include "ui/resume/import_screen/uploaded_resume_result.h"
#include "utils/fake_navigation.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace vantoro::test {

// The import screen's model over the app's real coordinator and the scripted import service,
// opened above a page of its own on a navigator that keeps its pages.
class ImportScreenFixture : public ImportFixture {
protected:
    ImportScreenFixture() { (void)settings.initialize(); }

    ~ImportScreenFixture() override
    {
        screen.reset();
        // Answers the pages still open, so that no push is left waiting.
        navigator.go(u"/resumes"_qs, {});
    }

    // The screen as the resume list pushes it above a page of its own, or as the only page;
    // like the router, it makes the model before the page is in place.
    void open(const QString& requestId, bool withPageBelow = true)
    {
        const QString location = u"/resumes/upload?request_id="_qs + requestId;
        if (withPageBelow)
            below.emplace(navigator.pushLocation(u"/resumes/editor/below"_qs, {}));
        screen = std::make_unique<AsyncResumeImportScreenModel>(
            requestId, location,
            AsyncResumeImportScreenModel::Services{
                .coordinator = *coordinator, .clock = clock, .navigator = navigator, .settings = settings});
        if (withPageBelow)
            result.emplace(navigator.pushLocation(location, {}));
        else
            navigator.go(location, {});
        nextFrame();
    }

    // Lets the work queued after the current frame run.
    static void nextFrame()
    {
        // Work queued after a frame may queue more after the next.
        for (int frame = 0; frame < 3; ++frame)
            QCoreApplication::processEvents();
    }

    // An import whose job runs, its event stream open.
    QString reachProcessing()
    {
        const QString requestId = reachJob(jobOf({}, ++jobId, ResumeImportJobStatus::running));
        EXPECT_FALSE(server.streams.empty());
        return requestId;
    }

    void sendJob(const QString& requestId, ResumeImportJobStatus status, qint64 version)
    {
        server.streams.back().events.add(ResumeImportJobStreamEvent{jobOf(requestId, jobId, status, version)});
        nextFrame();
    }

    // One piece of the live preview, announced once the coordinator's pause has passed.
    void sendPreview(qint64 generation, qint64 sequence, std::optional<QString> delta)
    {
        const auto kind = delta ? ResumeImportPreviewKind::delta : ResumeImportPreviewKind::reset;
        server.streams.back().events.add(ResumeImportPreviewStreamEvent{
            .eventId = u"%1-%2"_qs.arg(generation).arg(sequence),
            .preview = {.kind = kind, .generation = generation, .sequence = sequence, .delta = std::move(delta)}});
        clock.advance(ResumeImportCoordinator::kPreviewNotifyDelay);
        nextFrame();
    }

    // What the screen handed back, once it left: a result, or nothing.
    [[nodiscard]] std::optional<QVariant> handedBack() const
    {
        if (!result || !result->done())
            return std::nullopt;
        return result->value();
    }

    // The job of the last import `reachProcessing` started.
    qint64 jobId = 40;
    MemoryPreferenceStore settingsStore;
    AppSettingsProvider settings{settingsStore};
    FakePageNavigator navigator;
    std::optional<Pending<QVariant>> below;
    std::optional<Pending<QVariant>> result;
    std::unique_ptr<AsyncResumeImportScreenModel> screen;
};

} // namespace vantoro::test
