#pragma once

#include "ui/written_test/pairing_scanner/pairing_address_reader.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The paste dialog: takes a pairing address of one purpose and hands on its canonical form.
// The text is only read, never kept.
class PairingAddressDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scanner and the settings screen make it")
    Q_PROPERTY(bool showError READ showError NOTIFY showErrorChanged)

public:
    PairingAddressDialogModel(PcRelayPurpose purpose, PairingAddressReader reader, QObject* parent = nullptr);

    [[nodiscard]] bool showError() const { return m_showError; }

    // Emits `accepted` with the canonical address, or shows the error.
    Q_INVOKABLE void submit(const QString& text);
    Q_INVOKABLE void textEdited();

signals:
    void showErrorChanged();
    void accepted(const QString& address);

private:
    void setShowError(bool showError);

    PcRelayPurpose m_purpose;
    PairingAddressReader m_reader;
    bool m_showError = false;
};

} // namespace vantoro
