#pragma once

#include "ui/knowledge_base/knowledge_import_flow_fixture.h"
#include "ui/knowledge_base/review/knowledge_import_review_hosts.h"
#include "ui/knowledge_base/review/knowledge_import_review_model.h"
#include "ui/qml_window.h"
#include "utils/qml_dialog_presenter.h"

#include <QQuickItem>

#include <memory>
#include <optional>

namespace vantoro::test {

inline QString overLimitAnswer()
{
    return QString(1'000, u'答') + u'!';
}

// The import's views in an offscreen window over the scripted import calls; dialogs show
// for real, over the window's item.
struct KnowledgeImportViewsFixture : KnowledgeImportFlowFixture {
    ~KnowledgeImportViewsFixture()
    {
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        reviewDialog.reset();
        qmlDialogs.reset();
        window.reset();
    }

    // A window whose QML speaks `uiLanguage`, as the app's engine does.
    void makeWindow(QSize size)
    {
        window = std::make_unique<QmlWindow>(size);
        window->engine().setUiLanguage(uiLanguage);
    }

    void open(QSize size)
    {
        makeWindow(size);
        host = window->load(u"Item { anchors.fill: parent }"_qs);
        qmlDialogs.emplace(window->engine(), *host);
    }

    // `qml` inside the window-wide item, with `viewModel` given.
    QQuickItem* load(QSize size, const QString& qml, QObject* viewModel)
    {
        makeWindow(size);
        QQuickItem* root = window->load(u"Item {\n property QtObject viewModel\n"_qs + qml + u"\n}"_qs,
                                        {{u"viewModel"_qs, QVariant::fromValue(viewModel)}});
        host = root;
        qmlDialogs.emplace(window->engine(), *root);
        window->settle();
        return root;
    }

    [[nodiscard]] QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : window->findAll(name)) {
            if (item->isVisible())
                visible.append(item);
        }
        return visible;
    }

    // The review of `batch` as a page filling a window of `size`, the first row open.
    KnowledgeImportReviewModel& showPage(QSize size, KnowledgeImportBatch batch = reviewableBatch(5))
    {
        makeWindow(size);
        qmlDialogs.emplace(window->engine());
        page = std::make_unique<KnowledgeImportReviewModel>(
            KnowledgeImportReviewModel::Services{.dialogs = *qmlDialogs, .notifications = notifications}, *model,
            std::move(batch));
        host = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/review/KnowledgeImportReviewScreen.qml"_qs),
                            {{u"viewModel"_qs, QVariant::fromValue(page.get())}});
        qmlDialogs->setHost(*host);
        window->settle();
        return *page;
    }

    // The review of `batch` as the dialog over an empty window of `size`.
    void showDialog(QSize size, KnowledgeImportBatch batch = reviewableBatch(5))
    {
        open(size);
        reviewDialog.emplace(
            test::finished([](KnowledgeImportViewsFixture* self, KnowledgeImportBatch shown) -> QCoro::Task<void> {
                const KnowledgeImportReviewServices services{
                    .dialogs = *self->qmlDialogs, .navigator = self->navigator, .notifications = self->notifications};
                QPointer<KnowledgeImportViewModel> imports = self->model.get();
                self->reviewResult = co_await showKnowledgeImportReviewDialog(services, std::move(shown), imports);
            }(this, std::move(batch))));
        window->settle();
    }

    QString uiLanguage = u"en"_qs;
    std::unique_ptr<QmlWindow> window;
    QQuickItem* host = nullptr;
    std::optional<QmlDialogPresenter> qmlDialogs;
    std::unique_ptr<KnowledgeImportReviewModel> page;
    std::optional<Pending<bool>> reviewDialog;
    std::optional<KnowledgeImportReviewResult> reviewResult;
};

} // namespace vantoro::test
