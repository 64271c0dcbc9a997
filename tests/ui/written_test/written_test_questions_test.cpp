/*
 * Tests the question side of the written-test view model: reading a screenshot, editing the
 * instruction list, choosing a language, and building answer pages from a streamed reply. Apart
 * from the image-reader and page-record tests, each one creates a phone fixture, seeds preferences
 * or scripted routes first, and only then makes the view model, since loading reads what is
 * stored. Actions go through the view model, and results are read back from it, from the
 * repositories or from the requests the fake service recorded. Replies arrive through the event
 * loop, so checks on them poll with a time limit instead of reading once.
 */
#include "support/eventually.h"
#include "ui/written_test/written_test_question_image_reader.h"
#include "written_test_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using Instruction = SimpleWrittenTestQuestionInstruction;
using Event = FakeWrittenTestRoutes;

// The preference key of the stored instruction list. Tests use it to go beneath the repository,
// either to refuse writes or to plant raw entries.
const QString kInstructionsKey = u"INTERVIEW_SIMPLE_WRITTEN_TEST_QUESTION_INSTRUCTIONS"_qs;

QString screenshot()
{
    QImage image(8, 6, QImage::Format_RGB32);
    // A new QImage of a given size has uninitialised pixels; the fill gives each call the same
    // picture.
    image.fill(Qt::darkCyan);
    return ScriptedScreenshotHost::dataAddressOf(image);
}

QStringList namesOf(const QList<Instruction>& instructions)
{
    QStringList names;
    for (const Instruction& instruction : instructions)
        names.append(instruction.name);
    return names;
}

TEST(WrittenTestQuestionImageTest, AScreenshotIsReadFromADataUriOrBareBase64)
{
    struct Row {
        QString data;
        QString expected; // the format's name, or the error's message
    };
    // The rows fix the tolerance of the reader: outer blanks, upper case and extra parameters are
    // accepted, `jpg` reads as `jpeg`, and bare base64 needs no prefix. A data URI without a media
    // type or without the `base64` mark is invalid data, while a well-formed one of another type,
    // such as `bmp`, gets the separate unsupported-type message.
    const QList<Row> rows{
        {u"  data:image/png;base64,iVBORw0KGgo=  "_qs, u"png"_qs},
        {u"data:IMAGE/JPG; q=1;base64,/9j/4A=="_qs, u"jpeg"_qs},
        {u"data:image/webp;base64,UklGRg=="_qs, u"webp"_qs},
        {u"data:image/gif;base64,R0lGOA=="_qs, u"gif"_qs},
        {u"iVBORw0KGgo="_qs, u"png"_qs},
        {u"data:;base64,iVBORw0KGgo="_qs, u"invalid image data"_qs},
        {u"data:image/png,iVBORw0KGgo="_qs, u"invalid image data"_qs},
        {u"data:image/bmp;base64,Qk0="_qs, u"unsupported image type"_qs},
        {u"data:image/png;base64,not base64!"_qs, u"invalid image data"_qs},
        {u"图片"_qs, u"invalid image data"_qs},
    };
    for (const Row& row : rows) {
        const auto read = writtenTestQuestionImageFromData(row.data);
        // The outcome picks the branch, yet a wrong outcome still fails: no format name equals an
        // error message, so a row expecting `png` that ends in an error misses on the text.
        if (const Error* error = read.error()) {
            const auto* format = dynamic_cast<const FormatException*>(error->error.get());
            ASSERT_NE(format, nullptr) << row.data.toStdString();
            EXPECT_EQ(format->message(), row.expected) << row.data.toStdString();
        } else {
            EXPECT_EQ(name(read.value().format), row.expected) << row.data.toStdString();
            EXPECT_FALSE(read.value().bytes.isEmpty()) << row.data.toStdString();
        }
    }
}

