#pragma once

#include "domain/models/interview/thread.h"

#include <QCoroTask>

namespace vantoro {

// Shows one resume record, which holds its document, until the user leaves it: a page of its
// own on narrow windows, a panel over the list on wide ones.
class ResumeDetailPresenter {
public:
    virtual ~ResumeDetailPresenter() = default;
    ResumeDetailPresenter(const ResumeDetailPresenter&) = delete;
    ResumeDetailPresenter& operator=(const ResumeDetailPresenter&) = delete;
    ResumeDetailPresenter(ResumeDetailPresenter&&) = delete;
    ResumeDetailPresenter& operator=(ResumeDetailPresenter&&) = delete;

    // `onAnalysis` opens the analysis tab instead of the content. Completes once it is closed.
    [[nodiscard]] virtual QCoro::Task<void> present(Thread record, bool onAnalysis, bool expanded) = 0;

protected:
    ResumeDetailPresenter() = default;
};

} // namespace vantoro
