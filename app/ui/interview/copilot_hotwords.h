#pragma once

#include "domain/models/interview/interview_hotword.h"
#include "utils/exception.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace vantoro {

class CopilotSettings;
class InterviewCatalogRepository;

// The user's professional terms as the service keeps them, and their replacement and
// generation from the chosen resume and job description.
class CopilotHotwords final : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxTerms = 200;
    static constexpr qsizetype kMaxTermLength = 64;

    CopilotHotwords(InterviewCatalogRepository& catalogs, const CopilotSettings& settings, QObject* parent = nullptr);

    [[nodiscard]] const QList<InterviewHotword>& interviewHotwords() const { return m_hotwords; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] bool isGenerating() const { return m_generating; }
    // Of the last load, save or generation; none after one that succeeded.
    [[nodiscard]] const std::optional<Failure>& error() const { return m_error; }

    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> reloadInterviewHotwords();
    // Trimmed, without empty texts and without repeats that differ only in letter case.
    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> replaceInterviewHotwords(QStringList texts);
    // Suggestions only: the service stores nothing and the list here stays as it is.
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordGeneration>> generateInterviewHotwords();

signals:
    void changed();

private:
    // Sets `flag`, runs `call`, keeps its failure, clears `flag`.
    template<typename T>
    [[nodiscard]] QCoro::Task<Result<T>> tracked(bool CopilotHotwords::*flag, QCoro::Task<Result<T>> call);

    InterviewCatalogRepository& m_catalogs;
    const CopilotSettings& m_settings;
    QList<InterviewHotword> m_hotwords;
    bool m_loading = false;
    bool m_saving = false;
    bool m_generating = false;
    std::optional<Failure> m_error;
};

} // namespace vantoro
