/*
 * Drives the real ResumeView in a window and checks what it draws, which editors its controls open
 * and how edits come back. A test calls show() to build a fresh controller and view, clicks or
 * types, and then looks up visible items by object name. Scripted editors stand in for the real
 * ones: they record each opening, and the test calls their save callback to return a result, which
 * the controller applies and reports through changes. Call settle() after a change made outside
 * the view and before reading items, so that the view has caught up. QML warnings fail a test,
 * whether they come from a view that is being replaced or from the last one.
 */
#include "resume_samples.h"
#include "scripted_section_editors.h"
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "ui/resume/view/resume_view_controller.h"
#include "ui/scoped_language.h"

#include <QEasingCurve>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using test::fullResume;
using Layout = ResumeViewLayout::Value;

const std::vector<Layout> bothLayouts{ResumeViewLayout::Compact, ResumeViewLayout::Expanded};

const char* layoutName(Layout layout)
{
    return layout == ResumeViewLayout::Compact ? "compact" : "expanded";
}

// The controller holds plain pointers to editors and avatars, and the view holds one to the
// controller. Members are destroyed in reverse order of declaration, so each of these has to be
// declared before whatever points to it.
class ResumeViewScreenTest : public testing::Test {
protected:
    // May be called repeatedly in one test. Each call first checks the outgoing window for
    // warnings, since they are lost with it, and then starts over with a new window, a new
    // controller and empty records, so what a test counts afterwards belongs to the latest view
    // alone.
    void show(const Resume& resume, Layout layout, bool editable = true)
    {
        expectNoWarnings();
        // The old view goes before the controller it shows.
        m_window = std::make_unique<test::QmlWindow>(QSize(1100, 1500));
        changes.clear();
        editors.openings.clear();
        // Null editors are what makes the view read-only. The callback appends to changes, so the
        // controller must not outlive this fixture.
        controller = std::make_unique<ResumeViewController>(
            resume, editable ? &editors : nullptr, [this](const Resume& changed) { changes.append(changed); },
            &avatars);
        const QString source = u"Item {\n"
                               "    id: host\n"
                               "    property ResumeViewController controller\n"
                               "    property int layout\n"
                               "    ResumeView { controller: host.controller; layout: host.layout }\n"
                               "}"_qs;
        {
            // Qt crashes when asked for an object of a component that failed.
            QQmlComponent check(&m_window->engine());
            // The source has no imports of its own, so the check puts them in front; without them
            // Item and ResumeView would be unknown types and the check would fail.
            check.setData((u"import QtQuick\nimport Vantoro\n"_qs + source).toUtf8(), QUrl(u"qrc:/tests/check.qml"_qs));
            ASSERT_TRUE(check.isReady()) << check.errorString().toStdString();
        }
        // The keys have to match the properties declared on the host item, and layout goes in as
        // an int because it is declared as one there.
        m_host = m_window->load(
            source,
            {{u"controller"_qs, QVariant::fromValue(controller.get())}, {u"layout"_qs, static_cast<int>(layout)}});
        ASSERT_NE(m_host, nullptr);
        m_window->settle();
    }

    // Covers the last view of a test; the earlier ones were checked by show() when they were
    // replaced.
    void TearDown() override { expectNoWarnings(); }

    void expectNoWarnings() const
    {
        // There is no window yet when show() runs for the first time.
        if (m_window) {
            EXPECT_EQ(m_window->warnings(), QStringList());
        }
    }

    // Switches the live view, unlike show(): controller, edits and recorded openings stay, which
    // is what the tests of surviving edits rely on.
    void setLayout(Layout layout)
    {
        m_host->setProperty("layout", static_cast<int>(layout));
        m_window->settle();
    }

