// The materials screen in its window against the sandbox, driven as a user drives it: by
// clicks, typing and the toolkit's own file dialog, at the desktop's width and a phone's.

#include "application/resume_import/resume_import_coordinator.h"
#include "data/repositories/resume/resume_repository.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sample_resume_files.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/file_dialog_choice.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/settled_click.h"
#include "support/shown_items.h"
#include "support/shown_resume_workspace.h"
#include "support/test_app_environment.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/resume/workspace/resume_workspace.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

const QString kList = u"/resumes"_qs;
constexpr QSize kDesktop{1280, 832};
constexpr QSize kPhone{390, 844};

class ResumeWalkthroughTest : public testing::Test {
protected:
    ResumeWalkthroughTest()
    {
        EXPECT_FALSE(sandbox::writeSampleResumeFiles(m_samples.path()).isEmpty());
        m_app.start(std::move(m_test.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
    }

    ~ResumeWalkthroughTest() override
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    ResumeWalkthroughTest(const ResumeWalkthroughTest&) = delete;
    ResumeWalkthroughTest& operator=(const ResumeWalkthroughTest&) = delete;

    [[nodiscard]] bool openList(QSize size)
    {
        if (!m_app.show(size))
            return false;
        m_app.router().go(kList);
        // The list takes the window's form once its width is known.
        const QString form = size.width() < 980 ? u"resumeListCompact"_qs : u"resumeListExpanded"_qs;
        return m_app.waitForPath(kList) && test::eventually([&] { return shown(form) && shown(u"resumeListAdd"_qs); });
    }

    [[nodiscard]] QQuickItem* shown(const QString& name) { return test::shownItem(m_app.view(), name); }

    [[nodiscard]] bool click(const QString& name)
    {
        return test::clickWhenSettled(m_app.view(), [&] { return shown(name); });
    }

    // Replaces the field's text with `text`, typed.
    [[nodiscard]] bool type(const QString& field, const QString& text)
    {
        if (!click(field))
            return false;
        QTest::keyClick(&m_app.view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_app.view(), Qt::Key_Backspace);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &m_app.view(), Qt::Key_unknown, QString(character), {});
        return shown(field) && shown(field)->property("text").toString() == text;
    }

    // The open resume's workspace, in its panel or display screen; none once it closed.
    ResumeWorkspace* workspace() { return test::shownResumeWorkspace(m_app.view()); }

    [[nodiscard]] bool resumeOpens()
    {
        return test::eventually([&] { return workspace() != nullptr; });
    }
    [[nodiscard]] bool resumeCloses()
    {
        return test::eventually([&] { return workspace() == nullptr; });
    }

    // What the sandbox keeps of the record now.
    std::optional<Resume> stored(const QString& id)
    {
        const Result<Thread> read = test::runTask(m_app.app().scope().get<ResumeRepository>().getResume(id));
        return read.ok() ? read.value().resume : std::nullopt;
    }

    // Waits while the app's clock keeps a step ahead, so the import's polls go out.
    bool whileTimeRuns(const std::function<bool()>& condition)
    {
        return test::eventually([&] {
            m_test.clock->advance(20ms);
            return condition();
        });
    }

    sandbox::SandboxService m_sandbox{{.importTick = 20ms}};
    QTemporaryDir m_samples;
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
};

TEST_F(ResumeWalkthroughTest, EverySectionEditedIsSavedBeforeTheResumeCloses)
{
    struct Form {
        const char* name;
        QSize size;
        // Editors are dialogs beside the wide panel and pages on a phone.
        QString field;
        QString save;
        QString leave;
        // The compact card opens its editor with a tap anywhere.
        QString personalInfo;
        // A record of the sandbox's, which has every section to edit.
        QString recordRow;
        QString recordId;
    };
    const Form forms[] = {
        {"dialogs on the desktop", kDesktop, u"resumeDialogField_"_qs, u"resumeDialogSave"_qs, u"resumeDetailClose"_qs,
         u"resumeSectionEdit_personal-info"_qs, u"resumeRow-202"_qs, u"202"_qs},
        {"pages on a phone", kPhone, u"resumeEditorField_"_qs, u"resumeEditorSave"_qs, u"globalAppBarBack"_qs,
         u"resumePersonalCard"_qs, u"resumeRow-201"_qs, u"201"_qs},
    };
    struct Edit {
        QString opens;
        QString field;
        QString typed;
    };
    const auto edit = [&](const Form& form, const Edit& change) {
        SCOPED_TRACE(change.opens.toStdString());
        ASSERT_TRUE(click(change.opens));
        ASSERT_TRUE(type(form.field + change.field, change.typed));
        ASSERT_TRUE(click(form.save));
        ASSERT_TRUE(
            test::eventually([&] { return shown(form.save) == nullptr && !test::pageStackBusy(m_app.view()); }));
    };
    const auto leave = [&](const Form& form) {
        ASSERT_TRUE(click(form.leave));
        ASSERT_TRUE(resumeCloses());
        EXPECT_EQ(m_app.router().path(), kList);
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        ASSERT_TRUE(openList(form.size));

        // A blank resume shows its personal information, and on a phone the way to add a section.
        ASSERT_TRUE(click(u"resumeListAdd"_qs));
        ASSERT_TRUE(click(u"addResumeBlank"_qs));
        ASSERT_TRUE(resumeOpens());
        const QString blankId = workspace()->thread().id;
        const bool phone = form.size == kPhone;
        edit(form, {form.personalInfo, u"name"_qs, u"林晨"_qs});
        if (phone)
            edit(form, {u"resumeAddCustomSection"_qs, u"sectionTitle"_qs, u"专业技能"_qs});
        leave(form);
        const std::optional<Resume> blank = stored(blankId);
        ASSERT_TRUE(blank);
        EXPECT_EQ(blank->personalInfo.name, u"林晨"_qs);
        if (phone) {
            ASSERT_TRUE(blank->customSections && blank->customSections->size() == 1);
            EXPECT_EQ(blank->customSections->first().sectionTitle, u"专业技能"_qs);
        }

        // The listed sections of a whole resume; leaving waits for the last save.
        ASSERT_TRUE(click(form.recordRow));
        ASSERT_TRUE(resumeOpens());
        edit(form, {u"resumeSectionEdit_experience"_qs, u"company"_qs, u"港湾科技 Harbor"_qs});
        edit(form, {u"resumeSectionEdit_education"_qs, u"institution"_qs, u"Fudan University"_qs});
        edit(form, {u"resumeSectionEdit_projects"_qs, u"name"_qs, u"订单对账平台 v2"_qs});
        leave(form);
        const std::optional<Resume> whole = stored(form.recordId);
        ASSERT_TRUE(whole && whole->professionalExperience && whole->education && whole->projects);
        EXPECT_EQ(whole->professionalExperience->first().company, u"港湾科技 Harbor"_qs);
        EXPECT_EQ(whole->education->first().institution, u"Fudan University"_qs);
        EXPECT_EQ(whole->projects->first().name, u"订单对账平台 v2"_qs);
    }
}

TEST_F(ResumeWalkthroughTest, ARefusedSaveKeepsTheResumeOpenUntilASaveGoesThrough)
{
    ASSERT_TRUE(openList(kDesktop));
    ASSERT_TRUE(click(u"resumeRow-201"_qs));
    ASSERT_TRUE(resumeOpens());
    const QString name = stored(u"201"_qs)->personalInfo.name;

    ASSERT_TRUE(click(u"resumeSectionEdit_personal-info"_qs));
    ASSERT_TRUE(type(u"resumeDialogField_name"_qs, name + u" [fail]"_qs));
    ASSERT_TRUE(click(u"resumeDialogSave"_qs));
    // Closing asks; retrying a save the service refuses again asks again.
    ASSERT_TRUE(click(u"resumeDetailClose"_qs));
    ASSERT_TRUE(click(u"confirmDialogConfirm"_qs));
    ASSERT_TRUE(test::eventually([&] {
        const QQuickItem* asked = shown(u"confirmDialogConfirm"_qs);
        return !asked || test::isMoving(asked);
    }));
    ASSERT_TRUE(click(u"confirmDialogCancel"_qs));
    ASSERT_TRUE(test::eventually([&] { return shown(u"confirmDialogCancel"_qs) == nullptr; }));
    EXPECT_NE(workspace(), nullptr);
    EXPECT_EQ(stored(u"201"_qs)->personalInfo.name, name);

    // Put right, the next retry saves the newest edit and the resume closes.
    ASSERT_TRUE(click(u"resumeSectionEdit_personal-info"_qs));
    ASSERT_TRUE(type(u"resumeDialogField_name"_qs, name + u" Jr."_qs));
    ASSERT_TRUE(click(u"resumeDialogSave"_qs));
    ASSERT_TRUE(click(u"resumeDetailClose"_qs));
    ASSERT_TRUE(click(u"confirmDialogConfirm"_qs));
    ASSERT_TRUE(resumeCloses());
    EXPECT_EQ(stored(u"201"_qs)->personalInfo.name, name + u" Jr."_qs);
}

TEST_F(ResumeWalkthroughTest, ASampleChosenInTheFileDialogIsImportedAndOpened)
{
    ASSERT_TRUE(openList(kDesktop));
    ASSERT_TRUE(click(u"resumeListAdd"_qs));
    ASSERT_TRUE(click(u"addResumeImport"_qs));
    // The toolkit's own dialog, in the samples' folder: a double click on the file opens it.
    ASSERT_TRUE(test::chooseInFileDialog(m_app.view(), m_samples.path(), u"resume.pdf"_qs));

    // The import screen shows the upload, then the document as it is read.
    ASSERT_TRUE(m_app.waitForPath(u"/resumes/upload"_qs));
    ASSERT_TRUE(whileTimeRuns([&] { return shown(u"resume-import-live-preview"_qs) != nullptr; }));
    // Done, it hands the resume back and the list opens it.
    ASSERT_TRUE(whileTimeRuns([&] { return workspace() != nullptr; }));
    EXPECT_EQ(workspace()->thread().title, u"resume"_qs);
    EXPECT_EQ(m_app.router().path(), kList);
}

TEST_F(ResumeWalkthroughTest, AFailedImportStaysInTheStripUntilItIsClosed)
{
    ASSERT_TRUE(openList(kDesktop));
    const QString requestId = m_app.app().scope().get<ResumeImportCoordinator>().beginImport(
        QDir(m_samples.path()).filePath(u"resume-fail.pdf"_qs));
    const QString row = u"resume-import-"_qs + requestId;
    ASSERT_TRUE(whileTimeRuns([&] {
        QQuickItem* label = shown(row) ? shown(row)->findChild<QQuickItem*>(u"resumeImportLabel"_qs) : nullptr;
        return label && label->property("text").toString().contains(u"处理失败"_qs);
    }));
    // Seen on the list, the failure is acknowledged and may be closed.
    ASSERT_TRUE(whileTimeRuns([&] { return shown(u"resumeImportClose"_qs) != nullptr; }));
    // A row the user can read and hit.
    EXPECT_GE(shown(row)->height(), 40);
    ASSERT_TRUE(click(u"resumeImportClose"_qs));
    EXPECT_TRUE(test::eventually([&] { return shown(row) == nullptr; }));
}

TEST_F(ResumeWalkthroughTest, TakingAResumeToAnInterviewOpensTheSettingsWithIt)
{
    ASSERT_TRUE(openList(kDesktop));
    ASSERT_TRUE(click(u"resumeRow-202"_qs));
    ASSERT_TRUE(resumeOpens());
    ASSERT_TRUE(click(u"resumeDetailInterviewButton"_qs));
    ASSERT_TRUE(click(u"interviewModeOption_runHere"_qs));

    const QString settings = u"/copilot/interview/settings"_qs;
    ASSERT_TRUE(m_app.waitForPath(settings));
    auto* host = qobject_cast<InterviewSettingsRouteHost*>(m_app.router().currentPage()->viewModel());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(test::eventually([&] {
        const auto& resume = host->viewModel()->settings().record().resume;
        return resume && resume->id == u"202"_qs;
    }));
    // The panel stepped aside for the settings and is back once they close.
    EXPECT_EQ(workspace(), nullptr);
    m_app.router().pop();
    ASSERT_TRUE(m_app.waitForPath(kList));
    ASSERT_TRUE(resumeOpens());
    EXPECT_EQ(workspace()->thread().id, u"202"_qs);
}

TEST_F(ResumeWalkthroughTest, AnOpenPanelEndsWithTheListThatOpenedIt)
{
    // The panel works on the list's resumes: it must not outlive them.
    ASSERT_TRUE(openList(kDesktop));
    ASSERT_TRUE(click(u"resumeRow-201"_qs));
    ASSERT_TRUE(resumeOpens());
    m_app.router().go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    EXPECT_TRUE(resumeCloses());
    EXPECT_EQ(shown(u"resumeDetailHost"_qs), nullptr);
}

} // namespace
} // namespace vantoro
