#pragma once

#include "data/repositories/jd_analysis/jd_analysis_attached_image.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "utils/clock.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

// Starts analyses: each screenshot goes up on an upload of its own, and every submission is
// a new request under an id never sent before, so the service tells a repeat from a retry.
class JdAnalysisStarter {
public:
    using RequestIdSource = std::function<QString()>;

    // `repository` must outlive the starter.
    JdAnalysisStarter(JdAnalysisRepository& repository, RequestIdSource newRequestId)
        : m_repository(repository)
        , m_newRequestId(std::move(newRequestId))
    {
    }

    // The storage key of the uploaded screenshot.
    QCoro::Task<Result<QString>> upload(JdAnalysisImageUploadInput input,
                                        std::shared_ptr<JdAnalysisUploadCancellation> cancellation)
    {
        return m_repository.uploadImage(std::move(input), std::move(cancellation));
    }

    QCoro::Task<Result<JdAnalysisCreateResult>> create(QStringList imageKeys, QString jdText,
                                                       std::optional<QString> tierId)
    {
        return m_repository.createAnalysis(std::move(imageKeys), std::move(jdText), m_newRequestId(),
                                           std::move(tierId));
    }

    // Microseconds since 1970 as text, larger each time even within one microsecond.
    [[nodiscard]] static RequestIdSource microsecondIds(Clock& clock)
    {
        return [&clock, last = qint64(0)]() mutable {
            last = std::max(clock.now().toMSecsSinceEpoch() * 1000, last + 1);
            return QString::number(last);
        };
    }

private:
    JdAnalysisRepository& m_repository;
    RequestIdSource m_newRequestId;
};

} // namespace vantoro
