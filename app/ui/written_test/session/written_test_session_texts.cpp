/*
 * Builds the texts of the session screen's status pill and top bar from plain values and keeps no
 * state. Both banner functions return a title and a message, and both use the same sentence for an
 * interrupted connection. Relay codes are turned into messages by writtenTestRelayErrorMessage,
 * which gets nullopt when a screenshot request failed without a more specific reason.
 */
#include "written_test_session_texts.h"

#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/written_test_relay_error_message.h"
#include "ui/written_test/written_test_screenshot_request_exception.h"

namespace vantoro {

namespace {

QString sessionConnectionInterruptedText()
{
    //% "The connection to the computer was interrupted. Reconnect and try again."
    return qtTrId("written_test_session_connection_interrupted");
}

QString sessionFailedTitle()
{
    //% "An error occurred, please try again later."
    return qtTrId("written_test_session_error_title");
}

// Goes from the most specific reason to the least. A code in the exception wins over its failure
// kind, so a timeout that carries a code shows the message for that code.
QString sessionScreenshotErrorMessage(const Failure& failure)
{
    const auto* request = dynamic_cast<const WrittenTestScreenshotRequestException*>(failure.get());
    if (!request)
        return writtenTestRelayErrorMessage(std::nullopt);
    if (request->code())
        return writtenTestRelayErrorMessage(request->code());
    switch (request->failure()) {
    case WrittenTestScreenshotRequestFailure::timeout:
        //% "No screenshot was received. Make sure the desktop relay is running and screen recording is allowed."
        return qtTrId("written_test_session_screenshot_timeout");
    case WrittenTestScreenshotRequestFailure::disconnected:
        return sessionConnectionInterruptedText();
    // A request that couldn't be sent has no text of its own and falls through to the message used
    // without a code.
    case WrittenTestScreenshotRequestFailure::sendFailed:
        break;
    }
    return writtenTestRelayErrorMessage(std::nullopt);
}

} // namespace

QString writtenTestModeLabel(WrittenTestRequestQuestionType mode)
{
    //% "Algorithm"
    return mode == WrittenTestRequestQuestionType::algorithm ? qtTrId("written_test_session_mode_algorithm")
                                                             //% "General"
                                                             : qtTrId("written_test_session_mode_general");
}

// With no questions the pill reads like "Algorithm · Connected". With three questions and index 0
// it ends in "1/3" and no longer tells whether the connection is up.
QString writtenTestStatusText(WrittenTestRequestQuestionType mode, bool connected, int questionCount, int currentIndex)
{
    QString state;
    if (questionCount == 0)
        //% "Connected"
        state = connected ? qtTrId("written_test_session_connected")
                          //% "Not Connected"
                          : qtTrId("written_test_session_not_connected");
    else
        state = QString::number(currentIndex + 1) + u'/' + QString::number(questionCount);
    return writtenTestModeLabel(mode) + u" · "_qs + state;
}

WrittenTestBanner writtenTestScreenshotErrorBanner(const Failure& failure)
{
    return {sessionFailedTitle(), sessionScreenshotErrorMessage(failure)};
}

// Chooses by the code: the relay code matters only for kDesktopError, and the message only for
// codes other than the two named here.
WrittenTestBanner writtenTestErrorBanner(qint64 code, const std::optional<QString>& message,
                                         const std::optional<QString>& relayCode)
{
    //% "Network Error"
    const QString networkError = qtTrId("written_test_session_network_error");
    if (code == WrittenTestCopilotViewModel::kConnectionEndedError)
        return {networkError, sessionConnectionInterruptedText()};
    if (code == WrittenTestCopilotViewModel::kDesktopError)
        return {networkError, writtenTestRelayErrorMessage(relayCode)};
    // Only an absent message gets the fallback; one that is present but empty is shown as it is.
    return {sessionFailedTitle(), message.value_or(u"Unknown error"_qs)};
}

} // namespace vantoro
