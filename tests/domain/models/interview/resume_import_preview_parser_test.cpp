/*
 * Checks how the text of a resume import, arriving piece by piece, becomes a Resume that can be
 * shown before the text is complete. The parser strips a Markdown fence, reads the JSON object as
 * far as it goes, cleans and shortens the texts and lists, and gives no resume when nothing is
 * left to show. Expected resumes are built by partial(), which sets the section titles from
 * kTitles and lets each case fill in the rest. The last test feeds the parser from
 * ResumeImportPreviewState, whose text is cut at a maximum length.
 */
#include "domain/models/interview/interview_printers.h"
#include "domain/models/interview/resume_import_preview_parser.h"
#include "domain/models/interview/resume_import_preview_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

// Each title is a distinct short word, so a swapped title shows up in a comparison.
const ResumeImportPreviewTitles kTitles{.educationTitle = u"EDU"_qs,
                                        .experienceTitle = u"EXP"_qs,
                                        .listSeparator = u" · "_qs,
                                        .personalInfoTitle = u"INFO"_qs,
                                        .projectsTitle = u"PRJ"_qs,
                                        .skillsTitle = u"SKILLS"_qs,
                                        .summaryTitle = u"SUMMARY"_qs};

std::optional<Resume> parse(const QString& text)
{
    return ResumeImportPreviewParser::tryParse(text, kTitles);
}

// The empty partial resume with the titles above, every list absent.
Resume partial(const std::function<void(Resume&)>& fill)
{
    Resume resume;
    // Only four titles belong to the metadata. The skills and summary titles appear in the results
    // as titles of custom sections, so the cases state them there.
    resume.metadata = {.personalInfoSectionTitle = u"INFO"_qs,
                       .professionalExperienceSectionTitle = u"EXP"_qs,
                       .educationSectionTitle = u"EDU"_qs,
                       .projectsSectionTitle = u"PRJ"_qs};
    fill(resume);
    return resume;
}

QString repeated(char16_t c, qsizetype count)
{
    return QString(count, QChar(c));
}

