#pragma once

#include "domain/models/jd_analysis/jd_analysis_report.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// The report as the service sends it. Each member is read leniently (missing or null texts
// and lists are empty) but strictly by kind: a member or element of the wrong kind fails the
// whole report.

struct JdAnalysisHeroApiModel {
    // Starts empty, and a missing or null title reads as empty too, so a finished model no longer
    // shows which of the three the service sent.
    QString title{};
    QString subtitle{};

    [[nodiscard]] static Result<JdAnalysisHeroApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisHero toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisHeroApiModel&, const JdAnalysisHeroApiModel&) = default;
};

struct JdAnalysisValidationPointApiModel {
    QString title{};
    QString summary{};
    // Order counts in equality: evidence of "a", "b" is unequal to "b", "a".
    QStringList evidence{};

    [[nodiscard]] static Result<JdAnalysisValidationPointApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisValidationPoint toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisValidationPointApiModel&, const JdAnalysisValidationPointApiModel&)
        = default;
};

struct JdAnalysisCapabilityItemApiModel {
    QString name{};
    QString signal{};
    QString why{};
    QStringList evidence{};

    [[nodiscard]] static Result<JdAnalysisCapabilityItemApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisCapabilityItem toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCapabilityItemApiModel&, const JdAnalysisCapabilityItemApiModel&) = default;
};

struct JdAnalysisCapabilitySectionApiModel {
    QString title{};
    QString summary{};
    QList<JdAnalysisCapabilityItemApiModel> items{};
    // Belongs to the section as a whole; each item carries a list of its own.
    QStringList evidence{};

    [[nodiscard]] static Result<JdAnalysisCapabilitySectionApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisCapabilitySection toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCapabilitySectionApiModel&, const JdAnalysisCapabilitySectionApiModel&)
        = default;
};

struct JdAnalysisQuestionFamilyApiModel {
    // Plain text with no enum behind it, so the type admits values the program does not know, and
    // code that branches on it needs a default case.
    QString priority{};
    QString title{};
    QString summary{};
    QStringList possibleQuestions{};
    QStringList evidence{};
    QString goodSignal{};
    QString riskSignal{};

    [[nodiscard]] static Result<JdAnalysisQuestionFamilyApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisQuestionFamily toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisQuestionFamilyApiModel&, const JdAnalysisQuestionFamilyApiModel&) = default;
};

struct JdAnalysisPreparationCaseApiModel {
    QString title{};
    QString why{};
    QStringList proofPoints{};
    QStringList evidence{};

    [[nodiscard]] static Result<JdAnalysisPreparationCaseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisPreparationCase toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisPreparationCaseApiModel&, const JdAnalysisPreparationCaseApiModel&)
        = default;
};

struct JdAnalysisLimitApiModel {
    QString title{};
    QString description{};

    [[nodiscard]] static Result<JdAnalysisLimitApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisLimit toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisLimitApiModel&, const JdAnalysisLimitApiModel&) = default;
};

struct JdAnalysisNextStepApiModel {
    QString title{};
    QString description{};
    QString primaryAction{};
    QString secondaryAction{};

    [[nodiscard]] static Result<JdAnalysisNextStepApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisNextStep toDomain() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisNextStepApiModel&, const JdAnalysisNextStepApiModel&) = default;
};

struct JdAnalysisReportApiModel {
    // Held by value and not as an optional, so a report cannot express a missing hero; a
    // default-built one merely has empty texts.
    JdAnalysisHeroApiModel hero{};
    QList<JdAnalysisValidationPointApiModel> validationPoints{};
    QList<JdAnalysisCapabilitySectionApiModel> capabilityMap{};
    QList<JdAnalysisQuestionFamilyApiModel> questionFamilies{};
    QList<JdAnalysisPreparationCaseApiModel> preparationCases{};
    QList<JdAnalysisLimitApiModel> limits{};
    JdAnalysisNextStepApiModel nextStep{};

    // "hero" and "next_step" are required objects.
    [[nodiscard]] static Result<JdAnalysisReportApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] JdAnalysisReport toDomain() const;
    // Static, so a failure can name the type before any instance exists.
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisReportApiModel"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisReportApiModel&, const JdAnalysisReportApiModel&) = default;
};

// The detail's "report": absent when it is no object or any part of it fails to read, so a
// broken report never costs the rest of the attempt.
[[nodiscard]] std::optional<JdAnalysisReportApiModel> jdAnalysisReportFromJson(const Json* value);

// These overloads sit in the namespace of their argument types, so that QHash and QSet find them
// by argument-dependent lookup. Values that compare equal must get the same hash for the same
// seed, or a lookup misses stored entries; a member left out of the hash only adds collisions.
// They are noexcept, so an exception that escapes one ends the program.
[[nodiscard]] size_t qHash(const JdAnalysisHeroApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisValidationPointApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCapabilityItemApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCapabilitySectionApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisQuestionFamilyApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisPreparationCaseApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisLimitApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisNextStepApiModel& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisReportApiModel& value, size_t seed = 0) noexcept;

} // namespace vantoro
