// The sandbox's signed storage keeps an upload only when it carries what was reserved.

#include "raw_http.h"
#include "signed_storage.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// One upload and the status it must get. The signature has three states: nothing sends the
// reserved one, an empty string leaves the header out, and other text is sent in its place.
struct Put {
    const char* name;
    std::optional<std::string> signature; // nothing: the reserved one
    std::string contentType;
    qsizetype size;
    bool knownObject;
    int status;
};

TEST(SignedStorageTest, KeepsOnlyAnUploadThatCarriesWhatWasReserved)
{
    // The reservation below is for 16 bytes with a limit of 32. So 15 bytes are within the limit
    // but the wrong size, 400, while 40 bytes break both rules and must be answered as over the
    // limit, 413.
    const Put cases[] = {
        {"as reserved", std::nullopt, "application/pdf", 16, true, 200},
        {"another signature", "forged", "application/pdf", 16, true, 403},
        {"no signature", "", "application/pdf", 16, true, 403},
        {"another content type", std::nullopt, "text/plain", 16, true, 400},
        {"fewer bytes", std::nullopt, "application/pdf", 15, true, 400},
        {"over the limit", std::nullopt, "application/pdf", 40, true, 413},
        {"no such object", std::nullopt, "application/pdf", 16, false, 404},
    };
    int next = 0;
    for (const Put& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, so an upload kept by one cannot answer for another.
        sandbox::SignedStorage storage;
        const std::string key = "case/" + std::to_string(++next);
        const sandbox::SignedStorage::Reservation target = storage.reserve(key, "application/pdf", 16, 32);
        QUrl url = target.url;
        if (!c.knownObject)
            url.setPath(url.path() + u"-other"_qs);
        std::vector<std::pair<std::string, std::string>> headers{{"Content-Type", c.contentType}};
        // Of the reserved headers just the signature is copied; the content type comes from the
        // row.
        for (const auto& [name, value] : target.headers) {
            if (name == "x-storage-signature" && c.signature != std::optional<std::string>(""))
                headers.emplace_back(name, c.signature.value_or(value));
        }
        const QByteArray body(c.size, 'b');

        EXPECT_EQ(test::sendRaw("PUT", url, headers, body).status, c.status);
        const std::optional<std::string> expected = c.status == 200 ? std::optional(body.toStdString()) : std::nullopt;
        // Looks under the reserved key even when the upload went to another path, so that row also
        // proves the reservation stayed empty.
        EXPECT_EQ(storage.received(key), expected);
    }
}

} // namespace
} // namespace vantoro
