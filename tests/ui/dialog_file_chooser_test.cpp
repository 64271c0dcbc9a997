#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/core/ui/dialog_file_chooser.h"
#include "ui/colour_contrast.h"
#include "ui/qml_window.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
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

// The toolkit's dialog draws the chosen file's name in the window's highlighted text colour on a
// tint of its highlight (15 % of it over the light colour); while the dialog is there the two
// keep the name legible, and the window gets its own colours back once it closed.
TEST_F(DialogFileChooserTest, TheChosenFileReadsClearlyOnItsHighlight)
{
    test::QmlWindow window;
    ASSERT_NE(window.load(u"Item {}"_qs), nullptr);
    const auto* palette = window.window().property("palette").value<QObject*>();
    ASSERT_NE(palette, nullptr);
    const auto colour = [&](const char* role) { return palette->property(role).value<QColor>(); };
    const QColor highlight = colour("highlight");
    const QColor highlightedText = colour("highlightedText");

    FileChooserRequest request(u"Pick"_qs, {u"pdf"_qs});
    QQmlComponent component(&window.engine(), QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/FileChooserDialog.qml"_qs));
    // Made as the dialog host makes it: over an item of the window.
    std::unique_ptr<QObject> dialog(component.beginCreate(window.engine().rootContext()));
    ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
    dialog->setParent(window.root());
    component.setInitialProperties(dialog.get(), {{u"viewModel"_qs, QVariant::fromValue(&request)}});
    component.completeCreate();
    // Nothing of it is drawn: the toolkit's icons stay cached past the end of the run.
    window.window().hide();
    QMetaObject::invokeMethod(dialog.get(), "open");
    QObject* shown = dialog->findChild<QObject*>(u"fileChooserDialog"_qs);
    ASSERT_TRUE(shown && shown->property("visible").toBool());

    const QColor light = colour("light");
    const qreal tint = 0.15;
    const QColor fill = QColor::fromRgbF(light.redF() * (1 - tint) + colour("highlight").redF() * tint,
                                         light.greenF() * (1 - tint) + colour("highlight").greenF() * tint,
                                         light.blueF() * (1 - tint) + colour("highlight").blueF() * tint);
    EXPECT_GE(test::contrast(colour("highlightedText"), fill), 4.5);

    QMetaObject::invokeMethod(shown, "close");
    EXPECT_FALSE(shown->property("visible").toBool());
    EXPECT_EQ(colour("highlight"), highlight);
    EXPECT_EQ(colour("highlightedText"), highlightedText);
    EXPECT_EQ(window.warnings(), QStringList());
}

} // namespace
} // namespace vantoro
