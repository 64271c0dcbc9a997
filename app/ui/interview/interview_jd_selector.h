#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "utils/generation.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <functional>
#include <optional>
#include <variant>

namespace vantoro {

// One row of the job-description picker.
struct InterviewJdSelectorRow {
    // What choosing the row attaches.
    InterviewJdAttachment attachment;
    // The current attachment, which no finished analysis on the list holds any more.
    bool missingFromList = false;
    bool selected = false;

    friend bool operator==(const InterviewJdSelectorRow&, const InterviewJdSelectorRow&) = default;
};

// Reads the user's whole list of analyses (`JdAnalysisRepository::listAllAttempts`).
using JdAnalysisListReader = std::function<QCoro::Task<Result<JdAnalysisAttemptList>>()>;

// The finished analyses in list order, after the current attachment when none of them holds it.
[[nodiscard]] QList<InterviewJdSelectorRow>
interviewJdSelectorRows(const QList<JdAnalysisAttemptSummary>& attempts,
                        const std::optional<InterviewJdAttachment>& current);

struct InterviewJdSelected {
    InterviewJdAttachment attachment;

    friend bool operator==(const InterviewJdSelected&, const InterviewJdSelected&) = default;
};
struct InterviewJdCreateRequested {
    friend bool operator==(const InterviewJdCreateRequested&, const InterviewJdCreateRequested&) = default;
};
using InterviewJdSelectorResult = std::variant<InterviewJdSelected, InterviewJdCreateRequested>;

class DialogPresenter;

// The job-description picker's list: the whole list loaded when it opens and on each retry, and
// the rows of the finished analyses. Each row reaches the dialog as a map with "title",
// "missingFromList" and "selected"; the dialog closes with a row's index, or "create".
class InterviewJdSelectorModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showInterviewJdSelectorDialog")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rowMaps NOTIFY changed)

public:
    InterviewJdSelectorModel(JdAnalysisListReader readList, std::optional<InterviewJdAttachment> current,
                             QObject* parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QVariantList rowMaps() const;
    // A new load in place of the last one.
    Q_INVOKABLE void retry();

    // What a closed dialog chose; none when it was closed without a choice.
    [[nodiscard]] std::optional<InterviewJdSelectorResult> resultOf(const QVariant& closedWith) const;

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<void> load();

    JdAnalysisListReader m_readList;
    std::optional<InterviewJdAttachment> m_current;
    QList<InterviewJdSelectorRow> m_rows;
    bool m_loading = false;
    bool m_failed = false;
    Generation m_loads;
};

// Shows the picker over the current screen. Both services are app-wide and outlive it.
[[nodiscard]] QCoro::Task<std::optional<InterviewJdSelectorResult>>
showInterviewJdSelectorDialog(DialogPresenter& dialogs, JdAnalysisListReader readList,
                              std::optional<InterviewJdAttachment> current);

} // namespace vantoro