TEST(ResumeImportPreviewParserTest, TheJsonFenceIsStrippedAtBothEnds)
{
    // Both fences are optional and independent. The json tag is dropped in any letter case, but
    // only right behind the backticks, so "``` json" keeps its json. At the end up to three
    // backticks go, since the closing fence may have arrived in part: four leave one, and a single
    // one goes even inside an open string.
    const std::pair<QString, QString> cases[] = {
        {u"  ```json\n{\"a\":1}\n```  "_qs, u"{\"a\":1}"_qs},
        {u"\n```JSON {\"a\""_qs, u"{\"a\""_qs},
        {u"```Json\r\n\t{"_qs, u"{"_qs},
        {u"```{}"_qs, u"{}"_qs},
        {u"``` json\n{}"_qs, u"json\n{}"_qs},
        {u"```jsonx{}"_qs, u"x{}"_qs},
        {u"{}\n``"_qs, u"{}"_qs},
        {u"{}\n ```\n"_qs, u"{}"_qs},
        {u"{}````"_qs, u"{}`"_qs},
        {u"{\"a\":\"x`"_qs, u"{\"a\":\"x"_qs},
        {u"\u3000{}\u00a0"_qs, u"{}"_qs},
        {u"```"_qs, u""_qs},
        {u""_qs, u""_qs},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(ResumeImportPreviewParser::stripJsonFence(text).toString(), stripped) << text.toStdString();
}

TEST(ResumeImportPreviewParserTest, TextsWithNothingToShowGiveNoResume)
{
    // An object is needed at the very start, so a list or a sentence before it gives nothing.
    // Blank texts, values of the wrong type and keys the preview does not use, such as avatar or
    // team, do not count as something to show.
    const QString cases[] = {
        u""_qs,
        u"```json\n"_qs,
        u"[{\"personal_info\":{\"name\":\"Li\"}}]"_qs,
        u"Here it is: {\"personal_info\":{\"name\":\"Li\"}}"_qs,
        u"{\"personal_info\":{\"na"_qs,
        u"{\"personal_info\":{\"name\":\"\"}}"_qs,
        u"{\"personal_info\":{\"name\":\" \\n\\t \",\"avatar\":\"https://a.example/p.png\"}}"_qs,
        u"{\"personal_info\":\"Li\"}"_qs,
        u"{\"summary\":tru"_qs,
        u"{\"summary\":42,\"skills\":\"alpha\"}"_qs,
        u"{\"skills\":[42,true,null,\"  \",[\"alpha\"]]}"_qs,
        u"{\"professional_experience\":[{\"company\":\"\",\"team\":\"x\"},[{\"company\":\"A\"}],\"A\"]}"_qs,
        u"{\"education\":{\"institution\":\"X\"},\"projects\":\"P\"}"_qs,
        u"{\"custom_sections\":[{\"section_title\":\" \",\"section_content\":\"\"}]}"_qs,
        u"{\"name\":\"Li\",\"personal_info\":{}}"_qs,
    };
    for (const QString& text : cases) {
        const std::optional<Resume> read = parse(text);
        // The message is built only when the expectation fails, which is when read holds a resume,
        // so the arrow does not touch an empty optional.
        EXPECT_FALSE(read) << text.toStdString() << " gave " << read->toString().toStdString();
    }
}

TEST(ResumeImportPreviewParserTest, PartialTextsGiveWhatHasArrived)
{
    using Fill = std::function<void(Resume&)>;
    // Each text is paired with a function that fills in only what the text should add to the empty
    // partial resume.
    const std::pair<QString, Fill> cases[] = {
        {u"```json\n{\"personal_info\":{\"name\":\"Li"_qs, [](Resume& r) { r.personalInfo.name = u"Li"_qs; }},
        {u"{\"personal_info\":{\"name\":\"Li\\n\\tWei \",\"phone\":\" 1  2 \",\"email\":\"li@x.example\","
         "\"other\":\"\\u00e9\",\"avatar\":\"https://a.example/p.png\"}}"_qs,
         [](Resume& r) {
             // Runs of white space become one blank and the ends are trimmed, so "Li\n\tWei "
             // gives "Li Wei". The avatar in the text is left out of the result.
             r.personalInfo = {.name = u"Li Wei"_qs, .phone = u"1 2"_qs, .email = u"li@x.example"_qs, .other = u"é"_qs};
         }},
        {u"{\"skills\":[\"alpha\",42,\"  \",\"beta\\n\"]}"_qs,
         [](Resume& r) {
             // The number and the blank text are skipped before joining, so no doubled separator
             // remains between the two skills.
             r.customSections
                 = QList<ResumeCustomSectionItem>{{.sectionTitle = u"SKILLS"_qs, .sectionContent = u"alpha · beta"_qs}};
         }},
        {u"{\"summary\":\"ab\\u00"_qs,
         [](Resume& r) {
             r.customSections
                 = QList<ResumeCustomSectionItem>{{.sectionTitle = u"SUMMARY"_qs, .sectionContent = u"ab"_qs}};
         }},
        {u"{\"summary\":\"\\u0041 b\"}"_qs,
         [](Resume& r) {
             r.customSections
                 = QList<ResumeCustomSectionItem>{{.sectionTitle = u"SUMMARY"_qs, .sectionContent = u"A b"_qs}};
         }},
        {u"{\"personal_info\":{\"name\":\"Li\"},\"summary\":tru"_qs, [](Resume& r) { r.personalInfo.name = u"Li"_qs; }},
        {u"{\"professional_experience\":[{\"location\":\"Berlin\"},\"text\",3,{},{\"company\":\"A\",\"position\":"
         u"\"Dev\","
         "\"duration\":\"2020\",\"description\":\"Built\"},{\"company\":\"B\"},{\"company\":\"C\"},{\"company\":\"D\"}]}"_qs,
         [](Resume& r) {
             // One filled field is enough for an item, as the one with only a location shows. The
             // text, the number and the empty object are skipped and use up no place. Five usable
             // items remain, of which the first four are kept, so D is dropped.
             r.professionalExperience = QList<ResumeExperienceItem>{
                 {.location = u"Berlin"_qs},
                 {.company = u"A"_qs, .position = u"Dev"_qs, .duration = u"2020"_qs, .description = u"Built"_qs},
                 {.company = u"B"_qs},
                 {.company = u"C"_qs}};
         }},
        {u"{\"education\":[{\"institution\":\"TU\",\"degree_program\":\"CS\",\"duration\":\"4y\",\"location\":\"M\","
         "\"description\":\"d\"}],\"projects\":[{\"name\":\"P\",\"role\":\"Lead\",\"duration\":\"1y\",\"location\":"
         "\"L\","
         "\"description\":\"e\"},{\"role\":\"Solo\"}"_qs,
         [](Resume& r) {
             r.education = QList<ResumeEducationItem>{{.institution = u"TU"_qs,
                                                       .location = u"M"_qs,
                                                       .degreeProgram = u"CS"_qs,
                                                       .duration = u"4y"_qs,
                                                       .description = u"d"_qs}};
             // The second project has a role but no name and is still kept, although the text
             // stops before its list is closed.
             r.projects = QList<ResumeProjectItem>{{.name = u"P"_qs,
                                                    .description = u"e"_qs,
                                                    .duration = u"1y"_qs,
                                                    .role = u"Lead"_qs,
                                                    .location = u"L"_qs},
                                                   {.role = u"Solo"_qs}};
         }},
        {u"{\"custom_sections\":[{\"section_title\":\"Awards\"},{\"section_content\":\"Chess\"},{},"
         "{\"section_title\":\"T3\"},{\"section_title\":\"T4\"},{\"section_title\":\"T5\"}],"
         "\"skills\":[\"go\"],\"summary\":\"Sum\"}"_qs,
         [](Resume& r) {
             // The order is fixed: summary, skills, then the custom sections, although the text
             // brings them the other way round. The empty section is skipped and four custom ones
             // are kept, so T5 is dropped. The limit does not count the summary and the skills,
             // which makes six entries here.
             r.customSections
                 = QList<ResumeCustomSectionItem>{{.sectionTitle = u"SUMMARY"_qs, .sectionContent = u"Sum"_qs},
                                                  {.sectionTitle = u"SKILLS"_qs, .sectionContent = u"go"_qs},
                                                  {.sectionTitle = u"Awards"_qs},
                                                  {.sectionContent = u"Chess"_qs},
                                                  {.sectionTitle = u"T3"_qs},
                                                  {.sectionTitle = u"T4"_qs}};
         }},
        // A later value of a key replaces the earlier.
        {u"{\"personal_info\":{\"name\":\"Old\"},\"personal_info\":{\"name\":\"New\"}"_qs,
         [](Resume& r) { r.personalInfo.name = u"New"_qs; }},
    };
    for (const auto& [text, fill] : cases) {
        const std::optional<Resume> read = parse(text);
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(read) << text.toStdString();
        EXPECT_EQ(*read, partial(fill)) << text.toStdString();
    }
}

TEST(ResumeImportPreviewParserTest, TextsAndListsAreCutToTheirLimits)
{
    const auto json = [](const QString& inner) -> QString { return u"{"_qs + inner + u"}"_qs; };
    // This adds quotes but escapes nothing, so its argument must already be valid inside a JSON
    // string. The summary below relies on that to pass its \n escapes through.
    const auto string = [](const QString& text) -> QString { return u"\""_qs + text + u"\""_qs; };
    QStringList skills;
    // Thirteen short skills and a long one exceed the limit of twelve, so s13 and the long one are
    // both dropped. The length limit of a single skill therefore needs its own text further down.
    for (int i = 1; i <= 13; ++i)
        skills.append(string(u"s"_qs + QString::number(i)));
    skills.append(string(repeated(u'k', 90)));

    // Most lengths lie above their limit, such as 100 for a name cut to 80, while the 160 of
    // "other" is exactly at it and must stay whole. The summary has 604 characters once its
    // escapes are read; trimming the front and joining the blanks leaves 598 + 2 = 600, which just
    // fits.
    const std::optional<Resume> read = parse(
        json(u"\"personal_info\":{\"name\":"_qs + string(repeated(u'n', 100)) + u",\"phone\":"_qs
             + string(repeated(u'p', 200)) + u",\"email\":"_qs + string(repeated(u'e', 161)) + u",\"other\":"_qs
             + string(repeated(u'o', 160)) + u"},\"professional_experience\":[{\"company\":"_qs
             + string(repeated(u'c', 130)) + u",\"description\":"_qs + string(repeated(u'd', 700))
             + u"}],\"summary\":"_qs + string(u"  "_qs + repeated(u'm', 598) + u"\\n\\n z"_qs) + u",\"skills\":["_qs
             + skills.join(u',') + u"],\"custom_sections\":[{\"section_title\":"_qs + string(repeated(u't', 121))
             + u",\"section_content\":"_qs + string(repeated(u'x', 601)) + u"}]"_qs));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->personalInfo,
              (ResumePersonalInfo{.name = repeated(u'n', 80),
                                  .phone = repeated(u'p', 160),
                                  .email = repeated(u'e', 160),
                                  .other = repeated(u'o', 160)}));
    EXPECT_EQ(read->professionalExperience,
              (QList<ResumeExperienceItem>{{.company = repeated(u'c', 120), .description = repeated(u'd', 600)}}));
    ASSERT_TRUE(read->customSections);
    const QList<ResumeCustomSectionItem>& sections = *read->customSections;
    // The three are the summary, the skills and the one custom section, in that order.
    ASSERT_EQ(sections.size(), 3);
    // Blanks are made one before the cut, so the summary's last letter still fits.
    EXPECT_EQ(sections[0].sectionContent, repeated(u'm', 598) + u" z"_qs);
    QStringList kept;
    for (int i = 1; i <= 12; ++i)
        kept.append(u"s"_qs + QString::number(i));
    EXPECT_EQ(sections[1].sectionContent, kept.join(kTitles.listSeparator));
    EXPECT_EQ(sections[2], (ResumeCustomSectionItem{repeated(u't', 120), repeated(u'x', 600)}));

    const std::optional<Resume> longSkill = parse(json(u"\"skills\":["_qs + string(repeated(u'k', 90)) + u"]"_qs));
    ASSERT_TRUE(longSkill && longSkill->customSections);
    EXPECT_EQ(longSkill->customSections->at(0).sectionContent, repeated(u'k', 80));
}

