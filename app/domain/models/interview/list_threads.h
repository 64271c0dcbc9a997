#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/thread.h"

#include <QList>

namespace vantoro {

// One page of the resume list as the app uses it.
struct ListThreads {
    qint64 totalPages = 0;
    // In the order of the page.
    QList<Thread> threads{};

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"ListThreads"_qs; }

    friend bool operator==(const ListThreads&, const ListThreads&) = default;
};

size_t qHash(const ListThreads& page, size_t seed = 0) noexcept;

} // namespace vantoro
