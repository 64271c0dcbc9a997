/*
 * Drives the session screen through its QML: items are clicked and read by object name, and the
 * results are checked in the view model, the navigator, the toasts and the banners. A screenshot
 * travels from the button to the desktop and back, through the cropping page unless that is off,
 * and becomes a page whose answer then streams in. What depends on the relay, the service or
 * storage is polled with eventually, and settle() then lets the window catch up before its texts
 * are read.
 */
#include "platform/channels/method_result.h"
#include "ui/image_crop/image_crop_screen_model.h"
#include "ui/scoped_language.h"
#include "written_test_screen_fixture.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

class WrittenTestScreenTest : public WrittenTestScreenFixture {
protected:
    // Call this only after croppingShown() has held: the check here records a failure but does not
    // stop, since a function that returns a reference cannot use the ASSERT macros, and the next
    // line needs a page on the stack.
    ImageCropScreenModel& cropModel()
    {
        EXPECT_TRUE(croppingShown());
        return *qobject_cast<ImageCropScreenModel*>(navigator.stack().back()->viewModel.get());
    }

    // Gives false for a button that is not shown as well as for a disabled one.
    [[nodiscard]] bool buttonEnabled() const
    {
        QQuickItem* button = shown(u"written-test-screenshot"_qs);
        return button && button->isEnabled();
    }

    // Counts the rows of the screen's own list, so show() must have run.
    [[nodiscard]] int pageCount() const { return screen->pages()->rowCount(); }

    // Opens the answer menu of the page shown, as a long press on its answer does.
    void pressAnswer()
    {
        QQuickItem* answer = shown(u"written-test-answer"_qs);
        ASSERT_NE(answer, nullptr);
        QObject* page = answer->parentItem();
        // Climbs from the answer's visual parent through the QObject parents to the first object
        // with this signal. The signature is compared as text in Qt's normalized form, so it has
        // to stay without spaces and match the QML signal's parameters exactly.
        while (page && page->metaObject()->indexOfSignal("answerMenuRequested(QString,QPointF)") < 0)
            page = page->parent();
        ASSERT_NE(page, nullptr);
        // Emits the signal by name, with the answer's source from the view model rather than the
        // text on display. The current question index must therefore point at an existing page.
        QMetaObject::invokeMethod(
            page, "answerMenuRequested",
            Q_ARG(QString, viewModel->writtenQuestionAnswers().at(viewModel->currentQuestionIndex()).answer),
            Q_ARG(QPointF, QPointF(40, 300)));
        settle();
    }

    // Constructed before the test body runs, so a window loaded by show() already starts in
    // Chinese, which the expected texts rely on.
    ScopedLanguage m_chinese{u"zh"_qs};
};

TEST_F(WrittenTestScreenTest, TheScreenshotButtonFollowsTheConnectionTheRequestAndTheCrop)
{
    show();
    // The value is an optional, so this also tells a lock that was switched on from one that was
    // never touched.
    EXPECT_EQ(wakeLockHeld, true);
    EXPECT_EQ(shown(u"written-test-screenshot"_qs), nullptr);
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 未连接"_qs);
    EXPECT_TRUE(shown(u"written-test-empty"_qs));

    connect();
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 已连接"_qs);
    EXPECT_TRUE(buttonEnabled());

    // Held before the click, so the desktop cannot answer before the waiting state has been looked
    // at.
    desktop.shots.holdCapture = true;
    click(u"written-test-screenshot"_qs);
    EXPECT_TRUE(shown(u"written-test-screenshot-waiting"_qs));
    EXPECT_FALSE(buttonEnabled());

    // The request has to reach the desktop before the hold is lifted, so that it is this held
    // capture that gets released.
    ASSERT_TRUE(eventually([&] { return !desktop.shots.methodsCalled().isEmpty(); }, 5s));
    desktop.shots.holdCapture = false;
    desktop.shots.releaseCapture();
    ASSERT_TRUE(eventually([&] { return croppingShown(); }, 5s));
    settle();
    // While the user crops, the button waits.
    EXPECT_FALSE(shown(u"written-test-screenshot-waiting"_qs));
    EXPECT_FALSE(buttonEnabled());

    // Cancelling is no error: the processing ends, the button comes back, and neither a page nor a
    // toast appears.
    cropModel().cancel();
    ASSERT_TRUE(eventually([&] { return !screen->isProcessingScreenshot(); }, 5s));
    settle();
    EXPECT_TRUE(buttonEnabled());
    EXPECT_EQ(pageCount(), 0);
    EXPECT_TRUE(notifications.shown.isEmpty()) << notifications.shown.join(u'\n').toStdString();
    EXPECT_EQ(window->warnings(), QStringList());

    // Same order as in the fixture's destructor: the presenter was built on the window's engine
    // and the page in the window uses the screen model, so the model goes last. Destroying it must
    // let go of the wake lock.
    presenter.reset();
    window.reset();
    screen.reset();
    EXPECT_EQ(wakeLockHeld, false);
}

