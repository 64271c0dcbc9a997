#pragma once

#include "data/services/api/api_request_cancellation.h"

#include <memory>

namespace vantoro {

// One import's stop signal: once cancelled it stays so, and the upload it was given to
// closes its connection and sends no further slice.
class KnowledgeImportUploadCancellation {
public:
    [[nodiscard]] bool isCancelled() const { return m_request->isCancelled(); }
    void cancel() { m_request->cancel(); }

    // What the upload's connection watches.
    [[nodiscard]] const std::shared_ptr<ApiRequestCancellation>& request() const { return m_request; }

private:
    std::shared_ptr<ApiRequestCancellation> m_request = std::make_shared<ApiRequestCancellation>();
};

} // namespace vantoro