    // The drawn items of that name.
    [[nodiscard]] QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : m_window->findAll(name)) {
            // An item counts as invisible in Qt Quick when an ancestor is hidden, so items inside
            // a hidden part of the view drop out as well.
            if (item->isVisible())
                visible.append(item);
        }
        return visible;
    }

    // Uses EXPECT because ASSERT can't be used in a function that returns a value. With no match
    // it reports a failure and returns null, so check the result before using it further; with
    // several it reports a failure and returns the first.
    [[nodiscard]] QQuickItem* one(const QString& name) const
    {
        const QList<QQuickItem*> items = shown(name);
        EXPECT_EQ(items.size(), 1) << name.toStdString();
        return items.value(0);
    }

    [[nodiscard]] QStringList shownTexts(const QString& name) const
    {
        QStringList texts;
        for (QQuickItem* item : shown(name))
            texts.append(item->property("text").toString());
        return texts;
    }

    // Looks for the compact and the expanded name of each section, so it works in both layouts.
    // The ids come back in the order of this fixed list, not in screen order, and a custom section
    // beyond custom-1 is not reported.
    [[nodiscard]] QStringList shownSections() const
    {
        QStringList ids;
        for (const QString& id : {u"experience"_qs, u"education"_qs, u"projects"_qs, u"custom-0"_qs, u"custom-1"_qs}) {
            if (!shown(u"resumeSection_"_qs + id).isEmpty() || !shown(u"resumeExpandedBlock_"_qs + id).isEmpty())
                ids.append(id);
        }
        return ids;
    }

    void click(const QString& name) { m_window->click(one(name)); }

    QQuickItem* m_host = nullptr;
    test::ScriptedSectionEditors editors;
    ResumeAvatarLoader avatars{{}, false};
    std::unique_ptr<ResumeViewController> controller;
    // The resumes passed to the change callback since the last show(), oldest first.
    QList<Resume> changes;
    // Declared last so it goes first.
    std::unique_ptr<test::QmlWindow> m_window;
};

TEST_F(ResumeViewScreenTest, ABlankResumeShowsOnlyThePersonalInformation)
{
    for (const Layout layout : bothLayouts) {
        SCOPED_TRACE(layoutName(layout));
        show(Resume{}, layout);
        EXPECT_EQ(shownSections(), QStringList());
        // The name item is drawn in both layouts even without a name: compact leaves it blank,
        // expanded puts a dash there.
        EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{layout == ResumeViewLayout::Compact ? QString() : u"-"_qs});
        EXPECT_TRUE(shown(u"resumeContactText"_qs).isEmpty());
        EXPECT_TRUE(shown(u"resumeContactChips"_qs).isEmpty());
        EXPECT_TRUE(shown(u"resumeAvatar"_qs).isEmpty());
        // Only the compact layout offers to add a custom section.
        EXPECT_EQ(shown(u"resumeAddCustomSection"_qs).size(), layout == ResumeViewLayout::Compact ? 1 : 0);
        if (layout == ResumeViewLayout::Expanded) {
            EXPECT_EQ(shownTexts(u"resumeNavigatorText"_qs), QStringList{u"Contact Information"_qs});
            EXPECT_EQ(one(u"resumeName"_qs)->property("font").value<QFont>().family(), u"SourceHanSerifSC"_qs);
        }
    }
}

TEST_F(ResumeViewScreenTest, EmptyAndMissingListsAreNeitherShownNorEditable)
{
    for (const Layout layout : bothLayouts) {
        // A list that is absent and one that is present but empty are different values in a
        // Resume, yet have to look the same on screen.
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(testing::Message() << layoutName(layout) << (missing ? " missing" : " empty"));
            Resume resume = fullResume();
            if (missing) {
                resume.professionalExperience.reset();
                resume.projects.reset();
                resume.customSections.reset();
            } else {
                resume.professionalExperience = QList<ResumeExperienceItem>{};
                resume.projects = QList<ResumeProjectItem>{};
                resume.customSections = QList<ResumeCustomSectionItem>{};
            }
            show(resume, layout);
            // Education is the one list left untouched, which shows that the other sections went
            // because they had no entries and not because nothing was drawn.
            EXPECT_EQ(shownSections(), QStringList{u"education"_qs});
            EXPECT_TRUE(shown(u"resumeSectionEdit_experience"_qs).isEmpty());
            EXPECT_TRUE(shown(u"resumeSectionEdit_projects"_qs).isEmpty());
            EXPECT_EQ(shown(u"resumeSectionEdit_education"_qs).size(), 1);
        }
    }
}