// The steps run in order on one view model, each starting from the list the previous one left.
// Traced: empty, then [a], then [a, b], then replacing a with c gives [b, c] with c current, then
// removing c gives [b] with b current, then empty with no selection.
TEST(WrittenTestInstructionsTest, ListChangesMoveTheSelectionAsTheUserExpects)
{
    const Instruction a{u"a"_qs, u"steps"_qs};
    const Instruction b{u"b"_qs, u"python"_qs};
    const Instruction c{u"c"_qs, u"short"_qs};
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    EXPECT_TRUE(viewModel->simpleWrittenTestQuestionInstructions().isEmpty());
    EXPECT_FALSE(viewModel->currentSimpleWrittenQuestionInstruction());

    struct Step {
        const char* name;
        std::function<Result<bool>()> run;
        QStringList list;
        std::optional<QString> current;
    };
    // The lambdas only capture here; nothing runs until the loop calls them, so the row order is
    // the order of the edits.
    const QList<Step> steps{
        {"the first added becomes current",
         [&] { return runTask(viewModel->addSimpleWrittenTestQuestionInstruction(a)); },
         {u"a"_qs},
         u"a"_qs},
        {"a second does not move it",
         [&] { return runTask(viewModel->addSimpleWrittenTestQuestionInstruction(b)); },
         {u"a"_qs, u"b"_qs},
         u"a"_qs},
        {"an edit moves to the end and stays current",
         [&] { return runTask(viewModel->updateSimpleWrittenTestQuestionInstruction(a, c)); },
         {u"b"_qs, u"c"_qs},
         u"c"_qs},
        {"removing the current selects the first left",
         [&] { return runTask(viewModel->removeSimpleWrittenTestQuestionInstruction(c)); },
         {u"b"_qs},
         u"b"_qs},
        {"removing the last leaves none",
         [&] { return runTask(viewModel->removeSimpleWrittenTestQuestionInstruction(b)); },
         {},
         std::nullopt},
    };
    for (const Step& step : steps) {
        const Result<bool> done = step.run();
        // Success alone is not enough: the task must also return true.
        EXPECT_TRUE(done.ok() && done.value()) << step.name;
        EXPECT_EQ(namesOf(viewModel->simpleWrittenTestQuestionInstructions()), step.list) << step.name;
        const auto& current = viewModel->currentSimpleWrittenQuestionInstruction();
        // The selection is reduced to an optional name, so that having no selection compares equal
        // to `std::nullopt`.
        EXPECT_EQ(current ? std::optional(current->name) : std::nullopt, step.current) << step.name;
        // Reading through the repository shows that each edit reached the preferences and not just
        // the view model's own list.
        EXPECT_EQ(namesOf(runTask(phone.interviewPreferences.getSimpleWrittenTestQuestionInstructions()).value()),
                  step.list)
            << step.name;
    }
}

