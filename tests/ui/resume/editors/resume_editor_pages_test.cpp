/*
 * Opens each resume section editor as a narrow page and checks its outcomes: saving, deleting,
 * going back, and the question about unsaved changes. open() builds a route from a map of values
 * and sinks, loads the route's QML with its view model, and makes the shown page the host for
 * dialogs. Outcomes are recorded in the saves list, the deletes counter and the navigator's pops,
 * which open() clears so that a test can open several pages in turn. The navigator just counts
 * pops, so a page stays loaded after it closes and tests can still read it and call its model.
 */
#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/resume/editors/resume_editor_fields.h"
#include "ui/resume/editors/resume_editor_fixture.h"
#include "ui/resume/editors/resume_editor_page_model.h"
#include "ui/resume/editors/resume_editor_pages.h"
#include "ui/resume/editors/resume_section_edit_sink.h"
#include "utils/qml_dialog_presenter.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using Page = ResumeEditorPage;

// The tests type at the end of these values, so "Ann" with an "e" becomes "Anne".
const ResumePersonalInfo kInfo{.avatar = u"https://img/ann.png"_qs,
                               .name = u"Ann"_qs,
                               .phone = u"123"_qs,
                               .email = u"ann@x.org"_qs,
                               .other = u"Paris"_qs};
const ResumeCustomSectionItem kAwards{.sectionTitle = u"Awards"_qs, .sectionContent = u"Prize"_qs};

// The description is derived from the name, "B" giving "B text", so a card that mixes the fields
// of two items would show.
ResumeProjectItem project(const QString& name)
{
    return {.name = name, .description = name + u" text"_qs, .duration = u"2020"_qs, .role = u"Lead"_qs};
}

// The section value and title each page is opened with.
QVariantMap mapFor(Page page)
{
    // Each page reads its value under its own key. Education starts with an empty list and
    // projects with three items, which the list tests below depend on.
    switch (page) {
    case Page::personalInfo:
        return {{u"personalInfo"_qs, QVariant::fromValue(kInfo)}, {u"sectionTitle"_qs, u"About"_qs}};
    case Page::experience:
        return {{u"experiences"_qs, QVariant::fromValue(QList<ResumeExperienceItem>{{.company = u"Acme"_qs}})},
                {u"sectionTitle"_qs, u"Work"_qs}};
    case Page::education:
        return {{u"educationList"_qs, QVariant::fromValue(QList<ResumeEducationItem>{})},
                {u"sectionTitle"_qs, u"School"_qs}};
    case Page::projects:
        return {{u"projects"_qs,
                 QVariant::fromValue(QList<ResumeProjectItem>{project(u"A"_qs), project(u"B"_qs), project(u"C"_qs)})},
                {u"sectionTitle"_qs, u"Projects"_qs}};
    case Page::newCustomSection:
        return {{u"isNew"_qs, true}, {u"section"_qs, QVariant::fromValue(ResumeCustomSectionItem{})}};
    case Page::existingCustomSection:
        return {{u"isNew"_qs, false}, {u"section"_qs, QVariant::fromValue(kAwards)}};
    }
    return {};
}

class ResumeEditorPageTest : public ::testing::Test, public test::EditorWindow {
protected:
    ResumeEditorPageTest()
        : EditorWindow({390, 844})
    {
    }
    // The window belongs to the base class and outlives the members declared here. Loading an
    // empty item removes the page while its view model, sinks and presenter still exist.
    ~ResumeEditorPageTest() override { window.load(u"Item {}"_qs); }
    ResumeEditorPageTest(const ResumeEditorPageTest&) = delete;
    ResumeEditorPageTest& operator=(const ResumeEditorPageTest&) = delete;

