/*
 * Supplies the fixed table of dial codes with English and Chinese names and region codes. Each
 * call builds the whole list afresh, so a caller may sort or filter its copy without affecting
 * others. The order of the rows is the order callers receive, as nothing sorts them afterwards.
 */
#include "data/repositories/auth/country_code_repository.h"

namespace vantoro {

namespace {

// Turns one row of UTF-16 literals into a `CountryCode`. The first three arguments and the last
// share one type, so swapped arguments would still compile; the order is dial code, English name,
// Chinese name, region.
CountryCode entry(const char16_t* dialCode, const char16_t* englishName, const char16_t* chineseName,
                  const char16_t* regionCode)
{
    return {.dialCode = QString::fromUtf16(dialCode),
            .englishName = QString::fromUtf16(englishName),
            .chineseName = QString::fromUtf16(chineseName),
            .regionCode = QString::fromUtf16(regionCode)};
}

} // namespace

// A dial code does not identify a row: "+1" stands for both the USA and Canada. Code that must
// tell rows apart needs the region code, which is different in every row spelled out here.
QList<CountryCode> LocalCountryCodeRepository::getCountryCodes() const
{
    // The first four rows are placed by hand. The rest follow their dial codes compared as text,
    // not as numbers, so "+351" to "+359" stand between "+34" and "+36". By the same rule a new
    // "+7" row would go between "+66" and "+81".
    return {
        chinaCountryCode(),
        entry(u"+852", u"Hong Kong", u"香港", u"HK"),
        entry(u"+853", u"Macau", u"澳门", u"MO"),
        entry(u"+886", u"Taiwan", u"台湾", u"TW"),
        entry(u"+1", u"USA", u"美国", u"US"),
        entry(u"+1", u"Canada", u"加拿大", u"CA"),
        entry(u"+20", u"Egypt", u"埃及", u"EG"),
        entry(u"+27", u"South Africa", u"南非", u"ZA"),
        entry(u"+30", u"Greece", u"希腊", u"GR"),
        entry(u"+31", u"Netherlands", u"荷兰", u"NL"),
        entry(u"+32", u"Belgium", u"比利时", u"BE"),
        entry(u"+33", u"France", u"法国", u"FR"),
        entry(u"+34", u"Spain", u"西班牙", u"ES"),
        entry(u"+351", u"Portugal", u"葡萄牙", u"PT"),
        entry(u"+352", u"Luxembourg", u"卢森堡", u"LU"),
        entry(u"+353", u"Ireland", u"爱尔兰", u"IE"),
        entry(u"+354", u"Iceland", u"冰岛", u"IS"),
        entry(u"+355", u"Albania", u"阿尔巴尼亚", u"AL"),
        entry(u"+356", u"Malta", u"马耳他", u"MT"),
        entry(u"+357", u"Cyprus", u"塞浦路斯", u"CY"),
        entry(u"+358", u"Finland", u"芬兰", u"FI"),
        entry(u"+359", u"Bulgaria", u"保加利亚", u"BG"),
        entry(u"+36", u"Hungary", u"匈牙利", u"HU"),
        entry(u"+39", u"Italy", u"意大利", u"IT"),
        entry(u"+40", u"Romania", u"罗马尼亚", u"RO"),
        entry(u"+41", u"Switzerland", u"瑞士", u"CH"),
        entry(u"+43", u"Austria", u"奥地利", u"AT"),
        entry(u"+44", u"UK", u"英国", u"GB"),
        entry(u"+45", u"Denmark", u"丹麦", u"DK"),
        entry(u"+46", u"Sweden", u"瑞典", u"SE"),
        entry(u"+47", u"Norway", u"挪威", u"NO"),
        entry(u"+48", u"Poland", u"波兰", u"PL"),
        entry(u"+49", u"Germany", u"德国", u"DE"),
        entry(u"+51", u"Peru", u"秘鲁", u"PE"),
        entry(u"+52", u"Mexico", u"墨西哥", u"MX"),
        entry(u"+54", u"Argentina", u"阿根廷", u"AR"),
        entry(u"+55", u"Brazil", u"巴西", u"BR"),
        entry(u"+56", u"Chile", u"智利", u"CL"),
        entry(u"+57", u"Colombia", u"哥伦比亚", u"CO"),
        entry(u"+58", u"Venezuela", u"委内瑞拉", u"VE"),
        entry(u"+60", u"Malaysia", u"马来西亚", u"MY"),
        entry(u"+61", u"Australia", u"澳大利亚", u"AU"),
        entry(u"+62", u"Indonesia", u"印度尼西亚", u"ID"),
        entry(u"+63", u"Philippines", u"菲律宾", u"PH"),
        entry(u"+64", u"New Zealand", u"新西兰", u"NZ"),
        entry(u"+65", u"Singapore", u"新加坡", u"SG"),
        entry(u"+66", u"Thailand", u"泰国", u"TH"),
        entry(u"+81", u"Japan", u"日本", u"JP"),
        entry(u"+82", u"South Korea", u"韩国", u"KR"),
        entry(u"+84", u"Vietnam", u"越南", u"VN"),
        entry(u"+90", u"Turkey", u"土耳其", u"TR"),
        entry(u"+91", u"India", u"印度", u"IN"),
        entry(u"+92", u"Pakistan", u"巴基斯坦", u"PK"),
        entry(u"+93", u"Afghanistan", u"阿富汗", u"AF"),
        entry(u"+94", u"Sri Lanka", u"斯里兰卡", u"LK"),
        entry(u"+95", u"Myanmar", u"缅甸", u"MM"),
    };
}

} // namespace vantoro
