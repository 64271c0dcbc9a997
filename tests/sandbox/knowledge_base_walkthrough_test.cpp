// The knowledge base in the app's window against the sandbox, driven as a user goes: a PDF
// chosen in the toolkit's file dialog, followed through the recent imports to its review and
// saved, and gone for good after a restart; a PDF that fails; items added, changed and deleted
// by hand in the resume list's panel and on the phone's pages; the review by the keyboard.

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
#include "support/test_app_environment.h"
#include "ui/keyboard_focus.h"
#include "utils/notification/flash_notification.h"
#include "utils/notification/toast_queue.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// The window size decides which form the tests drive: dialogs and list rows at this width, full
// pages at the phone's.
constexpr QSize kKbDesktop{1280, 832};
constexpr QSize kKbPhone{390, 844};
const QString kKbScreenPath = u"/knowledge-base"_qs;
const QString kKbSample = u"knowledge-sample.pdf"_qs;
const QString kKbFailing = u"knowledge-fail.pdf"_qs;
// A batch the sandbox starts with, ready for review.
const QString kKbSeededReady = u"面试题整理.pdf"_qs;

// Each test has its own sandbox, device environment and app, so items and batches made in one test
// can't reach another. Helpers that can fail without an assertion return bool or null, and the
// test asserts on them.
class KnowledgeBaseWalkthroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp before the app exists. The test body is then skipped,
        // but TearDown still runs.
        ASSERT_FALSE(sandbox::writeSampleResumeFiles(m_samples.path()).isEmpty());
        startApp();
        test::signInToSandbox(m_app->app().scope(), m_sandbox);
    }

    void TearDown() override
    {
        // The app is null when SetUp stopped at the sample files.
        if (!m_app)
            return;
        // The screen is left while the app still runs. The result is dropped on purpose, so a slow
        // way back to the root doesn't fail a test that has passed.
        m_app->router().go(u"/"_qs);
        static_cast<void>(m_app->waitForPath(u"/"_qs));
    }

    void startApp()
    {
        m_app = std::make_unique<test::RunningApp>();
        // The environment is moved into the app, so one TestAppEnvironment serves one start. Its
        // clock, preferences and credentials are still reached through m_test afterwards, which is
        // why m_test has to outlive the app.
        m_app->start(std::move(m_test->environment));
        // Toasts leave as the clock runs on; each is noted as it comes.
        const ToastQueue* queue = m_app->app().scope().get<FlashNotificationManager>().toasts();
        // The queue is also the context object, so the connection ends with it. Every start
        // therefore connects again, while m_toasts keeps growing across a restart.
        QObject::connect(queue, &ToastQueue::rowsInserted, queue,
                         [this, queue](const QModelIndex&, int first, int last) {
                             // Both ends of the range are included: first 2 and last 3 give two
                             // messages.
                             for (int row = first; row <= last; ++row)
                                 m_toasts.append(queue->data(queue->index(row), ToastQueue::MessageRole).toString());
                         });
    }

    // Ends the app and starts it again on what the device kept (preferences and secrets), with
    // the same sandbox behind it and the clock where it stood.
    void restart()
    {
        // The new environment is filled before the old one goes, because the clock, preferences
        // and secrets are all read from m_test. The same base URL keeps the data the sandbox
        // holds.
        auto next = std::make_unique<test::TestAppEnvironment>(m_sandbox.baseUrl());
        // The new clock is moved on by what the old one had counted; after 30 turns of 100 ms in
        // the old app that is 3000 ms. The sandbox's time needs no such step, as m_sandboxNow
        // lives in the fixture.
        next->clock->advance(std::chrono::milliseconds(m_test->clock->elapsedMs()));
        const Result<QStringList> keys = m_test->preferences->keys();
        ASSERT_TRUE(keys.ok());
        // An assertion that fails in here returns from restart() alone, with the old app still in
        // place, so the caller has to check HasFatalFailure().
        for (const QString& key : keys.value()) {
            const Result<std::optional<PreferenceValue>> value = m_test->preferences->value(key);
            ASSERT_TRUE(value.ok() && value.value().has_value()) << key.toStdString();
            ASSERT_TRUE(next->preferences->setValue(key, *value.value()).ok());
        }
        for (const auto& [account, secret] : m_test->credentials->secrets().asKeyValueRange())
            ASSERT_TRUE(test::runTask(next->credentials->write(account, secret)).ok());
        // The app goes first, since it was started on the environment that the next line replaces.
        m_app.reset();
        m_test = std::move(next);
        startApp();
    }

    // Gives the topmost shown item of that name, or null. A null `within` means the whole window,
    // also when it comes from a container lookup that found nothing.
    [[nodiscard]] QQuickItem* shown(const QString& name, QQuickItem* within = nullptr)
    {
        return test::topShownItem(within ? within : m_app->view().contentItem(), name);
    }

    // The item is looked up through a callback, but `within` is a pointer fixed at the time of the
    // call. Where the container itself may be rebuilt meanwhile, use the overload below, whose
    // callback can find both afresh.
    [[nodiscard]] bool click(const QString& name, QQuickItem* within = nullptr)
    {
        return test::clickWhenSettled(m_app->view(), [&] { return shown(name, within); });
    }

    [[nodiscard]] bool click(const std::function<QQuickItem*()>& find)
    {
        return test::clickWhenSettled(m_app->view(), find);
    }

    // A missing item reads as an empty string, the same as an item with no text, so comparing with
    // a non-empty string also proves that the item is there.
    [[nodiscard]] QString text(const QString& name, QQuickItem* within = nullptr)
    {
        const QQuickItem* item = shown(name, within);
        return item ? item->property("text").toString() : QString();
    }

    // Types `typed` at the end of the text box as keys.
    [[nodiscard]] bool typeAtEnd(const QString& field, const QString& typed, QQuickItem* within = nullptr)
    {
        // The click gives the box the focus that the keys need. If it fails, no key is sent, as
        // the keys would land in whatever had the focus.
        if (!click(field, within))
            return false;
        typeAtEnd(typed);
        return true;
    }

    // Types `typed` at the end of the focused text box.
    void typeAtEnd(const QString& typed)
    {
        // Ctrl+End reaches the end of the whole text, where End alone stops at the end of the
        // line. The click before it may have put the cursor anywhere.
        QTest::keyClick(&m_app->view(), Qt::Key_End, Qt::ControlModifier);
        // Chinese characters have no key code of their own, so each is sent as an unknown key
        // carrying its text. One event goes out per UTF-16 unit.
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, &m_app->view(), Qt::Key_unknown, QString(character), {});
    }

    // The app's clock and the sandbox's time move on together, a tenth of a second a turn.
    [[nodiscard]] bool whileTimeRuns(const std::function<bool()>& condition)
    {
        // Time moves before the condition is read, so even a condition that already holds costs
        // 100 ms. Twenty turns make two seconds for both the app and the sandbox. Where time must
        // stand still, use test::eventually directly.
        return test::eventually([&] {
            m_test->clock->advance(100ms);
            m_sandboxNow += 100;
            return condition();
        });
    }

    [[nodiscard]] bool openScreen(QSize size)
    {
        // The size is set before the navigation, so the screen is built in the layout for that
        // size.
        if (!m_app->show(size))
            return false;
        m_app->router().go(kKbScreenPath);
        // The path changes before the items have loaded; the first row shows that the list is
        // filled.
        return m_app->waitForPath(kKbScreenPath) && test::eventually([&] { return shown(u"knowledgeBaseRow"_qs); });
    }

    [[nodiscard]] bool openResumeList()
    {
        if (!m_app->show(kKbDesktop))
            return false;
        m_app->router().go(u"/resumes"_qs);
        // The row is sought inside the panel, and both are looked up again on each try, as the
        // panel may appear later than the path.
        return m_app->waitForPath(u"/resumes"_qs) && test::eventually([&] {
                   return shown(u"knowledgeBasePanelRow"_qs, shown(u"knowledgeBasePanelView"_qs));
               });
    }

    // The recent import of that file as it shows in the section on top.
    [[nodiscard]] QQuickItem* recentImport(const QString& fileName)
    {
        // The result is valid only until the section changes its entries, so waits call this again
        // on each try instead of keeping the pointer. With two imports of the same file name, the
        // first child wins.
        QQuickItem* section = shown(u"knowledgeImportRecentSection"_qs);
        if (!section)
            return nullptr;
        const QList<QQuickItem*> entries = section->childItems();
        const auto found = std::ranges::find_if(entries, [&](const QQuickItem* entry) {
            // Only the entries of batches have a batchId, which tells them from the section's
            // other children. Hidden entries are passed over.
            return entry->isVisible() && entry->property("batchId").isValid()
                && entry->property("title").toString() == fileName;
        });
        return found == entries.end() ? nullptr : *found;
    }

    // Its status as shown: the card's badge, or the first part of the list row's subtitle.
    [[nodiscard]] QString recentStatus(const QString& fileName)
    {
        QQuickItem* entry = recentImport(fileName);
        if (!entry)
            return {};
        // A list row has its status in front of the first separator: a subtitle "A · B" gives "A",
        // and one without a separator is given whole. An entry with no such row is taken for a
        // card.
        if (const QQuickItem* row = shown(u"knowledgeImportBatchListRow"_qs, entry))
            return row->property("subtitle").toString().section(u" · "_qs, 0, 0);
        return text(u"knowledgeImportBatchStatus"_qs, entry);
    }

    // Starts the import of a sample through `button` and the file dialog.
    [[nodiscard]] bool importSample(const QString& button, const QString& fileName)
    {
        // The file dialog is handled only after the click has succeeded.
        return click(button) && test::chooseInFileDialog(m_app->view(), m_samples.path(), fileName);
    }

    [[nodiscard]] QQuickItem* candidateRow(int index)
    {
        // Rows are matched by their own index, not by their place among the shown items, because
        // rows out of view may be absent from that list.
        const QList<QQuickItem*> rows = test::shownItems(m_app->view(), u"knowledgeImportCandidateRow"_qs);
        const auto found = std::ranges::find_if(
            rows, [&](const QQuickItem* row) { return row->property("index").toInt() == index; });
        return found == rows.end() ? nullptr : *found;
    }

    // The `property` of every shown item of that name, in the order drawn.
    [[nodiscard]] QStringList shownTexts(const QString& name, const char* property)
    {
        QStringList texts;
        for (const QQuickItem* item : test::shownItems(m_app->view(), name))
            texts.append(item->property(property).toString());
        return texts;
    }

    // The shown item of that name whose `property` reads `value`.
    [[nodiscard]] QQuickItem* shownWith(const QString& name, const char* property, const QString& value)
    {
        const QList<QQuickItem*> items = test::shownItems(m_app->view(), name);
        const auto found = std::ranges::find_if(
            items, [&](const QQuickItem* item) { return item->property(property).toString() == value; });
        return found == items.end() ? nullptr : *found;
    }

    // Deletes the item whose row of that name shows `title` through the row's menu and the
    // delete dialog; true once both the dialog and the row have gone.
    [[nodiscard]] bool deleteThroughTheMenu(const QString& row, const char* property, const QString& title)
    {
        // The row is looked up once, before the click, so callers wait until it shows. The menu
        // entry and the confirm button are then sought in the whole window, not inside the row.
        return click(u"knowledgeBaseItemMenu"_qs, shownWith(row, property, title))
            && click(u"knowledgeBaseItemDelete"_qs) && click(u"knowledgeBaseDeleteConfirm"_qs) && test::eventually([&] {
                   // The row is recognised by its text, so a second item with the same title would
                   // keep this waiting.
                   return !dialogShown(u"knowledgeBaseDeleteDialog"_qs) && !shownWith(row, property, title);
               });
    }

    // Whether the dialog of that name (a popup, no item) is on screen.
    [[nodiscard]] bool dialogShown(const QString& name)
    {
        // The search runs over QObject children, as a popup isn't in the tree of items. Several
        // dialogs may carry the name, closed ones among them, so one visible is enough.
        const QList<QObject*> dialogs = m_app->view().contentItem()->findChildren<QObject*>(name);
        return std::ranges::any_of(dialogs, [](const QObject* dialog) { return dialog->property("visible").toBool(); });
    }

    [[nodiscard]] bool toasted(const QString& message)
    {
        // A message counts even after its toast has left. One from earlier in the test counts too,
        // since the list is never emptied.
        return test::eventually([&] { return m_toasts.contains(message); });
    }

    // The import from a click on `button` to the batch ready for review, as the recent section
    // shows it on the way.
    void importUntilReady(const QString& button)
    {
        // Assertions here end this helper and not the test, so each caller checks
        // HasFatalFailure() right after it.
        ASSERT_TRUE(importSample(button, kKbSample));
        // The button counts the upload up, then offers the import again.
        QStringList labels;
        // A label is noted only when it differs from the last one, so a poll that sees no change
        // adds nothing. On the empty list value(-1) gives an empty string, which lets the first
        // real label in.
        ASSERT_TRUE(test::eventually([&] {
            if (const QString label = text(button); labels.value(labels.size() - 1) != label)
                labels.append(label);
            // The button reads the same before the upload starts and after it ends. Without the
            // toast as a second condition, the wait could end before anything was uploaded.
            return m_toasts.contains(u"已开始后台提取，可以先处理其他内容"_qs)
                && labels.value(labels.size() - 1) == u"导入文件"_qs;
        })) << m_toasts.join(u", "_qs).toStdString()
            << " / " << labels.join(u", "_qs).toStdString();
        EXPECT_TRUE(labels.contains(u"取消上传 · 100%"_qs)) << labels.join(u", "_qs).toStdString();
        // No time passes during this wait, so the queued state can be seen before the sandbox's
        // clock moves the batch on.
        ASSERT_TRUE(test::eventually([&] { return recentStatus(kKbSample) == u"排队中"_qs; }))
            << recentStatus(kKbSample).toStdString();
        // The two states have waits of their own, which proves their order: a batch that jumped
        // straight to ready would fail here.
        ASSERT_TRUE(whileTimeRuns([&] { return recentStatus(kKbSample) == u"提取中"_qs; }))
            << recentStatus(kKbSample).toStdString();
        ASSERT_TRUE(whileTimeRuns([&] { return recentStatus(kKbSample) == u"待审核"_qs; }))
            << recentStatus(kKbSample).toStdString();
    }

    // Starts at the real time and moves only in whileTimeRuns(). It is atomic so that the sandbox
    // may read it from another thread.
    std::atomic<qint64> m_sandboxNow{QDateTime::currentMSecsSinceEpoch()};
    // The callback reads m_sandboxNow through `this`, so that member has to be declared above this
    // one. The environment below needs the sandbox's URL in turn.
    sandbox::SandboxService m_sandbox{{.knowledgeNow = [this] { return m_sandboxNow.load(); }}};
    std::unique_ptr<test::TestAppEnvironment> m_test = std::make_unique<test::TestAppEnvironment>(m_sandbox.baseUrl());
    // Declared after the environment and the sandbox, so it is destroyed before them.
    std::unique_ptr<test::RunningApp> m_app;
    QTemporaryDir m_samples;
    QStringList m_toasts;
};

