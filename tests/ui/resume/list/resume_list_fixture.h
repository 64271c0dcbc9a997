#pragma once

#include "application/resume_import/import_fixture.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/recording_notifications.h"
#include "support/scripted_app_lifecycle.h"
#include "support/scripted_dialog_presenter.h"
#include "support/scripted_file_chooser.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/knowledge_base/scripted_knowledge_repository.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/scripted_resume_repository.h"
#include "ui/resume_analysis/scripted_resume_analysis_repository.h"
#include "ui/scoped_language.h"
#include "utils/completer.h"
#include "utils/fake_navigation.h"

#include <memory>
#include <vector>

namespace vantoro::test {

// Keeps each presented record shown until the test closes it.
class ScriptedDetailPresenter final : public ResumeDetailPresenter {
public:
    struct Shown {
        Thread record;
        bool onAnalysis = false;
        bool expanded = false;
        Completer<bool> closed;
    };

    ~ScriptedDetailPresenter() override
    {
        for (auto& entry : shown)
            entry->closed.complete(true);
    }

    QCoro::Task<void> present(Thread record, bool onAnalysis, bool expanded) override
    {
        auto entry = std::make_unique<Shown>(Shown{std::move(record), onAnalysis, expanded, {}});
        const Completer<bool> closed = entry->closed;
        shown.push_back(std::move(entry));
        co_await closed.future();
    }

    void closeLast() { shown.back()->closed.complete(true); }

    std::vector<std::unique_ptr<Shown>> shown;
};

// The materials screen's model over scripted records, analyses and files, and a real import
// coordinator over the scripted import service; the list is the page on top.
class ResumeListFixture : public ImportFixture {
protected:
    ResumeListFixture();
    ~ResumeListFixture() override;

    // Makes the screen's model; its first page waits for the test.
    void open();
    // Answers the first page with these records.
    void showRecords(const QList<Thread>& records, qint64 totalPages = 1);
    [[nodiscard]] static Thread record(int id, bool withDocument = false);
    [[nodiscard]] QStringList errors() const;

    ScopedLanguage language{u"en"_qs};
    ScriptedResumeRepository records;
    ScriptedResumeAnalysisRepository analyses;
    FakePageNavigator navigator;
    ScriptedDialogPresenter dialogs;
    RecordingNotifications notifications;
    ScriptedAppLifecycle lifecycle;
    ScriptedFileChooser files;
    ScriptedDetailPresenter presenter;
    // The wide layout's knowledge base, with no items.
    ScriptedKnowledgeRepository knowledge;
    MemoryPreferenceStore knowledgePreferences;
    AnalyticsContextProvider analyticsContext;
    RecordingAnalytics analytics;
    std::unique_ptr<KnowledgeBasePanelModel> knowledgeBase;
    std::unique_ptr<ResumeListScreenModel> model;
};

} // namespace vantoro::test
