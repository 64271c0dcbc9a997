/*
 * Shared ground for the view model tests. The handlers set here read the fixture's members when a
 * request arrives, so a test can change the config, the list or a detail and the next request sees
 * it. Requests without an answer stay open until the test gives one, which lets it look at the
 * state in between.
 */
#pragma once

#include "data/services/api/api_error.h"
#include "scripted_jd_analysis_repository.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "ui/jd_analysis/jd_analysis_view_model.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vantoro::test {

// The analysis screen's model over a scripted service and the virtual clock: config and page
// 1 answer at once, details from `details` (others wait), uploads and creations wait.
class JdAnalysisViewModelFixture : public testing::Test {
protected:
    using Status = JdAnalysisAttemptStatus;

    JdAnalysisViewModelFixture()
    {
        repository.configs.respond = [this](const auto&) { return config; };
        repository.lists.respond = [this](const int&) {
            return std::optional<Result<JdAnalysisAttemptList>>(Ok{JdAnalysisAttemptList{.attempts = listed}});
        };
        repository.details.respond = [this](const qint64& id) -> std::optional<Result<JdAnalysisAttemptDetail>> {
            const auto found = details.find(id);
            if (found == details.end())
                return std::nullopt;
            return found->second;
        };
        // Counts every change signal, so a test can take the number before a step and show that
        // the step told nobody.
        QObject::connect(&model, &JdAnalysisViewModel::changed, [this] { ++notifications; });
    }
    ~JdAnalysisViewModelFixture() override
    {
        // Disposing must come first: failing the open requests then finds a model that no longer
        // changes or notifies.
        model.dispose();
        repository.failWaiting();
    }

    void setDetail(qint64 id, Status status)
    {
        // Replaces an earlier answer for the same id, so a test can change its mind.
        details.insert_or_assign(id, Ok{ScriptedJdAnalysisRepository::detail(id, status)});
    }
    void failDetail(qint64 id) { details.insert_or_assign(id, Error{ScriptedJdAnalysisRepository::offline()}); }

    [[nodiscard]] std::optional<qint64> shownId() const
    {
        return model.selectedAttempt() ? std::optional(model.selectedAttempt()->attemptId) : std::nullopt;
    }

    // Starts an attach, which waits for its upload's answer.
    QCoro::Task<void> attach(qsizetype size = 10, QString type = u"image/png"_qs, QString name = u"a.png"_qs)
    {
        return model.attachImage(QByteArray(size, 'x'), std::move(type), std::move(name));
    }

    // The low limits let tests reach them with two images or 101 bytes, and two tiers allow a
    // choice other than the first.
    static inline const JdAnalysisConfig kConfig{
        .tiers = {{.id = u"standard"_qs, .label = u"Standard"_qs}, {.id = u"deep"_qs, .label = u"Deep"_qs}},
        .maxImages = 2,
        .maxImageBytes = 100};

    std::optional<Result<JdAnalysisConfig>> config = Result<JdAnalysisConfig>(Ok{kConfig});
    QList<JdAnalysisAttemptSummary> listed{{.attemptId = 5, .status = JdAnalysisAttemptStatus::succeeded},
                                           {.attemptId = 4, .status = JdAnalysisAttemptStatus::failed}};
    std::map<qint64, Result<JdAnalysisAttemptDetail>> details;
    // Declared before the model, as is the clock, so that both exist before it and outlive it.
    ScriptedJdAnalysisRepository repository;
    VirtualClock clock;
    JdAnalysisViewModel model{repository, clock};
    int notifications = 0;
};

} // namespace vantoro::test
