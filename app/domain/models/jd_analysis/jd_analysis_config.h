#pragma once

#include <QList>
#include <QString>

namespace vantoro {

// One quality level the service offers; `id` goes back as the analysis's "tier".
struct JdAnalysisTier {
    QString id{};
    QString label{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisTier"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisTier&, const JdAnalysisTier&) = default;
};

// The analysis's options: tiers in the service's order and the screenshot limits.
struct JdAnalysisConfig {
    QList<JdAnalysisTier> tiers{};
    qint64 maxImages = 0;
    qint64 maxImageBytes = 0;

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisConfig"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisConfig&, const JdAnalysisConfig&) = default;
};

[[nodiscard]] size_t qHash(const JdAnalysisTier& tier, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisConfig& config, size_t seed = 0) noexcept;

} // namespace vantoro
