#pragma once

#include "utils/coded_exception.h"

namespace vantoro {

// The desktop refused the phone, or answered in a way it cannot use.
class PcRelayClientException final : public CodedException {
public:
    PcRelayClientException(QString code, QString message)
        : CodedException(u"PcRelayClientException"_qs, std::move(code), std::move(message))
    {
    }
};

} // namespace vantoro
