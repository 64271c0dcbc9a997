/*
 * Reads and writes the parts of a resume analysis report as JSON, with one template doing the work
 * for seven part types. Each part supplies a table of its members, and reading, writing, printing
 * and hashing are loops over that table, so a row added there reaches all four at once. The wire
 * model derives from the domain part and adds no members of its own, which makes the way back to
 * the domain a plain copy. Comparison is the exception: it goes by the domain part's own equality
 * and not by the table.
 */
#pragma once

#include "data/services/api/model/resume_analysis/resume_analysis_json_reader.h"
#include "domain/models/resume_analysis/resume_analysis_report.h"

#include <QHashFunctions>
#include <QStringList>

#include <array>

namespace vantoro {

// One member of a report part: its wire key, its name in the text form, and the text or list
// of texts it fills.
template<typename Domain>
struct ResumeAnalysisReportField {
    // Key and name are kept apart because the two forms spell them differently, as in
    // "strongest_card" on the wire and "strongestCard" in the text form.
    const char* key;
    const char* name;
    // Exactly one of the two member pointers is set in a row. The loops test `text` first and
    // otherwise go through `texts` unchecked, so a row with neither would dereference a null
    // member pointer.
    QString Domain::*text = nullptr;
    QStringList Domain::*texts = nullptr;
};

// A report part on the wire: the domain part's members, read forgivingly (a text or list of
// another kind reads empty), written back under their keys.
template<typename Domain, const auto& Fields, const char* TypeName>
struct ResumeAnalysisReportItemApiModel : Domain {
    // Fails only when the value is no object.
    [[nodiscard]] static Result<ResumeAnalysisReportItemApiModel> fromJson(const Json& json)
    {
        const ResumeAnalysisJsonReader reader(json, QString::fromLatin1(TypeName));
        // Starts as an empty part. Keys outside the table are not looked up, so they leave no
        // trace in the item.
        ResumeAnalysisReportItemApiModel item;
        for (const auto& field : Fields) {
            if (field.text)
                item.*field.text = reader.string(field.key);
            else
                item.*field.texts = ResumeAnalysisJsonReader::stringList(reader.member(field.key));
        }
        // Nothing in the loop returns early, so a value that is no object is reported only here,
        // in place of the item.
        return reader.finish(std::move(item));
    }

    // Writes the key of every row, also for an empty text or list, so the object has the same keys
    // whatever the part holds. A member that read empty because it was missing therefore goes out
    // as "" or [].
    [[nodiscard]] Json toJson() const
    {
        Json json = Json::object();
        for (const auto& field : Fields) {
            if (field.text) {
                json[field.key] = (this->*field.text).toStdString();
                continue;
            }
            // Made an array up front, so that a list without texts is written as [] and not as
            // null.
            Json texts = Json::array();
            for (const QString& text : this->*field.texts)
                texts.push_back(text.toStdString());
            json[field.key] = std::move(texts);
        }
        return json;
    }

    // Gives the type name and then the members in table order. A limit with title "A" and
    // description "B" becomes ResumeAnalysisLimitApiModel(title: A, description: B), and a list of
    // "x" and "y" shows as [x, y]. Values are not escaped, so the form cannot be parsed back
    // reliably.
    [[nodiscard]] QString toString() const
    {
        QStringList members;
        for (const auto& field : Fields) {
            const QString value = field.text ? this->*field.text : u'[' + (this->*field.texts).join(u", "_qs) + u']';
            members.append(QString::fromLatin1(field.name) + u": "_qs + value);
        }
        return QString::fromLatin1(TypeName) + u'(' + members.join(u", "_qs) + u')';
    }

    // Copies just the base part; the derived type has no data to lose by it.
    [[nodiscard]] Domain toDomain() const { return *this; }

    // The defaulted comparison covers the Domain base, so each domain part needs an equality
    // operator of its own.
    friend bool operator==(const ResumeAnalysisReportItemApiModel&, const ResumeAnalysisReportItemApiModel&) = default;

