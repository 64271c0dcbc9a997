#pragma once

#include "utils/delete_later.h"
#include "utils/exception.h"

#include <QNetworkReply>

#include <memory>
#include <optional>

namespace vantoro {

using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

// The HTTP status when the server answered; none when the connection itself failed.
[[nodiscard]] std::optional<int> httpStatus(const QNetworkReply& reply);

// The failure of a reply whose connection failed, its address without the query.
[[nodiscard]] Failure connectionFailure(const QNetworkReply& reply);

} // namespace vantoro
