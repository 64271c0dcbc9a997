#pragma once

#include "report_samples.h"
#include "support/pending.h"
#include "ui/qml_window.h"
#include "ui/resume_analysis/resume_analysis_view_model_fixture.h"
#include "ui/scoped_language.h"

#include <QQuickItem>

#include <memory>

namespace vantoro::test {

// The analysis screens in an offscreen window over a real view model on the scripted service.
class ResumeAnalysisViewsFixture : public ResumeAnalysisViewModelFixture {
protected:
    ~ResumeAnalysisViewsFixture() override
    {
        closeWindow();
        if (model)
            model->dispose();
    }

    // Every window shown says nothing wrong about its QML.
    void closeWindow()
    {
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        window.reset();
    }

    // `qml` inside a window-wide item, so the width it is given holds.
    QQuickItem* load(const QString& qml, const QVariantMap& properties = {}, QSize size = {800, 900})
    {
        closeWindow();
        window = std::make_unique<QmlWindow>(size);
        QQuickItem* root = window->load(u"Item {\n"_qs + qml + u"\n}"_qs, properties);
        window->settle();
        return root;
    }

    // One of the analysis screens' files filling a window of `size`.
    QQuickItem* loadFile(const QString& file, const QVariantMap& properties, QSize size)
    {
        closeWindow();
        window = std::make_unique<QmlWindow>(size);
        QQuickItem* root = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/resume_analysis/views/"_qs + file), properties);
        window->settle();
        return root;
    }

    // The analysis tab of `model`, loaded.
    QQuickItem* showWorkspace(QSize size = {800, 900}, bool compact = false)
    {
        closeWindow();
        window = std::make_unique<QmlWindow>(size);
        QQuickItem* root
            = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/resume_analysis/views/ResumeAnalysisWorkspaceView.qml"_qs),
                           {{u"viewModel"_qs, QVariant::fromValue(model.get())}, {u"compact"_qs, compact}});
        window->settle();
        return root;
    }

    // The one visible item of that name; swapped-out states may linger a moment.
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return window->findShown(name); }

    void click(const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->click(item);
        window->settle();
    }

    [[nodiscard]] QString textOf(const QString& name) const
    {
        const QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : u"(not shown)"_qs;
    }

    void serveReport(qint64 id)
    {
        ResumeAnalysisAttemptDetail detail = analysisDetail(id, ResumeAnalysisAttemptStatus::succeeded);
        detail.report = fullAnalysisReport(2);
        details.insert_or_assign(id, Result<ResumeAnalysisAttemptDetail>(Ok{detail}));
    }

    void loadModel()
    {
        model = make();
        Pending loading(finished(model->load()));
        ASSERT_TRUE(loading.done());
    }

    ScopedLanguage english{u"en"_qs};
    std::unique_ptr<ResumeAnalysisViewModel> model;
    std::unique_ptr<QmlWindow> window;
};

} // namespace vantoro::test
