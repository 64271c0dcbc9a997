/*
 * Reads a service record from JSON, and writes, describes and hashes it. The three identifiers
 * take a lenient path that turns what it can into an integer and leaves the rest absent, while the
 * title and update time are required and can fail the record. The members are read through one
 * JsonObjectReader, whose finish gives the final Result.
 */
#include "domain/models/interview/thread_api_model.h"

#include "domain/models/interview/hash_optional.h"
#include "domain/models/interview/json_values.h"

#include <QRegularExpression>

namespace vantoro {

namespace {

// The patterns run first because toLongLong alone would accept surrounding spaces. "010" is read
// in base 10 and gives 10; "0x1F" captures "1F" and gives 31; "0x8000000000000000" matches but
// does not fit a qint64, so it gives nothing.
std::optional<qint64> integerText(const QString& text)
{
    // Decimal digits with an optional sign, or 0x and hexadecimal digits; nothing else (no
    // spaces, no octal).
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_qs));
    static const QRegularExpression hexadecimal(QRegularExpression::anchoredPattern(u"0[xX]([0-9a-fA-F]+)"_qs));
    // Stays false when neither pattern matches, so unreadable text and overflowing digits leave by
    // the same exit below.
    bool ok = false;
    qint64 value = 0;
    if (decimal.match(text).hasMatch()) {
        value = text.toLongLong(&ok, 10);
    } else if (const auto match = hexadecimal.match(text); match.hasMatch()) {
        value = match.captured(1).toLongLong(&ok, 16);
    }
    if (!ok)
        return std::nullopt;
    return value;
}

// Service records have carried identifiers as integers, reals and texts; whatever cannot be
// read as one counts as absent rather than failing the record.
std::optional<qint64> lenientIdentifier(const JsonObjectReader& reader, const char* key)
{
    const Json* value = reader.present(key);
    if (!value)
        return std::nullopt;
    // Texts must be split off first, as get_ref throws on a value of another kind.
    if (value->is_string())
        return integerText(QString::fromStdString(value->get_ref<const std::string&>()));
    return JsonObjectReader::truncatedInteger(*value);
}

Json integerOrNull(const std::optional<qint64>& value)
{
    return jsonOrNull(value, [](qint64 integer) { return Json(integer); });
}

} // namespace

Result<ThreadApiModel> ThreadApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // These reads hand back plain values even when a required member is missing or wrong, so the
    // record must not be used before finish has judged it.
    ThreadApiModel record{
        .id = lenientIdentifier(reader, "id"),
        .resumeId = lenientIdentifier(reader, "resume_id"),
        .legacyThreadId = lenientIdentifier(reader, "legacy_thread_id"),
        .title = reader.requiredText("title"),
        .updateAt = reader.requiredInteger("update_at"),
        .contextDtime = reader.optionalInteger("context_dtime"),
        .resume = reader.optionalObject<Resume>("resume"),
    };
    return reader.finish(std::move(record));
}

// Identifiers are written as integers whatever form they arrived in: one read from "0x1F" goes out
// as 31.
Json ThreadApiModel::toJson() const
{
    return Json{
        {"id", integerOrNull(id)},
        {"resume_id", integerOrNull(resumeId)},
        {"legacy_thread_id", integerOrNull(legacyThreadId)},
        {"title", jsonText(title)},
        {"update_at", updateAt},
        {"context_dtime", integerOrNull(contextDtime)},
        {"resume", jsonOrNull(resume, [](const Resume& document) { return document.toJson(); })},
    };
}

QString ThreadApiModel::toString() const
{
    return u"ThreadApiModel(id: "_qs + describe(id) + u", resumeId: "_qs + describe(resumeId) + u", legacyThreadId: "_qs
        + describe(legacyThreadId) + u", title: "_qs + title + u", updateAt: "_qs + QString::number(updateAt)
        + u", contextDtime: "_qs + describe(contextDtime) + u", resume: "_qs + describe(resume) + u')';
}

size_t qHash(const ThreadApiModel& record, size_t seed) noexcept
{
    seed = qHash(u"ThreadApiModel"_qs, seed);
    seed = qHashOptional(record.id, seed);
    seed = qHashOptional(record.resumeId, seed);
    seed = qHashOptional(record.legacyThreadId, seed);
    seed = qHashMulti(seed, record.title, record.updateAt);
    seed = qHashOptional(record.contextDtime, seed);
    return qHashOptional(record.resume, seed);
}

} // namespace vantoro
