#pragma once

#include "utils/page_navigator.h"

#include <QUrl>

#include <functional>

namespace vantoro {

class ResumeAnalysisViewModel;

// How the resume screens show a resume's analysis.
struct ResumeAnalysisViews {
    // The analysis tab: a component made with `viewModel` (ResumeAnalysisViewModel) and
    // `compact` (bool); its `startInterviewRequested()` takes the resume into an interview.
    QUrl workspaceView;
    // The analysis history, pushed and awaited; choosing an attempt there selects it.
    std::function<PageRoute(ResumeAnalysisViewModel*, PageNavigator&)> historyPage;
    // Each resume row's status control: a component made with `summary`
    // (ResumeAnalysisResumeSummary) and `loading` (bool), 140 to 180 wide; it emits `activated()`.
    QUrl statusAction;
};

// The analysis tab, history page and status action of the app.
[[nodiscard]] ResumeAnalysisViews appResumeAnalysisViews();

} // namespace vantoro