TEST(WrittenTestInstructionsTest, AFailedSaveLeavesTheListAndSelectionAsStored)
{
    const Instruction a{u"a"_qs, u"steps"_qs};
    const Instruction b{u"b"_qs, u"python"_qs};
    WrittenTestPhone phone;
    // The list is stored before the view model exists, so that loading picks it up and selects its
    // first entry, a.
    ASSERT_TRUE(runTask(phone.interviewPreferences.saveSimpleWrittenTestQuestionInstructions({a, b})).ok());
    const auto viewModel = phone.viewModel();
    ASSERT_EQ(viewModel->currentSimpleWrittenQuestionInstruction(), a);
    // Writes are refused only from here on; any earlier and the seeding above would fail.
    phone.preferences.refuseWrites(kInstructionsKey);

    // The spy is attached after loading, so it counts only the edits below. Each of the three
    // refused edits still emits `changed` once, which gives 3.
    QSignalSpy changes(viewModel.get(), &WrittenTestCopilotViewModel::changed);
    EXPECT_TRUE(runTask(viewModel->addSimpleWrittenTestQuestionInstruction({u"c"_qs, u"x"_qs})).error());
    // The update and the removal both aim at the current instruction, the case where a selection
    // moved too early would show.
    EXPECT_TRUE(runTask(viewModel->updateSimpleWrittenTestQuestionInstruction(a, {u"d"_qs, u"y"_qs})).error());
    EXPECT_TRUE(runTask(viewModel->removeSimpleWrittenTestQuestionInstruction(a)).error());

    EXPECT_EQ(namesOf(viewModel->simpleWrittenTestQuestionInstructions()), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(viewModel->currentSimpleWrittenQuestionInstruction(), a);
    EXPECT_EQ(changes.size(), 3);
}

// The language is recognised only in its prefixed stored form: a bare `golang` falls back to
// python, just as a missing value does.
TEST(WrittenTestInstructionsTest, LoadingSkipsAnUnreadableInstructionAndReadsTheLanguage)
{
    struct Row {
        QString storedLang;
        WrittenTestAlgoProgrammingLang expected;
    };
    for (const Row& row : {Row{u"WrittenTestAlgoProgrammingLang.golang"_qs, WrittenTestAlgoProgrammingLang::golang},
                           Row{u"golang"_qs, WrittenTestAlgoProgrammingLang::python},
                           Row{QString(), WrittenTestAlgoProgrammingLang::python}}) {
        WrittenTestPhone phone;
        // The first entry is valid JSON but an array, not an object, so it is skipped without
        // failing the load. The second is kept although its description is null, which reads as an
        // empty string, and it becomes the current instruction.
        ASSERT_TRUE(phone.preferences
                        .setValue(kInstructionsKey, QStringList{u"[]"_qs, uR"({"name":"b","description":null})"_qs})
                        .ok());
        // An empty row value means the key is never written, which is the first-use case.
        if (!row.storedLang.isEmpty()) {
            ASSERT_TRUE(phone.preferences.setValue(u"INTERVIEW_ALGO_PROGRAMMING_LANG"_qs, row.storedLang).ok());
        }
        const auto viewModel = phone.viewModel();
        EXPECT_EQ(viewModel->load()->resultKind(), CommandBase::ResultKind::Ok);
        EXPECT_EQ(viewModel->currentSimpleWrittenQuestionInstruction(), (Instruction{u"b"_qs, QString()}));
        EXPECT_EQ(viewModel->algoProgrammingLang(), row.expected) << row.storedLang.toStdString();
        EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::idle);
    }
}

TEST(WrittenTestInstructionsTest, TheChosenLanguageIsStoredAndSentWithEveryQuestion)
{
    // The phone outlives the inner block that holds the view model. The language checked at the
    // end therefore comes from the preferences, not from a live view model.
    WrittenTestPhone phone;
    {
        const auto viewModel = phone.viewModel(WrittenTestRequestQuestionType::algorithm);
        // An instruction is added and becomes current, so the empty instruction field checked
        // below is due to the algorithm mode and not to an empty list.
        ASSERT_TRUE(runTask(viewModel->addSimpleWrittenTestQuestionInstruction({u"a"_qs, u"steps"_qs})).ok());
        viewModel->setAlgoProgrammingLang(WrittenTestAlgoProgrammingLang::cpp);
        viewModel->processImage(screenshot());
        // Once answer text has appeared, the question request must already have reached the
        // service, so the recorded requests can be searched safely after the block.
        ASSERT_TRUE(eventually([&] { return viewModel->writtenQuestionAnswers().front().answer.size() > 0; }, 5s));
    }
    const auto answer = phone.api.service.requests().all();
    // The service records other requests as well, so the question is found by its path rather than
    // by position.
    const auto asked = std::find_if(answer.begin(), answer.end(), [](const RecordedRequest& request) {
        return request.path == FakeWrittenTestRoutes::kAnswerPath;
    });
    ASSERT_NE(asked, answer.end());
    const auto body = nlohmann::json::parse(asked->body);
    EXPECT_EQ(body.at("algo_programming_lang"), "cpp");
    // An algorithm question carries no instruction.
    EXPECT_EQ(body.at("simple_question_instruction"), "");
    EXPECT_EQ(runTask(phone.interviewPreferences.getAlgoProgrammingLang()).value(),
              WrittenTestAlgoProgrammingLang::cpp);
}

