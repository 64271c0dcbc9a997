#pragma once

#include "jd_analysis_report_section_model.h"
#include "ui/jd_analysis/jd_analysis_report_layout.h"
#include "ui/jd_analysis/views/jd_analysis_screen_binding.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/jd_analysis/jd_analysis_screen_model.h")

namespace vantoro {

class JdAnalysisScreenModel;

// The shown attempt of a job-description screen as its report view binds it: the header, the
// note when its following stopped, and the sections. Rebuilt on each change of the view model;
// what did not change is not announced again.
class JdAnalysisReportPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::JdAnalysisScreenModel* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool showUseAction READ showUseAction WRITE setShowUseAction NOTIFY showUseActionChanged)
    Q_PROPERTY(bool hasAttempt READ hasAttempt NOTIFY headerChanged)
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headerChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY headerChanged)
    Q_PROPERTY(int statusTone READ statusTone NOTIFY headerChanged)
    Q_PROPERTY(bool hasUseAction READ hasUseAction NOTIFY headerChanged)
    // Why the shown attempt is no longer followed; empty while it is or when it ended.
    Q_PROPERTY(QString followNote READ followNote NOTIFY headerChanged)
    Q_PROPERTY(vantoro::JdAnalysisReportSectionModel* sections READ sections CONSTANT)

public:
    explicit JdAnalysisReportPresenter(QObject* parent = nullptr);

    [[nodiscard]] JdAnalysisScreenModel* screen() const { return m_binding.screen(); }
    void setScreen(JdAnalysisScreenModel* screen);
    [[nodiscard]] bool showUseAction() const { return m_showUseAction; }
    void setShowUseAction(bool show);

    [[nodiscard]] bool hasAttempt() const { return m_hasAttempt; }
    [[nodiscard]] const QString& title() const { return m_header.title; }
    [[nodiscard]] const QString& subtitle() const { return m_header.subtitle; }
    [[nodiscard]] const QString& statusLabel() const { return m_header.statusLabel; }
    [[nodiscard]] int statusTone() const { return m_header.statusTone; }
    [[nodiscard]] bool hasUseAction() const { return m_header.useAction.has_value(); }
    [[nodiscard]] const QString& followNote() const { return m_followNote; }
    [[nodiscard]] JdAnalysisReportSectionModel* sections() { return &m_sections; }

    // Hands the shown analysis to an interview; nothing when the header offers no such action.
    Q_INVOKABLE void useForInterview();
    // Follows again the shown attempt whose following stopped.
    Q_INVOKABLE void resumeFollow();

signals:
    void screenChanged();
    void showUseActionChanged();
    void headerChanged();

private:
    void rebuild();

    JdAnalysisScreenBinding m_binding;
    bool m_showUseAction = false;
    bool m_hasAttempt = false;
    JdAnalysisReportHeader m_header;
    QString m_followNote;
    JdAnalysisReportSectionModel m_sections;
};

} // namespace vantoro
