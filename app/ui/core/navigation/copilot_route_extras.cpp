/*
 * Reads a written test mode or a relay purpose out of a navigation's untyped extra, matching
 * stored types exactly and converting nothing.
 */
#include "ui/core/navigation/copilot_route_extras.h"

#include "ui/core/navigation/route_extra_values.h"

#include <QVariantMap>

namespace vantoro {

using namespace route_extra;

WrittenTestRequestQuestionType writtenTestModeFromRouteExtra(const QVariant& extra)
{
    const auto map = as<QVariantMap>(extra);
    if (!map)
        return WrittenTestRequestQuestionType::simple;
    const QVariant mode = map->value(u"mode"_qs);
    if (const auto typed = as<WrittenTestRequestQuestionType>(mode))
        return *typed;
    // A mode that is neither typed nor text becomes an empty text here and so ends up as simple.
    // The comparison below is case-sensitive: "Algo" is simple too.
    const QString text = as<QString>(mode).value_or(QString());
    if (text == u"algo" || text == u"algorithm")
        return WrittenTestRequestQuestionType::algorithm;
    return WrittenTestRequestQuestionType::simple;
}

std::optional<PcRelayPurpose> guardedPcRelayPurposeFromRouteExtra(const QVariant& extra, bool canHostRelay,
                                                                  bool canSendWrittenTest)
{
    const auto purpose = as<PcRelayPurpose>(extra);
    if (!canHostRelay || !purpose)
        return std::nullopt;
    // Only the written test purpose also needs the right to send; the others pass once hosting is
    // allowed.
    if (*purpose == PcRelayPurpose::writtenTest && !canSendWrittenTest)
        return std::nullopt;
    return purpose;
}

} // namespace vantoro
