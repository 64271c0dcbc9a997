/*
 * Declares the QML-facing side of the analysis tab: read-only state, apart from the view model
 * itself, and a handful of invokable actions. The getters read members that rebuild() fills, so
 * between two rebuilds they give a consistent picture. The Failure, Setup, Progress and Report
 * views each use their own part of the properties, and view() says which one is current. The
 * report's content lives in a nested model that stays the same object throughout.
 */
#pragma once

#include "resume_analysis_report_model.h"
#include "resume_analysis_workspace_screen.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace vantoro {

class ResumeAnalysisViewModel;

// The analysis tab of one resume as QML shows it: rebuilt on each change of the view model, it
// says which view shows with its texts, and each button calls one operation of the view model.
class ResumeAnalysisWorkspacePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::ResumeAnalysisViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(View view READ view NOTIFY changed)
    // Failure view.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY changed)
    Q_PROPERTY(bool hasPreviousReport READ hasPreviousReport NOTIFY changed)
    // Report page.
    Q_PROPERTY(bool updateFailedNotice READ updateFailedNotice NOTIFY changed)
    Q_PROPERTY(bool liveNotice READ liveNotice NOTIFY changed)
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY changed)
    Q_PROPERTY(vantoro::ResumeAnalysisReportModel* report READ report CONSTANT)
    // Setup: {tier, name, description, duration}, in display order.
    Q_PROPERTY(QVariantList tierOptions READ tierOptions NOTIFY changed)
    Q_PROPERTY(int selectedTier READ selectedTier NOTIFY changed)
    Q_PROPERTY(Options options READ options NOTIFY changed)
    Q_PROPERTY(bool isStarting READ isStarting NOTIFY changed)
    Q_PROPERTY(bool resumeSaveFailed READ resumeSaveFailed NOTIFY changed)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    Q_PROPERTY(QString selectedSummary READ selectedSummary NOTIFY changed)
    Q_PROPERTY(QString issueTitle READ issueTitle NOTIFY changed)
    Q_PROPERTY(QString issueDescription READ issueDescription NOTIFY changed)
    // Progress.
    Q_PROPERTY(bool isQueued READ isQueued NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString expectedDuration READ expectedDuration NOTIFY changed)

public:
    // view() casts the screen's View straight to this enum, so the two must list their values in
    // the same order; inserting one here alone would make QML show the wrong view. Loading is 0
    // and Report is 4.
    enum View { Loading, Failure, Setup, Progress, Report };
    Q_ENUM(View)
    enum Options { OptionsLoading, OptionsChoice, OptionsFailed };
    // options() relies on the same kind of cast, from the setup screen's options, so this order
    // must match too. Registering the enum lets QML use the names instead of numbers.
    Q_ENUM(Options)

    explicit ResumeAnalysisWorkspacePresenter(QObject* parent = nullptr);

    // Null before one is set and also once the view model has been destroyed, because the pointer
    // is a QPointer.
    [[nodiscard]] ResumeAnalysisViewModel* viewModel() const { return m_viewModel; }
    // Takes no ownership. Passing null detaches the presenter and resets the screen.
    void setViewModel(ResumeAnalysisViewModel* viewModel);

    [[nodiscard]] View view() const { return static_cast<View>(m_screen.view); }
    // This and the other reference getters point into members that the next rebuild() replaces, so
    // C++ callers should copy what they want to keep.
    [[nodiscard]] const QString& title() const { return m_screen.title; }
    [[nodiscard]] const QString& description() const { return m_screen.description; }
    // Returned by value since it may be a translated fallback instead of the screen's own text;
    // updateLabel() works the same way.
    [[nodiscard]] QString primaryLabel() const;
    // Tests the same id that viewPreviousReport() opens, so a button shown on this condition has a
    // target.
    [[nodiscard]] bool hasPreviousReport() const { return m_screen.previousReportId.has_value(); }
    [[nodiscard]] bool updateFailedNotice() const { return m_screen.updateFailedNotice; }
    [[nodiscard]] bool liveNotice() const { return m_screen.liveNotice; }
    [[nodiscard]] QString updateLabel() const;
    // Never null, and the address is fixed for the presenter's lifetime, which is what allows the
    // property to be CONSTANT. Changes to the content are announced by the report model's own
    // signals.
    [[nodiscard]] ResumeAnalysisReportModel* report() { return &m_report; }
    [[nodiscard]] const ResumeAnalysisWorkspaceScreen& screen() const { return m_screen; }
    [[nodiscard]] QVariantList tierOptions() const;
    // An int so that QML can compare it with the "tier" entry of each option.
    [[nodiscard]] int selectedTier() const { return static_cast<int>(m_setupFacts.selectedTier); }
    [[nodiscard]] Options options() const { return static_cast<Options>(m_setup.options); }
    [[nodiscard]] bool isStarting() const { return m_setupFacts.isStarting; }
    [[nodiscard]] bool resumeSaveFailed() const { return m_setupFacts.resumeSaveFailed; }
    [[nodiscard]] const QString& startLabel() const { return m_setup.startLabel; }
    [[nodiscard]] bool startEnabled() const { return m_setup.startEnabled; }
    [[nodiscard]] const QString& selectedSummary() const { return m_setup.selectedSummary; }
    [[nodiscard]] const QString& issueTitle() const { return m_setup.issueTitle; }
    [[nodiscard]] const QString& issueDescription() const { return m_setup.issueDescription; }
    // False when no attempt is selected, not only when the selected one has left the queue.
    [[nodiscard]] bool isQueued() const { return m_isQueued; }
    [[nodiscard]] const QString& elapsedText() const { return m_elapsedText; }
    [[nodiscard]] const QString& expectedDuration() const { return m_expectedDuration; }

    // The failure view's main button and the report's update button.
    Q_INVOKABLE void primary();
    // Does nothing when the screen has no previous report.
    Q_INVOKABLE void viewPreviousReport();
    // Expects a "tier" value taken from tierOptions(), which is cast back to the enum.
    Q_INVOKABLE void chooseTier(int tier);
    Q_INVOKABLE void start();
    Q_INVOKABLE void retrySave();
    Q_INVOKABLE void retryOptions();

signals:
    // Emitted only when a different view model is set, whereas changed() follows every rebuild,
    // including the one that such a swap causes.
    void viewModelChanged();
    void changed();

private:
    // The only place that refreshes the snapshot members below. A new property should be filled
    // here, ahead of the signal.
    void rebuild();

    // Guarded because the view model is owned elsewhere and may be destroyed first; the actions
    // test it before use.
    QPointer<ResumeAnalysisViewModel> m_viewModel;
    // Kept so that exactly this connection can be dropped when the view model is swapped.
    QMetaObject::Connection m_connection;
    ResumeAnalysisWorkspaceScreen m_screen;
    // Kept beside the setup screen built from it, because some properties, such as the tier
    // options and isStarting, read the facts directly.
    ResumeAnalysisSetupFacts m_setupFacts;
    ResumeAnalysisSetupScreen m_setup;
    bool m_isQueued = false;
    QString m_elapsedText;
    QString m_expectedDuration;
    // Held by value so that it outlives view switches, and with it the record of which rows are
    // open.
    ResumeAnalysisReportModel m_report;
};

} // namespace vantoro
