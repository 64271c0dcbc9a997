/*
 * Runs the import screen's model against scripted service answers, job events and a test clock,
 * and checks the texts, bars, icon, preview and handed-back value it reports. A typical test
 * brings an import to some stage, calls open, then alternates one scripted step with nextFrame,
 * since the model reacts in queued work. The parsing bar moves only when the clock advances, so
 * its values can be computed exactly. The value the page closes with arrives through the navigator
 * and is read with handedBack.
 */
#include "ui/resume/import_screen/import_screen_fixture.h"
#include "ui/resume/import_screen/resume_import_progress_rules.h"
#include "ui/resume/view/resume_view_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using Phase = ResumeImportClientPhase;
using Status = ResumeImportJobStatus;

// The record without a document and the complete one share this id, so the second answer reads as
// the same record, now filled in.
const QString kSucceededThreadId = u"941"_qs;

// Each call builds an equal value, so a test can answer the service with one copy and compare the
// hand-back with another.
Thread importedThread(const QString& name)
{
    Resume resume;
    resume.personalInfo.name = name;
    return Thread{.id = kSucceededThreadId, .title = u"简历"_qs, .resume = resume};
}

// What the panel says, as one line a failure message can show whole.
struct Panel {
    // Expected values and panel() fill these fields by position, and four of the five are strings,
    // so a changed order would still compile and compare the wrong texts.
    QString title;
    QString detail;
    bool rows;
    QString upload;
    QString parse;

    // Compares the captions even when rows is false, so a test of a panel with hidden bars must
    // still supply them.
    friend bool operator==(const Panel&, const Panel&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print both panels when an
    // EXPECT_EQ fails.
    friend std::ostream& operator<<(std::ostream& out, const Panel& panel)
    {
        return out << QString(panel.title + u" | "_qs + panel.detail + u" | rows "_qs
                              + (panel.rows ? u"on"_qs : u"off"_qs) + u" | "_qs + panel.upload + u" | "_qs
                              + panel.parse)
                          .toStdString();
    }
};

class ImportScreenModelTest : public ImportScreenFixture {
protected:
    [[nodiscard]] Panel panel() const
    {
        return {screen->statusTitle(), screen->detailLine(), screen->showsProgressRows(), screen->uploadCaption(),
                screen->parseCaption()};
    }

