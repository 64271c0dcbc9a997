/*
 * Brings the settings screen into a named scene, renders it and hands the picture to the shared
 * checks. Each parameter gives a scene, a language and a size; one helper sets up the data, opens
 * the window and taps its way to the dialog wanted. Two tests run over all parameters, one at
 * normal and one at enlarged font scale.
 */
#include "ui/shot_checks.h"
#include "ui/shots.h"
#include "ui/written_test/settings/written_test_settings_fixture.h"

namespace vantoro::test {
namespace {

// Renders the settings screen and its dialogs in each state; with VANTORO_UI_SHOTS set, the
// pictures are kept there.
class WrittenTestSettingsShotsTest : public WrittenTestSettingsFixture, public testing::WithParamInterface<Shot> {
protected:
    void showScene(const Shot& shot)
    {
        // Takes over from the fixture's English and has to be set before the window is built, so
        // that the texts are loaded in the language of the shot.
        m_language.emplace(shot.language);
        const QString& scene = shot.scene;
        // Failing reads and stored instructions both have to be in place before the view model
        // loads.
        if (scene == u"failed")
            phone.preferences.failReads(true);
        // The prefix covers the list, edit and delete scenes, all of which need rows to show.
        if (scene.startsWith(u"instruction") || scene == u"connected") {
            QStringList stored;
            for (const auto& [name, description] :
                 {std::pair(u"详细步骤 Steps"_qs,
                            u"请根据题目要求，给出详细的解题步骤。Give a detailed solution with every step."_qs),
                  std::pair(u"Python"_qs, u"用Python给出答案 Use Python to give the answer"_qs)})
                stored.append(SimpleWrittenTestQuestionInstruction{name, description}.toJsonText());
            ASSERT_TRUE(
                phone.preferences.setValue(u"INTERVIEW_SIMPLE_WRITTEN_TEST_QUESTION_INSTRUCTIONS"_qs, stored).ok());
        }
        makeViewModel(scene == u"algorithm" ? WrittenTestRequestQuestionType::algorithm
                                            : WrittenTestRequestQuestionType::simple);
        show(shot.size);
        if (scene == u"connected" || scene == u"change-computer")
            pairByPasting();
        if (scene.startsWith(u"instruction"))
            tap(u"writtenTestInstructionView"_qs);
        if (scene == u"instruction-edit")
            tap(u"writtenTestInstructionListAdd"_qs);
        // Each of the two rows has its own delete control; the first is taken.
        if (scene == u"instruction-delete")
            window->click(window->findAll(u"writtenTestInstructionDelete"_qs).value(0));
        if (scene == u"change-computer")
            tap(u"written_test_scan_pairing_button"_qs);
        settle();
    }

    // As a member of the derived class it is destroyed before the fixture's own language, in
    // reverse order of their setting.
    std::optional<ScopedLanguage> m_language;
};

TEST_P(WrittenTestSettingsShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keepPicture(expectCleanShot(*window, shot.size), u"written-test-settings-"_qs + shotFileName(shot));
}

TEST_P(WrittenTestSettingsShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    keepPicture(expectTextsGrowWithFontScale(*window),
                u"written-test-settings-"_qs + shotFileName(GetParam()) + u"-large"_qs);
}

// The scene names must match those compared in showScene(). A name it does not know would render
// the plain screen without failing.
std::vector<Shot> allShots()
{
    return everyShotOf({u"idle"_qs, u"failed"_qs, u"connected"_qs, u"algorithm"_qs, u"change-computer"_qs, u"instruction-list"_qs, u"instruction-edit"_qs, u"instruction-delete"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, WrittenTestSettingsShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro::test
