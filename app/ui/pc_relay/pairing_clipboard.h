#pragma once

#include <QString>

namespace vantoro {

// Puts a pairing address on the system clipboard and takes it off again once its token is
// spent, unless the user has copied something else meanwhile.
class PairingClipboard {
public:
    PairingClipboard() = default;
    PairingClipboard(const PairingClipboard&) = delete;
    PairingClipboard& operator=(const PairingClipboard&) = delete;
    ~PairingClipboard();

    void copy(const QString& address);
    void withdraw();

private:
    QString m_copied;
};

} // namespace vantoro