TEST_F(ResumeViewScreenTest, EveryEditControlOpensItsEditorInItsLayout)
{
    struct Case {
        Layout layout;
        QString control;
        QString kind;
    };
    // Several controls may lead to one editor: in compact the section pencil and the entry cards
    // both open it. The add button is told from a custom section's own controls by its kind,
    // custom-new instead of custom-existing.
    const std::vector<Case> cases{
        {ResumeViewLayout::Compact, u"resumePersonalCard"_qs, u"personal-info"_qs},
        {ResumeViewLayout::Compact, u"resumeSectionEdit_experience"_qs, u"experience"_qs},
        {ResumeViewLayout::Compact, u"resumeEntryCard_experience_1"_qs, u"experience"_qs},
        {ResumeViewLayout::Compact, u"resumeSectionEdit_education"_qs, u"education"_qs},
        {ResumeViewLayout::Compact, u"resumeEntryCard_education_0"_qs, u"education"_qs},
        {ResumeViewLayout::Compact, u"resumeEntryCard_projects_0"_qs, u"projects"_qs},
        {ResumeViewLayout::Compact, u"resumeSectionEdit_custom-1"_qs, u"custom-existing"_qs},
        {ResumeViewLayout::Compact, u"resumeCustomCard_custom-0"_qs, u"custom-existing"_qs},
        {ResumeViewLayout::Compact, u"resumeAddCustomSection"_qs, u"custom-new"_qs},
        {ResumeViewLayout::Expanded, u"resumeSectionEdit_personal-info"_qs, u"personal-info"_qs},
        {ResumeViewLayout::Expanded, u"resumeSectionEdit_experience"_qs, u"experience"_qs},
        {ResumeViewLayout::Expanded, u"resumeSectionEdit_education"_qs, u"education"_qs},
        {ResumeViewLayout::Expanded, u"resumeSectionEdit_projects"_qs, u"projects"_qs},
        {ResumeViewLayout::Expanded, u"resumeSectionEdit_custom-0"_qs, u"custom-existing"_qs},
    };
    Resume resume = fullResume();
    // Short enough that every control is on screen without scrolling.
    resume.professionalExperience->front().description.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        show(resume, c.layout);
        click(c.control);
        // show() emptied the record, so exactly one opening is expected. A failure has to end the
        // test here, as the next line reads the first opening.
        ASSERT_EQ(editors.kinds(), QStringList{c.kind});
        EXPECT_EQ(editors.openings.front().layout, c.layout);
    }
    // The second custom section's pencil opened that section.
    show(resume, ResumeViewLayout::Compact);
    click(u"resumeSectionEdit_custom-1"_qs);
    // The kind custom-existing fits either custom section, so only the value handed to the editor
    // proves that the right one was opened.
    EXPECT_EQ(std::get<ResumeCustomSectionItem>(editors.openings.front().value), resume.customSections->at(1));
}

TEST_F(ResumeViewScreenTest, AReadOnlyViewHasNoEditControlsAndIgnoresTaps)
{
    for (const Layout layout : bothLayouts) {
        SCOPED_TRACE(layoutName(layout));
        show(fullResume(), layout, false);
        for (const QString& name :
             {u"resumeSectionEdit_personal-info"_qs, u"resumeSectionEdit_experience"_qs,
              u"resumeSectionEdit_education"_qs, u"resumeSectionEdit_projects"_qs, u"resumeSectionEdit_custom-0"_qs,
              u"resumePersonalEditMark"_qs, u"resumeAddCustomSection"_qs})
            EXPECT_TRUE(shown(name).isEmpty()) << name.toStdString();
        // The sections themselves must still be there; otherwise the missing pencils would prove
        // nothing.
        EXPECT_EQ(shownSections().size(), 5);
        // These cards are controls in an editable compact view and stay visible in a read-only
        // one, so they can still be clicked and must do nothing.
        if (layout == ResumeViewLayout::Compact) {
            click(u"resumePersonalCard"_qs);
            click(u"resumeEntryCard_experience_0"_qs);
            click(u"resumeCustomCard_custom-0"_qs);
        }
        EXPECT_TRUE(editors.openings.isEmpty());
    }
}