TEST_F(KnowledgeBaseWalkthroughTest, AnImportedPdfIsReviewedSavedAndStaysDismissedAfterARestart)
{
    ASSERT_TRUE(m_app->show(kKbDesktop));
    // The task is held but not awaited; waitForPath tells when the page is reached.
    std::optional<QCoro::Task<QVariant>> settings(m_app->router().pushLocation(u"/copilot/interview/settings"_qs));
    ASSERT_TRUE(m_app->waitForPath(u"/copilot/interview/settings"_qs));
    // The entry on the settings page has the same name as the rows of the knowledge base list, so
    // the button is sought inside it.
    ASSERT_TRUE(click(u"manageKnowledgeBase"_qs, shown(u"knowledgeBaseRow"_qs)));
    ASSERT_TRUE(m_app->waitForPath(kKbScreenPath));
    ASSERT_TRUE(test::eventually([&] { return shown(u"knowledgeBaseMainScreen"_qs) != nullptr; }));

    importUntilReady(u"knowledge-base-primary-import"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // The batch and its row are both found anew on each try, as a status update may rebuild them.
    ASSERT_TRUE(click([&] { return shown(u"knowledgeImportBatchListRow"_qs, recentImport(kKbSample)); }));
    // Waits for the second candidate, because the steps below work on the first two.
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"knowledgeImportReviewDialog"_qs) && candidateRow(1); }));

    // The first candidate's keywords get a word more; the second is left out.
    ASSERT_TRUE(typeAtEnd(u"knowledgeImportKeywordsInput"_qs, u" 析构"_qs, candidateRow(0)));
    ASSERT_TRUE(click(u"knowledgeImportCandidateCheck"_qs, candidateRow(1)));
    // The sample yields six candidates; with one left out the button counts five.
    ASSERT_TRUE(test::eventually([&] { return text(u"knowledgeImportReviewSave"_qs) == u"保存选中条目 (5)"_qs; }))
        << text(u"knowledgeImportReviewSave"_qs).toStdString();
    ASSERT_TRUE(click(u"knowledgeImportReviewSave"_qs));
    ASSERT_TRUE(whileTimeRuns([&] { return !dialogShown(u"knowledgeImportReviewDialog"_qs); }));
    EXPECT_TRUE(m_toasts.contains(u"候选知识已保存"_qs)) << m_toasts.join(u", "_qs).toStdString();

    // The first title ends in the typed word, which shows that the edited keywords were saved and
    // not those extracted. The leading space typed with it separates the two.
    const QStringList saved{u"什么是 RAII？ 析构"_qs, u"描述一次线上故障的处理"_qs, u"Why unit tests?"_qs,
                            u"HTTP 缓存"_qs, u"Explain eventual consistency"_qs};
    // The sandbox's own items are in the list as well, so the saved ones are looked for among the
    // rows and not compared with the whole list.
    ASSERT_TRUE(test::eventually([&] {
        const QStringList titles = shownTexts(u"knowledgeBaseRow"_qs, "title");
        return std::ranges::all_of(saved, [&](const QString& item) { return titles.contains(item); });
    })) << shownTexts(u"knowledgeBaseRow"_qs, "title").join(u" | "_qs).toStdString();
    EXPECT_FALSE(shownTexts(u"knowledgeBaseRow"_qs, "title").contains(u"What does a mutex protect?"_qs));
    EXPECT_EQ(recentImport(kKbSample), nullptr) << "the saved batch left the recent imports";

    // After a restart the recent imports load afresh, still without it.
    restart();
    ASSERT_FALSE(HasFatalFailure());
    // No second sign-in is made: the session comes from the preferences and secrets that restart()
    // carried over.
    ASSERT_TRUE(openScreen(kKbDesktop));
    // The seeded batch shows that the recent imports have loaded. Without this wait the check
    // below would pass on a section that is still empty.
    ASSERT_TRUE(test::eventually([&] { return recentImport(kKbSeededReady) != nullptr; }));
    EXPECT_EQ(recentImport(kKbSample), nullptr);
}

