#pragma once

#include "ui/jd_analysis/held_file_chooser.h"
#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/jd_analysis_view_model_fixture.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"

#include <QQuickItem>

#include <memory>

namespace vantoro::test {

// The job-description screen in an offscreen window over a real screen model on the
// scripted service; the actions it is given note what they were asked.
class JdAnalysisScreenFixture : public JdAnalysisViewModelFixture {
protected:
    ~JdAnalysisScreenFixture() override { closeWindow(); }

    void closeWindow()
    {
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        window.reset();
        screen.reset();
    }

    // Actions as the "/jd-analysis" route gives them; `picking` as the interview settings'
    // picker does.
    [[nodiscard]] JdAnalysisScreenModel::Actions actions(JdAnalysisCompactMode mode, bool picking = false)
    {
        JdAnalysisScreenModel::Actions made{
            .createNew = [this] { asked << u"create"_qs; },
            .openAttempt = [this](qint64 id) { asked << u"open %1"_qs.arg(id); },
            .back = {},
            .pickAttachment = {},
            .cancelPick = {},
            .startInterview =
                [this](const InterviewJdAttachment& attachment) {
                    asked << u"interview %1 %2"_qs.arg(attachment.attemptId).arg(attachment.title);
                },
        };
        if (mode != JdAnalysisCompactMode::dashboard)
            made.back = [this] { asked << u"back"_qs; };
        if (picking) {
            made.pickAttachment = [this](const InterviewJdAttachment& attachment) {
                asked << u"pick %1 %2"_qs.arg(attachment.attemptId).arg(attachment.title);
            };
            made.cancelPick = [this] { asked << u"cancel"_qs; };
        }
        return made;
    }

    // The screen of `mode`, shown in a window of `size`.
    QQuickItem* show(JdAnalysisCompactMode mode, QSize size, std::optional<qint64> initialAttemptId = {},
                     bool picking = false)
    {
        closeWindow();
        screen = std::make_unique<JdAnalysisScreenModel>(repository, clock, files, initialAttemptId, mode,
                                                         actions(mode, picking));
        window = std::make_unique<QmlWindow>(size);
        QQuickItem* root = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/jd_analysis/views/JdAnalysisScreen.qml"_qs),
                                        {{u"screen"_qs, QVariant::fromValue(screen.get())}});
        window->settle();
        return root;
    }

    [[nodiscard]] JdAnalysisViewModel& viewModel() const { return *screen->viewModel(); }

    // The one visible item of that name; swapped-out pages may linger a moment.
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

    // A finished analysis with a report titled `title`.
    void serveReport(qint64 id, const QString& title)
    {
        JdAnalysisAttemptDetail detail = ScriptedJdAnalysisRepository::detail(id, Status::succeeded);
        detail.report = JdAnalysisReport{.hero = {.title = title, .subtitle = u"Platform team"_qs}};
        details.insert_or_assign(id, Result<JdAnalysisAttemptDetail>(Ok{detail}));
    }

    ScopedLanguage english{u"en"_qs};
    HeldFileChooser files;
    QStringList asked;
    std::unique_ptr<JdAnalysisScreenModel> screen;
    std::unique_ptr<QmlWindow> window;
};

} // namespace vantoro::test
