#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/thread_api_model.h"

#include <QList>

namespace vantoro {

// One page of the resume list as the service sends it.
struct ListResumesResponseApiModel {
    qint64 totalPages = 0;
    QList<ThreadApiModel> resumes{};

    // Both keys are required; every record must be an object.
    [[nodiscard]] static Result<ListResumesResponseApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"ListResumesResponseApiModel"_qs; }

    friend bool operator==(const ListResumesResponseApiModel&, const ListResumesResponseApiModel&) = default;
};

size_t qHash(const ListResumesResponseApiModel& page, size_t seed = 0) noexcept;

} // namespace vantoro