    // Opens the page with sinks that record what comes back; "onDelete" only when asked.
    void open(Page page, QVariantMap extra, bool withDelete = false)
    {
        // Clearing the records here lets each opening be checked with absolute counts, such as one
        // pop.
        saves.clear();
        deletes = 0;
        navigator.pops = 0;
        onSave = std::make_unique<ResumeSectionEditSink>([this](const QVariant& value) { saves.append(value); });
        onDelete = std::make_unique<ResumeSectionEditSink>([this](const QVariant&) { ++deletes; });
        // The map carries a plain QObject pointer. The sink is owned by the onSave member, which
        // keeps it alive until the next open() or the end of the test.
        extra.insert(u"onSave"_qs, QVariant::fromValue<QObject*>(onSave.get()));
        if (withDelete)
            extra.insert(u"onDelete"_qs, QVariant::fromValue<QObject*>(onDelete.get()));
        // The page goes before the model it shows.
        window.load(u"Item {}"_qs);
        route = resumeEditorPage(page, {.navigator = navigator, .dialogs = presenter}, extra);
        QQuickItem* shown = window.load(route.page, {{u"viewModel"_qs, QVariant::fromValue(route.viewModel.get())}});
        ASSERT_NE(shown, nullptr);
        // The presenter was made without a host, and the page it had from an earlier open() has
        // just been deleted. It must get the new page before a question can be asked.
        presenter.setHost(*shown);
        window.settle();
    }
    // Opens the page with its standard values; just the existing custom section gets a delete
    // sink.
    void open(Page page) { open(page, mapFor(page), page == Page::existingCustomSection); }
    [[nodiscard]] ResumeEditorPageModel* model() const
    {
        return qobject_cast<ResumeEditorPageModel*>(route.viewModel.get());
    }
    [[nodiscard]] bool questionShown() const { return visible(u"saveChangesDiscard"_qs); }
    void goBack() { click(u"globalAppBarBack"_qs); }
    [[nodiscard]] QList<QQuickItem*> cards() const { return column(u"resumeEditorCard"_qs); }
    // Looks through the card's drawn items, which a repeater does not make its children.
    [[nodiscard]] static QQuickItem* in(QQuickItem* card, const QString& name)
    {
        // A null card gives null, so typeInto() reports a failed lookup as an assertion.
        if (!card)
            return nullptr;
        // Searches depth first: a child's own name is checked before its subtree, and the subtree
        // before the next sibling. The card itself is not compared.
        for (QQuickItem* child : card->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = in(child, name))
                return found;
        }
        return nullptr;
    }

    test::PopCountingNavigator navigator;
    QVariantList saves;
    int deletes = 0;
    std::unique_ptr<ResumeSectionEditSink> onSave;
    std::unique_ptr<ResumeSectionEditSink> onDelete;
    // Can use window.engine() here because the base class is constructed before this member.
    QmlDialogPresenter presenter{window.engine()};
    // Declared last, so the view model it holds is destroyed before the presenter, sinks and
    // navigator that the page was given.
    PageRoute route;
};

