// The running session's settings sheet and its model-tier dialog, driven in an offscreen window
// by their items' names over a real view model.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_menu_model.h"
#include "ui/qml_window.h"
#include "utils/detached.h"
#include "utils/qml_dialog_presenter.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Drives the settings sheet by clicking items found by name and reading back both their texts and
// the settings behind them. SetUp builds the window, applies the English texts and loads the item
// the presenter opens on. A test then calls makeViewModel() and, after it, showMenu(), which hands
// over the view model's raw pointer and leaves the sheet running as a detached task. The end of
// that task sets m_menuClosed. TearDown fails any test during which the window collected QML
// warnings.
class InterviewSettingsMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.emplace(QSize(1280, 832));
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window->engine()));
        m_host = m_window->load(u"Rectangle { color: Theme.pageBackground }"_qs);
        ASSERT_NE(m_host, nullptr);
        m_presenter.emplace(m_window->engine(), *m_host);
    }
    void TearDown() override
    {
        // The presenter was built on the window's engine and host item, so it goes first. A
        // warning raised while it goes still reaches the check below.
        m_presenter.reset();
        EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
    }

    // With `waitForLoad` false this returns while the load may still be running, which the loading
    // caption needs.
    void makeViewModel(bool waitForLoad = true)
    {
        m_viewModel = std::make_unique<CopilotViewModel>(services.services());
        if (waitForLoad) {
            ASSERT_TRUE(test::eventually([&] { return !m_viewModel->load()->running(); }));
        }
    }
    void showMenu()
    {
        m_menuClosed = false;
        // Nothing awaits the task: the test goes on clicking while the sheet is open, and this
        // callback is how it learns that the sheet has ended.
        runDetached(&m_context, showInterviewSettingsMenu(*m_presenter, notifications, m_viewModel.get()),
                    [this] { m_menuClosed = true; });
        ASSERT_TRUE(waitShown(u"interviewSettingsMenu"_qs));
    }

    // Visual items come first, and the last one found wins when several share the name. The
    // fallback also finds objects that are not items. Null when neither search finds any.
    [[nodiscard]] QObject* object(const QString& name) const
    {
        const QList<QQuickItem*> found = m_window->findAll(name);
        return found.isEmpty() ? m_window->find<QObject>(name) : found.last();
    }
    // A missing object counts as not shown, so waitShown() can poll before the object exists.
    // `visible` is read as a property because object() may return something other than an item.
    [[nodiscard]] bool shown(const QString& name) const
    {
        const QObject* found = object(name);
        return found && found->property("visible").toBool();
    }
    [[nodiscard]] bool waitShown(const QString& name) const
    {
        return test::eventually([&] { return shown(name); }, std::chrono::seconds(5));
    }
    void click(const QString& name)
    {
        auto* found = qobject_cast<QQuickItem*>(object(name));
        ASSERT_NE(found, nullptr) << name.toStdString();
        m_window->click(found);
    }
    // An object that has a `title` property is read by it, even when it also has a `text`. A
    // missing object gives an empty string, which fails a comparison with any expected wording.
    [[nodiscard]] QString text(const QString& name) const
    {
        const QObject* found = object(name);
        return found ? found->property(found->property("title").isValid() ? "title" : "text").toString() : QString();
    }
    // Needs makeViewModel() first.
    [[nodiscard]] CopilotSettings& settings() const { return m_viewModel->settings(); }

    test::CopilotServicesFixture services;
    test::RecordingNotifications notifications;
    AppLocalizations m_texts;
    std::optional<test::QmlWindow> m_window;
    QQuickItem* m_host = nullptr;
    std::optional<QmlDialogPresenter> m_presenter;
    std::unique_ptr<CopilotViewModel> m_viewModel;
    QObject m_context;
    bool m_menuClosed = false;
};

TEST_F(InterviewSettingsMenuTest, WithoutATierTheModelRowReadsAsTheSettingsRowAndOpensNothing)
{
    const struct {
        const char* name;
        bool tiersFail;
        QString caption;
    } cases[] = {
        {"still loading", false, u"模型档位加载中"_qs},
        {"the load failed", true, u"模型档位加载失败"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tiersFail)
            services.api.service.route("GET", "/api/interview/model_tiers", test::ServiceReply{.status = 500});
        // Waits only in the failing case. Waiting in the first one would end the very state whose
        // caption is checked.
        makeViewModel(c.tiersFail);
        InterviewSettingsMenuModel menu(*m_viewModel, *m_presenter, notifications);
        EXPECT_FALSE(menu.hasTier());
        EXPECT_EQ(menu.tierLabel(), c.caption);
        EXPECT_EQ(menu.tierShortLabel(), QString());
        menu.selectTier();
        // Gives a dialog that opens late the time to appear before its absence is checked.
        m_window->settle();
        EXPECT_EQ(m_window->find<QObject>(u"modelTierDialog"_qs), nullptr);
        m_viewModel.reset();
    }
}

