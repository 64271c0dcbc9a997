/*
 * Reads the members of one JSON object by key and remembers the first failure instead of stopping
 * at it. Keyed lookups go through member, which turns a missing key into null; the typed reads
 * then decide whether null or a wrong type means an empty value or a failure. Callers read
 * everything they need and call finish last, since only finish reports what went wrong.
 */
#include "data/services/api/model/resume_analysis/resume_analysis_json_reader.h"

#include "utils/format_error.h"
#include "utils/json_object_reader.h"

#include <array>
#include <utility>

namespace vantoro {

namespace {

// member returns a reference, so its null has to outlive the call; a local one would dangle.
const Json kNull = nullptr;

// Each pair holds a pointer to its word, which gives words of different lengths one element type.
// Positions matter as well: statusToWire uses the status as an index, so a new status needs its
// row at the matching place.
constexpr std::array kStatusWords{
    std::pair{u"queued", ResumeAnalysisAttemptStatus::queued},
    std::pair{u"running", ResumeAnalysisAttemptStatus::running},
    std::pair{u"succeeded", ResumeAnalysisAttemptStatus::succeeded},
    std::pair{u"failed", ResumeAnalysisAttemptStatus::failed},
    std::pair{u"abandoned", ResumeAnalysisAttemptStatus::abandoned},
};

QString keyText(const char* key)
{
    return QString::fromLatin1(key);
}

} // namespace

// Only a reference to the JSON is kept, so the JSON must outlive the reader. After a non-object,
// later reads all see null and their failures are ignored.
ResumeAnalysisJsonReader::ResumeAnalysisJsonReader(const Json& json, const QString& context)
    : m_json(json)
{
    if (!json.is_object())
        fail(context + u" must be an object"_qs);
}

void ResumeAnalysisJsonReader::fail(Error failure)
{
    // For an empty object, the missing attempt_id is recorded and the missing status after it is
    // dropped.
    if (!m_failure)
        m_failure = std::move(failure);
}

void ResumeAnalysisJsonReader::fail(const QString& message)
{
    fail(formatError(message));
}

const Json& ResumeAnalysisJsonReader::member(const char* key) const
{
    if (!m_json.is_object())
        return kNull;
    const auto found = m_json.find(key);
    return found == m_json.end() ? kNull : *found;
}

QString ResumeAnalysisJsonReader::string(const char* key) const
{
    return optionalString(key).value_or(QString());
}

std::optional<QString> ResumeAnalysisJsonReader::optionalString(const char* key) const
{
    const Json& value = member(key);
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

ResumeAnalysisAttemptStatus ResumeAnalysisJsonReader::status()
{
    const std::optional<QString> wire = optionalString("status");
    if (!wire || wire->isEmpty()) {
        fail(u"Expected status to be a non-empty string"_qs);
        // Returned only because the read needs a value; the recorded failure makes finish discard
        // the model.
        return ResumeAnalysisAttemptStatus::queued;
    }
    const Result<ResumeAnalysisAttemptStatus> status = statusFromWire(*wire);
    if (const Error* error = status.error()) {
        fail(*error);
        return ResumeAnalysisAttemptStatus::queued;
    }
    return status.value();
}

std::optional<qint64> ResumeAnalysisJsonReader::number(const Json& value, const char* key)
{
    const std::optional<qint64> integer = JsonObjectReader::truncatedInteger(value);
    if (!integer)
        fail(u"Expected "_qs + keyText(key) + u" to be a number"_qs);
    return integer;
}

qint64 ResumeAnalysisJsonReader::integer(const char* key, qint64 fallback)
{
    // A value that is no number also yields the fallback here, but its failure is already
    // recorded.
    return optionalInteger(key).value_or(fallback);
}

std::optional<qint64> ResumeAnalysisJsonReader::optionalInteger(const char* key)
{
    const Json& value = member(key);
    return value.is_null() ? std::nullopt : number(value, key);
}

qint64 ResumeAnalysisJsonReader::requiredInteger(const char* key)
{
    const Json& value = member(key);
    // Null is refused here, where optionalInteger would accept it.
    if (value.is_null()) {
        fail(u"Expected "_qs + keyText(key) + u" to be a number"_qs);
        return 0;
    }
    return number(value, key).value_or(0);
}

bool ResumeAnalysisJsonReader::boolean(const char* key) const
{
    const Json& value = member(key);
    // The kind is checked first, so 1 or "true" gives false and is not converted.
    return value.is_boolean() && value.get<bool>();
}

const Json* ResumeAnalysisJsonReader::requiredObject(const char* key)
{
    const Json& value = member(key);
    if (!value.is_object()) {
        fail(u"Expected "_qs + keyText(key) + u" to be an object"_qs);
        return nullptr;
    }
    // Points into the JSON given to the constructor, so it is valid only as long as that is.
    return &value;
}

QStringList ResumeAnalysisJsonReader::stringList(const Json& value)
{
    QStringList texts;
    if (!value.is_array())
        return texts;
    // ["a", 1, null, "b"] gives "a" and "b".
    for (const Json& element : value) {
        if (element.is_string())
            texts.append(QString::fromStdString(element.get<std::string>()));
    }
    return texts;
}

Json ResumeAnalysisJsonReader::textOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

Result<ResumeAnalysisAttemptStatus> ResumeAnalysisJsonReader::statusFromWire(const QString& wire)
{
    // The match is exact and heeds case, so "Queued" is unsupported.
    for (const auto& [word, status] : kStatusWords) {
        if (wire == QStringView(word))
            return Ok{status};
    }
    return formatError(u"Unsupported resume analysis attempt status: "_qs + wire);
}

QString ResumeAnalysisJsonReader::statusToWire(ResumeAnalysisAttemptStatus status)
{
    // The words are listed in the statuses' order.
    return QString::fromUtf16(kStatusWords.at(static_cast<std::size_t>(status)).first);
}

} // namespace vantoro