    friend size_t qHash(const ResumeAnalysisReportItemApiModel& item, size_t seed = 0) noexcept
    {
        // Each result is the seed for the next member, so the order of the rows counts as well as
        // the values.
        for (const auto& field : Fields)
            seed = field.text ? qHashMulti(seed, item.*field.text) : qHashMulti(seed, item.*field.texts);
        return seed;
    }
};

// A named constant is needed because a string literal cannot be a template argument. Being an
// inline variable, it is one object in the whole program, which keeps the model the same type
// wherever the header is included.
inline constexpr char kResumeAnalysisHeroApiModelName[] = "ResumeAnalysisHeroApiModel";
// The count must match the rows. Too many rows do not compile, but a count larger than the rows
// does, and leaves entries with a null key and no member for the loops to trip over.
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisHero>, 4> kResumeAnalysisHeroFields{{
    {"title", "title", &ResumeAnalysisHero::title},
    {"subtitle", "subtitle", &ResumeAnalysisHero::subtitle},
    {"strongest_card", "strongestCard", &ResumeAnalysisHero::strongestCard},
    {"bottom_line", "bottomLine", &ResumeAnalysisHero::bottomLine},
}};
using ResumeAnalysisHeroApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisHero, kResumeAnalysisHeroFields, kResumeAnalysisHeroApiModelName>;

inline constexpr char kResumeAnalysisRealityCheckItemApiModelName[] = "ResumeAnalysisRealityCheckItemApiModel";
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisRealityCheckItem>, 7>
    kResumeAnalysisRealityCheckItemFields{{
        {"resume_quote", "resumeQuote", &ResumeAnalysisRealityCheckItem::resumeQuote},
        {"source_section", "sourceSection", &ResumeAnalysisRealityCheckItem::sourceSection},
        {"what_it_claims", "whatItClaims", &ResumeAnalysisRealityCheckItem::whatItClaims},
        {"what_evidence_covers", "whatEvidenceCovers", &ResumeAnalysisRealityCheckItem::whatEvidenceCovers},
        {"the_gap", "theGap", &ResumeAnalysisRealityCheckItem::theGap},
        {"likely_reaction", "likelyReaction", &ResumeAnalysisRealityCheckItem::likelyReaction},
        {"prep_answer", "prepAnswer", &ResumeAnalysisRealityCheckItem::prepAnswer},
    }};
using ResumeAnalysisRealityCheckItemApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisRealityCheckItem, kResumeAnalysisRealityCheckItemFields,
                                       kResumeAnalysisRealityCheckItemApiModelName>;

inline constexpr char kResumeAnalysisProbeMapItemApiModelName[] = "ResumeAnalysisProbeMapItemApiModel";
// A list row passes nullptr for the text pointer and names the list fourth, as three of these
// eight do. "severity" is read as plain text, with no check against known values.
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisProbeMapItem>, 8> kResumeAnalysisProbeMapItemFields{
    {
        {"title", "title", &ResumeAnalysisProbeMapItem::title},
        {"severity", "severity", &ResumeAnalysisProbeMapItem::severity},
        {"uncertainty_tags", "uncertaintyTags", nullptr, &ResumeAnalysisProbeMapItem::uncertaintyTags},
        {"why_probed", "whyProbed", &ResumeAnalysisProbeMapItem::whyProbed},
        {"likely_questions", "likelyQuestions", nullptr, &ResumeAnalysisProbeMapItem::likelyQuestions},
        {"what_holds", "whatHolds", &ResumeAnalysisProbeMapItem::whatHolds},
        {"prep", "prep", &ResumeAnalysisProbeMapItem::prep},
        {"evidence", "evidence", nullptr, &ResumeAnalysisProbeMapItem::evidence},
    }};
using ResumeAnalysisProbeMapItemApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisProbeMapItem, kResumeAnalysisProbeMapItemFields,
                                       kResumeAnalysisProbeMapItemApiModelName>;

inline constexpr char kResumeAnalysisStrongCardApiModelName[] = "ResumeAnalysisStrongCardApiModel";
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisStrongCard>, 6> kResumeAnalysisStrongCardFields{{
    {"title", "title", &ResumeAnalysisStrongCard::title},
    {"evidence", "evidence", nullptr, &ResumeAnalysisStrongCard::evidence},
    {"why_defensible", "whyDefensible", &ResumeAnalysisStrongCard::whyDefensible},
    {"still_unproven", "stillUnproven", &ResumeAnalysisStrongCard::stillUnproven},
    {"comes_with", "comesWith", &ResumeAnalysisStrongCard::comesWith},
    {"how_to_play", "howToPlay", &ResumeAnalysisStrongCard::howToPlay},
}};
using ResumeAnalysisStrongCardApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisStrongCard, kResumeAnalysisStrongCardFields,
                                       kResumeAnalysisStrongCardApiModelName>;

inline constexpr char kResumeAnalysisConsistencyFlagApiModelName[] = "ResumeAnalysisConsistencyFlagApiModel";
// `gapType` is carried as the text that was sent, so an unfamiliar kind of gap passes through
// unchanged.
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisConsistencyFlag>, 5>
    kResumeAnalysisConsistencyFlagFields{{
        {"gap_type", "gapType", &ResumeAnalysisConsistencyFlag::gapType},
        {"title", "title", &ResumeAnalysisConsistencyFlag::title},
        {"detail", "detail", &ResumeAnalysisConsistencyFlag::detail},
        {"benign_reading", "benignReading", &ResumeAnalysisConsistencyFlag::benignReading},
        {"align_action", "alignAction", &ResumeAnalysisConsistencyFlag::alignAction},
    }};
using ResumeAnalysisConsistencyFlagApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisConsistencyFlag, kResumeAnalysisConsistencyFlagFields,
                                       kResumeAnalysisConsistencyFlagApiModelName>;

inline constexpr char kResumeAnalysisLimitApiModelName[] = "ResumeAnalysisLimitApiModel";
// Reading {"title": "A", "description": 5} gives the title "A" and an empty description, not an
// error.
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisLimit>, 2> kResumeAnalysisLimitFields{{
    {"title", "title", &ResumeAnalysisLimit::title},
    {"description", "description", &ResumeAnalysisLimit::description},
}};
using ResumeAnalysisLimitApiModel = ResumeAnalysisReportItemApiModel<ResumeAnalysisLimit, kResumeAnalysisLimitFields,
                                                                     kResumeAnalysisLimitApiModelName>;

inline constexpr char kResumeAnalysisNextStepApiModelName[] = "ResumeAnalysisNextStepApiModel";
// A step without a second action reads with `secondaryAction` empty, so users of the model cannot
// tell a missing key from an empty text.
inline constexpr std::array<ResumeAnalysisReportField<ResumeAnalysisNextStep>, 4> kResumeAnalysisNextStepFields{{
    {"title", "title", &ResumeAnalysisNextStep::title},
    {"description", "description", &ResumeAnalysisNextStep::description},
    {"primary_action", "primaryAction", &ResumeAnalysisNextStep::primaryAction},
    {"secondary_action", "secondaryAction", &ResumeAnalysisNextStep::secondaryAction},
}};
using ResumeAnalysisNextStepApiModel
    = ResumeAnalysisReportItemApiModel<ResumeAnalysisNextStep, kResumeAnalysisNextStepFields,
                                       kResumeAnalysisNextStepApiModelName>;

} // namespace vantoro