TEST_F(InterviewSettingsMenuTest, TheRowsShowAndChangeTheSessionsSettings)
{
    makeViewModel();
    showMenu();
    EXPECT_EQ(text(u"settingsSheetTitle"_qs), u"Settings"_qs);
    EXPECT_EQ(text(u"sessionTierRow"_qs), u"Speed"_qs);
    EXPECT_EQ(text(u"sessionKnowledgeBaseRow"_qs), u"KB Enabled"_qs);
    EXPECT_EQ(text(u"sessionCurrentPromptName"_qs), u"Default answer style"_qs);

    // Read before the click, so the check is for a flip and holds whichever way the setting
    // starts.
    const bool jumping = settings().autoJumpToNewQuestion();
    click(u"sessionKnowledgeBaseRow"_qs);
    click(u"sessionAutoJumpRow"_qs);
    // The settings are checked straight after the clicks, the row's new wording only once the
    // window has settled.
    EXPECT_FALSE(settings().record().knowledgeBaseEnabled);
    EXPECT_EQ(settings().autoJumpToNewQuestion(), !jumping);
    m_window->settle();
    EXPECT_EQ(text(u"sessionKnowledgeBaseRow"_qs), u"KB Disabled"_qs);

    // Shown in the order original, translation, both; the default is both.
    const struct {
        int row;
        QString text;
        ShowTranslation value;
    } modes[] = {
        {0, u"Original only"_qs, ShowTranslation::onlyOriginal},
        {1, u"Translation only"_qs, ShowTranslation::onlyTranslation},
        {2, u"Both"_qs, ShowTranslation::both},
    };
    EXPECT_TRUE(object(u"sessionTranslationMode_2"_qs)->property("selected").toBool());
    // Row 2 is selected at the start, so going through 0, 1, 2 makes each click a real change.
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.row);
        const QString name = u"sessionTranslationMode_"_qs + QString::number(mode.row);
        EXPECT_EQ(text(name), mode.text);
        click(name);
        EXPECT_EQ(settings().showTranslation(), mode.value);
        m_window->settle();
        EXPECT_TRUE(object(name)->property("selected").toBool());
    }

    click(u"interviewSettingsMenuDone"_qs);
    ASSERT_TRUE(test::eventually([&] { return m_menuClosed; }));
}

TEST_F(InterviewSettingsMenuTest, TheTierDialogMarksTheCurrentTierAndSetsTheOneChosen)
{
    makeViewModel();
    showMenu();
    // Chooses Pro from Speed, Pro again, then Speed. The dialog therefore opens with row 0 marked
    // the first time and row 1 marked the second and third.
    for (const auto& [row, id] : {std::pair(1, u"pro"_qs), std::pair(1, u"pro"_qs), std::pair(0, u"speed"_qs)}) {
        SCOPED_TRACE(id.toStdString());
        click(u"sessionTierRow"_qs);
        ASSERT_TRUE(waitShown(u"modelTierDialog"_qs));
        // Taken before the click below, which may change it. Only `speed` and `pro` occur here, so
        // the two rows must be marked as opposites.
        const bool speedCurrent = settings().record().modelTier->id == u"speed";
        EXPECT_EQ(object(u"modelTierRow_0"_qs)->property("selected").toBool(), speedCurrent);
        EXPECT_EQ(object(u"modelTierRow_1"_qs)->property("selected").toBool(), !speedCurrent);
        click(u"modelTierRow_"_qs + QString::number(row));
        ASSERT_TRUE(test::eventually([&] { return m_window->find<QObject>(u"modelTierDialog"_qs) == nullptr; }));
        EXPECT_EQ(settings().record().modelTier->id, id);
        // Stored again also when it was the tier already chosen.
        const auto stored = services.preferences.value(u"INTERVIEW_MODEL_TIER"_qs);
        // Both the read and the optional inside it must hold a value before the next line unpacks
        // it.
        ASSERT_TRUE(stored.ok() && stored.value());
        EXPECT_EQ(std::get<QString>(*stored.value()), id);
        m_window->settle();
        EXPECT_EQ(text(u"sessionTierRow"_qs), id == u"pro" ? u"Pro"_qs : u"Speed"_qs);
    }
    // Dismissed: nothing changes.
    click(u"sessionTierRow"_qs);
    ASSERT_TRUE(waitShown(u"modelTierDialog"_qs));
    // The loop ended on Speed, so Speed is what must remain. The sheet underneath must also stay
    // open, as closing the dialog ends only the dialog.
    click(u"adaptiveAppDialogClose"_qs);
    ASSERT_TRUE(test::eventually([&] { return m_window->find<QObject>(u"modelTierDialog"_qs) == nullptr; }));
    EXPECT_EQ(settings().record().modelTier->id, u"speed"_qs);
    EXPECT_FALSE(m_menuClosed);
}

TEST_F(InterviewSettingsMenuTest, TheSheetClosesWhenItsViewModelGoes)
{
    makeViewModel();
    showMenu();
    // Nobody clicks Done here, so m_menuClosed can turn true only if the task ends by itself once
    // the view model is destroyed.
    m_viewModel.reset();
    ASSERT_TRUE(test::eventually([&] { return m_menuClosed; }));
}

} // namespace
} // namespace vantoro