TEST_F(KnowledgeBaseWalkthroughTest, APdfTheSandboxCannotReadEndsFailedWithTheLineToTryAgain)
{
    ASSERT_TRUE(openScreen(kKbDesktop));
    ASSERT_TRUE(importSample(u"knowledge-base-primary-import"_qs, kKbFailing));
    // Seen while time stands still; the failure comes only once the clocks run.
    ASSERT_TRUE(test::eventually([&] { return recentStatus(kKbFailing) == u"排队中"_qs; }));
    ASSERT_TRUE(whileTimeRuns([&] { return recentStatus(kKbFailing) == u"失败"_qs; }))
        << recentStatus(kKbFailing).toStdString();
    QQuickItem* failed = recentImport(kKbFailing);
    EXPECT_EQ(text(u"knowledgeImportBatchFailure"_qs, failed), u"文件导入失败，请重试"_qs);
    QQuickItem* again = shown(u"knowledgeImportBatchUploadAgain"_qs, failed);
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEnabled());
}

TEST_F(KnowledgeBaseWalkthroughTest, ThePanelAddsChangesAndDeletesAnItemInDialogs)
{
    ASSERT_TRUE(openResumeList());
    QQuickItem* panel = shown(u"knowledgeBasePanelView"_qs);

    ASSERT_TRUE(click(u"knowledgeBasePanelAdd"_qs, panel));
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"knowledgeBaseItemDialog"_qs); }));
    // The spaces on both sides are typed on purpose: the row is then looked for without them.
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemQuestion"_qs, u"  灰度发布  "_qs));
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemAnswer"_qs, u"先放一成流量"_qs));
    ASSERT_TRUE(click(u"knowledgeBaseItemSave"_qs));
    // Rows in the panel show the keywords as "question", while those of the full screen use
    // "title".
    ASSERT_TRUE(test::eventually([&] { return shownWith(u"knowledgeBasePanelRow"_qs, "question", u"灰度发布"_qs); }))
        << "the dialog stores the keywords trimmed; rows "
        << shownTexts(u"knowledgeBasePanelRow"_qs, "question").join(u" | "_qs).toStdString();
    EXPECT_FALSE(dialogShown(u"knowledgeBaseItemDialog"_qs));

    ASSERT_TRUE(click([&] { return shownWith(u"knowledgeBasePanelRow"_qs, "question", u"灰度发布"_qs); }));
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"knowledgeBaseItemDialog"_qs); }));
    // Only the addition is typed. The full answer expected below therefore also proves that the
    // dialog opened with the stored text.
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemAnswer"_qs, u"，再逐步放量"_qs));
    ASSERT_TRUE(click(u"knowledgeBaseItemSave"_qs));
    ASSERT_TRUE(test::eventually([&] {
        // The row is there before the save as well, so its preview has to be part of the wait.
        const QQuickItem* row = shownWith(u"knowledgeBasePanelRow"_qs, "question", u"灰度发布"_qs);
        return row && row->property("answerPreview").toString() == u"先放一成流量，再逐步放量"_qs;
    }));

    EXPECT_TRUE(deleteThroughTheMenu(u"knowledgeBasePanelRow"_qs, "question", u"灰度发布"_qs));
}