TEST_F(ResumeViewScreenTest, AnEmptyDurationIsAnEmptyPillInCompactAndNoChipInExpanded)
{
    show(fullResume(), ResumeViewLayout::Compact);
    QQuickItem* card = one(u"resumeEntryCard_experience_1"_qs);
    ASSERT_NE(card, nullptr);
    // findChild also finds hidden items, unlike shown(), so the test can tell an item that exists
    // but is hidden from one that is drawn.
    QQuickItem* pill = card->findChild<QQuickItem*>(u"resumeDurationPill"_qs);
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(card->findChild<QQuickItem*>(u"resumeDurationText"_qs)->property("text").toString(), QString());
    EXPECT_FALSE(card->findChild<QQuickItem*>(u"resumeLocationChip"_qs)->isVisible());
    // One text for each of the four entries: two experiences, one education, one project. The
    // second is the empty duration, which keeps its pill.
    EXPECT_EQ(shownTexts(u"resumeDurationText"_qs),
              (QStringList{u"2020-2023"_qs, QString(), u"2016-2020"_qs, u"2022"_qs}));

    show(fullResume(), ResumeViewLayout::Expanded);
    QQuickItem* entry = one(u"resumeExpandedEntry_experience_1"_qs);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->findChild<QQuickItem*>(u"resumeDurationChip"_qs)->isVisible());
    // The same four entries give only three chips, because the one without a duration shows none.
    EXPECT_EQ(shown(u"resumeDurationChip"_qs).size(), 3);
}

TEST_F(ResumeViewScreenTest, EditsSurviveALayoutSwitchAndReachTheCaller)
{
    const Resume start = fullResume();
    show(start, ResumeViewLayout::Compact);
    click(u"resumePersonalCard"_qs);
    ResumePersonalInfo info = start.personalInfo;
    info.name = u"Zoe"_qs;
    // Plays the part of the editor being saved: the callback was handed over when the click opened
    // it.
    editors.personalInfoSave(info);
    m_window->settle();
    EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{u"Zoe"_qs});

    setLayout(ResumeViewLayout::Expanded);
    EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{u"Zoe"_qs});
    click(u"resumeSectionEdit_custom-0"_qs);
    // No section together with true means delete; the scroll of the remaining checks depends on
    // custom-0 being the first section in the list.
    editors.customSave({std::nullopt, true});
    m_window->settle();
    EXPECT_EQ(
        shownTexts(u"resumeNavigatorText"_qs),
        (QStringList{u"Contact Information"_qs, u"Experience"_qs, u"Education"_qs, u"Projects"_qs, u"Languages"_qs}));

    setLayout(ResumeViewLayout::Compact);
    EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{u"Zoe"_qs});
    EXPECT_EQ(shownTexts(u"resumeCustomContent"_qs), QStringList{u"English, French"_qs});

    Resume expected = start;
    expected.personalInfo = info;
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0], expected);
    // The second change builds on the first: expected still carries the new name when the section
    // is taken out, so each reported resume holds the edits made so far.
    expected.customSections->removeFirst();
    EXPECT_EQ(changes[1], expected);

    // The caller's own resume again keeps the edits; another one replaces them.
    controller->setResume(start);
    m_window->settle();
    EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{u"Zoe"_qs});
    // Differs from start in the name alone, and that is enough to discard both edits: Max replaces
    // Zoe, and the deleted section with First prize is back.
    Resume other = start;
    other.personalInfo.name = u"Max"_qs;
    controller->setResume(other);
    m_window->settle();
    EXPECT_EQ(shownTexts(u"resumeName"_qs), QStringList{u"Max"_qs});
    EXPECT_EQ(shownTexts(u"resumeCustomContent"_qs), (QStringList{u"First prize"_qs, u"English, French"_qs}));
}

TEST_F(ResumeViewScreenTest, DeletingTheOnlyCustomSectionRemovesItAndItsNavigatorEntry)
{
    Resume resume = fullResume();
    resume.customSections = QList<ResumeCustomSectionItem>{{u"Only"_qs, u"One"_qs}};
    show(resume, ResumeViewLayout::Expanded);
    EXPECT_EQ(shown(u"resumeNavigatorEntry_custom-0"_qs).size(), 1);
    click(u"resumeSectionEdit_custom-0"_qs);
    editors.customSave({std::nullopt, true});
    m_window->settle();
    // Checked in both the navigator and the document, since each draws its own item for the
    // section.
    EXPECT_TRUE(shown(u"resumeNavigatorEntry_custom-0"_qs).isEmpty());
    EXPECT_TRUE(shown(u"resumeExpandedBlock_custom-0"_qs).isEmpty());
    setLayout(ResumeViewLayout::Compact);
    EXPECT_TRUE(shown(u"resumeSection_custom-0"_qs).isEmpty());
    EXPECT_EQ(shown(u"resumeAddCustomSection"_qs).size(), 1);
}

