/*
 * Opens the picker's file dialog once in Chinese and once in English and checks that the title
 * handed to the chooser matches the language in force.
 */
#include "support/run_task.h"
#include "support/scripted_file_chooser.h"
#include "support/virtual_clock.h"
#include "ui/jd_analysis/platform_jd_image_picker.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(JdImagePickerTitleTest, TheFileDialogIsTitledInTheUsersLanguage)
{
    struct Row {
        QString language;
        QString title;
    };
    for (const Row& row : {Row{u"zh"_qs, u"选择截图"_qs}, Row{u"en"_qs, u"Choose a screenshot"_qs}}) {
        SCOPED_TRACE(row.language.toStdString());
        // Set before the picker is built and kept until the round ends, so the whole pick runs in
        // the row's language.
        const test::ScopedLanguage language(row.language);
        test::ScriptedFileChooser files;
        test::VirtualClock clock;
        PlatformJdImagePicker picker(files, clock);

        const auto dismissed = test::runTask(picker.pickFromFiles());

        ASSERT_TRUE(dismissed.ok());
        EXPECT_EQ(files.lastTitle, row.title);
    }
}

} // namespace
} // namespace vantoro
