#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

namespace vantoro {

// A knowledge item on the wire: {"id", "q", "a"}, each a required text.
struct QaPairApiModel {
    QString id{};
    QString question{};
    QString answer{};

    [[nodiscard]] static Result<QaPairApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"QaPairApiModel"_qs; }
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const QaPairApiModel&, const QaPairApiModel&) = default;
};

// One page of knowledge items: "pairs" (absent or null: none), "total" and "total_page"
// (required numbers, truncated).
struct GetQaPairsResponseApiModel {
    QList<QaPairApiModel> pairs{};
    qint64 total = 0;
    qint64 totalPage = 0;

    [[nodiscard]] static Result<GetQaPairsResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"GetQaPairsResponseApiModel"_qs; }
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const GetQaPairsResponseApiModel&, const GetQaPairsResponseApiModel&) = default;
};

} // namespace vantoro
