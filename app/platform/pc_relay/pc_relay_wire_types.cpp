/*
 * Translates the relay's enums to their wire texts and back. Each enum has one table that serves
 * both directions, so the two cannot drift apart. Text from outside may be unknown and gives
 * nullopt, while an enum value must have a row.
 */
#include "platform/pc_relay/pc_relay_wire_types.h"

#include <array>
#include <utility>

namespace vantoro {

namespace {

template<typename E, std::size_t N>
std::optional<E> lookUpWireText(const std::array<std::pair<E, QStringView>, N>& table, const QString& text)
{
    for (const auto& [value, wire] : table) {
        // The match is exact, case included: "Interview" finds nothing.
        if (wire == text)
            return value;
    }
    return std::nullopt;
}

template<typename E, std::size_t N>
QString wireTextOf(const std::array<std::pair<E, QStringView>, N>& table, E value)
{
    for (const auto& [entry, wire] : table) {
        if (entry == value)
            return wire.toString();
    }
    // Reaching this is undefined behaviour, so a new enumerator needs its table row in the same
    // change.
    Q_UNREACHABLE();
}

constexpr std::array kPurposeWireTexts{
    std::pair{PcRelayWirePurpose::interview, QStringView(u"interview")},
    std::pair{PcRelayWirePurpose::writtenTest, QStringView(u"written_test")},
};

constexpr std::array kAudioWireTypes{
    std::pair{PcRelayAudioType::system, QStringView(u"audio")},
    std::pair{PcRelayAudioType::microphone, QStringView(u"micaudio")},
};

constexpr std::array kCommandActions{
    std::pair{PcRelayCommandType::screenshot, QStringView(u"screenshot")},
    std::pair{PcRelayCommandType::recognize, QStringView(u"recognize")},
};

} // namespace

QString wireValue(PcRelayWirePurpose purpose)
{
    return wireTextOf(kPurposeWireTexts, purpose);
}

QString wireType(PcRelayAudioType type)
{
    return wireTextOf(kAudioWireTypes, type);
}

QString action(PcRelayCommandType type)
{
    return wireTextOf(kCommandActions, type);
}

int protocolVersion(PcRelayWirePurpose purpose)
{
    // Both parseSecure and the server's hello check demand this exact number, so raising it shuts
    // out phones that still send the old one.
    return purpose == PcRelayWirePurpose::writtenTest ? 2 : 1;
}

std::optional<PcRelayWirePurpose> pcRelayWirePurposeFromWireValue(const QString& text)
{
    return lookUpWireText(kPurposeWireTexts, text);
}

std::optional<PcRelayAudioType> pcRelayAudioTypeFromWireType(const QString& text)
{
    return lookUpWireText(kAudioWireTypes, text);
}

std::optional<PcRelayCommandType> pcRelayCommandTypeFromAction(const QString& text)
{
    // The server uses the empty result to refuse an action before it looks at the request id.
    return lookUpWireText(kCommandActions, text);
}

} // namespace vantoro
