#pragma once

#include "data/services/api/api_request_cancellation.h"

namespace vantoro {

// One import's stop signal, the uploads' one cancellation under the import's name: once
// cancelled it stays so, and the upload it was given to closes its connection and sends no
// further slice.
class KnowledgeImportUploadCancellation final : public ApiRequestCancellation { };

} // namespace vantoro
