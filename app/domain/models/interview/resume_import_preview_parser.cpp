/*
 * Builds a preview resume from model-style JSON text that may be fenced, cut off or partly
 * malformed. The text loses its Markdown fence, is read into a tree of partial values, and each
 * section is then picked from the tree by key. Values of the wrong kind are treated as missing,
 * texts are tidied and shortened, and lists are capped, so a bad part costs only itself. Sections
 * without content stay absent, and if nothing remains there is no preview at all.
 */
#include "domain/models/interview/resume_import_preview_parser.h"

#include "domain/models/interview/partial_json_reader.h"

#include <functional>

namespace vantoro {

namespace {

constexpr qsizetype kItemFieldLength = 120;
constexpr qsizetype kDescriptionLength = 600;
constexpr qsizetype kSkillLength = 80;
constexpr qsizetype kItemsPerList = 4;
constexpr qsizetype kSkillCount = 12;
constexpr qsizetype kCustomSectionCount = 4;

using Value = PartialJsonValue;

// Runs of blanks become one, the ends are trimmed, and the result is cut to `maxLength`.
QString normalizedText(const Value* value, qsizetype maxLength = kDescriptionLength)
{
    // Accepts null so that the result of `member` can be passed in directly; a missing key and a
    // number both give an empty text.
    if (!value || value->kind != Value::Kind::Text)
        return {};
    QString result;
    result.reserve(std::min(value->text.size(), maxLength));
    bool pendingBlank = false;
    for (const QChar c : value->text) {
        if (PartialJsonReader::isWhitespace(c)) {
            // A blank is only remembered here and written before the next visible character. That
            // drops leading and trailing runs: "  a   b " becomes "a b".
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank)
            result.append(u' ');
        pendingBlank = false;
        result.append(c);
        if (result.size() >= maxLength)
            break;
    }
    // A blank and a character can be added in one round, passing the limit by one: 79 characters
    // plus both make 81, cut here to 80.
    return result.left(maxLength);
}

QStringList normalizedStrings(const Value* value)
{
    QStringList texts;
    if (!value || value->kind != Value::Kind::List)
        return texts;
    for (const Value& item : value->items) {
        QString text = normalizedText(&item, kSkillLength);
        if (!text.isEmpty())
            texts.append(std::move(text));
    }
    return texts;
}

// The objects of a list, mapped, without the items that have no content, at most `limit`.
template<typename Item>
std::optional<QList<Item>> items(const Value& root, const QString& key, qsizetype limit,
                                 const std::function<Item(const Value&)>& read,
                                 const std::function<bool(const Item&)>& hasContent)
{
    // The limit counts kept items, so empty objects and elements that are no objects do not use up
    // places. With a limit of 4, two empty objects followed by five filled ones give the first
    // four filled ones.
    QList<Item> result;
    const Value* list = root.member(key);
    if (list && list->kind == Value::Kind::List) {
        for (const Value& element : list->items) {
            if (!element.isMap())
                continue;
            Item item = read(element);
            if (!hasContent(item))
                continue;
            result.append(std::move(item));
            if (result.size() == limit)
                break;
        }
    }
    // No usable item gives an absent list, never an empty one, which lets `tryParse` test for
    // content by presence alone.
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

QString field(const Value& object, const char* key, qsizetype maxLength = kItemFieldLength)
{
    return normalizedText(object.member(QString::fromLatin1(key)), maxLength);
}

ResumeExperienceItem experienceItem(const Value& object)
{
    return {.company = field(object, "company"),
            .position = field(object, "position"),
            .duration = field(object, "duration"),
            .location = field(object, "location"),
            .description = field(object, "description", kDescriptionLength)};
}

ResumeEducationItem educationItem(const Value& object)
{
    return {.institution = field(object, "institution"),
            .location = field(object, "location"),
            .degreeProgram = field(object, "degree_program"),
            .duration = field(object, "duration"),
            .description = field(object, "description", kDescriptionLength)};
}

ResumeProjectItem projectItem(const Value& object)
{
    return {.name = field(object, "name"),
            .description = field(object, "description", kDescriptionLength),
            .duration = field(object, "duration"),
            .role = field(object, "role"),
            .location = field(object, "location")};
}

bool anyText(std::initializer_list<const QString*> texts)
{
    // Takes pointers because an initializer list of strings would copy each one.
    return std::any_of(texts.begin(), texts.end(), [](const QString* text) { return !text->isEmpty(); });
}

std::optional<QList<ResumeCustomSectionItem>> customSections(const Value& root, const ResumeImportPreviewTitles& titles)
{
    // The summary and skills have no list of their own in a resume, so they become titled sections
    // placed ahead of the text's own. The cap of 4 covers only the latter, so up to 6 sections can
    // result.
    QList<ResumeCustomSectionItem> sections;
    const QString summary = normalizedText(root.member(u"summary"_qs));
    if (!summary.isEmpty())
        sections.append({.sectionTitle = titles.summaryTitle, .sectionContent = summary});
    // Blank skills are gone before the cut, so they do not count towards the 12.
    const QStringList skills = normalizedStrings(root.member(u"skills"_qs)).mid(0, kSkillCount);
    if (!skills.isEmpty())
        sections.append({.sectionTitle = titles.skillsTitle, .sectionContent = skills.join(titles.listSeparator)});
    const auto own = items<ResumeCustomSectionItem>(
        root, u"custom_sections"_qs, kCustomSectionCount,
        [](const Value& object) {
            return ResumeCustomSectionItem{.sectionTitle = field(object, "section_title"),
                                           .sectionContent = field(object, "section_content", kDescriptionLength)};
        },
        [](const ResumeCustomSectionItem& item) {
            return anyText({&item.sectionTitle, &item.sectionContent});
        });
    if (own)
        sections.append(*own);
    if (sections.isEmpty())
        return std::nullopt;
    return sections;
}

} // namespace

QStringView ResumeImportPreviewParser::stripJsonFence(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && PartialJsonReader::isWhitespace(text[start]))
        ++start;
    // The result is a view into the caller's text, so that text must outlive it.
    QStringView rest = text.sliced(start);
    if (rest.startsWith(u"```")) {
        rest = rest.sliced(3);
        // The language tag is optional and matched in any case: "```JSON" and a bare "```" both
        // lead on to the content.
        if (rest.startsWith(u"json", Qt::CaseInsensitive))
            rest = rest.sliced(4);
        while (!rest.isEmpty() && PartialJsonReader::isWhitespace(rest.front()))
            rest = rest.sliced(1);
    }
    qsizetype end = rest.size();
    while (end > 0 && PartialJsonReader::isWhitespace(rest[end - 1]))
        --end;
    // Up to three closing backticks are removed, since a text still arriving may end after one or
    // two of them. From "{}\n``" the count is 2, and the newline before them goes as well, leaving
    // "{}".
    qsizetype ticks = 0;
    while (ticks < 3 && end - ticks > 0 && rest[end - ticks - 1] == u'`')
        ++ticks;
    if (ticks > 0) {
        end -= ticks;
        if (end > 0 && rest[end - 1] == u'\n')
            --end;
    }
    rest = rest.first(end);
    while (!rest.isEmpty() && PartialJsonReader::isWhitespace(rest.back()))
        rest.chop(1);
    return rest;
}

std::optional<Resume> ResumeImportPreviewParser::tryParse(QStringView text, const ResumeImportPreviewTitles& titles)
{
    const QStringView json = stripJsonFence(text);
    // The reader requires an opening brace, so text that has not got that far, or starts with
    // prose, gives no preview yet.
    if (!json.startsWith(u'{'))
        return std::nullopt;
    const Value root = PartialJsonReader(json).readRootObject();

    // Stands in when the personal data is missing or no object, so the lookups below need no
    // special case. Being static, it stays valid for the reference `info`, which copies neither
    // side.
    static const Value empty = [] {
        Value map;
        map.kind = Value::Kind::Map;
        return map;
    }();
    const Value* personal = root.member(u"personal_info"_qs);
    const Value& info = personal && personal->isMap() ? *personal : empty;

    Resume resume;
    resume.metadata = {.personalInfoSectionTitle = titles.personalInfoTitle,
                       .professionalExperienceSectionTitle = titles.experienceTitle,
                       .educationSectionTitle = titles.educationTitle,
                       .projectsSectionTitle = titles.projectsTitle};
    resume.personalInfo = {.avatar = {},
                           .name = field(info, "name", 80),
                           .phone = field(info, "phone", 160),
                           .email = field(info, "email", 160),
                           .other = field(info, "other", 160)};
    // The item type is spelled out because it cannot be deduced from a lambda passed as a
    // `std::function`.
    resume.professionalExperience = items<ResumeExperienceItem>(
        root, u"professional_experience"_qs, kItemsPerList, experienceItem, [](const ResumeExperienceItem& item) {
            return anyText({&item.company, &item.position, &item.duration, &item.location, &item.description});
        });
    resume.education = items<ResumeEducationItem>(
        root, u"education"_qs, kItemsPerList, educationItem, [](const ResumeEducationItem& item) {
            return anyText({&item.institution, &item.degreeProgram, &item.duration, &item.location, &item.description});
        });
    resume.projects
        = items<ResumeProjectItem>(root, u"projects"_qs, kItemsPerList, projectItem, [](const ResumeProjectItem& item) {
              return anyText({&item.name, &item.role, &item.duration, &item.location, &item.description});
          });
    resume.customSections = customSections(root, titles);

    const ResumePersonalInfo& person = resume.personalInfo;
    // The metadata titles are always set from `titles`, so they say nothing about the input and
    // are left out of this test. For "{" alone every part is empty and the caller gets nothing.
    if (!anyText({&person.name, &person.phone, &person.email, &person.other}) && !resume.professionalExperience
        && !resume.education && !resume.projects && !resume.customSections)
        return std::nullopt;
    return resume;
}

} // namespace vantoro
