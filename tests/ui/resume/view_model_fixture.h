#pragma once

#include "support/virtual_clock.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/scripted_resume_repository.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {

inline const QString kResume = u"7"_qs;
inline const QString kOther = u"8"_qs;

// A resume view model over scripted records; its first page load waits for the test.
class ViewModelFixture : public ::testing::Test {
protected:
    ViewModelFixture()
        : viewModel(std::make_unique<ResumeViewModel>(repository, clock))
    {
    }
    ~ViewModelFixture() override
    {
        viewModel.reset();
        repository.failEverythingWaiting();
    }

    // A document told apart by its owner's name.
    [[nodiscard]] static Resume draft(const QString& name)
    {
        Resume resume;
        resume.personalInfo.name = name;
        return resume;
    }

    [[nodiscard]] static Thread record(int id)
    {
        return Thread{.id = QString::number(id), .title = u"简历 %1"_qs.arg(id)};
    }

    [[nodiscard]] QStringList rowIds() const
    {
        QStringList ids;
        for (const Thread& thread : viewModel->threads()->threads())
            ids.append(thread.id);
        return ids;
    }

    VirtualClock clock;
    ScriptedResumeRepository repository;
    std::unique_ptr<ResumeViewModel> viewModel;
};

} // namespace vantoro::test
