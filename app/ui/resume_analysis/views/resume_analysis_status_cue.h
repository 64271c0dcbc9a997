/*
 * Exposes a small QML object with two inputs, the summary and the preparing flag, and three
 * outputs computed from them. Inputs and outputs share one signal, so setting either input
 * refreshes whatever is bound to the outputs.
 */
#pragma once

#include "application/resume_analysis/resume_analysis_summary.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// What a resume row's analysis status action says, in which colour, from the resume's summary.
class ResumeAnalysisStatusCue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::ResumeAnalysisResumeSummary summary READ summary WRITE setSummary NOTIFY changed)
    Q_PROPERTY(bool preparing READ preparing WRITE setPreparing NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] const ResumeAnalysisResumeSummary& summary() const { return m_summary; }
    void setSummary(const ResumeAnalysisResumeSummary& summary);
    [[nodiscard]] bool preparing() const { return m_preparing; }
    void setPreparing(bool preparing);

    // These return by value because they are computed per call; there is no stored text to refer
    // to.
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString actionText() const;
    [[nodiscard]] QColor color() const;

signals:
    // A new derived property can use this signal too, as long as it depends only on the two
    // members below.
    void changed();

private:
    ResumeAnalysisResumeSummary m_summary;
    bool m_preparing = false;
};

} // namespace vantoro