TEST(WrittenTestQuestionPagesTest, APageRecordComparesByValueAndHasItsTextAndJsonForms)
{
    const WrittenQuestionAnswer page{.questionImg = u"data:image/png;base64,iVBORw0KGgo="_qs,
                                     .answer = u"思路\n\n\"答案\""_qs};
    EXPECT_EQ(page, (WrittenQuestionAnswer{page.questionImg, page.answer}));
    EXPECT_NE(page, (WrittenQuestionAnswer{page.questionImg, u"思路"_qs}));
    // The text form leaves line breaks and quotes as they are, while the JSON form below escapes
    // them.
    EXPECT_EQ(page.toString(),
              u"WrittenQuestionAnswer(questionImg: data:image/png;base64,iVBORw0KGgo=, answer: 思路\n\n\"答案\")"_qs);
    // The comparison is on the exact dump, so key order counts: `question_img` comes first, though
    // a plain `nlohmann::json` object would sort `answer` ahead of it. Chinese text stays
    // unescaped.
    EXPECT_EQ(page.toJson().dump(),
              R"({"question_img":"data:image/png;base64,iVBORw0KGgo=","answer":"思路\n\n\"答案\""})");
}

TEST(WrittenTestQuestionPagesTest, StreamedPiecesBuildThePageAndACompletedQuestionIsCounted)
{
    struct Row {
        const char* name;
        std::vector<std::string> events;
        ServiceReply::Ending ending;
        QString answer;
        std::optional<qint64> errorCode;
        qint64 counted;
    };
    // Parts of different kinds are joined by a blank line, and outer blanks are trimmed, so " only
    // " becomes "only". An event marked as a refresh is dropped together with its content. An
    // error event without a code gives 0, while a business error keeps its own, here 4003. Only a
    // reply that ends without an error and leaves some text is counted, so blanks alone count 0.
    const QList<Row> rows{
        {"process then content", Event::defaultAnswer(), ServiceReply::Ending::Finish,
         u"Reading the question\n\nThe answer is 42."_qs, std::nullopt, 1},
        {"content only",
         {Event::event({{"content", " only "}})},
         ServiceReply::Ending::Finish,
         u"only"_qs,
         std::nullopt,
         1},
        {"a refresh is ignored",
         {Event::event({{"content", "kept"}}), Event::event({{"refresh", true}, {"content", "dropped"}})},
         ServiceReply::Ending::Finish,
         u"kept"_qs,
         std::nullopt,
         1},
        {"nothing but blanks",
         {Event::event({{"content", "  "}})},
         ServiceReply::Ending::Finish,
         QString(),
         std::nullopt,
         0},
        {"content then an error",
         {Event::event({{"content", "half"}}), Event::event({{"error", "request failed"}})},
         ServiceReply::Ending::Finish,
         u"half\n\nrequest failed"_qs,
         0,
         0},
        {"a business error",
         {Event::event({{"code", 4003}, {"msg", "quota used up"}})},
         ServiceReply::Ending::Finish,
         u"quota used up"_qs,
         4003,
         0},
    };
    for (const Row& row : rows) {
        FakeWrittenTestRoutes routes;
        // The routes are scripted before the phone is built, because its constructor installs them
        // on the service.
        routes.answerEvents = row.events;
        routes.answerEnding = row.ending;
        WrittenTestPhone phone(routes);
        const auto viewModel = phone.viewModel();
        const QString shot = screenshot();
        viewModel->processImage(shot);
        // No waiting is needed here: `processImage` adds the page before it returns, with the
        // screenshot in place and the answer still empty.
        ASSERT_EQ(viewModel->writtenQuestionAnswers().size(), 1) << row.name;
        EXPECT_EQ(viewModel->writtenQuestionAnswers().front(), (WrittenQuestionAnswer{shot, QString()})) << row.name;

        // Waiting for the requests first matters for the blank reply. Its expected answer is
        // empty, which the new page already matches, so the next check alone would pass before
        // anything was sent.
        ASSERT_TRUE(eventually([&] { return phone.api.service.requests().size() >= 3; }, 5s)) << row.name;
        ASSERT_TRUE(eventually([&] { return viewModel->writtenQuestionAnswers().front().answer == row.answer; }, 5s))
            << row.name << " " << viewModel->writtenQuestionAnswers().front().answer.toStdString() << " "
            << viewModel->errorMessage().value_or(u"-"_qs).toStdString();
        // For rows without an error the expected code is empty, so this also checks that no error
        // was set.
        EXPECT_EQ(viewModel->errorCode(), row.errorCode) << row.name;
        // The page ends with the text the error slot holds.
        if (row.errorCode) {
            EXPECT_TRUE(row.answer.endsWith(viewModel->errorMessage().value_or(u"none"_qs))) << row.name;
        }
        // The count is written when the stream ends; the event loop has delivered that by now.
        ASSERT_TRUE(eventually([&] { return phone.ratings.getCompletedWrittenTestCount().value() == row.counted; }, 1s))
            << row.name;
    }
}

