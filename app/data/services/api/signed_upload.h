#pragma once

#include "data/services/api/api_request_cancellation.h"
#include "utils/http_client_factory.h"
#include "utils/result.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vantoro {

// Where the service wants an upload's bytes: an address it signed, with the method and
// headers the signature covers.
struct SignedUploadTarget {
    QString url;
    // "PUT" when blank.
    QString method;
    // In the service's order.
    QList<std::pair<QString, QString>> headers;
};

// Why a signed upload failed: "invalid_target" (nothing was sent), "transport_failed", or
// "http_" and the status.
class SignedUploadException final : public Exception {
public:
    explicit SignedUploadException(QString code);

    [[nodiscard]] const QString& code() const { return m_code; }
    // The status the storage refused the bytes with; none when it did not answer.
    [[nodiscard]] std::optional<int> httpStatus() const;
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
};

// Sends bytes straight to a storage address the service handed out. The address carries its
// own credentials, so nothing of the app's goes with it: no token, no base headers, no
// redirect. Only https is allowed, plain http only to loopback while the service itself is
// on loopback (tests, the sandbox); only PUT and POST; hop-by-hop and other headers that
// could change the connection are dropped. The body goes out in chunks of at most
// `kChunkBytes`; the reply is read bounded and dropped.
class SignedUpload {
public:
    // The share of the bytes handed to the network, from 0 to 1: told at the start, as each
    // whole chunk has gone, and at the end.
    using Progress = std::function<void(double)>;

    static constexpr qint64 kChunkBytes = 64 * 1024;

    SignedUpload(HttpClientFactory clients, bool loopbackHttpAllowed);

    // `cancellation` aborts the upload in flight; `contentType`, when given, is sent unless the
    // target names its own "content-type".
    [[nodiscard]] QCoro::Task<Result<void>> send(SignedUploadTarget target, QByteArray bytes,
                                                 std::optional<QString> contentType, Progress onProgress = {},
                                                 std::shared_ptr<ApiRequestCancellation> cancellation = {}) const;

private:
    HttpClientFactory m_clients;
    bool m_loopbackHttpAllowed;
};

} // namespace vantoro
