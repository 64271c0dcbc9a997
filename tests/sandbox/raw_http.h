#pragma once

#include "support/eventually.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantoro::test {

struct RawReply {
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
    const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace vantoro::test
