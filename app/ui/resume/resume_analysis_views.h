#pragma once

#include "utils/page_navigator.h"

#include <QUrl>

#include <functional>

namespace vantoro {

class ResumeAnalysisViewModel;

// How the resume screens show a resume's analysis. Until the analysis screens are part of the
// app each view is a card that names it.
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

[[nodiscard]] ResumeAnalysisViews placeholderResumeAnalysisViews();

} // namespace vantoro
