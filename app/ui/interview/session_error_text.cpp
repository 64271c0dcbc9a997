#include "ui/interview/session_error_text.h"

#include "ui/written_test/written_test_relay_error_message.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vantoro {

namespace {

// Reports of the session engine that end in a failure's text form, and what the user reads
// instead.
struct TextFormReport {
    const char16_t* prefix;
    const char* textId;
};

constexpr std::array kTextFormReports{
    TextFormReport{u"Connection error: ", "interview_settings_error_connection_lost"},
    TextFormReport{u"Failed to process data: ", "interview_settings_error_data"},
    TextFormReport{u"Failed to start interview copilot session: ", "interview_settings_error_start"},
};

// A failure's text form as the engine passes it on: "NetworkException: …",
// "TimeoutException after …", "Result<…>.error(…)".
bool isBareTextForm(const QString& report)
{
    static const QRegularExpression textForm(u"^(Result<[^>]*>\\.error\\(|[A-Z][A-Za-z]*Exception\\b)"_qs);
    return textForm.match(report).hasMatch();
}

// The code of the desktop's refusal, "PcRelayClientException(code): …".
std::optional<QString> relayRefusalCode(const QString& report)
{
    static const QRegularExpression refusal(u"^PcRelayClientException\\(([a-z_]+)\\): "_qs);
    const QRegularExpressionMatch match = refusal.match(report);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace

bool sessionErrorIsTextForm(const QString& report)
{
    return std::any_of(kTextFormReports.begin(), kTextFormReports.end(),
                       [&](const TextFormReport& known) { return report.startsWith(QStringView(known.prefix)); })
        || isBareTextForm(report);
}

QString sessionErrorText(const QString& report)
{
    if (report == u"network error")
        return qtTrId("interview_settings_network_error_hint");
    // The service's envelope without data: nothing a user can read either.
    if (report == u"Failed to get data")
        return qtTrId("interview_settings_error_data");
    if (const std::optional<QString> code = relayRefusalCode(report))
        return writtenTestRelayErrorMessage(code);
    for (const TextFormReport& known : kTextFormReports) {
        if (report.startsWith(QStringView(known.prefix)))
            return qtTrId(known.textId);
    }
    if (isBareTextForm(report))
        //% "Couldn't reach the interview service. Check your network, then start the interview again."
        return qtTrId("interview_settings_error_unreachable");
    return report;
}

} // namespace vantoro