TEST_F(ResumeViewScreenTest, TheNavigatorScrollsASectionToFivePercentDown)
{
    Resume resume = fullResume();
    // The sample has two custom sections, so these become custom-2 to custom-11 and custom-3 is
    // Extra 1. The long texts below it leave enough document to scroll it to its place without
    // being stopped at the end.
    for (int i = 0; i < 10; ++i)
        resume.customSections->append({u"Extra "_qs + QString::number(i), QString(u"Line\n"_qs).repeated(15)});
    show(resume, ResumeViewLayout::Expanded);
    QQuickItem* document = one(u"resumeDocument"_qs);
    QObject* animation = m_window->root()->findChild<QObject*>(u"resumeScrollAnimation"_qs);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->property("duration").toInt(), 200);
    const QEasingCurve easing = animation->property("easing").value<QEasingCurve>();
    EXPECT_EQ(easing.type(), QEasingCurve::BezierSpline);
    // toCubicSpline() lists the two control points and then the end point, so the curve itself is
    // set by the first two pairs.
    EXPECT_EQ(easing.toCubicSpline(), (QList<QPointF>{{0.22, 1.0}, {0.36, 1.0}, {1.0, 1.0}}));

    QQuickItem* block = one(u"resumeExpandedBlock_custom-3"_qs);
    // The position is taken relative to the scrolled content, not the window, so it is in the same
    // coordinates as contentY.
    const QQuickItem* content = qvariant_cast<QQuickItem*>(document->property("contentItem"));
    const qreal top = block->mapToItem(content, QPointF()).y();
    click(u"resumeNavigatorEntry_custom-3"_qs);
    EXPECT_TRUE(animation->property("running").toBool());
    EXPECT_DOUBLE_EQ(animation->property("to").toReal(), top - document->height() * 0.05);
    // Jumps to the end value at once, so the test neither waits for the 200 ms nor depends on
    // timing.
    QMetaObject::invokeMethod(animation, "complete");
    EXPECT_DOUBLE_EQ(document->property("contentY").toReal(), top - document->height() * 0.05);

    // Back to the top, never above it.
    click(u"resumeNavigatorEntry_personal-info"_qs);
    QMetaObject::invokeMethod(animation, "complete");
    // Five percent above the first section would lie before the start of the document, so the
    // target is held at 0.
    EXPECT_DOUBLE_EQ(document->property("contentY").toReal(), 0.0);
}

TEST_F(ResumeViewScreenTest, TheAddButtonAndPencilsSpeakTheLanguage)
{
    for (const auto& [language, add, edit] : {std::tuple(u"zh"_qs, u"添加自定义模块"_qs, u"编辑"_qs),
                                              std::tuple(u"en"_qs, u"Add custom section"_qs, u"Edit"_qs)}) {
        SCOPED_TRACE(language.toStdString());
        // Has to be in place before show() builds the view, and lasts until the end of this round
        // of the loop.
        const test::ScopedLanguage texts(language);
        show(fullResume(), ResumeViewLayout::Compact);
        EXPECT_EQ(shownTexts(u"resumeAddCustomSectionLabel"_qs), QStringList{add});
        const QObject* pencil = one(u"resumeSectionEdit_experience"_qs);
        ASSERT_NE(pencil, nullptr);
        // Accessible.name is an attached property, which QObject::property() can't read by that
        // name; QQmlProperty resolves it through the pencil's QML context.
        EXPECT_EQ(QQmlProperty::read(pencil, u"Accessible.name"_qs, qmlContext(pencil)).toString(), edit);
    }
}

