/*
 * Takes a picture of the knowledge base in eleven scenes, for each size and language that
 * everyStopOf's shots carry, and fails when a picture does not pass the shot checks. A Shot sets
 * the window's size and the language in the constructor; showScene then builds the scene it names
 * and brings it to its final state. The test body checks the window and keeps the picture under a
 * name made from the shot.
 */
#include "support/printers.h"
#include "ui/knowledge_base/screens/knowledge_base_window_fixture.h"
#include "ui/shot_checks.h"
#include "ui/shots.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {
namespace {

// Holds Chinese and English in one item, so each picture shows both scripts whatever its language.
// The third line goes past the two lines of an answer that the screen's rows show.
const QaPair kShownItem{
    .id = u"qa-1"_qs,
    .question = u"推荐系统 冷启动 怎么解决 / recommendation cold start"_qs,
    .answer
    = u"先用热门内容和用户画像兜底，再用探索策略收集反馈。\nStart from popular items, then explore.\nThird line"_qs,
};

// Pictures of the knowledge base's screen, panel and editors; kept where VANTORO_UI_SHOTS says.
class KnowledgeBaseShotsTest : public KnowledgeBaseWindowTest, public testing::WithParamInterface<Shot> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the test.
    KnowledgeBaseShotsTest()
        : KnowledgeBaseWindowTest(GetParam().size)
    {
        // Applied before a scene is loaded, so the texts are laid out in the shot's language from
        // the start.
        EXPECT_TRUE(texts.apply(AppLocale::parse(GetParam().language), window.engine()));
    }
    // The page goes before the models it shows.
    ~KnowledgeBaseShotsTest() override { window.load(u"Item {}"_qs); }
    KnowledgeBaseShotsTest(const KnowledgeBaseShotsTest&) = delete;
    KnowledgeBaseShotsTest& operator=(const KnowledgeBaseShotsTest&) = delete;

    // The panel scenes match by their whole name and the item pages by how the name begins. Other
    // names go on to the screen, where one that has no branch of its own gives the plain list.
    void showScene(const QString& scene)
    {
        if (scene == u"knowledge-base-panel") {
            panel = std::make_unique<KnowledgeBasePanelModel>(viewModels(), services(),
                                                              std::make_unique<ScriptedFileChooser>(), clock);
            show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/panel/KnowledgeBasePanel.qml"_qs), panel.get(), "panel");
            answerPage(listed());
            return;
        }
        if (scene == u"knowledge-base-panel-empty") {
            panel = std::make_unique<KnowledgeBasePanelModel>(viewModels(), services(),
                                                              std::make_unique<ScriptedFileChooser>(), clock);
            show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/panel/KnowledgeBasePanel.qml"_qs), panel.get(), "panel");
            answerPage(Ok{GetQaPairsResponse{}});
            return;
        }
        if (scene.startsWith(u"knowledge-base-item-page")) {
            // The name's ending picks the variant: "new" passes no item, while "edit" and "prompt"
            // start from the shown one and change it.
            const bool creating = scene.endsWith(u"new");
            items = viewModels();
            page = std::make_unique<KnowledgeBaseItemPageModel>(
                KnowledgeBaseItemPageModel::Services{.navigator = pops, .dialogs = dialogs}, *items.items,
                notifications, creating ? std::nullopt : std::optional<QaPair>(kShownItem));
            show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/item/KnowledgeBaseItemDisplayScreen.qml"_qs), page.get());
            if (scene.endsWith(u"edit") || scene.endsWith(u"prompt")) {
                page->startEditing();
                // The blank makes the answer differ from the stored one. Without an edit, goBack
                // would leave at once and the "prompt" scene would have no prompt.
                page->setAnswer(kShownItem.answer + u" "_qs);
                settle();
            }
            if (scene.endsWith(u"prompt"))
                page->goBack();
            settle();
            return;
        }
        showScreen();
        if (scene == u"knowledge-base-failed") {
            answerPage(knowledgeFailure());
            return;
        }
        if (scene == u"knowledge-base-empty") {
            answerPage(Ok{GetQaPairsResponse{}});
            return;
        }
        answerPage(listed());
        if (scene == u"knowledge-base-item-dialog") {
            // Set by hand, so that the item opens in a dialog whatever the shot's window size.
            screen->actions()->setUsesDialogs(true);
            screen->actions()->openItem(kShownItem.id);
        } else if (scene == u"knowledge-base-delete-dialog") {
            screen->actions()->deleteItem(kShownItem.id);
        }
        settle();
    }

    // The shown item has the id qa-1, so the generated ones start at 2. The total of 24 and the
    // second page stand for a list longer than the rows given here.
    [[nodiscard]] static Result<GetQaPairsResponse> listed()
    {
        QList<QaPair> shown{kShownItem};
        shown.append(knowledgeItems(2, 3));
        return Ok{GetQaPairsResponse{.pairs = shown, .total = 24, .totalPage = 2}};
    }

    // Destroyed from the last to the first, so page goes before the navigator and the list model
    // it refers to. Scenes without an item page leave the last three unused.
    std::unique_ptr<KnowledgeBasePanelModel> panel;
    KnowledgeBaseViewModels items;
    PopCountingNavigator pops;
    std::unique_ptr<KnowledgeBaseItemPageModel> page;
};

TEST_P(KnowledgeBaseShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot.scene);
    keepPicture(expectCleanShot(window, shot.size), shotFileName(shot));
}

// These names must match the ones showScene compares with: a misspelt one would not fail there but
// show the plain list.
std::vector<Shot> allShots()
{
    return everyShotOf({u"knowledge-base-listed"_qs, u"knowledge-base-empty"_qs, u"knowledge-base-failed"_qs,
                        u"knowledge-base-panel"_qs, u"knowledge-base-panel-empty"_qs, u"knowledge-base-item-dialog"_qs,
                        u"knowledge-base-delete-dialog"_qs, u"knowledge-base-item-page"_qs,
                        u"knowledge-base-item-page-new"_qs, u"knowledge-base-item-page-edit"_qs,
                        u"knowledge-base-item-page-prompt"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, KnowledgeBaseShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro::test
