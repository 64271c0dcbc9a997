#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vantoro {

// How an interviewer will read one resume, as a finished analysis reports it. Every text may
// be empty; the screens decide what an empty one shows.
struct ResumeAnalysisHero {
    QString title{};
    QString subtitle{};
    QString strongestCard{};
    QString bottomLine{};

    friend bool operator==(const ResumeAnalysisHero&, const ResumeAnalysisHero&) = default;
};

// A claim of the resume held against what backs it.
struct ResumeAnalysisRealityCheckItem {
    QString resumeQuote{};
    QString sourceSection{};
    QString whatItClaims{};
    QString whatEvidenceCovers{};
    QString theGap{};
    QString likelyReaction{};
    QString prepAnswer{};

    friend bool operator==(const ResumeAnalysisRealityCheckItem&, const ResumeAnalysisRealityCheckItem&) = default;
};

// Where the interviewer will dig.
struct ResumeAnalysisProbeMapItem {
    QString title{};
    QString severity{};
    QStringList uncertaintyTags{};
    QString whyProbed{};
    QStringList likelyQuestions{};
    QString whatHolds{};
    QString prep{};
    QStringList evidence{};

    friend bool operator==(const ResumeAnalysisProbeMapItem&, const ResumeAnalysisProbeMapItem&) = default;
};

// A strength the resume can defend.
struct ResumeAnalysisStrongCard {
    QString title{};
    QStringList evidence{};
    QString whyDefensible{};
    QString stillUnproven{};
    QString comesWith{};
    QString howToPlay{};

    friend bool operator==(const ResumeAnalysisStrongCard&, const ResumeAnalysisStrongCard&) = default;
};

// A point that reads unclear or inconsistent.
struct ResumeAnalysisConsistencyFlag {
    QString gapType{};
    QString title{};
    QString detail{};
    QString benignReading{};
    QString alignAction{};

    friend bool operator==(const ResumeAnalysisConsistencyFlag&, const ResumeAnalysisConsistencyFlag&) = default;
};

// What the analysis could not judge.
struct ResumeAnalysisLimit {
    QString title{};
    QString description{};

    friend bool operator==(const ResumeAnalysisLimit&, const ResumeAnalysisLimit&) = default;
};

struct ResumeAnalysisNextStep {
    QString title{};
    QString description{};
    QString primaryAction{};
    QString secondaryAction{};

    friend bool operator==(const ResumeAnalysisNextStep&, const ResumeAnalysisNextStep&) = default;
};

struct ResumeAnalysisReport {
    ResumeAnalysisHero hero{};
    QList<ResumeAnalysisRealityCheckItem> realityCheck{};
    QList<ResumeAnalysisProbeMapItem> probeMap{};
    QList<ResumeAnalysisStrongCard> strongCards{};
    QList<ResumeAnalysisConsistencyFlag> consistencyFlags{};
    QList<ResumeAnalysisLimit> limits{};
    ResumeAnalysisNextStep nextStep{};

    friend bool operator==(const ResumeAnalysisReport&, const ResumeAnalysisReport&) = default;
};

} // namespace vantoro
