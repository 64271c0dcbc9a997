/*
 * Formats a moment as local date and time in the style of a language, with Qt converting the zone
 * and ICU supplying the patterns. `localDateTimeText` takes the local wall-clock reading, relabels
 * it as UTC and gives it to a cached pair of formatters that also work in UTC. If either formatter
 * cannot be made, a fixed numeric form is used.
 */
#include "local_date_time_text.h"

#include <map>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace vantoro {

namespace {

QString textOf(const icu::UnicodeString& text)
{
    // Both sides hold UTF-16 units, so no conversion is needed. The length is passed because ICU's
    // buffer need not end in a null.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Both formatters of one language, made once; they read wall-clock values given as UTC, so
// the local time is Qt's and ICU's own idea of the zone never enters.
struct SkeletonFormatters {
    std::unique_ptr<icu::SimpleDateFormat> date;
    std::unique_ptr<icu::SimpleDateFormat> time;
};

std::unique_ptr<icu::SimpleDateFormat> formatterFor(icu::DateTimePatternGenerator& generator, const char* skeleton,
                                                    const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // The skeleton only names the wanted fields; the generator picks order and separators for the
    // locale. "yMd" becomes month/day/year for US English, and "j" takes the locale's usual 12- or
    // 24-hour clock.
    const icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return nullptr;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The formatter takes ownership of the zone, so it is not deleted here.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("Etc/UTC")));
    return format;
}

const SkeletonFormatters& formattersFor(const QString& language)
{
    // The UI thread alone formats; one pair per language for the run.
    static std::map<QString, SkeletonFormatters> cache;
    // Map entries stay in place when others are added, so the returned references remain valid.
    const auto found = cache.find(language);
    if (found != cache.end())
        return found->second;
    const icu::Locale locale(language.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    SkeletonFormatters made;
    if (U_SUCCESS(status) && generator) {
        made.date = formatterFor(*generator, "yMd", locale);
        made.time = formatterFor(*generator, "jm", locale);
    }
    // A pair that could not be made is cached too, so that language keeps the numeric form for the
    // rest of the run.
    return cache.emplace(language, std::move(made)).first->second;
}

} // namespace

QString localDateTimeText(const QDateTime& moment, const QString& language)
{
    if (!moment.isValid())
        return {};
    const SkeletonFormatters& formatters = formattersFor(language);
    const QDateTime local = moment.toLocalTime();
    // For a zone two hours ahead, 12:30 UTC is 14:30 local; rebuilt as 14:30 UTC, it prints as
    // 14:30 from a formatter set to UTC.
    const QDateTime wallClock(local.date(), local.time(), Qt::UTC);
    if (!formatters.date || !formatters.time)
        return wallClock.toString(u"yyyy-MM-dd HH:mm"_qs);
    // ICU's `UDate` counts milliseconds since 1970, as Qt does here, so the value needs no
    // scaling.
    const auto when = static_cast<UDate>(wallClock.toMSecsSinceEpoch());
    icu::UnicodeString date;
    icu::UnicodeString time;
    formatters.date->format(when, date);
    formatters.time->format(when, time);
    return textOf(date) + u' ' + textOf(time);
}

} // namespace vantoro
