/*
 * Declares the configuration reply and the tier records nested in it. A config owns its tiers by
 * value, and both types offer the same conversions, which lets list helpers treat a tier like
 * other records.
 */
#pragma once

#include "domain/models/jd_analysis/jd_analysis_config.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

namespace vantoro {

// One element of "tiers": both members required texts.
struct JdAnalysisTierApiModel {
    QString id{};
    QString label{};

    [[nodiscard]] static Result<JdAnalysisTierApiModel> fromJson(const Json& json);
    // Writes the same keys that fromJson requires.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisTier toDomain() const;
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisTierApiModel"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisTierApiModel&, const JdAnalysisTierApiModel&) = default;
};

// The config reply; missing members give no tiers and limits of 0.
struct JdAnalysisConfigApiModel {
    QList<JdAnalysisTierApiModel> tiers{};
    // A limit of 0 may have been sent or may stand for a missing member; the record does not keep
    // the difference.
    qint64 maxImages = 0;
    qint64 maxImageBytes = 0;

    [[nodiscard]] static Result<JdAnalysisConfigApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisConfig toDomain() const;
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisConfigApiModel"); }
    [[nodiscard]] QString toString() const;
    // The order of the tiers counts here, as it does in qHash.
    friend bool operator==(const JdAnalysisConfigApiModel&, const JdAnalysisConfigApiModel&) = default;
};

// The tier overload is what the config's hash uses for its elements.
[[nodiscard]] size_t qHash(const JdAnalysisTierApiModel& tier, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisConfigApiModel& config, size_t seed = 0) noexcept;

} // namespace vantoro
