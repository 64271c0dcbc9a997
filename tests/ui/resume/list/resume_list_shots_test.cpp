#include "support/printers.h"
#include "ui/qml_window.h"
#include "ui/resume/list/resume_list_fixture.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro::test {
namespace {

// The sidebar shell's width beside the page, divider included.
constexpr int kSidebar = 241;

// Keywords and file names longer than any column gives them.
QList<QaPair> longItems()
{
    QList<QaPair> items;
    for (int id = 1; id <= 6; ++id) {
        const QString number = QString::number(id);
        items.append({u"qa-"_qs + number,
                      u"分布式系统容量规划与高可用架构设计中的限流熔断降级策略 capacity planning "_qs + number,
                      u"先说明背景和指标，\n再讲方案取舍与结果。\n第三行不显示。"_qs});
    }
    return items;
}

KnowledgeImportBatch batch(qint64 id, KnowledgeImportBatchStatus status, const QString& fileName)
{
    return KnowledgeImportBatch{
        .id = id,
        .status = status,
        .extractedCount = 12,
        .source = KnowledgeImportBatchSource{.files = {{.fileName = fileName}}},
        .createdAt = QDateTime(QDate(2026, 3, 4), QTime(9, 30)),
    };
}

// The materials page as the window's shell shows it beside its sidebar, with everything its
// wide layout holds: six knowledge items, a finished and a failed import of long-named files, a
// resume import under way and three resumes.
class ResumeListShotsTest : public ResumeListFixture, public testing::WithParamInterface<Shot> {
protected:
    ResumeListShotsTest()
    {
        knowledge.pages.respond = [](int) -> std::optional<Result<GetQaPairsResponse>> {
            return Ok{GetQaPairsResponse{.pairs = longItems(), .total = 6, .totalPage = 1}};
        };
        knowledge.lists.respond = [](int) -> std::optional<Result<QList<KnowledgeImportBatch>>> {
            return Ok{QList<KnowledgeImportBatch>{
                batch(2, KnowledgeImportBatchStatus::succeeded, u"2026年春季校园招聘后端开发面试题汇总与参考答案.pdf"_qs),
                batch(1, KnowledgeImportBatchStatus::failed, u"system-design-interview-notes-final-version.pdf"_qs),
            }};
        };
    }

    void showScene()
    {
        window.resize(GetParam().size);
        open();
        ASSERT_NE(window.load(uR"(
            Item {
                required property ResumeListScreenModel viewModel

                Rectangle {
                    width: %1
                    height: parent.height
                    color: Theme.surface
                }

                ResumeListScreen {
                    x: %1
                    width: parent.width - x
                    height: parent.height
                    viewModel: parent.viewModel
                }
            })"_qs.arg(kSidebar),
                              {{u"viewModel"_qs, QVariant::fromValue(model.get())}}),
                  nullptr);
        showRecords({record(1), record(2), record(3)});
        begin(u"一份名字很长的简历文件-2026-后端开发工程师-张三.pdf"_qs);
        window.settle();
        ASSERT_NE(window.findShown(u"knowledgeBasePanelRow"_qs), nullptr);
        ASSERT_NE(window.findShown(u"knowledgeImportBatchUploadAgain"_qs), nullptr);
        ASSERT_NE(window.findShown(u"resumeImportLabel"_qs), nullptr);
    }

    [[nodiscard]] QString pictureName(const QString& suffix = {}) const
    {
        return u"resume-list-"_qs + shotFileName(GetParam()) + suffix;
    }

    ScopedLanguage shotLanguage{GetParam().language};
    QmlWindow window;
};

// Long keywords and file names end in an ellipsis, as their whole text shows when opened; the
// knowledge base's subtitle keeps to two lines.
const QStringList mayShorten{u"knowledgeBasePanelRowQuestion"_qs, u"knowledgeBasePanelRowAnswer"_qs,
                             u"knowledgeImportBatchTitle"_qs, u"knowledgeBasePanelSubtitle"_qs};

TEST_P(ResumeListShotsTest, EveryTextStaysInsideItsCard)
{
    ASSERT_NO_FATAL_FAILURE(showScene());
    keepPicture(expectCleanShot(window, GetParam().size), pictureName());
    EXPECT_EQ(textsDrawnOutsideTheirFrame(window), QStringList());
    EXPECT_EQ(textsThatAreCut(window, mayShorten), QStringList());
}

TEST_P(ResumeListShotsTest, EveryTextGrowsAndShowsWholeWithTheFontScale)
{
    ASSERT_NO_FATAL_FAILURE(showScene());
    FontScaleGuard scale;
    EXPECT_EQ(textsThatDoNotGrow(window, scale), QStringList());
    EXPECT_EQ(textsThatAreCut(window, mayShorten), QStringList());
    EXPECT_EQ(textsDrawnOutsideTheirFrame(window), QStringList());
    keepPicture(expectCleanShot(window, GetParam().size), pictureName(u"-x1.5"_qs));
}

// At text size 1.5 the rail scrolls, and its scroll bar keeps beside the import card and the rows
// instead of lying over their right edge.
TEST_P(ResumeListShotsTest, TheRailsScrollBarKeepsBesideItsContent)
{
    ASSERT_NO_FATAL_FAILURE(showScene());
    FontScaleGuard scale;
    scale.set(1.5);
    window.settle();
    const QQuickItem* rail = window.findShown(u"resumeRailScroll"_qs);
    ASSERT_NE(rail, nullptr);
    const QList<QQuickItem*> beside = rail->childItems();
    const auto found = std::find_if(beside.begin(), beside.end(),
                                    [](const QQuickItem* item) { return item->objectName() == u"appScrollBar"; });
    const QQuickItem* bar = found == beside.end() ? nullptr : *found;
    ASSERT_TRUE(bar && bar->isVisible()) << "the rail scrolls at 1.5";
    const qreal barLeft = bar->mapToScene({0, 0}).x();
    QList<QQuickItem*> content = window.findAll(u"resumeRowOpen"_qs);
    content.append(window.findShown(u"resumeImportOpen"_qs));
    for (const QQuickItem* item : std::as_const(content)) {
        ASSERT_NE(item, nullptr);
        EXPECT_LE(item->mapToScene({item->width(), 0}).x(), barLeft) << item->objectName().toStdString();
    }
}

std::vector<Shot> shots()
{
    std::vector<Shot> shots;
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        // The narrowest wide window and the usual one.
        for (const QSize size : {QSize(980, 832), QSize(1280, 832)})
            shots.push_back({u"materials"_qs, language, size});
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ResumeListShotsTest, testing::ValuesIn(shots()), shotName);

} // namespace
} // namespace vantoro::test