    // Moves the clock on by whole ticks of the parsing bar.
    void ticks(int count) { clock.advance(count * AsyncResumeImportScreenModel::kTickInterval); }
};

TEST(ResumeImportPercentText, IsTheWholePercentRoundedDownOfTheValueHeldToOne)
{
    const struct {
        double value;
        const char* shown;
    } rows[] = {{0.999, "99%"}, {0.5, "50%"},  {0.57, "57%"}, {0.29, "29%"},
                {1.0, "100%"},  {1.7, "100%"}, {-0.2, "0%"},  {std::numeric_limits<double>::quiet_NaN(), "0%"}};
    for (const auto& row : rows)
        EXPECT_EQ(resume_import_progress::percentText(row.value), QString::fromUtf8(row.shown)) << row.value;
}

// Steps through preparing, uploading, confirming, creating and queued. The ticker belongs to the
// parsing bar, so it stays off until the upload is answered.
TEST_F(ImportScreenModelTest, ThePanelFollowsTheImportFromTheFileToTheQueue)
{
    const QString requestId = begin();
    open(requestId);
    EXPECT_EQ(panel(), (Panel{u"处理中"_qs, u"正在准备文件"_qs, true, u"准备中"_qs, u"等待中"_qs}));
    EXPECT_EQ(screen->uploadBar(), ResumeImportBarKind::Indeterminate);
    EXPECT_FALSE(screen->tickerRunning());

    answerTarget();
    nextFrame();
    ASSERT_EQ(server.uploads.count(), 1);
    // Reports progress as a fraction of 2,048 bytes, so 1,024 gives 0.5.
    const auto sent = [&](qint64 bytes) {
        server.uploads.last().onProgress(static_cast<double>(bytes) / 2'048);
        nextFrame();
    };
    sent(1'024);
    EXPECT_EQ(panel(), (Panel{u"处理中"_qs, u"正在上传文件"_qs, true, u"50%"_qs, u"等待中"_qs}));
    EXPECT_EQ(screen->uploadBar(), ResumeImportBarKind::Measured);
    EXPECT_DOUBLE_EQ(screen->uploadValue(), 0.5);
    // 2,046 of 2,048 is about 0.99902, which still reads 99% and not 100%.
    sent(2'046);
    EXPECT_EQ(screen->uploadCaption(), u"99%"_qs);
    // With every byte sent but no answer yet, the bar turns indeterminate and asks for patience
    // instead of claiming 100%; only answerUpload below makes it Done.
    sent(2'048);
    EXPECT_EQ(screen->uploadCaption(), u"确认中"_qs);
    EXPECT_EQ(screen->uploadBar(), ResumeImportBarKind::Indeterminate);
    EXPECT_FALSE(screen->tickerRunning());

    answerUpload();
    nextFrame();
    EXPECT_EQ(panel(), (Panel{u"处理中"_qs, u"上传完成，正在创建任务"_qs, true, u"已完成"_qs, u"4%"_qs}));
    EXPECT_EQ(screen->uploadBar(), ResumeImportBarKind::Done);
    EXPECT_TRUE(screen->tickerRunning());

    ASSERT_TRUE(server.creates.answer(Ok{ResumeImportJobCreate{jobOf(requestId, 41, Status::queued)}}));
    nextFrame();
    EXPECT_EQ(panel().title, u"排队中"_qs);
    EXPECT_EQ(panel().detail, u"任务正在排队"_qs);
    EXPECT_FALSE(handedBack());
}

// Each phase gives the parsing bar a floor to start from and a cap to creep to. The bar takes the
// floor only when that lies above its present value, so a change of phase can't move it backwards.
TEST_F(ImportScreenModelTest, TheParsingBarCreepsToEachCapAndNeverGoesBack)
{
    const QString requestId = reachCreate();
    open(requestId);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.04);

    // Submitting: 0.012 a tick up to 0.12.
    ticks(3);
    // 0.04 plus three ticks of 0.012 is 0.076. The comparison has a tolerance because the value is
    // a sum of inexact steps.
    EXPECT_NEAR(screen->parseProgress(), 0.076, 1e-9);
    // Twenty more ticks would reach 0.316 without the cap, so this also shows that the excess is
    // cut off.
    ticks(20);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.12);
    EXPECT_FALSE(screen->tickerRunning()) << "a bar at its cap has nothing to do";

    // Queued's floor lies below the bar, which stays.
    ASSERT_TRUE(server.creates.answer(Ok{ResumeImportJobCreate{jobOf(requestId, ++jobId, Status::queued)}}));
    nextFrame();
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.12);
    // The new phase has a higher cap, so the ticker that stopped at 0.12 must start again.
    EXPECT_TRUE(screen->tickerRunning());
    // Queued creeps more slowly than submitting: one tick adds 0.008, from 0.12 to 0.128.
    ticks(1);
    EXPECT_NEAR(screen->parseProgress(), 0.128, 1e-9);

    // Running jumps to processing's floor.
    sendJob(requestId, Status::running, 2);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.32);
    EXPECT_EQ(screen->detailLine(), u"正在解析简历"_qs);
    EXPECT_EQ(screen->parseCaption(), u"32%"_qs);
    // The polls meanwhile find the job still running.
    server.jobs.respond = [&](qint64) { return Ok{jobOf(requestId, jobId, Status::running, 2)}; };
    double seen = screen->parseProgress();
    // Going from 0.32 to 0.92 within 150 ticks needs 0.004 a tick on average. The assertion inside
    // the loop catches a single step back that the final value would hide.
    for (int i = 0; i < 150; ++i) {
        ticks(1);
        ASSERT_GE(screen->parseProgress(), seen);
        seen = screen->parseProgress();
    }
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.92);

    // Success alone brings the bar to 0.96; the last part is kept for reading the resume, so 1.0
    // appears only once the record has arrived.
    sendJob(requestId, Status::succeeded, 3);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 0.96);
    ASSERT_TRUE(server.resumes.answer(Ok{importedThread(u"李雷"_qs)}));
    nextFrame();
    EXPECT_DOUBLE_EQ(screen->parseProgress(), 1.0);
    EXPECT_FALSE(screen->tickerRunning());
    EXPECT_EQ(screen->parseCaption(), u"100%"_qs);
}

