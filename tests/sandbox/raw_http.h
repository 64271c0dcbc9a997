/*
 * Sends one HTTP request through Qt's network classes and waits until it finishes, handing back
 * the bare status and body. The JSON form builds the headers and body, then goes through the raw
 * one. Both block the calling test and need a running Qt application.
 */
#pragma once

#include "support/eventually.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantoro::test {

struct RawReply {
    // Stays 0 when no HTTP answer came, as when the connection was refused.
    int status = 0;
    QByteArray body;
};

// One request as given, with nothing of the app's client around it.
inline RawReply sendRaw(const QByteArray& method, const QUrl& url,
                        const std::vector<std::pair<std::string, std::string>>& headers, const QByteArray& body = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // Declared after the manager, so it is deleted first; the manager would otherwise delete it as
    // its child.
    const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// A JSON request to `base`, with the bearer token when one is given.
inline RawReply sendJson(const QByteArray& method, const QUrl& base, const QString& target,
                         const nlohmann::ordered_json& body, const std::optional<QString>& token)
{
    std::vector<std::pair<std::string, std::string>> headers{{"Content-Type", "application/json"}};
    if (token)
        headers.emplace_back("Authorization", "Bearer " + token->toStdString());
    // A null `body` sends no bytes, while an empty object sends `{}`.
    return sendRaw(method, base.resolved(QUrl(target)), headers,
                   body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
}

} // namespace vantoro::test
