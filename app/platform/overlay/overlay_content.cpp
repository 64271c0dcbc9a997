/*
 * Converts the answer card's content to and from the map sent over the overlay channels. toMap()
 * writes every field; fromMap() starts from the defaults and overwrites those whose entry is
 * present, stopping at the first entry of a wrong type. Both use the same key constants, so a map
 * made by toMap() reads back as equal content.
 */
#include "platform/overlay/overlay_content.h"

#include "platform/channels/channel_text.h"
#include "platform/overlay/desktop_overlay_channels.h"
#include "utils/describe.h"
#include "utils/format_error.h"

#include <QVariantMap>

#include <limits>

namespace vantoro {

namespace {

using namespace desktop_overlay;

// The entry under `key`, or none when it is missing or null.
std::optional<QVariant> entry(const QVariantMap& map, const char16_t* key)
{
    const auto found = map.constFind(channelText(key));
    if (found == map.constEnd() || found->isNull())
        return std::nullopt;
    return *found;
}

Error contentTypeError(const char16_t* key, const QVariant& value)
{
    // Names the key and the type found but not the value, so question and answer text stay out of
    // the error.
    return formatError(u"OverlayContent: \""_qs + channelText(key) + u"\" is not of the expected type"_qs,
                       QString::fromUtf8(value.metaType().name()));
}

// The codec carries every integer as 64 bits; one beyond `int` is no index or count.
std::optional<int> integer(const QVariant& value)
{
    // Int is accepted beside the codec's LongLong because toMap() stores plain ints. Doubles and
    // bools are refused, although toLongLong() would convert them.
    const int type = value.typeId();
    if (type != QMetaType::Int && type != QMetaType::LongLong)
        return std::nullopt;
    const qint64 number = value.toLongLong();
    // Checked before the cast: 2147483648 is refused instead of turning into a negative index.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

QVariantMap OverlayContent::toMap() const
{
    return {
        {channelText(kIndexKey), index},     {channelText(kTotalKey), total},
        {channelText(kQuestionKey), question}, {channelText(kAnswerKey), answer},
        {channelText(kIsLiveKey), isLive},
    };
}

Result<std::optional<OverlayContent>> OverlayContent::fromMap(const QVariant& value)
{
    // Anything but a map, null included, means there is no content, which is a success and not an
    // error.
    if (value.typeId() != QMetaType::QVariantMap)
        return Ok<std::optional<OverlayContent>>{std::nullopt};
    const QVariantMap map = value.toMap();
    OverlayContent content;
    // Each pair ties a key to the field it fills, so both numbers go through the same checks.
    for (const auto& [key, target] : {std::pair{kIndexKey, &content.index}, std::pair{kTotalKey, &content.total}}) {
        if (const auto number = entry(map, key)) {
            const std::optional<int> read = integer(*number);
            if (!read)
                return contentTypeError(key, *number);
            *target = *read;
        }
    }
    for (const auto& [key, target] :
         {std::pair{kQuestionKey, &content.question}, std::pair{kAnswerKey, &content.answer}}) {
        if (const auto text = entry(map, key)) {
            if (text->typeId() != QMetaType::QString)
                return contentTypeError(key, *text);
            *target = text->toString();
        }
    }
    if (const auto live = entry(map, kIsLiveKey)) {
        // Strict, since toBool() would also turn numbers and texts into a flag.
        if (live->typeId() != QMetaType::Bool)
            return contentTypeError(kIsLiveKey, *live);
        content.isLive = live->toBool();
    }
    // An empty map gets here too and yields the defaults, with index -1 and total 0.
    return Ok<std::optional<OverlayContent>>{content};
}

QString OverlayContent::toString() const
{
    return u"OverlayContent(index: "_qs + describe(index) + u", total: "_qs + describe(total) + u", question: "_qs
        + question + u", answer: "_qs + answer + u", isLive: "_qs + describe(isLive) + u')';
}

} // namespace vantoro
