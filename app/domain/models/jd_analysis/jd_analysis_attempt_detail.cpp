/*
 * Builds the text forms and hashes of the analysis values, including the tier and the config,
 * which are declared in a header of their own. Each toString() hands its member names and texts to
 * textForm, and each qHash mixes the same members that the defaulted equality compares, so equal
 * values hash equal. A member added to one of these structs joins operator== by itself, but has to
 * be added to toString() and qHash by hand.
 */
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"

#include "domain/models/interview/hash_optional.h"
#include "domain/models/jd_analysis/jd_analysis_config.h"
#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

QString JdAnalysisTier::toString() const
{
    return textForm("JdAnalysisTier", {{"id", id}, {"label", label}});
}

QString JdAnalysisConfig::toString() const
{
    return textForm("JdAnalysisConfig",
                    {{"tiers", describe(tiers)},
                     {"maxImages", QString::number(maxImages)},
                     {"maxImageBytes", QString::number(maxImageBytes)}});
}

QString JdAnalysisAttemptDetail::toString() const
{
    return textForm("JdAnalysisAttemptDetail",
                    {{"attemptId", QString::number(attemptId)},
                     {"status", enumText(status)},
                     {"tierId", describe(tierId)},
                     {"report", describe(report)},
                     {"rawJdText", describe(rawJdText)},
                     {"errorCode", describe(errorCode)},
                     {"errorMessage", describe(errorMessage)}});
}

QString JdAnalysisCreateResult::toString() const
{
    return textForm("JdAnalysisCreateResult",
                    {{"attemptId", QString::number(attemptId)}, {"status", enumText(status)}});
}

// An upload of 2048 bytes shows as "<2048 bytes>", so two different images of one size and content
// type have the same text; compare the values, not their texts.
QString JdAnalysisImageUploadInput::toString() const
{
    // The bytes are an image: their count says enough.
    return textForm("JdAnalysisImageUploadInput",
                    {{"bytes", u"<"_qs + QString::number(bytes.size()) + u" bytes>"_qs}, {"contentType", contentType}});
}

size_t qHash(const JdAnalysisTier& tier, size_t seed) noexcept
{
    return qHashMulti(seed, tier.id, tier.label);
}

size_t qHash(const JdAnalysisConfig& config, size_t seed) noexcept
{
    // The tiers are folded into one number before the seed comes in. Their order counts here as it
    // does in equality.
    return qHashMulti(seed, qHashRange(config.tiers.cbegin(), config.tiers.cend()), config.maxImages,
                      config.maxImageBytes);
}

size_t qHash(const JdAnalysisAttemptDetail& detail, size_t seed) noexcept
{
    // Every step passes the hash so far on as the next seed; handing the caller's seed to a later
    // step would drop the members mixed in before it.
    seed = qHashMulti(seed, detail.attemptId, detail.status);
    seed = qHashOptional(detail.tierId, seed);
    seed = qHashOptional(detail.report, seed);
    seed = qHashOptional(detail.rawJdText, seed);
    seed = qHashOptional(detail.errorCode, seed);
    return qHashOptional(detail.errorMessage, seed);
}

size_t qHash(const JdAnalysisCreateResult& result, size_t seed) noexcept
{
    return qHashMulti(seed, result.attemptId, result.status);
}

size_t qHash(const JdAnalysisImageUploadInput& input, size_t seed) noexcept
{
    // Unlike the text form, this reads the image bytes themselves, so its cost grows with their
    // size.
    return qHashMulti(seed, input.bytes, input.contentType);
}

} // namespace vantoro
