#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace vantoro::sandbox {

// Object storage on an origin of its own that takes signed uploads, as the service's storage
// does: each reservation gives an address and a signature header; a PUT there must carry
// the signature, the reserved content type and exactly the reserved number of bytes, at most
// the reservation's limit. Anything else is refused and nothing is kept. The server's
// threads share it.
class SignedStorage {
public:
    struct Reservation {
        QUrl url;
        std::string method = "PUT";
        test::WireHeaders headers;
        qint64 maxBytes = 0;
    };

    SignedStorage();

    // A place for one object of `size` bytes of `contentType`; `key` names it within the run.
    [[nodiscard]] Reservation reserve(const std::string& key, const std::string& contentType, qint64 size,
                                      qint64 maxBytes);
    // The bytes stored under `key`, once an upload there succeeded.
    [[nodiscard]] std::optional<std::string> received(const std::string& key);

    [[nodiscard]] QUrl baseUrl() const { return m_http.baseUrl(); }
    [[nodiscard]] test::RequestLog& requests() { return m_http.requests(); }

private:
    struct Slot {
        std::string signature;
        std::string contentType;
        qint64 size = 0;
        qint64 maxBytes = 0;
        std::optional<std::string> bytes;
    };

    [[nodiscard]] test::ServiceReply store(const test::RecordedRequest& request);

    test::FakeService m_http;
    std::mutex m_mutex;
    std::map<std::string, Slot> m_slots;
    unsigned long m_signatures = 0;
};

} // namespace vantoro::sandbox
