#pragma once

#include "utils/exception.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vantoro {

// An error the other side of a channel answered with.
class PlatformException final : public Exception {
public:
    explicit PlatformException(QString code, std::optional<QString> message = std::nullopt, QVariant details = {});

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    [[nodiscard]] const QVariant& details() const { return m_details; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
    std::optional<QString> m_message;
    QVariant m_details;
};

// Nobody on the other side handles the method (no handler, or the handler does not know it).
class MissingPluginException final : public Exception {
public:
    MissingPluginException(const QString& method, const QString& channel);

    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

} // namespace vantoro
