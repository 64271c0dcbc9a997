/*
 * Exercises the rules behind the resume view as plain function calls, with no window, controller
 * object or QML. The first two tests merge an editor's result into a copy of a resume and compare
 * the whole resume, so a stray change to another field fails too. The others check the letter that
 * stands in for an avatar and the scroll position for a section. The cases sit in tables, with
 * edge cases such as a missing list, duplicates or a short document as rows of their own.
 */
#include "resume_samples.h"
#include "ui/resume/view/resume_avatar_initial.h"
#include "ui/resume/view/resume_section_merge.h"
#include "ui/resume/view/resume_view_controller.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Sections = QList<ResumeCustomSectionItem>;

const ResumeCustomSectionItem awards{u"Awards"_qs, u"First prize"_qs};
const ResumeCustomSectionItem hobbies{u"Hobbies"_qs, u"Chess"_qs};
// Has the title of awards and differs only in its text, so a replaced section can be told from the
// old one only by its content.
const ResumeCustomSectionItem edited{u"Awards"_qs, u"Second prize"_qs};

// A nullopt leaves the resume with no list at all, which the merge rules keep apart from an empty
// list; the other fields stay those of the sample.
Resume withSections(std::optional<Sections> sections)
{
    Resume resume = test::fullResume();
    resume.customSections = std::move(sections);
    return resume;
}

struct CustomMergeCase {
    const char* name;
    std::optional<Sections> before;
    std::optional<ResumeCustomSectionItem> opened; // none: a new section
    CustomSectionEditResult result;
    // Two levels: a bare nullopt in a row empties the outer one and expects a dropped result,
    // while Sections{} fills both and expects a list that is present but empty.
    std::optional<std::optional<Sections>> after; // none: the result is dropped
};

TEST(ResumeSectionMergeTest, CustomSectionResultsLandOnTheFirstEqualSectionOrAreDropped)
{
    const std::vector<CustomMergeCase> cases{
        {"new appended", Sections{awards}, std::nullopt, {hobbies, false}, Sections{awards, hobbies}},
        {"new into a missing list", std::nullopt, std::nullopt, {hobbies, false}, Sections{hobbies}},
        {"new without a section", Sections{awards}, std::nullopt, {std::nullopt, true}, std::nullopt},
        {"existing replaced in place", Sections{hobbies, awards}, awards, {edited, false}, Sections{hobbies, edited}},
        {"first of two equal replaced",
         Sections{awards, hobbies, awards},
         awards,
         {edited, false},
         Sections{edited, hobbies, awards}},
        {"first of two equal deleted", Sections{awards, awards}, awards, {std::nullopt, true}, Sections{awards}},
        {"only section deleted", Sections{awards}, awards, {std::nullopt, true}, Sections{}},
        {"gone meanwhile", Sections{hobbies}, awards, {edited, false}, std::nullopt},
        {"deleted but gone meanwhile", Sections{hobbies}, awards, {std::nullopt, true}, std::nullopt},
        {"list gone meanwhile", std::nullopt, awards, {edited, false}, std::nullopt},
        {"empty existing result", Sections{awards}, awards, {std::nullopt, false}, std::nullopt},
    };
    for (const CustomMergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Resume before = withSections(c.before);
        const std::optional<Resume> merged
            = c.opened ? withEditedCustomSection(before, *c.opened, c.result) : withNewCustomSection(before, c.result);
        // Must stop the test on a mismatch, as c.after is dereferenced below whenever there is a
        // merged resume.
        ASSERT_EQ(merged.has_value(), c.after.has_value());
        if (!merged)
            continue;
        Resume expected = before;
        expected.customSections = *c.after;
        EXPECT_EQ(*merged, expected);
    }
}

TEST(ResumeSectionMergeTest, ListsReplaceWholeAndAMissingListBecomesPresent)
{
    // A blank resume has no experience list, so passing an empty one has to make it unequal to the
    // blank.
    Resume blank;
    const Resume withEmptyExperience = withExperience(blank, {});
    ASSERT_TRUE(withEmptyExperience.professionalExperience.has_value());
    EXPECT_TRUE(withEmptyExperience.professionalExperience->isEmpty());
    EXPECT_NE(withEmptyExperience, blank);

    const Resume full = test::fullResume();
    const QList<ResumeEducationItem> education{{u"MIT"_qs, {}, {}, {}, {}}};
    Resume expected = full;
    expected.education = education;
    EXPECT_EQ(withEducation(full, education), expected);

    const QList<ResumeProjectItem> projects{};
    expected = full;
    expected.projects = projects;
    EXPECT_EQ(withProjects(full, projects), expected);

    const ResumePersonalInfo info{u"https://a/b.png"_qs, u"Ann"_qs, {}, {}, {}};
    expected = full;
    expected.personalInfo = info;
    EXPECT_EQ(withPersonalInfo(full, info), expected);
}

TEST(ResumeAvatarInitialTest, CompactTakesACodeUnitExpandedAUserPerceivedCharacter)
{
    struct Case {
        QString name;
        QString compact;
        QString expanded;
    };
    // The accent is a code point of its own here: compact takes the first code unit and gives a
    // bare E, expanded keeps E with its accent. In the precomposed spelling below, letter and
    // accent are one unit, so both agree.
    const QString eAcuteDecomposed = u"e\u0301mile"_qs;
    const std::vector<Case> cases{
        {u""_qs, u"?"_qs, u"?"_qs},
        {u"lin"_qs, u"L"_qs, u"L"_qs},
        {u"林伟"_qs, u"林"_qs, u"林"_qs},
        {eAcuteDecomposed, u"E"_qs, u"E\u0301"_qs},
        {u"\u00e9mile"_qs, u"\u00c9"_qs, u"\u00c9"_qs},
        // A letter outside the basic plane: one code unit is half of it.
        {u"\U0001D49C x"_qs, QString(QChar(u'\xD835')), u"\U0001D49C"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(compactAvatarInitial(c.name), c.compact);
        EXPECT_EQ(expandedAvatarInitial(c.name), c.expanded);
    }
}

TEST(ResumeViewScrollTest, SectionTopSitsFivePercentDownWithinTheDocument)
{
    struct Case {
        qreal top;
        qreal viewport;
        qreal content;
        qreal target;
    };
    // Row one is 1000 - 20 = 980. Row two would be 10 - 20 = -10 and stops at 0. Row three would
    // be 2880, but the last position is 3000 - 400 = 2600. In row four that last position is -100,
    // so the lower bound of 0 has to win.
    const std::vector<Case> cases{
        {1000, 400, 3000, 980}, // 5 % of 400 above the section
        {10, 400, 3000, 0}, // never above the document
        {2900, 400, 3000, 2600}, // never past its end
        {100, 400, 300, 0}, // a document shorter than the view does not scroll
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ResumeViewController::sectionScrollTarget(c.top, c.viewport, c.content), c.target);
}

} // namespace
} // namespace vantoro