TEST_F(WrittenTestScreenTest, EachScreenshotBecomesTheLastPageWithItsAnswerAndTheRatingCount)
{
    show();
    connect();
    takeScreenshot();
    ASSERT_TRUE(eventually([&] { return croppingShown(); }, 5s));
    cropModel().confirm();
    ASSERT_TRUE(eventually([&] { return pageCount() == 1; }, 5s));
    settle();
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 1/1"_qs);
    EXPECT_EQ(text(u"written-test-question-number"_qs), u"#1"_qs);

    // The count goes up once the answer is complete, so waiting for 1 also makes sure that the
    // checks below see the finished card and no generating note.
    ASSERT_TRUE(eventually([&] { return phone.ratings.getCompletedWrittenTestCount().value() == 1; }, 5s));
    settle();
    EXPECT_TRUE(shown(u"written-test-answer-card"_qs));
    EXPECT_FALSE(shown(u"written-test-generating"_qs));
    EXPECT_TRUE(text(u"markdownAnswerText"_qs).contains(u"42"_qs)) << text(u"markdownAnswerText"_qs).toStdString();

    // Without cropping the screenshot goes in as taken.
    viewModel->setEnableImageCropping(false);
    takeScreenshot();
    ASSERT_TRUE(eventually([&] { return pageCount() == 2; }, 5s));
    EXPECT_FALSE(croppingShown());
    settle();
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 2/2"_qs);

    // Swiping back moves the pill.
    QQmlProperty::write(shown(u"written-test-pager"_qs), u"currentIndex"_qs, 0);
    settle();
    EXPECT_EQ(viewModel->currentQuestionIndex(), 0);
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 1/2"_qs);

    // The next question brings its page into view.
    takeScreenshot();
    ASSERT_TRUE(eventually([&] { return pageCount() == 3; }, 5s));
    settle();
    // The pager stood at index 0, so reaching 2 shows that it jumps to the new page and not just
    // one page on.
    EXPECT_EQ(QQmlProperty::read(shown(u"written-test-pager"_qs), u"currentIndex"_qs).toInt(), 2);
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 3/3"_qs);
    EXPECT_EQ(window->warnings(), QStringList());
}

TEST_F(WrittenTestScreenTest, AFailedCropIsToldAndTheScreenshotGoesInAsTaken)
{
    // This is valid Base64 around bytes that are no picture, so the transfer succeeds and the
    // trouble starts only when the image is read, first for cropping and later on the question's
    // page.
    desktop.shots.captureAnswer = MethodResult::success(
        QString(u"data:image/png;base64,"_qs + QString::fromLatin1(QByteArray("no picture").toBase64())));
    show();
    connect();
    takeScreenshot();
    // The page is added in spite of the failed crop, with exactly one toast for it.
    ASSERT_TRUE(eventually([&] { return pageCount() == 1; }, 5s));
    ASSERT_EQ(notifications.shown.size(), 1);
    EXPECT_TRUE(notifications.shown.front().startsWith(u"error: Failed to crop image: "_qs))
        << notifications.shown.front().toStdString();
    ASSERT_TRUE(eventually([&] { return shown(u"written-test-question-image-failed"_qs) != nullptr; }, 5s));
    EXPECT_EQ(text(u"written-test-question-image-failed"_qs), u"加载失败"_qs);
    EXPECT_TRUE(buttonEnabled());
}

