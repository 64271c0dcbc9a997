#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <utility>

namespace vantoro {

// Where one screenshot's bytes go: the storage key to send back, the signed address, its
// method ("PUT" when missing) and the headers the signature covers, in the service's order.
struct JdAnalysisImageUploadTargetApiModel {
    QString key{};
    QString url{};
    QString method = QStringLiteral("PUT");
    QList<std::pair<QString, QString>> headers{};
    qint64 expiresAt = 0;

    [[nodiscard]] static Result<JdAnalysisImageUploadTargetApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisImageUploadTargetApiModel"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisImageUploadTargetApiModel&, const JdAnalysisImageUploadTargetApiModel&)
        = default;
};

[[nodiscard]] size_t qHash(const JdAnalysisImageUploadTargetApiModel& target, size_t seed = 0) noexcept;

} // namespace vantoro