TEST_F(KnowledgeBaseWalkthroughTest, OnAPhoneThePagesAddChangeAndDeleteAnItemAndEscAsksFirst)
{
    ASSERT_TRUE(openScreen(kKbPhone));
    ASSERT_TRUE(click(u"knowledge-base-manual-add"_qs));
    // On the phone the editor is a page, an item in the window, so it is found with shown() and
    // not with dialogShown().
    ASSERT_TRUE(test::eventually([&] { return shown(u"knowledgeBaseItemScreen"_qs) != nullptr; }));
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemQuestion"_qs, u"灰度发布"_qs));
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemAnswer"_qs, u"先放一成流量"_qs));
    ASSERT_TRUE(click(u"knowledgeBaseItemSave"_qs));
    ASSERT_TRUE(toasted(u"更新成功"_qs));
    ASSERT_TRUE(test::eventually([&] { return shownWith(u"knowledgeBaseRow"_qs, "title", u"灰度发布"_qs); }));

    // Opened, changed and left by Esc: the prompt comes first, and its "Save" stores the change.
    ASSERT_TRUE(click([&] { return shownWith(u"knowledgeBaseRow"_qs, "title", u"灰度发布"_qs); }));
    // A click on the row doesn't lead straight to the editor here, as it does in the panel;
    // editing is a step of its own.
    ASSERT_TRUE(click(u"knowledgeBaseItemEdit"_qs));
    ASSERT_TRUE(typeAtEnd(u"knowledgeBaseItemAnswer"_qs, u"，再逐步放量"_qs));
    QTest::keyClick(&m_app->view(), Qt::Key_Escape);
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"saveChangesDialog"_qs); }));
    // The page has to stay beneath the prompt until the user has answered.
    EXPECT_NE(shown(u"knowledgeBaseItemScreen"_qs), nullptr);
    ASSERT_TRUE(click(u"saveChangesSave"_qs));
    ASSERT_TRUE(test::eventually([&] {
        const QQuickItem* row = shownWith(u"knowledgeBaseRow"_qs, "title", u"灰度发布"_qs);
        // The page must have closed and the list must show the new answer, both in the same try.
        return !shown(u"knowledgeBaseItemScreen"_qs) && row
            && row->property("subtitle").toString() == u"先放一成流量，再逐步放量"_qs;
    }));

    EXPECT_TRUE(deleteThroughTheMenu(u"knowledgeBaseRow"_qs, "title", u"灰度发布"_qs));
}

