#pragma once

#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/jd_analysis/views/jd_analysis_screen_binding.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/jd_analysis/jd_analysis_screen_model.h")

namespace vantoro {

class JdAnalysisScreenModel;

// The wide job-description layout as QML binds it: which view its workspace shows, the
// header of the loading card, and the rail's operations on the view model.
class JdAnalysisWorkspacePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::JdAnalysisScreenModel* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(View view READ view NOTIFY changed)
    // The attempt being opened, else the one shown, as the list knows it; empty when unknown.
    Q_PROPERTY(QString loadingTitle READ loadingTitle NOTIFY changed)
    Q_PROPERTY(QString loadingStatusLabel READ loadingStatusLabel NOTIFY changed)
    Q_PROPERTY(int loadingStatusTone READ loadingStatusTone NOTIFY changed)
    // The history's spinner: a list load, not a config load alone.
    Q_PROPERTY(bool isLoadingAttempts READ isLoadingAttempts NOTIFY changed)

public:
    enum View { Loading, Create, Report };
    Q_ENUM(View)

    explicit JdAnalysisWorkspacePresenter(QObject* parent = nullptr);

    [[nodiscard]] JdAnalysisScreenModel* screen() const { return m_binding.screen(); }
    void setScreen(JdAnalysisScreenModel* screen);

    [[nodiscard]] View view() const { return m_state.view; }
    [[nodiscard]] const QString& loadingTitle() const { return m_state.loadingTitle; }
    [[nodiscard]] const QString& loadingStatusLabel() const { return m_state.loadingStatusLabel; }
    [[nodiscard]] int loadingStatusTone() const { return m_state.loadingStatusTone; }
    [[nodiscard]] bool isLoadingAttempts() const { return m_state.isLoadingAttempts; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void selectAttempt(qint64 attemptId);
    // Back to the form with the draft.
    Q_INVOKABLE void startNewAnalysis();

signals:
    void screenChanged();
    void changed();

private:
    struct State {
        View view = Create;
        QString loadingTitle{};
        QString loadingStatusLabel{};
        AppBadgeTone::Value loadingStatusTone = AppBadgeTone::Neutral;
        bool isLoadingAttempts = false;

        friend bool operator==(const State&, const State&) = default;
    };

    void rebuild();

    JdAnalysisScreenBinding m_binding;
    State m_state;
};

} // namespace vantoro