TEST_F(WrittenTestScreenTest, LeavingAsksOnlyWhileConnectedAndOnlyOnce)
{
    show();
    // The fixture's constructor pushed the session page, so the stack holds one page here and is
    // empty after leaving.
    click(u"globalAppBarBack"_qs);
    // Not connected: the session closes at once.
    EXPECT_TRUE(navigator.stack().empty());

    // The first half of the test closed the session page, so it is pushed again to give the exit
    // something to close.
    pushedSession.emplace(navigator.pushLocation(u"/copilot/written-test/session"_qs, {}));
    connect();
    click(u"globalAppBarBack"_qs);
    // The system's back while it is open asks nothing more.
    screen->requestExit();
    settle();
    EXPECT_TRUE(popupOpen(u"written-test-exit-dialog"_qs));
    click(u"written-test-exit-cancel"_qs);
    EXPECT_FALSE(popupOpen(u"written-test-exit-dialog"_qs));
    // Cancelling keeps both the page and the connection; confirming below gives up both.
    EXPECT_EQ(navigator.stack().size(), 1U);
    EXPECT_TRUE(viewModel->isConnected());

    click(u"globalAppBarBack"_qs);
    click(u"written-test-exit-confirm"_qs);
    ASSERT_TRUE(eventually([&] { return navigator.stack().empty(); }, 5s));
    EXPECT_FALSE(viewModel->isConnected());
    EXPECT_EQ(window->warnings(), QStringList());
}

TEST_F(WrittenTestScreenTest, TheStopButtonEndsTheConnectionAndPlayFailsWithoutANewPairing)
{
    // Takes over from the fixture's Chinese for this test, and is set before the window loads.
    const ScopedLanguage english(u"en"_qs);
    show();
    connect();
    // One button serves both ways: it stops the session while connected and tries to connect
    // otherwise, as the second click below does.
    click(u"written-test-connection"_qs);
    ASSERT_TRUE(eventually([&] { return !viewModel->isConnected(); }, 5s));
    settle();
    EXPECT_EQ(shown(u"written-test-screenshot"_qs), nullptr);

    click(u"written-test-connection"_qs);
    ASSERT_TRUE(eventually([&] { return !notifications.shown.isEmpty(); }, 5s));
    EXPECT_EQ(notifications.shown,
              QStringList{u"error: Pair with the computer again on the settings page: scan its code or paste its "
                          u"pairing address."_qs});
}

TEST_F(WrittenTestScreenTest, ErrorsShowOnceEachInTheirTopBars)
{
    show();
    connect();
    // A screenshot the desktop never sends runs out after 9 s.
    desktop.shots.holdCapture = true;
    click(u"written-test-screenshot"_qs);
    ASSERT_TRUE(eventually([&] { return !desktop.shots.methodsCalled().isEmpty(); }, 5s));
    // The phone runs on a fake clock, so the 9 s pass at once. It is advanced only after the
    // desktop has received the request, when the time limit is already running.
    phone.api.clock.advance(9s);
    ASSERT_TRUE(eventually([&] { return !notifications.banners.isEmpty(); }, 5s));
    // The relay ending while nothing is asked for.
    desktop.shots.holdCapture = false;
    desktop.shots.releaseCapture();
    runTask(desktop.service->dispose());
    // The released capture belongs to the request that already ran out, so it must add no banner
    // of its own: the second one comes from the ended relay.
    ASSERT_TRUE(eventually([&] { return notifications.banners.size() == 2; }, 5s));
    // An answer that failed at the service.
    viewModel->processImage(u"data:image/bmp;base64,Qk0="_qs);
    settle();

    EXPECT_EQ(banners(),
              (QStringList{u"出错了，请稍后再试。 | 未收到电脑截图，请确认电脑端转发已启动并允许屏幕录制。"_qs,
                           u"网络错误 | 与电脑的连接已中断，请重新连接后重试。"_qs,
                           u"出错了，请稍后再试。 | unsupported image type"_qs}));
    // The error is cleared once it has been shown, which keeps a later update from showing it
    // again.
    EXPECT_FALSE(viewModel->errorCode().has_value());
}

