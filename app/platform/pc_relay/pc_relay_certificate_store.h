#pragma once

#include "platform/pc_relay/pc_relay_identity.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// Keeps the desktop relay's self-signed certificate and key in one owner-only folder: made on
// first need, kept across runs so a phone's pin stays valid, and made anew when unreadable.
class PcRelayCertificateStore {
public:
    explicit PcRelayCertificateStore(QString folder);

    // A storage `Error` when neither reading nor making one works.
    [[nodiscard]] Result<PcRelayIdentity> identity() const;

    [[nodiscard]] QString certificatePath() const;
    [[nodiscard]] QString privateKeyPath() const;

private:
    QString m_folder;
};

} // namespace vantoro
