/*
 * Turns a speech language into its name, stored form, display label and server code, all from one
 * constant table with a row for each enumerator. The enumerator's underlying value is the row
 * index, so a look-up is one array access without a search. A compile-time check ties the row
 * order to the enum. A new language therefore needs its row at the matching place and a larger
 * count in the header.
 */
#include "domain/models/interview/interview_copilot_session_options.h"

namespace vantoro {

namespace {

using Language = InterviewCopilotSessionSpeechLanguage;

// The texts are literals because the table is a compile-time constant; the functions below build a
// new `QString` on each call.
struct LanguageEntry {
    Language value;
    const char16_t* name;
    const char16_t* label;
    const char16_t* wireCode;
};

// `usEnglish` is the fifth enumerator, value 4, and so must be row 4. A forgotten row leaves a
// zeroed one at the end, whose value 0 does not match its index and fails the check below.
constexpr std::array<LanguageEntry, kInterviewCopilotSessionSpeechLanguageCount> kLanguages{{
    {Language::cnMandarin, u"cnMandarin", u"中文", u"zh-CN"},
    {Language::cnInformationTechnology, u"cnInformationTechnology", u"中文(信息技术)", u"zh-CN-it"},
    {Language::cnCantonese, u"cnCantonese", u"粤语", u"zh-HK"},
    {Language::cnTaiwanese, u"cnTaiwanese", u"中文(台湾)", u"zh-TW"},
    {Language::usEnglish, u"usEnglish", u"English(US)", u"en-US"},
    {Language::ukEnglish, u"ukEnglish", u"English(UK)", u"en-GB"},
    {Language::auEnglish, u"auEnglish", u"English(Australia)", u"en-AU"},
    {Language::nzEnglish, u"nzEnglish", u"English(New Zealand)", u"en-NZ"},
    {Language::ieEnglish, u"ieEnglish", u"English(Ireland)", u"en-IE"},
    {Language::hkEnglish, u"hkEnglish", u"English(Hong Kong)", u"en-HK"},
    {Language::sgEnglish, u"sgEnglish", u"English(Singapore)", u"en-SG"},
    {Language::jaJapanese, u"jaJapanese", u"日本語", u"ja-JP"},
    {Language::koKorean, u"koKorean", u"한국어", u"ko-KR"},
    {Language::idIndonesian, u"idIndonesian", u"Bahasa Indonesia", u"id-ID"},
    {Language::filFilipino, u"filFilipino", u"Filipino", u"fil-PH"},
    {Language::thThai, u"thThai", u"ไทย", u"th-TH"},
    {Language::loLao, u"loLao", u"ລາວ", u"lo-LA"},
    {Language::viVietnamese, u"viVietnamese", u"Tiếng Việt", u"vi-VN"},
    {Language::msMalay, u"msMalay", u"Bahasa Melayu", u"ms-MY"},
    {Language::esSpanish, u"esSpanish", u"Español", u"es-ES"},
    {Language::frFrench, u"frFrench", u"Français", u"fr-FR"},
    {Language::deGerman, u"deGerman", u"Deutsch", u"de-DE"},
    {Language::itItalian, u"itItalian", u"Italiano", u"it-IT"},
    {Language::nlDutch, u"nlDutch", u"Nederlands", u"nl-NL"},
    {Language::ptPortuguese, u"ptPortuguese", u"Português", u"pt-PT"},
    {Language::ruRussian, u"ruRussian", u"Русский", u"ru-RU"},
    {Language::trTurkish, u"trTurkish", u"Türkçe", u"tr-TR"},
    {Language::plPolish, u"plPolish", u"Polski", u"pl-PL"},
    {Language::svSwedish, u"svSwedish", u"Svenska", u"sv-SE"},
    {Language::daDanish, u"daDanish", u"Dansk", u"da-DK"},
    {Language::fiFinnish, u"fiFinnish", u"Suomi", u"fi-FI"},
    {Language::nbNorwegian, u"nbNorwegian", u"Norsk bokmål", u"nb-NO"},
    {Language::elGreek, u"elGreek", u"Ελληνικά", u"el-GR"},
}};

// The table is looked up by index, so its rows must follow the declaration.
constexpr bool followsDeclaration()
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (static_cast<std::size_t>(kLanguages.at(i).value) != i)
            return false;
    }
    return true;
}
static_assert(followsDeclaration());

// `at` throws for a number cast to the enum from outside its range. The reference points into the
// constant table, so it stays valid.
const LanguageEntry& entry(Language language)
{
    return kLanguages.at(static_cast<std::size_t>(language));
}

} // namespace

QString name(Language language)
{
    return QString::fromUtf16(entry(language).name);
}

QString describe(Language language)
{
    // `usEnglish` gives "InterviewCopilotSessionSpeechLanguage.usEnglish". Changing the prefix or
    // a row's `name` changes the text that the preferences keep.
    return u"InterviewCopilotSessionSpeechLanguage."_qs + name(language);
}

QString label(Language language)
{
    return QString::fromUtf16(entry(language).label);
}

QString wireCode(Language language)
{
    return QString::fromUtf16(entry(language).wireCode);
}

} // namespace vantoro