TEST_F(KnowledgeBaseWalkthroughTest, ThePanelListsTheItemsAndItsImportReachesTheReview)
{
    ASSERT_TRUE(openResumeList());
    // The count comes from the sandbox's starting data. It holds in any order of tests, as each
    // has a fresh sandbox.
    EXPECT_EQ(text(u"knowledgeBasePanelCount"_qs), u"23 条"_qs);
    importUntilReady(u"knowledgeBasePanelImport"_qs);
    ASSERT_FALSE(HasFatalFailure());
    // Beside the resumes a ready batch is a card with its button.
    ASSERT_TRUE(click(u"knowledgeImportBatchReview"_qs, recentImport(kKbSample)));
    EXPECT_TRUE(test::eventually([&] { return dialogShown(u"knowledgeImportReviewDialog"_qs) && candidateRow(0); }));
}

TEST_F(KnowledgeBaseWalkthroughTest, TheKeyboardWalksTheReviewInOrderAndEscAsksBeforeDroppingEdits)
{
    ASSERT_TRUE(openScreen(kKbDesktop));
    ASSERT_TRUE(test::eventually([&] { return recentImport(kKbSeededReady) != nullptr; }));
    ASSERT_TRUE(click([&] { return shown(u"knowledgeImportBatchListRow"_qs, recentImport(kKbSeededReady)); }));
    // Row 5 is the last of six; once it shows, the rows the Tab walk expects are there.
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"knowledgeImportReviewDialog"_qs) && candidateRow(5); }));

    // Each control as "name" or "name-row".
    const auto focusedControl = [&]() -> QString {
        static const QStringList names{u"knowledgeImportReviewToggleAll"_qs, u"knowledgeImportCandidateHeader"_qs,
                                       u"knowledgeImportCandidateCheck"_qs,  u"knowledgeImportKeywordsInput"_qs,
                                       u"knowledgeImportAnswerInput"_qs,     u"knowledgeImportReviewCancel"_qs,
                                       u"knowledgeImportReviewSave"_qs};
        QString name;
        // The focus may sit on an unnamed part inside a control, so the walk goes up through the
        // parents. The innermost known name is kept, and the row above it adds its index: a check
        // box in row 2 gives "knowledgeImportCandidateCheck-2". Controls outside the rows keep the
        // plain name, and no focus gives an empty one.
        for (QQuickItem* item = m_app->view().activeFocusItem(); item; item = item->parentItem()) {
            if (name.isEmpty() && names.contains(item->objectName()))
                name = item->objectName();
            if (!name.isEmpty() && item->objectName() == u"knowledgeImportCandidateRow")
                return name + u'-' + QString::number(item->property("index").toInt());
        }
        return name;
    };
    QStringList expected{u"knowledgeImportReviewToggleAll"_qs};
    for (int row = 0; row < 6; ++row) {
        expected << u"knowledgeImportCandidateHeader-%1"_qs.arg(row) << u"knowledgeImportCandidateCheck-%1"_qs.arg(row);
        // Only the first candidate is expected to have its inputs in the Tab order. That makes 1 +
        // 6 × 2 + 2 + 2 = 17 stops.
        if (row == 0)
            expected << u"knowledgeImportKeywordsInput-0"_qs << u"knowledgeImportAnswerInput-0"_qs;
    }
    expected << u"knowledgeImportReviewCancel"_qs << u"knowledgeImportReviewSave"_qs;

    QStringList reached;
    QStringList unmarked;
    // Two rounds, 34 presses, are the limit, so a missing stop ends in a failed comparison and not
    // in an endless loop.
    for (int press = 0; press < 2 * expected.size() && reached.size() < expected.size(); ++press) {
        QTest::keyClick(&m_app->view(), Qt::Key_Tab);
        const QString name = focusedControl();
        // Stops without a known name and those already visited are skipped, which leaves each name
        // once, in the order of its first visit.
        if (name.isEmpty() || reached.contains(name))
            continue;
        reached.append(name);
        QQuickItem* focused = m_app->view().activeFocusItem();
        // The ring draws once the control has settled.
        if (!test::eventually([&] { return test::showsFocus(*focused); }, 2s))
            unmarked.append(name);
    }
    // Where the cycle begins depends on what had the focus when the dialog opened.
    const auto start = std::ranges::find(reached, expected.first());
    // A walk that began at Save is turned so that "toggle all" leads, with the cyclic order
    // unchanged. If "toggle all" was never reached, the list stays as it is and the comparison
    // shows the gap.
    if (start != reached.end())
        std::rotate(reached.begin(), start, reached.end());
    EXPECT_EQ(reached, expected);
    EXPECT_TRUE(unmarked.isEmpty()) << "no focus ring on " << unmarked.join(u", "_qs).toStdString();

    // An edit, then Esc: the prompt; "Cancel" keeps the review with the edit, "Discard" leaves.
    for (int press = 0; press < expected.size() && focusedControl() != u"knowledgeImportKeywordsInput-0"; ++press)
        QTest::keyClick(&m_app->view(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The way back is limited to 17 presses, so this also catches a loop that ran out before
    // reaching the box.
    ASSERT_EQ(focusedControl(), u"knowledgeImportKeywordsInput-0"_qs);
    typeAtEnd(u"!"_qs);
    QTest::keyClick(&m_app->view(), Qt::Key_Escape);
    ASSERT_TRUE(test::eventually([&] { return dialogShown(u"saveChangesDialog"_qs); }));
    ASSERT_TRUE(click(u"saveChangesCancel"_qs));
    ASSERT_TRUE(test::eventually([&] { return !dialogShown(u"saveChangesDialog"_qs); }));
    ASSERT_TRUE(dialogShown(u"knowledgeImportReviewDialog"_qs));
    // The typed "!" is still at the end, so closing the prompt didn't reload the candidate.
    EXPECT_TRUE(text(u"knowledgeImportKeywordsInput"_qs, candidateRow(0)).endsWith(u'!'));
    // The edit is still unsaved, so Esc brings the prompt up again; the click waits for its
    // button.
    QTest::keyClick(&m_app->view(), Qt::Key_Escape);
    ASSERT_TRUE(click(u"saveChangesDiscard"_qs));
    EXPECT_TRUE(test::eventually([&] { return !dialogShown(u"knowledgeImportReviewDialog"_qs); }));
    // The batch is still ready for review, so discarding dropped the edit and not the import.
    EXPECT_EQ(recentStatus(kKbSeededReady), u"待审核"_qs) << "nothing was saved";
}

} // namespace
} // namespace vantoro