TEST_F(WrittenTestScreenTest, AConnectionTheDesktopEndsWhileAScreenshotIsAwaitedIsToldOnce)
{
    show();
    connect();
    desktop.shots.holdCapture = true;
    click(u"written-test-screenshot"_qs);
    // Without this wait the relay could end before the request arrived, and the test would no
    // longer cover a screenshot that is being awaited.
    ASSERT_TRUE(eventually([&] { return !desktop.shots.methodsCalled().isEmpty(); }, 5s));
    desktop.shots.holdCapture = false;
    desktop.shots.releaseCapture();
    runTask(desktop.service->dispose());
    // The request must have finished too, so that a banner of its own would already be there to be
    // counted.
    ASSERT_TRUE(eventually([&] { return !viewModel->requestScreenshot()->running(); }, 5s));
    settle();

    // The desktop closes the link in order, so the phone tells the ended connection, not the request.
    EXPECT_EQ(banners(), QStringList{u"网络错误 | 与电脑的连接已中断，请重新连接后重试。"_qs});
    EXPECT_FALSE(viewModel->errorCode().has_value());
    EXPECT_EQ(shown(u"written-test-screenshot"_qs), nullptr);
    // The pill keeps the connection only until the first question.
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 未连接"_qs);
    // A question needs no connection: the view model takes the image directly, and the pill
    // changes from the connection to 1/1.
    viewModel->processImage(ScriptedScreenshotHost::dataAddressOf(desktop.shots.image));
    settle();
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 1/1"_qs);
    // The answer may still be streaming or already be complete when settle() returns, so either
    // state is right.
    EXPECT_TRUE(shown(u"written-test-generating"_qs) || shown(u"written-test-answer-card"_qs));
}

TEST_F(WrittenTestScreenTest, AScreenshotCroppedAfterTheScreenWentBecomesNoQuestion)
{
    show();
    connect();
    takeScreenshot();
    ASSERT_TRUE(eventually([&] { return croppingShown(); }, 5s));
    // Only the screen goes. The cropping page lives on the navigator's stack and stays, so it can
    // still be confirmed below.
    presenter.reset();
    window.reset();
    screen.reset();
    EXPECT_EQ(wakeLockHeld, false);

    cropModel().confirm();
    ASSERT_TRUE(eventually([&] { return !croppingShown(); }, 5s));
    // Gives work that was still queued by the confirmed crop a chance to run, so that a question
    // added late would be noticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->writtenQuestionAnswers().isEmpty());
}

TEST_F(WrittenTestScreenTest, OpenedAgainItShowsTheQuestionsSoFarAndWhatWentWrongMeanwhile)
{
    // The view model works without a screen: the page and its answer are complete before any
    // window exists.
    viewModel->processImage(ScriptedScreenshotHost::dataAddressOf(desktop.shots.image));
    ASSERT_TRUE(eventually([&] { return viewModel->writtenQuestionAnswers().front().answer.endsWith(u"42."_qs); }, 5s));
    // This failure adds no page, so the count below stays at 1, and the error waits in the view
    // model until a screen shows it.
    viewModel->processImage(u"data:image/bmp;base64,Qk0="_qs);

    show();
    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(text(u"written-test-status"_qs), u"通用模式 · 1/1"_qs);
    EXPECT_TRUE(shown(u"written-test-answer-card"_qs));
    EXPECT_EQ(banners(), QStringList{u"出错了，请稍后再试。 | unsupported image type"_qs});
}

