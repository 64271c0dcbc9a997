#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vantoro {

// A model tier of the catalog. Tiers have no value equality: two are the same tier only
// when they are the same object, which is why they travel as shared pointers.
struct InterviewModelTier {
    QString id{};
    QString label{};
    QString shortLabel{};
    QString description{};
    int order = 0;
    bool isDefault = false;

    [[nodiscard]] QString toString() const;
};

using SharedInterviewModelTier = std::shared_ptr<const InterviewModelTier>;

// The enabled tiers, sorted by `order`, and the id of the service's default.
struct InterviewModelTierCatalog {
    QString defaultTierId{};
    QList<SharedInterviewModelTier> tiers{};

    // The tier named by `defaultTierId`, else the first marked default, else the first;
    // null for an empty catalog.
    [[nodiscard]] SharedInterviewModelTier defaultTier() const;
    // The first tier with exactly this id (no trimming); `defaultTier` for an absent or
    // empty id and for an id that names no tier.
    [[nodiscard]] SharedInterviewModelTier tierForId(const std::optional<QString>& id) const;
};

} // namespace vantoro