// A succeeded job is not enough to leave: the screen needs the record with its document, and
// closes its page with that result exactly once.
TEST_F(ImportScreenModelTest, ASucceededJobWaitsForItsResumeAndIsHandedBackOnce)
{
    const QString requestId = reachProcessing();
    open(requestId);
    sendJob(requestId, Status::succeeded, 2);
    EXPECT_EQ(screen->detailLine(), u"解析完成，正在打开简历"_qs);
    EXPECT_EQ(server.resumes.count(), 1);

    // A record read without its document keeps the screen waiting.
    ASSERT_TRUE(server.resumes.answer(Ok{Thread{.id = kSucceededThreadId, .title = u"简历"_qs}}));
    nextFrame();
    // Enough time for the coordinator to send its next read, which the assertion below finds
    // waiting.
    clock.advance(5s);
    nextFrame();
    ASSERT_EQ(server.resumes.waiting(), 1) << "the coordinator reads the record again";
    EXPECT_EQ(navigator.stack().size(), 2U);
    EXPECT_FALSE(handedBack());

    ASSERT_TRUE(server.resumes.answer(Ok{importedThread(u"李雷"_qs)}));
    EXPECT_EQ(navigator.stack().size(), 2U) << "the screen leaves after the frame, not inside the notification";
    nextFrame();
    ASSERT_TRUE(handedBack());
    // The outer optional says whether the page has closed; the QVariant inside holds the result,
    // and is invalid when the screen left without one.
    const auto returned = qvariant_cast<UploadedResumeResult>(*handedBack());
    EXPECT_EQ(returned,
              (UploadedResumeResult{.requestId = requestId,
                                    .resume = *importedThread(u"李雷"_qs).resume,
                                    .thread = importedThread(u"李雷"_qs)}));
    EXPECT_EQ(screen->detailLine(), u"简历已导入"_qs);
    EXPECT_EQ(screen->statusTitle(), u"处理完成"_qs);

    // Later news, and the back control, leave the page below alone.
    begin(u"next.pdf"_qs);
    // The model still exists after its page has closed, so a late leave must not pop the page
    // below in its place.
    screen->leave();
    nextFrame();
    EXPECT_EQ(navigator.stack().size(), 1U);
    EXPECT_FALSE(below->done());
}

// The acknowledgement is tied to the screen and not to each notification, so further news from the
// coordinator must not send a second one.
TEST_F(ImportScreenModelTest, AFailureIsShownAndAcknowledgedOnceHoweverOftenTheCoordinatorSpeaks)
{
    const QString requestId = reachProcessing();
    open(requestId);
    sendJob(requestId, Status::failed, 2);
    // The two captions are compared with themselves, since the bars are hidden and their text is
    // of no interest here.
    EXPECT_EQ(panel(), (Panel{u"处理失败"_qs, u"解析失败"_qs, false, screen->uploadCaption(), screen->parseCaption()}));
    EXPECT_EQ(screen->statusIcon(), ResumeImportStatusIcon::Failed);
    EXPECT_FALSE(screen->working());
    EXPECT_FALSE(screen->tickerRunning());
    EXPECT_EQ(server.acknowledgements.count(), 1);

    // The service did not take it, so the coordinator would ask again; the screen does not.
    ASSERT_TRUE(server.acknowledgements.answer(apiFailure(503)));
    // The check below wants at least two notifications after this point, so that the screen has
    // had more than one chance to acknowledge again. Starting another import is what produces
    // them.
    const int heard = notifications;
    const QString next = begin(u"next.pdf"_qs);
    answerTarget();
    nextFrame();
    ASSERT_GT(notifications, heard + 1);
    EXPECT_EQ(server.acknowledgements.count(), 1);
    EXPECT_FALSE(handedBack()) << "the screen stays on a failure";
    EXPECT_EQ(session(next).phase(), Phase::uploading);
}

// A message of nothing but whitespace counts as no message, just like a null string.
TEST(ResumeImportDetailLine, AFailureWithoutWordsFallsBackToTheScreensOwn)
{
    const ResumeImportSession failing(u"request-1"_qs, Phase::processing, 1);
    const struct {
        QString message;
        QString shown;
    } rows[] = {{u"文件无法识别"_qs, u"文件无法识别"_qs},
                {u" \t\n"_qs, u"简历处理失败，请重新上传"_qs},
                {QString(), u"简历处理失败，请重新上传"_qs}};
    for (const auto& row : rows) {
        // Retrying is set on top of the failure to show that the failure's text wins over the
        // retry line.
        const std::optional<ResumeImportSession> failed = failing.withFailure(row.message).withRetrying(true);
        EXPECT_EQ(resume_import_progress::detailLine(failed, false), row.shown) << row.message.toStdString();
    }
}