TEST_F(WrittenTestScreenTest, TheSettingsSheetChangesTheSessionsChoicesInPlace)
{
    show();
    click(u"written-test-settings"_qs);
    ASSERT_TRUE(popupOpen(u"written-test-settings-sheet"_qs));
    EXPECT_EQ(text(u"written-test-instruction-name"_qs), u"未设置指令，请点击\"查看\"按钮添加指令"_qs);
    // Added while the sheet is open, so the name on the sheet must follow without reopening it.
    // The new instruction is in use at once.
    ASSERT_TRUE(runTask(viewModel->addSimpleWrittenTestQuestionInstruction({u"步骤"_qs, u"写出推导"_qs})).ok());
    settle();
    EXPECT_EQ(text(u"written-test-instruction-name"_qs), u"当前启用指令: 步骤"_qs);

    // The language choices are there only in algorithm mode, so this one appears after the mode is
    // switched.
    EXPECT_EQ(shown(u"written-test-language-2"_qs), nullptr);
    click(u"written-test-mode-algorithm"_qs);
    EXPECT_EQ(viewModel->mode(), WrittenTestRequestQuestionType::algorithm);
    EXPECT_EQ(text(u"written-test-status"_qs), u"算法模式 · 未连接"_qs);
    click(u"written-test-language-2"_qs);
    EXPECT_EQ(viewModel->algoProgrammingLang(), WrittenTestAlgoProgrammingLang::cpp);
    // The view model changes at once but the preference is stored later, so the stored value is
    // read again on each poll until it matches.
    ASSERT_TRUE(eventually(
        [&] {
            const auto stored = runTask(phone.interviewPreferences.getAlgoProgrammingLang());
            return stored.ok() && stored.value() == WrittenTestAlgoProgrammingLang::cpp;
        },
        5s));

    // In general mode "View" lists the instructions over the sheet.
    click(u"written-test-mode-general"_qs);
    click(u"written-test-instructions-view"_qs);
    ASSERT_TRUE(eventually([&] { return popupOpen(u"writtenTestInstructionListDialog"_qs); }, 5s));
    // The list opens on top of the sheet, and closing it has to leave the sheet open for the steps
    // that follow.
    EXPECT_TRUE(popupOpen(u"written-test-settings-sheet"_qs));
    click(u"writtenTestInstructionListClose"_qs);
    ASSERT_TRUE(eventually([&] { return !popupOpen(u"writtenTestInstructionListDialog"_qs); }, 5s));

    click(u"written-test-cropping"_qs);
    EXPECT_FALSE(viewModel->enableImageCropping());
    EXPECT_EQ(text(u"written-test-cropping"_qs), u"裁剪已关闭"_qs);
    click(u"written-test-settings-done"_qs);
    EXPECT_FALSE(popupOpen(u"written-test-settings-sheet"_qs));
    EXPECT_EQ(window->warnings(), QStringList());
}

TEST_F(WrittenTestScreenTest, TheAnswerMenuCopiesTheSourceAndOpensTheTextDialog)
{
    show();
    viewModel->processImage(ScriptedScreenshotHost::dataAddressOf(desktop.shots.image));
    ASSERT_TRUE(eventually([&] { return viewModel->writtenQuestionAnswers().front().answer.endsWith(u"42."_qs); }, 5s));
    settle();
    const QString answer = viewModel->writtenQuestionAnswers().front().answer;

    pressAnswer();
    click(u"written-test-menu-copy"_qs);
    // The copy is the answer's Markdown source as the view model holds it, not the rendered text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), answer);
    EXPECT_EQ(notifications.shown, QStringList{u"info: 复制成功"_qs});

    // Cleared so that the check after "copy all" cannot pass on the text left by the first copy.
    QGuiApplication::clipboard()->clear();
    pressAnswer();
    click(u"written-test-menu-markdown"_qs);
    ASSERT_TRUE(popupOpen(u"written-test-text-dialog"_qs));
    EXPECT_EQ(text(u"written-test-text-dialog-source"_qs), answer);
    EXPECT_FALSE(shown(u"written-test-text-dialog-rendered"_qs));
    click(u"written-test-copy-all"_qs);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), answer);
    // Copying everything also closes the dialog, which leaves the page free for the next press.
    EXPECT_FALSE(popupOpen(u"written-test-text-dialog"_qs));

    pressAnswer();
    // This entry opens the same dialog on its rendered view, where the Markdown entry showed the
    // source.
    click(u"written-test-menu-text"_qs);
    ASSERT_TRUE(shown(u"written-test-text-dialog-rendered"_qs));
    EXPECT_EQ(window->warnings(), QStringList());
}

} // namespace
} // namespace vantoro::test
