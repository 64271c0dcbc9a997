#pragma once

#include "utils/exception.h"

#include <QUrl>

namespace vantoro {

// The network failed: no route, refused or reset connection, TLS, or a request aborted in
// flight. The address never carries its query, which may hold a token.
class NetworkException final : public Exception {
public:
    NetworkException(QString message, QUrl url);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
    QString m_address;
};

} // namespace vantoro