// The preview is parsed from text that is still arriving, so it may stop in the middle of a string
// or an object. A readable resume replaces the bars, and stays up while later text of the same
// generation yields nothing to show.
TEST_F(ImportScreenModelTest, APartialResumeReplacesTheBarsAndSurvivesATextThatYieldsNothing)
{
    const QString requestId = reachProcessing();
    open(requestId);
    EXPECT_TRUE(screen->tickerRunning());
    sendPreview(1, 0, std::nullopt);
    // The text opens with a code fence and breaks off inside the name, yet the part received so
    // far, Li, is already shown.
    sendPreview(1, 1, uR"(```json
{"personal_info":{"name":"Li)"_qs);
    ASSERT_TRUE(screen->hasVisiblePreview());
    EXPECT_EQ(screen->visiblePreview()->personalInfo.name, u"Li"_qs);
    ResumeViewController* view = screen->previewController();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->editable());
    EXPECT_EQ(view->name(), u"Li"_qs);
    EXPECT_FALSE(screen->showsProgressRows());
    EXPECT_FALSE(screen->tickerRunning());
    EXPECT_EQ(screen->detailLine(), u"正在生成简历"_qs);
    // The bar is hidden behind the preview, so eight ticks of the clock must leave its value where
    // it was.
    const double held = screen->parseProgress();
    ticks(8);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), held);

    // A second "personal_info" replaces the first with nothing yet.
    sendPreview(1, 2, uR"(","x":1},"personal_info":{)"_qs);
    ASSERT_TRUE(screen->hasVisiblePreview());
    EXPECT_EQ(screen->visiblePreview()->personalInfo.name, u"Li"_qs);

    // A new generation starts from the placeholder.
    sendPreview(2, 0, std::nullopt);
    EXPECT_FALSE(screen->hasVisiblePreview());
    EXPECT_TRUE(screen->showsProgressRows());
    EXPECT_TRUE(screen->tickerRunning());
    EXPECT_EQ(screen->detailLine(), u"正在解析简历"_qs);
    sendPreview(2, 1, uR"({"personal_info":{"name":"Wang"}})"_qs);
    ASSERT_TRUE(screen->hasVisiblePreview());
    EXPECT_EQ(screen->visiblePreview()->personalInfo.name, u"Wang"_qs);
    EXPECT_EQ(screen->previewController(), view) << "one view, handed each new resume";
    EXPECT_EQ(view->name(), u"Wang"_qs);

    // A hole in the numbering hides it until the preview starts over.
    sendPreview(2, 3, uR"(   )"_qs);
    EXPECT_FALSE(screen->hasVisiblePreview());
    sendPreview(2, 4, uR"( )"_qs);
    EXPECT_FALSE(screen->hasVisiblePreview());
    // A reset within the same generation is enough to start over; the numbering begins again at 0.
    sendPreview(2, 0, std::nullopt);
    sendPreview(2, 1, uR"({"personal_info":{"name":"Zhao"}})"_qs);
    ASSERT_TRUE(screen->hasVisiblePreview());
    EXPECT_EQ(screen->visiblePreview()->personalInfo.name, u"Zhao"_qs);
}

// Section titles and the joining mark between skills follow the locale in the settings, which each
// row sets before the screen opens.
TEST_F(ImportScreenModelTest, ThePartialResumeSpeaksTheAppsLanguage)
{
    const struct {
        const char* language;
        QString skills;
        QString joined;
        QString personal;
    } rows[] = {
        {"zh", u"技能"_qs, u"alpha、beta"_qs, u"个人信息"_qs},
        {"en", u"Skills"_qs, u"alpha, beta"_qs, u"Personal Info"_qs},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        ASSERT_TRUE(settings.setLocale({.languageCode = QString::fromUtf8(row.language), .countryCode = {}}).ok());
        const QString requestId = reachProcessing();
        open(requestId);
        sendPreview(1, 0, std::nullopt);
        sendPreview(1, 1, uR"({"skills":["alpha","beta"],"summary":"x")"_qs);
        ASSERT_TRUE(screen->hasVisiblePreview());
        const Resume& shown = *screen->visiblePreview();
        // Skills come first in the text but second in the resume, so the checks read index 1; the
        // size is asserted first because at() needs it.
        ASSERT_TRUE(shown.customSections && shown.customSections->size() == 2);
        EXPECT_EQ(shown.customSections->at(1).sectionTitle, row.skills);
        EXPECT_EQ(shown.customSections->at(1).sectionContent, row.joined);
        EXPECT_EQ(shown.metadata.personalInfoSectionTitle, row.personal);
        // Ends this import so that the next row may start one.
        sendJob(requestId, Status::failed, 2);
        navigator.go(u"/resumes"_qs, {});
    }
}

