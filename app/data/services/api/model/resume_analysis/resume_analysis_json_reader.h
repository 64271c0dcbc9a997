#pragma once

#include "domain/models/resume_analysis/resume_analysis_attempt_status.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// The resume analysis replies' forgiving reading: missing, null or mistyped texts, lists and
// flags read as empty or false, so a partly filled reply still shows. Only required
// identifiers and the status, and integers of a kind that is no number, fail; the first
// failure ends the whole reply, so nothing half-read escapes.
class ResumeAnalysisJsonReader {
public:
    // `context` names the reply when the value is not an object.
    ResumeAnalysisJsonReader(const Json& json, const QString& context);

    [[nodiscard]] QString string(const char* key) const;
    [[nodiscard]] std::optional<QString> optionalString(const char* key) const;
    // "status", a non-empty text from the five the service sends.
    [[nodiscard]] ResumeAnalysisAttemptStatus status();
    // A number cut toward zero; missing or null gives `fallback`.
    [[nodiscard]] qint64 integer(const char* key, qint64 fallback = 0);
    [[nodiscard]] std::optional<qint64> optionalInteger(const char* key);
    [[nodiscard]] qint64 requiredInteger(const char* key);
    // True only for the JSON value true.
    [[nodiscard]] bool boolean(const char* key) const;
    // The member when it is an object; otherwise the reply fails and nothing is given.
    [[nodiscard]] const Json* requiredObject(const char* key);
    [[nodiscard]] const Json& member(const char* key) const;

    // The texts among an array's elements, in order; anything else gives none.
    [[nodiscard]] static QStringList stringList(const Json& value);
    // The objects among an array's elements, each read by `T::fromJson`, in order; any other
    // element is skipped, and a failing object fails this reader.
    template<typename T>
    [[nodiscard]] QList<T> modelList(const Json& value);

    // `Ok` with `model` unless a member failed to read.
    template<typename T>
    [[nodiscard]] Result<T> finish(T model) const;

    // For writing back: the text, or null.
    [[nodiscard]] static Json textOrNull(const std::optional<QString>& text);

    [[nodiscard]] static Result<ResumeAnalysisAttemptStatus> statusFromWire(const QString& wire);
    [[nodiscard]] static QString statusToWire(ResumeAnalysisAttemptStatus status);

private:
    void fail(Error failure);
    void fail(const QString& message);
    [[nodiscard]] std::optional<qint64> number(const Json& value, const char* key);

    const Json& m_json;
    std::optional<Error> m_failure;
};

template<typename T>
QList<T> ResumeAnalysisJsonReader::modelList(const Json& value)
{
    QList<T> models;
    if (!value.is_array())
        return models;
    for (const Json& element : value) {
        if (!element.is_object())
            continue;
        Result<T> model = T::fromJson(element);
        if (const Error* error = model.error()) {
            fail(*error);
            return {};
        }
        models.append(model.value());
    }
    return models;
}

template<typename T>
Result<T> ResumeAnalysisJsonReader::finish(T model) const
{
    if (m_failure)
        return *m_failure;
    return Ok{std::move(model)};
}

} // namespace vantoro
