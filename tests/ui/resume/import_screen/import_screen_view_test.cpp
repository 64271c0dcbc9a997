/*
 * Loads the import screen's QML over the real model in an offscreen window and checks what is
 * visible, how wide it is, what assistive tools are told and where the keyboard goes. A test calls
 * open first and show after it, because the window is handed the model that open made. Later
 * changes to the model need settle before the items are read. Items are looked up by name among
 * the visible ones, so the same name can serve both layouts.
 */
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/resume/import_screen/import_screen_fixture.h"
#include "ui/resume/view/resume_view_layout.h"
#include "ui/scoped_language.h"

#include <QAccessible>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using Status = ResumeImportJobStatus;

const QUrl kScreen(u"qrc:/qt/qml/Vantoro/ui/resume/import_screen/AsyncResumeImportScreen.qml"_qs);

// The screen over its real model in an offscreen window of the given size.
class ImportScreenViewTest : public ImportScreenFixture {
protected:
    // Makes a fresh window over the current model, so one import can be viewed at several sizes or
    // in several languages. The model stays owned by the fixture.
    void show(QSize size)
    {
        window.reset();
        window.emplace(size);
        window->load(kScreen, {{u"viewModel"_qs, QVariant::fromValue(screen.get())}});
        window->settle();
    }

    // The order matters: the model's queued work runs first, and the window then settles on the
    // state it produced.
    void settle()
    {
        nextFrame();
        window->settle();
    }

