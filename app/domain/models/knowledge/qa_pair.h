#pragma once

#include "utils/json.h"

#include <QList>
#include <QObject>
#include <QString>

namespace vantoro {

// One entry of the user's knowledge base: matching keywords and the reference answer the
// live interview may draw on.
struct QaPair {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString answer MEMBER answer)

public:
    QString id{};
    QString question{};
    QString answer{};

    [[nodiscard]] static QString typeName() { return u"QaPair"_qs; }
    [[nodiscard]] QString toString() const;
    // {"id", "question", "answer"}; never sent to the service.
    [[nodiscard]] Json toJson() const;

    friend bool operator==(const QaPair&, const QaPair&) = default;
};

// One page of the user's knowledge items.
struct GetQaPairsResponse {
    QList<QaPair> pairs{};
    qint64 total = 0;
    qint64 totalPage = 0;

    [[nodiscard]] static QString typeName() { return u"GetQaPairsResponse"_qs; }
    [[nodiscard]] QString toString() const;
    // {"pairs", "total", "total_page"}; never sent to the service.
    [[nodiscard]] Json toJson() const;

    friend bool operator==(const GetQaPairsResponse&, const GetQaPairsResponse&) = default;
};

} // namespace vantoro
