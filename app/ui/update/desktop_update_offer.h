#pragma once

#include "domain/models/app_update/app_update_decision.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vantoro {

// What the service's update decision offers the self-update banner: the release's version,
// its notes, and its https page, the way to get it where the program cannot update itself.
struct DesktopUpdateOffer {
    QString version{};
    QString notes{};
    std::optional<QUrl> page{};

    [[nodiscard]] static DesktopUpdateOffer of(const AppUpdateDecision& decision);
    friend bool operator==(const DesktopUpdateOffer&, const DesktopUpdateOffer&) = default;
};

} // namespace vantoro
