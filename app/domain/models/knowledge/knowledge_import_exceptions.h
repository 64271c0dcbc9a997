#pragma once

#include "utils/exception.h"

#include <QString>

#include <optional>

namespace vantoro {

// An upload stopped by its cancellation, whatever the closed connection reported.
class KnowledgeImportUploadCancelledException final : public Exception {
public:
    [[nodiscard]] QString toString() const override;
};

// An import the user cancelled; it is not a failure to show.
class KnowledgeImportCancelledException final : public Exception {
public:
    [[nodiscard]] QString toString() const override;
};

// A save attempt the service ended as failed.
class KnowledgeImportSaveException final : public Exception {
public:
    static constexpr auto kDefaultMessage = u"Knowledge candidates could not be saved";

    KnowledgeImportSaveException(std::optional<QString> code, QString message);

    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    std::optional<QString> m_code;
    QString m_message;
};

} // namespace vantoro