TEST(WrittenTestQuestionPagesTest, AStreamCutShortEndsWithItsErrorOnThePage)
{
    FakeWrittenTestRoutes routes;
    routes.answerEvents = {Event::event({{"content", "part"}})};
    // The connection is dropped after one piece, so the failure comes from the transport and not
    // from an event in the stream.
    routes.answerEnding = ServiceReply::Ending::Abort;
    WrittenTestPhone phone(routes);
    const auto viewModel = phone.viewModel();
    viewModel->processImage(screenshot());
    // The wait is on the error code, because the text "part" can show up while the stream is still
    // open.
    ASSERT_TRUE(eventually([&] { return viewModel->errorCode().has_value(); }, 5s));
    EXPECT_EQ(viewModel->errorCode(), 0);
    ASSERT_TRUE(viewModel->errorMessage()->startsWith(u"An Error occured: "_qs));
    // The received text is kept and the message follows after a blank line: "part", two line
    // breaks, then the text in the error slot. Such a question is not counted as completed.
    EXPECT_EQ(viewModel->writtenQuestionAnswers().front().answer, u"part\n\n"_qs + *viewModel->errorMessage());
    EXPECT_EQ(phone.ratings.getCompletedWrittenTestCount().value(), 0);
}

TEST(WrittenTestQuestionPagesTest, AnUnreadableScreenshotMakesNoPageAndTwoScreenshotsMakeTwo)
{
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    // The image is rejected inside the call, so the error can be read at once and no page is
    // added.
    viewModel->processImage(u"data:image/bmp;base64,Qk0="_qs);
    EXPECT_TRUE(viewModel->writtenQuestionAnswers().isEmpty());
    EXPECT_EQ(viewModel->errorCode(), 0);
    EXPECT_EQ(viewModel->errorMessage(), u"unsupported image type"_qs);

    viewModel->processImage(screenshot());
    // The second screenshot follows without waiting for the first answer, so two questions may be
    // under way together, and each answer must land on its own page.
    viewModel->processImage(screenshot());
    // The index starts at zero and moves to the newest page, so two pages give 1.
    EXPECT_EQ(viewModel->currentQuestionIndex(), 1);
    ASSERT_TRUE(eventually(
        [&] {
            const auto pages = viewModel->writtenQuestionAnswers();
            return pages.size() == 2 && pages[0].answer.endsWith(u"42."_qs) && pages[1].answer.endsWith(u"42."_qs);
        },
        5s));
    // Each completed question adds one to the count, and the rejected image adds nothing, so it
    // settles at 2.
    ASSERT_TRUE(eventually([&] { return phone.ratings.getCompletedWrittenTestCount().value() == 2; }, 1s));
}

} // namespace
} // namespace vantoro::test
