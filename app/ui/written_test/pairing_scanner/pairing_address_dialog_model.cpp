/*
 * Runs pasted text through the reader: a refusal raises the error flag, an accepted address leaves
 * by the signal, and editing the text clears the flag again.
 */
#include "ui/written_test/pairing_scanner/pairing_address_dialog_model.h"

namespace vantoro {

PairingAddressDialogModel::PairingAddressDialogModel(PcRelayPurpose purpose, PairingAddressReader reader,
                                                     QObject* parent)
    : QObject(parent)
    , m_purpose(purpose)
    , m_reader(std::move(reader))
{
}

void PairingAddressDialogModel::submit(const QString& text)
{
    const Result<QString> address = readPairingAddress(m_reader, text, m_purpose);
    if (address.error()) {
        setShowError(true);
        return;
    }
    emit accepted(address.value());
}

void PairingAddressDialogModel::textEdited()
{
    setShowError(false);
}

void PairingAddressDialogModel::setShowError(bool showError)
{
    // Views hear of real changes only, so typing with no error shown emits nothing.
    if (showError == m_showError)
        return;
    m_showError = showError;
    emit showErrorChanged();
}

} // namespace vantoro
