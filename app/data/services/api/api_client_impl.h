#pragma once

#include "data/services/api/base_api_client.h"

namespace vantoro {

// The client that start-up creates; all behaviour lives in the base.
class ApiClientImpl final : public BaseApiClient {
public:
    using BaseApiClient::BaseApiClient;
};

} // namespace vantoro