TEST_F(ResumeViewScreenTest, AnAvatarThatCannotBeShownGivesWayToTheInitial)
{
    struct Case {
        Layout layout;
        QString name;
        QString initial;
    };
    // The accent is a separate code point in this name, so the two layouts differ: compact shows a
    // bare E, expanded shows it with the accent. Without a name both show a question mark.
    const std::vector<Case> cases{
        {ResumeViewLayout::Compact, u"e\u0301va"_qs, u"E"_qs},
        {ResumeViewLayout::Expanded, u"e\u0301va"_qs, u"E\u0301"_qs},
        {ResumeViewLayout::Compact, QString(), u"?"_qs},
        {ResumeViewLayout::Expanded, QString(), u"?"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << layoutName(c.layout) << ' ' << c.name.toStdString());
        Resume resume;
        resume.personalInfo.name = c.name;
        resume.personalInfo.avatar = u"http://example.com/a.png"_qs;
        show(resume, c.layout);
        // The avatar's place is kept because the resume names an avatar, even though no image is
        // drawn in it; a resume without one shows no avatar at all.
        EXPECT_EQ(shown(u"resumeAvatar"_qs).size(), 1);
        EXPECT_TRUE(shown(u"resumeAvatarImage"_qs).isEmpty());
        EXPECT_EQ(shownTexts(u"resumeAvatarInitial"_qs), QStringList{c.initial});
        EXPECT_EQ(one(u"resumeAvatar"_qs)->width(), c.layout == ResumeViewLayout::Compact ? 80 : 64);
    }
}

TEST_F(ResumeViewScreenTest, EveryControlIsReachedByTabWithTheFocusRing)
{
    Resume resume = fullResume();
    // Leaves custom-0 as the only custom section, which is what the two lists below expect.
    resume.customSections->removeLast();
    // The order matters here: it is the order in which Tab has to reach the controls, starting
    // from a fresh view.
    const QStringList compactControls{
        u"resumePersonalCard"_qs,           u"resumeSectionEdit_experience"_qs, u"resumeEntryCard_experience_0"_qs,
        u"resumeEntryCard_experience_1"_qs, u"resumeSectionEdit_education"_qs,  u"resumeEntryCard_education_0"_qs,
        u"resumeSectionEdit_projects"_qs,   u"resumeEntryCard_projects_0"_qs,   u"resumeSectionEdit_custom-0"_qs,
        u"resumeCustomCard_custom-0"_qs,    u"resumeAddCustomSection"_qs,
    };
    const QStringList expandedControls{
        u"resumeNavigatorEntry_personal-info"_qs, u"resumeNavigatorEntry_experience"_qs,
        u"resumeNavigatorEntry_education"_qs,     u"resumeNavigatorEntry_projects"_qs,
        u"resumeNavigatorEntry_custom-0"_qs,      u"resumeSectionEdit_personal-info"_qs,
        u"resumeSectionEdit_experience"_qs,       u"resumeSectionEdit_education"_qs,
        u"resumeSectionEdit_projects"_qs,         u"resumeSectionEdit_custom-0"_qs,
    };
    for (const auto& [layout, controls] : {std::pair(ResumeViewLayout::Compact, compactControls),
                                           std::pair(ResumeViewLayout::Expanded, expandedControls)}) {
        SCOPED_TRACE(layoutName(layout));
        show(resume, layout);
        for (const QString& expected : controls) {
            // One Tab for each name, so a control that is skipped, or an unlisted one that takes
            // focus in between, fails at that step.
            QTest::keyClick(&m_window->window(), Qt::Key_Tab);
            m_window->settle();
            ASSERT_EQ(test::focusedName(*m_window, controls), expected);
            EXPECT_TRUE(test::showsFocus(*m_window->window().activeFocusItem())) << expected.toStdString();
        }
        // The keyboard opens what it is on.
        QTest::keyClick(&m_window->window(), Qt::Key_Space);
        // Focus is still on the last control of the list: the add button in compact, the pencil of
        // custom-0 in expanded. Tabbing alone must not have opened anything, or the count would be
        // higher.
        EXPECT_EQ(editors.kinds().size(), 1);
    }

    // A read-only compact view has nothing to tab to.
    show(resume, ResumeViewLayout::Compact, false);
    QTest::keyClick(&m_window->window(), Qt::Key_Tab);
    m_window->settle();
    // The dash means that focus is on none of the listed names. The cards are still drawn in this
    // view, so they have to be out of the tab order and not merely hidden.
    EXPECT_EQ(test::focusedName(*m_window, compactControls), u"-"_qs);
}

} // namespace
} // namespace vantoro
