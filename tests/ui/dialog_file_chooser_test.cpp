#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/core/ui/dialog_file_chooser.h"
#include "ui/qml_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

// The app's file dialogs: where each opens, and what it answers.
class DialogFileChooserTest : public testing::Test {
protected:
    // Asks for a file, reads the folder the dialog is to open in, and answers with `path`.
    QUrl pickThrough(DialogFileChooser& files, const std::optional<QString>& path)
    {
        const test::Pending<std::optional<QString>> picked(files.chooseFile(u"Pick"_qs, {u"pdf"_qs}));
        EXPECT_TRUE(m_dialogs.isOpen());
        const QObject* request = m_dialogs.viewModel();
        const QUrl folder = request ? request->property("folder").toUrl() : QUrl();
        m_dialogs.close(path ? QVariant(QUrl::fromLocalFile(*path)) : QVariant());
        EXPECT_TRUE(picked.done());
        EXPECT_EQ(picked.done() ? picked.value() : std::nullopt, path);
        return folder;
    }

    [[nodiscard]] QString fileIn(const QString& folder, const QString& name) const
    {
        EXPECT_TRUE(QDir(m_folder.path()).mkpath(folder));
        QFile file(m_folder.filePath(folder + u'/' + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }

    test::ScriptedDialogPresenter m_dialogs;
    test::MemoryPreferenceStore m_preferences;
    QTemporaryDir m_folder;
};

TEST_F(DialogFileChooserTest, EveryDialogOpensWhereTheLastPickWasMade)
{
    const QString first = fileIn(u"resumes"_qs, u"cv.pdf"_qs);
    const QString second = fileIn(u"shots"_qs, u"jd.pdf"_qs);
    const QUrl firstFolder = QUrl::fromLocalFile(QFileInfo(first).absolutePath());
    const QUrl secondFolder = QUrl::fromLocalFile(QFileInfo(second).absolutePath());
    DialogFileChooser resumeScreen(m_dialogs, m_preferences);
    DialogFileChooser otherScreen(m_dialogs, m_preferences);

    EXPECT_EQ(pickThrough(resumeScreen, first), QUrl()) << "the first dialog opens where the toolkit likes";
    EXPECT_EQ(pickThrough(otherScreen, std::nullopt), firstFolder) << "another screen's dialog follows the pick";
    EXPECT_EQ(pickThrough(resumeScreen, second), firstFolder) << "cancelling changes nothing";
    EXPECT_EQ(pickThrough(resumeScreen, std::nullopt), secondFolder);

    ASSERT_TRUE(QDir(QFileInfo(second).absolutePath()).removeRecursively());
    EXPECT_EQ(pickThrough(resumeScreen, std::nullopt), QUrl()) << "a folder that went away is not opened";
}

TEST_F(DialogFileChooserTest, TheDialogOpensInTheFolderItIsGiven)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(fileIn(u"resumes"_qs, u"cv.pdf"_qs)).absolutePath());
    FileChooserRequest request(u"Pick"_qs, {u"pdf"_qs}, folder);
    test::QmlWindow window;
    QQuickItem* host = window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/FileChooserDialog.qml"_qs),
                                   {{u"viewModel"_qs, QVariant::fromValue(&request)}});
    ASSERT_NE(host, nullptr);

    QMetaObject::invokeMethod(host, "open");
    window.settle();

    const QObject* dialog = window.find<QObject>(u"fileChooserDialog"_qs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), folder);
    EXPECT_EQ(window.warnings(), QStringList());
}

} // namespace
} // namespace vantoro