    // The item named `name` when it is in the tree and shown.
    [[nodiscard]] QQuickItem* shown(const QString& name) const
    {
        // Several items may carry the name, so the search goes on past hidden ones instead of
        // stopping at the first match.
        for (QQuickItem* item : window->findAll(name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    // Gives an empty string for a missing item as well as for an empty text, so a check for
    // absence should use shown instead.
    [[nodiscard]] QString read(const QString& name, const char* property = "text") const
    {
        QQuickItem* item = shown(name);
        return item ? QQmlProperty::read(item, QString::fromUtf8(property)).toString() : QString();
    }

    // A missing item gives -1, which can't be mistaken for one of the expected widths.
    [[nodiscard]] qreal widthOf(const QString& name) const
    {
        QQuickItem* item = shown(name);
        return item ? item->width() : -1;
    }

    ScopedLanguage chinese{u"zh"_qs};
    // As a member of the derived class, the window is destroyed before the base destructor resets
    // the model it displays.
    std::optional<QmlWindow> window;
};

// The rows sit on both sides of the switch: 979 is still compact with 720 of content, while 980 is
// expanded with 916, which leaves 64 of the window free. The outer rows, 390 and 1600, check a
// narrow and a very wide window.
TEST_F(ImportScreenViewTest, TheLayoutsMeetAt980AndHoldTheirWidths)
{
    const struct {
        int width;
        bool expanded;
        qreal content;
        qreal placeholder;
    } rows[] = {{390, false, 390, 358}, {979, false, 720, 520}, {980, true, 916, 760}, {1600, true, 1180, 760}};
    open(reachProcessing());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        show({row.width, 900});
        EXPECT_EQ(shown(u"resume-import-app-bar"_qs) != nullptr, !row.expanded);
        EXPECT_EQ(shown(u"resume-import-back"_qs) != nullptr, row.expanded);
        EXPECT_EQ(row.expanded ? read(u"resume-import-title"_qs) : read(u"globalAppBarTitle"_qs), u"导入简历"_qs);
        QQuickItem* content = shown(u"resume-import-content"_qs);
        ASSERT_TRUE(content);
        EXPECT_DOUBLE_EQ(content->width(), row.content);
        // Mapped to the scene because the item's own x is relative to its parent. At 979 the
        // middle is 489.5, so half a pixel of tolerance allows for whole-pixel placement.
        const QRectF box = content->mapRectToScene(content->boundingRect());
        EXPECT_NEAR(box.center().x(), row.width / 2.0, 0.5) << "centred";
        EXPECT_DOUBLE_EQ(widthOf(u"resume-import-preview-placeholder"_qs), row.placeholder);
        EXPECT_EQ(window->warnings(), QStringList());
    }
}

TEST_F(ImportScreenViewTest, ThePanelAnnouncesTheStatusAndThePreviewReplacesTheBars)
{
    const QString requestId = reachProcessing();
    open(requestId);
    show({390, 844});
    EXPECT_EQ(read(u"resume-import-status"_qs), u"处理中"_qs);
    EXPECT_EQ(read(u"resume-import-detail"_qs), u"正在解析简历"_qs);
    EXPECT_EQ(read(u"resume-import-upload-progress"_qs, "caption"), u"已完成"_qs);
    EXPECT_EQ(read(u"resume-import-parse-progress"_qs, "caption"), u"32%"_qs);
    QQuickItem* panel = shown(u"resume-import-panel"_qs);
    ASSERT_TRUE(panel);
    // Asks the panel itself, since its accessible name must carry the status and be announced as
    // an alert.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(panel);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->role(), QAccessible::AlertMessage);
    EXPECT_EQ(announced->text(QAccessible::Name), u"处理中"_qs);
    EXPECT_TRUE(shown(u"resume-import-preview-placeholder"_qs));
    EXPECT_FALSE(shown(u"resume-import-live-preview"_qs));

    sendPreview(1, 0, std::nullopt);
    sendPreview(1, 1, uR"({"personal_info":{"name":"Li"}})"_qs);
    settle();
    EXPECT_EQ(read(u"resume-import-detail"_qs), u"正在生成简历"_qs);
    EXPECT_FALSE(shown(u"resume-import-upload-progress"_qs));
    EXPECT_FALSE(shown(u"resume-import-parse-progress"_qs));
    EXPECT_FALSE(shown(u"resume-import-preview-placeholder"_qs));
    QQuickItem* preview = shown(u"resume-import-live-preview"_qs);
    ASSERT_TRUE(preview);
    EXPECT_EQ(QQmlProperty::read(preview, u"layout"_qs).toInt(), ResumeViewLayout::Compact);
    EXPECT_EQ(QQmlProperty::read(preview, u"controller"_qs).value<QObject*>(), screen->previewController());
    // Crosses the 980 limit with the preview showing. The item is looked up again afterwards, as
    // the expanded layout may show a different one.
    window->resize({1280, 832});
    window->settle();
    preview = shown(u"resume-import-live-preview"_qs);
    ASSERT_TRUE(preview);
    EXPECT_EQ(QQmlProperty::read(preview, u"layout"_qs).toInt(), ResumeViewLayout::Expanded);

    sendJob(requestId, Status::failed, 2);
    settle();
    EXPECT_EQ(read(u"resume-import-status"_qs), u"处理失败"_qs);
    // The wider window shows a panel of its own.
    panel = shown(u"resume-import-panel"_qs);
    ASSERT_TRUE(panel);
    announced = QAccessible::queryAccessibleInterface(panel);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->text(QAccessible::Name), u"处理失败"_qs);
    EXPECT_EQ(read(u"resume-import-status-icon"_qs), u"error"_qs);
    EXPECT_FALSE(shown(u"resume-import-spinner"_qs));
    EXPECT_EQ(window->warnings(), QStringList());
}

// The status and the title stay Chinese under both languages; only the placeholder's text changes.
TEST_F(ImportScreenViewTest, OnlyThePlaceholderSpeaksTheAppsLanguage)
{
    open(reachProcessing());
    const struct {
        QString language;
        QString placeholder;
    } rows[] = {{u"zh"_qs, u"简历预览稍后会显示在这里"_qs}, {u"en"_qs, u"Resume preview will appear here"_qs}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        // Set before show, so that the window is loaded with the row's language already in force.
        const ScopedLanguage language(row.language);
        show({1280, 832});
        EXPECT_EQ(read(u"resume-import-preview-placeholder-text"_qs), row.placeholder);
        EXPECT_EQ(read(u"resume-import-status"_qs), u"处理中"_qs);
        EXPECT_EQ(read(u"resume-import-title"_qs), u"导入简历"_qs);
    }
}

// Each layout has its own back control, so the rows take one width on each side of the switch.
TEST_F(ImportScreenViewTest, TheBackControlIsReachedByTabShowsItsRingAndLeaves)
{
    const struct {
        int width;
        QString back;
    } rows[] = {{979, u"globalAppBarBack"_qs}, {980, u"resume-import-back"_qs}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        navigator.go(u"/resumes"_qs, {});
        open(reachProcessing());
        show({row.width, 900});
        ASSERT_EQ(tabThrough(*window, {row.back}, 1), QStringList{row.back});
        EXPECT_TRUE(showsFocus(*window->window().activeFocusItem()));
        // Space presses whichever control has the focus, so this proves that the ring and the
        // action belong to the same item.
        QTest::keyClick(&window->window(), Qt::Key_Space);
        settle();
        ASSERT_TRUE(handedBack());
        EXPECT_FALSE(handedBack()->isValid());
        // Ends this import so that the next row may start one.
        sendJob(screen->requestId(), Status::failed, 2);
    }
}

} // namespace
} // namespace vantoro::test
