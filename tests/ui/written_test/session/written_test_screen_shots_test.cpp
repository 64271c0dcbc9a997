/*
 * Puts the session screen into one scene per parameter and hands the window to the shared picture
 * and font scale checks. The scene first selects the fake service's routes in the constructor;
 * showScene then sets the language, connects, loads the window and feeds in a question, and last
 * opens whatever sheet or dialog the scene asks for. The empty scene stops before connecting, so
 * it has neither a link nor a question.
 */
#include "ui/scoped_language.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "written_test_screen_fixture.h"

#include <QPainter>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// A screenshot of a question, as the desktop sends it.
QString questionScreenshot()
{
    QImage image(800, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 720, 40), QColor(0x33, 0x55, 0x99));
    painter.fillRect(QRect(40, 120, 520, 24), Qt::lightGray);
    painter.fillRect(QRect(40, 170, 600, 24), Qt::lightGray);
    // The image is encoded while the painter is still in scope, so painting is ended explicitly
    // first.
    painter.end();
    return ScriptedScreenshotHost::dataAddressOf(image);
}

// The answer's stream: held for the streaming scene, which then shows the note that it comes;
// an algorithm question's answer is code.
FakeWrittenTestRoutes routesFor(const QString& scene)
{
    FakeWrittenTestRoutes routes;
    routes.holdReservation = scene == u"streaming";
    if (scene == u"algorithm") {
        // The text has to end in "42." because showScene waits for that ending before it goes on.
        routes.answerEvents = {
            FakeWrittenTestRoutes::event({{"process", "Reading the question"}}),
            FakeWrittenTestRoutes::event(
                {{"content",
                  "Use a hash map of the values seen so far.\n\n```python\ndef two_sum(nums, target):\n"
                  "    seen = {}\n    for i, n in enumerate(nums):\n        if target - n in seen:\n"
                  "            return [seen[target - n], i]\n        seen[n] = i\n```\n\nThe answer is 42."}}),
        };
    }
    return routes;
}

// Renders the session screen in each of its states on the phone and in a wide window; with
// VANTORO_UI_SHOTS set, the pictures are kept there.
class WrittenTestScreenShotsTest : public WrittenTestScreenFixture, public testing::WithParamInterface<Shot> {
protected:
    // The fixture passes the routes to the phone while it is being constructed, so the scene must
    // be known here; GetParam() can already be used at this point.
    WrittenTestScreenShotsTest()
        : WrittenTestScreenFixture(routesFor(GetParam().scene))
    {
    }

    void showScene()
    {
        const Shot& shot = GetParam();
        // Set before the window loads, and held in a member so that the language outlasts this
        // function and covers the checks that follow.
        m_language.emplace(shot.language);
        if (shot.scene != u"empty")
            connect();
        show(shot.size);
        if (shot.scene == u"empty")
            return;
        if (shot.scene == u"algorithm")
            viewModel->setMode(WrittenTestRequestQuestionType::algorithm);
        // Goes straight to the view model, past the screenshot button, the desktop and the
        // cropping page.
        viewModel->processImage(questionScreenshot());
        if (shot.scene != u"streaming") {
            // The first poll already calls front(), which relies on processImage having added the
            // page before it returned. The streaming scene skips this wait, since its answer is
            // held back and would never reach the ending.
            ASSERT_TRUE(
                eventually([&] { return viewModel->writtenQuestionAnswers().front().answer.endsWith(u"42."_qs); }, 5s));
        }
        ASSERT_TRUE(eventually([&] { return shown(u"written-test-question-image-failed"_qs) == nullptr; }, 5s));
        settle();
        const QString answer = viewModel->writtenQuestionAnswers().front().answer;
        if (shot.scene == u"sheet")
            QMetaObject::invokeMethod(window->find<QObject>(u"written-test-settings-sheet"_qs), "open");
        // The scene is connected, so this opens the exit dialog instead of leaving the session.
        if (shot.scene == u"exit")
            screen->requestExit();
        if (shot.scene == u"text") {
            // The dialog's function is called by name through the meta-object, and its arguments
            // go in as QVariant, the type of untyped QML parameters.
            QMetaObject::invokeMethod(window->find<QObject>(u"written-test-text-dialog"_qs), "show",
                                      Q_ARG(QVariant, answer), Q_ARG(QVariant, true));
        }
        settle();
    }

    std::optional<ScopedLanguage> m_language;
};

TEST_P(WrittenTestScreenShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene();
    keepPicture(expectCleanShot(*window, shot.size), u"written-test-session-"_qs + shotFileName(shot));
}

TEST_P(WrittenTestScreenShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene();
    // Both tests build the name from the same shot, so the suffix keeps this picture from
    // replacing the other one.
    keepPicture(expectTextsGrowWithFontScale(*window),
                u"written-test-session-"_qs + shotFileName(GetParam()) + u"-scaled"_qs);
}

// Seven scenes in two languages at two sizes make 28 shots, so the two tests run 56 times
// together.
std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        for (const QString& scene :
             {u"empty"_qs, u"streaming"_qs, u"answered"_qs, u"algorithm"_qs, u"sheet"_qs, u"exit"_qs, u"text"_qs}) {
            shots.push_back({scene, language, QSize(390, 844)});
            shots.push_back({scene, language, QSize(1280, 832)});
        }
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Scenes, WrittenTestScreenShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro::test