TEST_F(ResumeEditorPageTest, GoingBackWithoutEditsClosesAtOnceAndAsksNothing)
{
    for (const Page page : {Page::personalInfo, Page::experience, Page::education, Page::projects,
                            Page::newCustomSection, Page::existingCustomSection}) {
        SCOPED_TRACE(static_cast<int>(page));
        // Escape and the back button must behave alike, so each page is opened twice.
        for (const bool escape : {false, true}) {
            open(page);
            if (escape)
                press(Qt::Key_Escape);
            else
                goBack();
            window.settle();
            // Exactly one pop per round, since open() sets the counter back to zero.
            EXPECT_EQ(navigator.pops, 1);
            EXPECT_FALSE(questionShown());
            EXPECT_EQ(saves, QVariantList());
            EXPECT_EQ(deletes, 0);
        }
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorPageTest, TheUnsavedChangesQuestionHasThreeOutcomes)
{
    struct Case {
        // Used to label a failing round in the trace.
        const char* name;
        // Pressed on the question; none: a tap outside it.
        QString answer;
        bool closes;
        bool saves;
    };
    for (const Case& c : QList<Case>{
             {"a tap outside keeps the edits", {}, false, false},
             {"discard closes without saving", u"saveChangesDiscard"_qs, true, false},
             {"save hands the edits back and closes", u"saveChangesSave"_qs, true, true},
         }) {
        SCOPED_TRACE(c.name);
        open(Page::personalInfo);
        // An edit is needed for the question to appear: an unedited page closes at once.
        type(u"resumeEditorField_name"_qs, u"e"_qs);
        press(Qt::Key_Escape);
        ASSERT_TRUE(test::eventually([&] { return questionShown(); }));
        // The question offers no cancel button; a tap outside takes its place as the third
        // outcome.
        EXPECT_FALSE(visible(u"saveChangesCancel"_qs));
        if (c.answer.isEmpty())
            tapOutside();
        else
            click(c.answer);
        ASSERT_TRUE(test::eventually([&] { return !questionShown(); }));
        window.settle();
        EXPECT_EQ(navigator.pops, c.closes ? 1 : 0);
        // The page is still loaded even after it closed, so the edited text can be read in all
        // three cases.
        EXPECT_EQ(textOf(u"resumeEditorField_name"_qs), u"Anne"_qs);
        // The name is the single difference from what the page was opened with.
        const ResumePersonalInfo edited{.avatar = kInfo.avatar,
                                        .name = u"Anne"_qs,
                                        .phone = kInfo.phone,
                                        .email = kInfo.email,
                                        .other = kInfo.other};
        EXPECT_EQ(saves, c.saves ? QVariantList{QVariant::fromValue(edited)} : QVariantList());
        if (!c.closes) {
            // Asked again, and only once at a time.
            goBack();
            ASSERT_TRUE(test::eventually([&] { return questionShown(); }));
            // Called on the model because the open question lies over the page. A second request
            // must not stack another question, so the discard button is counted once below.
            model()->goBack();
            window.settle();
            EXPECT_EQ(column(u"saveChangesDiscard"_qs).size(), 1);
            click(u"saveChangesDiscard"_qs);
            // The first answer left pops at zero, so this one pop comes from discarding.
            ASSERT_TRUE(test::eventually([&] { return navigator.pops == 1; }));
            EXPECT_EQ(saves, QVariantList());
        }
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorPageTest, SaveWithoutEditsHandsBackWhatCameIn)
{
    struct Case {
        Page page;
        // The value expected in the save sink, equal to the one the page was opened with.
        QVariant value;
    };
    const QList<Case> cases{
        {Page::personalInfo, QVariant::fromValue(kInfo)},
        {Page::experience, mapFor(Page::experience).value(u"experiences"_qs)},
        {Page::education, QVariant::fromValue(QList<ResumeEducationItem>{})},
        {Page::projects, mapFor(Page::projects).value(u"projects"_qs)},
        {Page::newCustomSection, QVariant::fromValue(ResumeCustomSectionItem{})},
        {Page::existingCustomSection, QVariant::fromValue(kAwards)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        open(c.page);
        click(u"resumeEditorSave"_qs);
        // Comparing with a list of one also catches a second call of the sink.
        EXPECT_EQ(saves, QVariantList{c.value});
        EXPECT_EQ(navigator.pops, 1);
        // Closed once, whatever is pressed after.
        model()->save();
        // The page is not removed by the counting navigator, so its model is still there and has
        // to ignore late requests by itself.
        model()->goBack();
        EXPECT_EQ(saves.size(), 1);
        EXPECT_EQ(navigator.pops, 1);
        EXPECT_FALSE(questionShown());
    }
}

TEST_F(ResumeEditorPageTest, MovingTheCursorIsAChangeOnlyInSingleRecordEditors)
{
    struct Case {
        Page page;
        QString field;
        // Whether moving the cursor alone counts as a change, so that going back asks first.
        bool asks;
    };
    // The personal information and custom section pages treat a moved cursor as a change, while
    // the projects list does not.
    for (const Case& c : QList<Case>{
             {Page::personalInfo, u"resumeEditorField_phone"_qs, true},
             {Page::personalInfo, u"resumeEditorField_other"_qs, true},
             {Page::existingCustomSection, u"resumeEditorField_sectionContent"_qs, true},
             {Page::projects, u"resumeEditorField_name"_qs, false},
         }) {
        SCOPED_TRACE(c.field.toStdString());
        open(c.page);
        QQuickItem* field = item(c.field);
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        // Position 1 lies inside "123", "Paris" and "Prize", and at the end of the one-letter
        // project names. The text stays the same, so the cursor is all that moves.
        field->setProperty("cursorPosition", 1);
        EXPECT_EQ(model()->hasChanges(), c.asks);
        goBack();
        if (c.asks) {
            ASSERT_TRUE(test::eventually([&] { return questionShown(); }));
            EXPECT_EQ(navigator.pops, 0);
            click(u"saveChangesDiscard"_qs);
            ASSERT_TRUE(test::eventually([&] { return navigator.pops == 1; }));
        } else {
            EXPECT_EQ(navigator.pops, 1);
        }
        // Holds on both paths: discarding saves nothing, and neither does closing at once.
        EXPECT_EQ(saves, QVariantList());
    }
}

TEST_F(ResumeEditorPageTest, DeletingTheFirstOfThreeCardsRenumbersTheRest)
{
    open(Page::projects);
    ASSERT_EQ(cards().size(), 3);
    // Establishes the numbering before the deletion, so the new numbers below can only come from
    // the removal.
    EXPECT_EQ(in(cards().at(2), u"resumeEditorCardHeading"_qs)->property("text"), QVariant(u"Projects 3"_qs));
    window.click(in(cards().at(0), u"resumeEditorCardDelete"_qs));
    // Lets the removed card leave and the rest move up before positions are read: cards() sorts by
    // vertical position.
    window.settle();
    ASSERT_EQ(cards().size(), 2);
    QStringList shown;
    for (QQuickItem* card : cards()) {
        // Builds one line per card, such as "Projects 1: B, B text", to check heading and fields
        // together.
        shown.append(in(card, u"resumeEditorCardHeading"_qs)->property("text").toString() + u": "_qs
                     + in(card, u"resumeEditorField_name"_qs)->property("text").toString() + u", "_qs
                     + in(card, u"resumeEditorField_description"_qs)->property("text").toString());
    }
    // Headings are numbered by position, not by item: B goes from 2 to 1 and C from 3 to 2, each
    // with its own text.
    EXPECT_EQ(shown, (QStringList{u"Projects 1: B, B text"_qs, u"Projects 2: C, C text"_qs}));
    EXPECT_TRUE(model()->hasChanges());
    click(u"resumeEditorSave"_qs);
    EXPECT_EQ(saves, QVariantList{QVariant::fromValue(QList<ResumeProjectItem>{project(u"B"_qs), project(u"C"_qs)})});
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorPageTest, AListStartsWithoutCardsAndAddsEmptyItemsAtItsEnd)
{
    open(Page::education);
    // An empty list shows no card here, whereas the dialog for a list opens on a blank item.
    EXPECT_EQ(cards().size(), 0);
    EXPECT_TRUE(visible(u"resumeEditorAdd"_qs));
    EXPECT_FALSE(model()->hasChanges());
    click(u"resumeEditorAdd"_qs);
    click(u"resumeEditorAdd"_qs);
    // The new card is brought into view.
    ASSERT_TRUE(test::eventually([&] { return item(u"resumeEditorCards"_qs)->property("atYEnd").toBool(); }));
    // The scrolling that brought the new card into view changes positions, so the layout is
    // brought up to date before the cards are counted and sorted.
    window.settle();
    ASSERT_EQ(cards().size(), 2);
    // The trailing space is deliberate input: the saved value below still has it, so text is
    // handed back untrimmed.
    typeInto(in(cards().at(0), u"resumeEditorField_institution"_qs), u"MIT "_qs);
    click(u"resumeEditorSave"_qs);
    // The second card was never filled in, yet it is returned as a default item.
    EXPECT_EQ(saves,
              QVariantList{
                  QVariant::fromValue(QList<ResumeEducationItem>{{.institution = u"MIT "_qs}, ResumeEducationItem{}})});

    // A typed list goes back after the question too.
    open(Page::experience);
    // The experience page opens with one job that has just a company, so the saved job below has
    // that company and the typed description.
    typeInto(in(cards().at(0), u"resumeEditorField_description"_qs), u"Led"_qs);
    goBack();
    ASSERT_TRUE(test::eventually([&] { return questionShown(); }));
    click(u"saveChangesSave"_qs);
    ASSERT_TRUE(test::eventually([&] { return navigator.pops == 1; }));
    EXPECT_EQ(saves,
              QVariantList{
                  QVariant::fromValue(QList<ResumeExperienceItem>{{.company = u"Acme"_qs, .description = u"Led"_qs}})});
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorPageTest, PersonalInformationKeepsTheAvatar)
{
    open(Page::personalInfo);
    EXPECT_EQ(textOf(u"globalAppBarTitle"_qs), u"About"_qs);
    type(u"resumeEditorField_email"_qs, u"m"_qs);
    click(u"resumeEditorSave"_qs);
    ASSERT_EQ(saves.size(), 1);
    // The sink receives a QVariant, so the record has to be taken out with its exact type before
    // its fields can be compared.
    const auto saved = saves.first().value<ResumePersonalInfo>();
    EXPECT_EQ(saved.avatar, kInfo.avatar);
    EXPECT_EQ(saved.email, u"ann@x.orgm"_qs);
    EXPECT_EQ(navigator.pops, 1);
    EXPECT_FALSE(questionShown());
}

TEST_F(ResumeEditorPageTest, CustomSectionsNewAndExisting)
{
    struct Case {
        const char* name;
        Page page;
        ResumeCustomSectionItem section;
        // Whether the page is given an onDelete sink, which differs from whether it offers
        // deletion.
        bool withDelete;
        QString title;
        bool deletable;
    };
    // The delete button needs both an existing section and a sink: a new section has none even
    // with the sink. An empty title stays empty in the bar for an existing section, and just a new
    // one shows "Add custom section".
    for (const Case& c : QList<Case>{
             {"new", Page::newCustomSection, {}, true, u"Add custom section"_qs, false},
             {"existing", Page::existingCustomSection, kAwards, true, u"Awards"_qs, true},
             {"existing without onDelete", Page::existingCustomSection, kAwards, false, u"Awards"_qs, false},
             {"existing without a title", Page::existingCustomSection, {}, true, u""_qs, true},
         }) {
        SCOPED_TRACE(c.name);
        // The map is written out here because mapFor() has one fixed section per page, while these
        // cases vary it.
        open(c.page, {{u"isNew"_qs, c.page == Page::newCustomSection}, {u"section"_qs, QVariant::fromValue(c.section)}},
             c.withDelete);
        EXPECT_EQ(textOf(u"globalAppBarTitle"_qs), c.title);
        EXPECT_EQ(visible(u"resumeEditorDelete"_qs), c.deletable);
        EXPECT_EQ(textOf(u"resumeEditorField_sectionTitle"_qs), c.section.sectionTitle);
        // Without a delete button the rest of the round has nothing to press.
        if (!c.deletable)
            continue;
        // Deleting asks nothing and saves nothing, even after edits.
        type(u"resumeEditorField_sectionContent"_qs, u"!"_qs);
        click(u"resumeEditorDelete"_qs);
        window.settle();
        EXPECT_FALSE(questionShown());
        // The sink is called once, and the page closes once without going through the question.
        EXPECT_EQ(deletes, 1);
        EXPECT_EQ(saves, QVariantList());
        EXPECT_EQ(navigator.pops, 1);
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorPageTest, TabReachesEveryControlWithItsFocusShown)
{
    open(Page::existingCustomSection);
    // In the expected tab order: the delete and save buttons come before the fields.
    const QStringList names{u"globalAppBarBack"_qs, u"resumeEditorDelete"_qs, u"resumeEditorSave"_qs,
                            u"resumeEditorField_sectionTitle"_qs, u"resumeEditorField_sectionContent"_qs};
    QStringList visited;
    // One press per name, checking at each stop that the focused item shows its focus.
    for (int press = 0; press < names.size(); ++press) {
        visited.append(test::tabThrough(window, names, 1));
        QQuickItem* focused = window.window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(test::showsFocus(*focused)) << visited.last().toStdString();
    }
    // Compared without rotation, so the first Tab after opening has to land on the back button.
    EXPECT_EQ(visited, names);
}

} // namespace
} // namespace vantoro
