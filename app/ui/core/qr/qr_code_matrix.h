#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantoro {

// The modules of one QR code (error correction level M, no quiet zone), row by row.
class QrCodeMatrix {
public:
    // None when the text does not fit into a QR code.
    [[nodiscard]] static std::optional<QrCodeMatrix> encode(const QString& text);

    // Modules per side.
    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] bool isDark(int row, int column) const { return m_modules.at(row * m_size + column) != 0; }

private:
    QrCodeMatrix(int size, QByteArray modules);

    int m_size;
    QByteArray m_modules;
};

} // namespace vantoro
