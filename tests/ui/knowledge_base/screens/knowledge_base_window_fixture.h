/*
 * Joins a QML window to scripted repository calls, a fake navigator and recording services, so
 * that a test drives the real screen models one step at a time. The screen model is built from the
 * fixture's own members and loaded as a page; the test then lets a waiting call through and reads
 * what the window shows. Answers resume code that belongs to the models, so each one is followed
 * by a settling step before anything is read. Teardown runs the other way round: the page goes
 * first, then the calls still waiting are failed while the members they may use are alive.
 */
#pragma once

#include "data/services/analytics/analytics_context_provider.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/recording_notifications.h"
#include "support/scripted_file_chooser.h"
#include "support/virtual_clock.h"
#include "ui/knowledge_base/item/knowledge_base_item_page_model.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/knowledge_base/screen/knowledge_base_main_screen_model.h"
#include "ui/knowledge_base/scripted_knowledge_repository.h"
#include "ui/resume/editors/resume_editor_fixture.h"
#include "utils/fake_navigation.h"
#include "utils/general_exception.h"
#include "utils/qml_dialog_presenter.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {

// Knowledge items "qa-<first>" onwards, each answer three lines long.
inline QList<QaPair> knowledgeItems(int first, int count)
{
    // knowledgeItems(3, 2) gives qa-3 and qa-4; a count of zero or less gives an empty list.
    QList<QaPair> made;
    for (int id = first; id < first + count; ++id) {
        const QString number = QString::number(id);
        made.append({u"qa-"_qs + number, u"keywords "_qs + number, u"line 1\nline 2\nline 3 of "_qs + number});
    }
    return made;
}

inline Result<GetQaPairsResponse> knowledgePage(int first, int count, qint64 totalPages)
{
    // The total is this page's own count, not a sum over pages: knowledgePage(1, 20, 3) reports a
    // total of 20 beside 3 pages.
    return Ok{GetQaPairsResponse{.pairs = knowledgeItems(first, count), .total = count, .totalPage = totalPages}};
}

inline Error knowledgeFailure()
{
    return Error{makeFailure<GeneralException>(u"service down"_qs)};
}

// The knowledge base's screens in an English window over scripted knowledge calls: pages
// wait for the test, pushed pages stay on the fake navigator, dialogs show in the window.
class KnowledgeBaseWindowTest : public ::testing::Test, public EditorWindow {
protected:
    explicit KnowledgeBaseWindowTest(QSize size = {390, 844})
        : EditorWindow(size)
    {
        // Import batch lists are answered at once with an empty list, whatever the limit, so tests
        // about items have no such call to answer. A test that needs batches replaces this script.
        repository.lists.respond = [](int) -> std::optional<Result<QList<KnowledgeImportBatch>>> {
            return Ok{QList<KnowledgeImportBatch>{}};
        };
        navigator.go(u"/knowledge-base"_qs, {});
    }
    ~KnowledgeBaseWindowTest() override
    {
        // The order matters: the page lets go of its model first, then the navigator leaves the
        // pushed pages, and only then are the waiting calls failed, so their failures reach no
        // shown page. All this happens in the destructor's body because the members are still
        // whole here.
        window.load(u"Item {}"_qs);
        navigator.go(u"/"_qs, {});
        repository.pages.failWaiting(knowledgeFailure().error);
        repository.deletions.failWaiting(knowledgeFailure().error);
        repository.stores.failWaiting(knowledgeFailure().error);
        repository.updates.failWaiting(knowledgeFailure().error);
    }
    KnowledgeBaseWindowTest(const KnowledgeBaseWindowTest&) = delete;
    KnowledgeBaseWindowTest& operator=(const KnowledgeBaseWindowTest&) = delete;

    [[nodiscard]] KnowledgeBaseItemActions::Services services()
    {
        return {.navigator = navigator,
                .dialogs = dialogs,
                .notifications = notifications,
                .analyticsContext = analyticsContext,
                .analytics = analytics};
    }
    [[nodiscard]] KnowledgeBaseViewModels viewModels()
    {
        return KnowledgeBaseViewModels::make(repository, preferences, clock);
    }

    // Shows the knowledge base screen; its first page waits for the test.
    void showScreen()
    {
        // The page goes before the model it shows.
        window.load(u"Item {}"_qs);
        // Calling this again builds the new model before the old one is destroyed. The view models
        // and the screen model get the same clock, so the test controls time for both.
        screen = std::make_unique<KnowledgeBaseMainScreenModel>(viewModels(), services(),
                                                                std::make_unique<ScriptedFileChooser>(), clock);
        show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/screen/KnowledgeBaseMainScreen.qml"_qs), screen.get());
    }

    // The page receives the model as an initial property; pages that name it differently pass that
    // name. The model is handed over as a plain pointer, so the caller keeps it alive while the
    // page shows.
    void show(const QUrl& page, QObject* viewModel, const char* property = "viewModel")
    {
        QQuickItem* shown = window.load(page, {{QString::fromUtf8(property), QVariant::fromValue(viewModel)}});
        // A fatal assertion returns from this method only, so the calling test goes on after a
        // failed load.
        ASSERT_NE(shown, nullptr) << window.warnings().join(u'\n').toStdString();
        // Dialogs need a loaded item to show in, so the host is set anew for each page.
        dialogs.setHost(*shown);
        window.settle();
    }

    // Answers the oldest page call waiting and lets the window catch up.
    void answerPage(Result<GetQaPairsResponse> reply)
    {
        ASSERT_TRUE(repository.pages.answer(std::move(reply)));
        settle();
    }
    void settle()
    {
        // Queued events run first, so that changes they make to the models are there when the
        // window settles.
        QCoreApplication::processEvents();
        window.settle();
    }

    // The item page on top of the fake navigator, if one is.
    [[nodiscard]] KnowledgeBaseItemPageModel* pushedPage() const
    {
        if (navigator.stack().empty())
            return nullptr;
        // The cast gives null when the top page has a model of another type, so null means "no
        // item page on top", not "nothing pushed".
        return qobject_cast<KnowledgeBaseItemPageModel*>(navigator.stack().back()->viewModel.get());
    }
    [[nodiscard]] int shownCount(const QString& name) const { return static_cast<int>(column(name).size()); }
    [[nodiscard]] bool enabled(const QString& name) const
    {
        const QQuickItem* found = item(name);
        // An item that is missing, or has no "interactive" property, counts as not enabled: an
        // absent property reads as an invalid variant, which converts to false.
        return found && found->isEnabled() && found->property("interactive").toBool();
    }
    [[nodiscard]] QStringList warnings() const { return window.warnings(); }

    ScriptedKnowledgeRepository repository;
    MemoryPreferenceStore preferences;
    VirtualClock clock;
    FakePageNavigator navigator;
    // The window belongs to a base class, so it is already built when this initializer asks for
    // its engine.
    QmlDialogPresenter dialogs{window.engine()};
    RecordingNotifications notifications;
    AnalyticsContextProvider analyticsContext;
    RecordingAnalytics analytics;
    // Declared last and so destroyed first, before the services and the repository it was built
    // with.
    std::unique_ptr<KnowledgeBaseMainScreenModel> screen;
};

} // namespace vantoro::test
