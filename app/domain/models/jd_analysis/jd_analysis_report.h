/*
 * Holds a job-description report as a tree of plain values: one hero, one next step and five lists
 * of parts between them, where a capability section in turn holds a list of items. The parts own
 * their data and have no links back to the report. Each type compares by value and has a text form
 * and a hash, and the report's versions are built from those of its parts. The structs are
 * aggregates, so positional braces follow the declaration order, and a member inserted in the
 * middle shifts the values after it.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vantoro {

// What a finished job-description analysis tells the candidate: every text is present (maybe
// empty) and every list is present (maybe empty), in the service's order.

struct JdAnalysisHero {
    QString title{};
    QString subtitle{};

    // Repeats the literal that toString() passes on; the two have to change together.
    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisHero"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisHero&, const JdAnalysisHero&) = default;
};

// The text-form template reads these members by name, so renaming one here means changing the
// template and the other models that use it.
struct JdAnalysisValidationPoint {
    QString title{};
    QString summary{};
    QStringList evidence{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisValidationPoint"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisValidationPoint&, const JdAnalysisValidationPoint&) = default;
};

// One entry of a capability section, which holds its items by value; that is why this type is
// declared first.
struct JdAnalysisCapabilityItem {
    QString name{};
    QString signal{};
    QString why{};
    QStringList evidence{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisCapabilityItem"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCapabilityItem&, const JdAnalysisCapabilityItem&) = default;
};

// Evidence exists on two levels: the section's own list is separate from the list each item
// carries, and neither is derived from the other.
struct JdAnalysisCapabilitySection {
    QString title{};
    QString summary{};
    QList<JdAnalysisCapabilityItem> items{};
    QStringList evidence{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisCapabilitySection"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisCapabilitySection&, const JdAnalysisCapabilitySection&) = default;
};

struct JdAnalysisQuestionFamily {
    QString priority{}; // free text of the service's; the app does not read it
    QString title{};
    QString summary{};
    // One string per question, in contrast to the single texts around it.
    QStringList possibleQuestions{};
    QStringList evidence{};
    QString goodSignal{};
    QString riskSignal{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisQuestionFamily"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisQuestionFamily&, const JdAnalysisQuestionFamily&) = default;
};

// Proof points and evidence are separate lists, with no pairing by index between them.
struct JdAnalysisPreparationCase {
    QString title{};
    QString why{};
    QStringList proofPoints{};
    QStringList evidence{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisPreparationCase"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisPreparationCase&, const JdAnalysisPreparationCase&) = default;
};

// Has only two texts, yet is a type of its own, so that a limit cannot be passed where another
// part is expected.
struct JdAnalysisLimit {
    QString title{};
    QString description{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisLimit"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisLimit&, const JdAnalysisLimit&) = default;
};

// Both actions are plain texts, and either may be empty; nothing here ties them to a command.
struct JdAnalysisNextStep {
    QString title{};
    QString description{};
    QString primaryAction{};
    QString secondaryAction{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisNextStep"); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const JdAnalysisNextStep&, const JdAnalysisNextStep&) = default;
};

// The hero and the next step are held directly, so a default-constructed report has both, with
// empty texts, and five empty lists.
struct JdAnalysisReport {
    JdAnalysisHero hero{};
    QList<JdAnalysisValidationPoint> validationPoints{};
    QList<JdAnalysisCapabilitySection> capabilityMap{};
    QList<JdAnalysisQuestionFamily> questionFamilies{};
    QList<JdAnalysisPreparationCase> preparationCases{};
    QList<JdAnalysisLimit> limits{};
    JdAnalysisNextStep nextStep{};

    [[nodiscard]] static QString typeName() { return QStringLiteral("JdAnalysisReport"); }
    [[nodiscard]] QString toString() const;
    // Compares deeply, down to the items of each section. Two reports with the same entries in
    // another order are unequal.
    friend bool operator==(const JdAnalysisReport&, const JdAnalysisReport&) = default;
};

// The report's hash calls the overloads for its parts, and the list hashing picks one by element
// type, so a new part type needs its own overload here.
[[nodiscard]] size_t qHash(const JdAnalysisHero& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisValidationPoint& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCapabilityItem& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisCapabilitySection& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisQuestionFamily& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisPreparationCase& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisLimit& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisNextStep& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const JdAnalysisReport& value, size_t seed = 0) noexcept;

} // namespace vantoro
