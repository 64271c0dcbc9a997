/*
 * Reads resume documents from JSON and checks defaults, strictness, the written form and the text
 * form. The one required member is personal_info; missing texts fall back to defaults, while a
 * value of the wrong type fails the whole document. The tests also hold apart a section that is
 * absent, written as null, and one that is present but empty, written as an empty array.
 */
#include "domain/models/interview/interview_printers.h"
#include "domain/models/interview/resume.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// For texts that are expected to read. A failure is recorded with the text and its cause, and an
// empty document is returned so that the calling test can carry on without touching a missing
// value.
Resume read(const char* text)
{
    const auto resume = Resume::fromJson(Json::parse(text));
    EXPECT_TRUE(resume.ok()) << text << ": " << resume.toString().toStdString();
    return resume.ok() ? resume.value() : Resume{};
}

TEST(ResumeTest, MinimalDocumentReadsDefaultsAndWritesEverySectionKey)
{
    const Resume resume = read(R"({"personal_info": {}})");

    // Reading the smallest document gives the same as default construction, so the defaults must
    // agree in both places.
    EXPECT_EQ(resume, Resume{});
    EXPECT_EQ(resume.metadata.personalInfoSectionTitle, u"Contact Information"_qs);
    EXPECT_EQ(resume.metadata.professionalExperienceSectionTitle, u"Experience"_qs);
    EXPECT_EQ(resume.metadata.educationSectionTitle, u"Education"_qs);
    EXPECT_EQ(resume.metadata.projectsSectionTitle, u"Projects"_qs);
    // Absent sections are written as null and not left out, and empty personal texts as empty
    // strings. The exact text also fixes the key order.
    EXPECT_EQ(resume.toJson().dump(),
              R"({"metadata":{"personal_info_section_title":"Contact Information",)"
              R"("professional_experience_section_title":"Experience","education_section_title":"Education",)"
              R"("projects_section_title":"Projects"},)"
              R"("personal_info":{"avatar":"","name":"","phone":"","email":"","other":""},)"
              R"("professional_experience":null,"education":null,"projects":null,"custom_sections":null})");
}

TEST(ResumeTest, MissingTextsTakeTheirDefaultsAndGivenTextsStayAsTheyAre)
{
    // Null and missing take the default, but an empty string counts as given: the projects title
    // stays empty while the education title becomes "Education". Surrounding spaces are not
    // trimmed, and the unknown key is passed over.
    const Resume resume = read(R"({"metadata": {"projects_section_title": "", "education_section_title": null},
        "personal_info": {"name": " 林 ", "phone": "+86 138"},
        "projects": [{"name": "A"}], "education": [], "ignored": 1})");

    EXPECT_EQ(resume.metadata, (ResumeMetadata{.projectsSectionTitle = u""_qs}));
    EXPECT_EQ(resume.personalInfo, (ResumePersonalInfo{.name = u" 林 "_qs, .phone = u"+86 138"_qs}));
    EXPECT_EQ(resume.projects, QList<ResumeProjectItem>{ResumeProjectItem{.name = u"A"_qs}});
    // An empty array reads as an empty list, not as an absent section, and the difference must
    // survive writing, as the two checks at the end show.
    EXPECT_EQ(resume.education, QList<ResumeEducationItem>{});
    EXPECT_FALSE(resume.professionalExperience);
    EXPECT_EQ(resume.toJson()["education"], Json::array());
    EXPECT_EQ(resume.toJson()["professional_experience"], nullptr);
}

TEST(ResumeTest, DocumentsThatBreakTheRulesFailAsAWhole)
{
    // The faults sit at different depths: the document itself, a section, an item in a list, and a
    // single text within an item. A phone given as a number is refused and not converted, and one
    // bad project fails the document although the one before it is fine.
    const char* cases[] = {
        R"({})",
        R"({"personal_info": null})",
        R"({"personal_info": "Lin"})",
        R"({"personal_info": {"phone": 13800000000}})",
        R"({"personal_info": {}, "metadata": []})",
        R"({"personal_info": {}, "metadata": {"education_section_title": false}})",
        R"({"personal_info": {}, "education": {}})",
        R"({"personal_info": {}, "projects": [{"name": "A"}, "B"]})",
        R"({"personal_info": {}, "custom_sections": [{"section_content": ["x"]}]})",
        R"([])",
    };
    for (const char* text : cases) {
        const auto resume = Resume::fromJson(Json::parse(text));
        ASSERT_TRUE(resume.error()) << text;
        EXPECT_TRUE(dynamic_cast<const FormatException*>(resume.failure().get())) << text;
    }
}

TEST(ResumeTest, WrittenFormReadsBackEqualAndAbsentDiffersFromEmpty)
{
    // Mixes filled, defaulted and absent parts, so the round trip covers each of them. Two
    // experience items are used so that their order is compared as well.
    const Resume resume{
        .metadata = {.educationSectionTitle = u"教育经历"_qs},
        .personalInfo = {.avatar = u"https://cdn.example/a.png"_qs, .name = u"林"_qs, .email = u"lin@example.com"_qs},
        .professionalExperience = QList<ResumeExperienceItem>{{.company = u"Acme"_qs, .position = u"SRE"_qs},
                                                              {.company = u"Beta"_qs, .duration = u"2020-2022"_qs}},
        .education = QList<ResumeEducationItem>{{.institution = u"PKU"_qs, .degreeProgram = u"BSc"_qs}},
        .projects = std::nullopt,
        .customSections = QList<ResumeCustomSectionItem>{{.sectionTitle = u"Awards"_qs, .sectionContent = u"1st"_qs}},
    };

    const auto readBack = Resume::fromJson(resume.toJson());
    ASSERT_TRUE(readBack.ok());
    EXPECT_EQ(readBack.value(), resume);
    // Hashes are compared too, since equal documents have to land in the same place in a hash
    // container.
    EXPECT_EQ(qHash(readBack.value()), qHash(resume));

    Resume emptied = resume;
    emptied.customSections = QList<ResumeCustomSectionItem>{};
    Resume absent = resume;
    absent.customSections = std::nullopt;
    // An empty list says that the section exists without items, so equality must not treat it as
    // the absent one.
    EXPECT_NE(emptied, absent);
}

TEST(ResumeTest, TextFormNamesTypesAndFieldsInOrder)
{
    EXPECT_EQ((ResumeCustomSectionItem{.sectionTitle = u"T"_qs, .sectionContent = u"C"_qs}).toString(),
              u"ResumeCustomSectionItem(sectionTitle: T, sectionContent: C)"_qs);
    const Resume resume{.customSections = QList<ResumeCustomSectionItem>{{.sectionTitle = u"T"_qs}}};
    // Compares the end of the text, which leaves the metadata and personal fields out of it.
    // Absent sections print as null, and an empty text prints as nothing after its colon.
    EXPECT_TRUE(
        resume.toString().endsWith(u", professionalExperience: null, education: null, projects: null, "
                                   "customSections: [ResumeCustomSectionItem(sectionTitle: T, sectionContent: )])"_qs))
        << resume.toString().toStdString();
}

} // namespace
} // namespace vantoro