// During a retry the ticker keeps running but the bar stands still, unlike under a preview, where
// the ticker stops. Once a poll succeeds, a single tick moves the bar again.
TEST_F(ImportScreenModelTest, WhileTheCoordinatorRetriesTheBarHoldsAndSaysSo)
{
    const QString requestId = reachJob(jobOf({}, 41, Status::running, 1, 2'000));
    open(requestId);
    // Two seconds on, a poll of the job is waiting, and the test answers it with a failure that
    // can be retried.
    clock.advance(2s);
    ASSERT_TRUE(server.jobs.answer(apiFailure(503)));
    nextFrame();
    ASSERT_TRUE(session(requestId).retrying());
    EXPECT_EQ(screen->detailLine(), u"网络不稳定，正在重试…"_qs);
    const double held = screen->parseProgress();
    ticks(6);
    EXPECT_DOUBLE_EQ(screen->parseProgress(), held);
    EXPECT_TRUE(screen->tickerRunning());

    clock.advance(2s);
    ASSERT_TRUE(server.jobs.answer(Ok{jobOf(requestId, 41, Status::running, 2, 2'000)}));
    nextFrame();
    EXPECT_EQ(screen->detailLine(), u"正在解析简历"_qs);
    ticks(1);
    EXPECT_GT(screen->parseProgress(), held);
}

TEST_F(ImportScreenModelTest, LeavingGoesBackOrToTheListWithoutAResult)
{
    for (const bool pageBelow : {true, false}) {
        SCOPED_TRACE(pageBelow);
        // Drops the pending result of the round before, so that handedBack can speak only of this
        // one.
        result.reset();
        navigator.go(u"/"_qs, {});
        // Leaving the screen does not end the import, so the second round reopens the one the
        // first round started.
        const QString requestId = pageBelow ? reachProcessing() : session(u"request-1"_qs).requestId();
        open(requestId, pageBelow);
        // The second call comes before any frame has run, so it must be ignored while the first is
        // still under way.
        screen->leave();
        screen->leave();
        if (pageBelow) {
            ASSERT_TRUE(handedBack());
            EXPECT_FALSE(handedBack()->isValid());
            EXPECT_FALSE(below->done()) << "one back, not two";
        } else {
            EXPECT_EQ(navigator.location(), u"/resumes"_qs);
        }
    }
}

// With no session to show, the screen leaves by itself: back with an invalid value when there is a
// page below, or else to the list.
TEST_F(ImportScreenModelTest, AnImportTheCoordinatorDoesNotKnowLeavesAtOnce)
{
    for (const bool pageBelow : {true, false}) {
        SCOPED_TRACE(pageBelow);
        result.reset();
        navigator.go(u"/"_qs, {});
        open(u"request-unknown"_qs, pageBelow);
        nextFrame();
        EXPECT_FALSE(screen->tickerRunning());
        if (pageBelow) {
            ASSERT_TRUE(handedBack());
            EXPECT_FALSE(handedBack()->isValid());
        } else {
            EXPECT_EQ(navigator.location(), u"/resumes"_qs);
        }
    }
}

TEST_F(ImportScreenModelTest, APageAlreadyClosedLeavesThePageBelowAndTheImportAlone)
{
    const QString requestId = reachProcessing();
    open(requestId);
    // Closed by other means; its model lives on while the page slides away.
    navigator.pop({});
    // On an open page this failure would be acknowledged. Here the user never saw it, so the count
    // must stay at zero.
    sendJob(requestId, Status::failed, 2);
    screen->leave();
    nextFrame();
    EXPECT_EQ(server.acknowledgements.count(), 0);
    EXPECT_FALSE(below->done());
    EXPECT_EQ(navigator.location(), u"/resumes/editor/below"_qs);
}

// An import that vanishes while shown differs from one unknown at opening: the screen drops the
// preview and falls back to its panel for no session, but stays open.
TEST_F(ImportScreenModelTest, AnImportThatGoesAwayShowsTheWaitingPanelWithoutAResult)
{
    const QString requestId = reachProcessing();
    open(requestId);
    sendPreview(1, 0, std::nullopt);
    sendPreview(1, 1, uR"({"personal_info":{"name":"Li"}})"_qs);
    ASSERT_TRUE(screen->hasVisiblePreview());

    ASSERT_TRUE(signOut().done());
    nextFrame();
    EXPECT_FALSE(screen->hasVisiblePreview());
    EXPECT_EQ(panel(), (Panel{u"排队中"_qs, u"正在准备文件"_qs, true, u"准备中"_qs, u"等待中"_qs}));
    EXPECT_FALSE(screen->tickerRunning());
    EXPECT_FALSE(handedBack());
}

} // namespace
} // namespace vantoro::test
