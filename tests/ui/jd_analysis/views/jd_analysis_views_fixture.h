#pragma once

#include "../jd_analysis_report_samples.h"
#include "../jd_analysis_view_model_fixture.h"
#include "support/shown_items.h"
#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"
#include "utils/file_chooser.h"

#include <QQuickItem>

#include <memory>
#include <vector>

namespace vantoro::test {

// A file dialog the user closes at once without a choice.
class ClosedFileChooser final : public FileChooser {
public:
    QCoro::Task<std::optional<QString>> chooseFile(QString, QStringList) override { co_return std::nullopt; }
};

// The job-description views in an offscreen window over a screen model on the scripted service;
// the route's actions are recorded.
class JdAnalysisViewsFixture : public JdAnalysisViewModelFixture {
protected:
    ~JdAnalysisViewsFixture() override
    {
        closeWindow();
        if (screen)
            screen->leave();
        repository.failWaiting();
    }

    // Shown from the home shell, or as the interview settings' picker.
    void makeScreen(bool picker = false, std::optional<qint64> initialAttemptId = std::nullopt)
    {
        closeWindow();
        JdAnalysisScreenModel::Actions actions;
        if (picker) {
            actions.back = [this] { ++backs; };
            actions.cancelPick = [this] { ++backs; };
            actions.pickAttachment = [this](const InterviewJdAttachment& attachment) { picked.push_back(attachment); };
        } else {
            actions.startInterview = [this](const InterviewJdAttachment& attachment) { started.push_back(attachment); };
        }
        screen = std::make_unique<JdAnalysisScreenModel>(repository, clock, files, initialAttemptId,
                                                         JdAnalysisCompactMode::create, std::move(actions));
        screen->start();
        QCoreApplication::processEvents();
    }

    // Every window shown says nothing wrong about its QML.
    void closeWindow()
    {
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        window.reset();
    }

    // One of the views' files filling a window of `size`, over `screen`.
    QQuickItem* showFile(const QString& file, QSize size, QVariantMap properties = {})
    {
        closeWindow();
        window = std::make_unique<QmlWindow>(size);
        properties.insert(u"screen"_qs, QVariant::fromValue(screen.get()));
        QQuickItem* root = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/jd_analysis/views/"_qs + file), properties);
        window->settle();
        return root;
    }

    // The one visible item of that name; swapped-out parts may linger a moment.
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return window->findShown(name); }

    // The texts of the visible items of that name under `item`, in drawing order.
    [[nodiscard]] static QStringList shownTextsUnder(QQuickItem* item, const QString& name)
    {
        QList<QQuickItem*> items;
        collectShown(item, name, items);
        QStringList texts;
        for (const QQuickItem* found : items)
            texts.append(found->property("text").toString());
        return texts;
    }

    [[nodiscard]] QStringList shownTexts(const QString& name) const
    {
        return shownTextsUnder(window->window().contentItem(), name);
    }

    [[nodiscard]] QString textOf(const QString& name) const
    {
        const QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : u"(not shown)"_qs;
    }

    void click(const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->click(item);
        window->settle();
    }

    void serve(JdAnalysisAttemptDetail detail) { details.insert_or_assign(detail.attemptId, Ok{std::move(detail)}); }

    ScopedLanguage english{u"en"_qs};
    ClosedFileChooser files;
    std::unique_ptr<JdAnalysisScreenModel> screen;
    std::unique_ptr<QmlWindow> window;
    std::vector<InterviewJdAttachment> picked;
    std::vector<InterviewJdAttachment> started;
    int backs = 0;
};

} // namespace vantoro::test