TEST(ResumeImportPreviewParserTest, DeepNestingEndsTheReadingButKeepsWhatCameBefore)
{
    const QString brackets = u"["_qs.repeated(262'144);

    // The skills hold only lists within lists and no text, so they add no section, while the
    // summary read before them stays.
    const std::optional<Resume> read = parse(u"{\"summary\":\"kept\",\"skills\":"_qs + brackets);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->customSections,
              (QList<ResumeCustomSectionItem>{{.sectionTitle = u"SUMMARY"_qs, .sectionContent = u"kept"_qs}}));

    // The project lies behind brackets far deeper than the reading goes, so nothing is left to
    // show.
    EXPECT_FALSE(parse(u"{\"projects\":"_qs + brackets + u"{\"name\":\"P\"}"_qs));
    // This text is well formed, but its hundred nested objects end the reading inside the
    // projects, so the name after them is not reached.
    const std::optional<Resume> after = parse(u"{\"projects\":"_qs + u"{\"x\":"_qs.repeated(100) + u"1"_qs
                                              + u"}"_qs.repeated(100) + u",\"personal_info\":{\"name\":\"Li\"}}"_qs);
    EXPECT_FALSE(after) << "reading goes on past nesting that was cut";
}

TEST(ResumeImportPreviewParserTest, APreviewFoldedToItsCapStillReadsWhatCameBeforeTheCut)
{
    using State = ResumeImportPreviewState;
    const QString opening = u"```json\n{\"personal_info\":{\"name\":\"Li\"},\"professional_experience\":["_qs;
    const QString item = u"{\"company\":\"Acme\",\"description\":\"Built tools\"},"_qs;

    State::Ptr state = State::initial();
    // The reset opens generation 1, and the deltas below carry the same generation with sequence
    // numbers counting up from 1.
    state = State::reduce(state,
                          {.eventId = u"1-0"_qs, .preview = {.kind = ResumeImportPreviewKind::reset, .generation = 1}});
    qint64 sequence = 0;
    // The number goes up before it is used, so event id and sequence agree: the first delta is 1-1
    // with sequence 1. The lambda replaces the captured state with the one reduce() returns.
    const auto append = [&](const QString& text) {
        ++sequence;
        state = State::reduce(
            state,
            {.eventId = u"1-"_qs + QString::number(sequence),
             .preview
             = {.kind = ResumeImportPreviewKind::delta, .generation = 1, .sequence = sequence, .delta = text}});
    };
    append(opening);
    // One item has 47 characters, so each round adds 24,064. The loop ends only when the state
    // reports that its text was cut.
    while (!state->truncated())
        append(item.repeated(512));
    // This arrives after the cut and must not be added: the text stays at its maximum length and
    // does not end in the fence.
    append(u"]}\n```"_qs);

    ASSERT_EQ(state->text().size(), State::kMaxTextLength);
    EXPECT_FALSE(state->text().endsWith(u"```"_qs));
    const std::optional<Resume> read = parse(state->text().toString());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->personalInfo.name, u"Li"_qs);
    const ResumeExperienceItem acme{.company = u"Acme"_qs, .description = u"Built tools"_qs};
    // Far more items have arrived, but the preview keeps the first four. The item broken by the
    // cut lies well behind them and does not disturb the result.
    EXPECT_EQ(read->professionalExperience, (QList<ResumeExperienceItem>{acme, acme, acme, acme}));
}

} // namespace
} // namespace vantoro
