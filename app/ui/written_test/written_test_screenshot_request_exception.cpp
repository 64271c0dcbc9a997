/*
 * Carries why a screenshot request failed, with an optional relay code, message and underlying
 * cause, and renders them as one line of text.
 */
#include "ui/written_test/written_test_screenshot_request_exception.h"

#include "utils/enum_text.h"

namespace vantoro {

WrittenTestScreenshotRequestException::WrittenTestScreenshotRequestException(
    WrittenTestScreenshotRequestFailure failure, std::optional<QString> code, std::optional<QString> message,
    Failure cause)
    : m_failure(failure)
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_cause(std::move(cause))
{
}

QString WrittenTestScreenshotRequestException::toString() const
{
    QString text = u"WrittenTestScreenshotRequestException("_qs + enumText(m_failure);
    // Absent parts leave no trace: a code "busy" without a message adds just ", code=busy", and a
    // cause follows unlabelled.
    if (m_code)
        text += u", code="_qs + *m_code;
    if (m_message)
        text += u", message="_qs + *m_message;
    if (m_cause)
        text += u", "_qs + m_cause->toString();
    return text + u')';
}

} // namespace vantoro
