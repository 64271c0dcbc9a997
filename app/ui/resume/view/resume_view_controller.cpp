/*
 * Keeps the resume given by the caller beside an edited copy and feeds the view from one of them.
 * An edit call opens an editor with a section of the edited copy and a callback; the callback
 * merges the result into that copy, and updateResume then refreshes the avatar, signals the view
 * and tells the caller. The getters build their values anew on each read, so changed() is what
 * makes the view read them again. The avatar arrives separately through the loader, at once or
 * later.
 */
#include "ui/resume/view/resume_view_controller.h"

#include "ui/resume/editors/resume_section_editors.h"
#include "ui/resume/view/resume_avatar_initial.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "ui/resume/view/resume_section_merge.h"

#include <QVariantMap>

#include <algorithm>

namespace vantoro {

namespace {

// sections() hands these ids out and editSection compares against them, so both sides must use the
// same constants.
const QString personalInfoId = u"personal-info"_qs;
const QString experienceId = u"experience"_qs;
const QString educationId = u"education"_qs;
const QString projectsId = u"projects"_qs;
// Followed by the section's position in the custom list, as in "custom-2" for the third one.
const QString customIdPrefix = u"custom-"_qs;
const QString noText = u"-"_qs;

// Returns a copy with a missing list read as empty, so callers can loop over it without testing
// the optional.
template<typename T>
QList<T> listOf(const std::optional<QList<T>>& list)
{
    return list.value_or(QList<T>{});
}

// A missing list and an empty one both count as having no entries.
template<typename T>
bool hasEntries(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty();
}

QVariantMap entryRow(const QString& title, const QString& subtitle, const QString& duration, const QString& location,
                     const QString& description)
{
    return {
        {u"title"_qs, title},       {u"expandedTitle"_qs, title.isEmpty() ? noText : title},
        {u"subtitle"_qs, subtitle}, {u"duration"_qs, duration},
        {u"location"_qs, location}, {u"description"_qs, description},
    };
}

QVariantMap navigatorEntry(const QString& sectionId, const QString& iconName, const QString& title)
{
    return {{u"sectionId"_qs, sectionId}, {u"iconName"_qs, iconName}, {u"title"_qs, title}};
}

} // namespace

ResumeViewController::ResumeViewController(Resume resume, ResumeSectionEditors* editors, ChangeCallback onChange,
                                           QObject* parent)
    : ResumeViewController(std::move(resume), editors, std::move(onChange), nullptr, parent)
{
}

// The members initialise in their declared order, so m_resume copies the argument before
// m_editableResume moves from it; swapping the two declarations would leave m_resume with a
// moved-from value. Without a given loader, one is made as a child of this controller and goes
// with it.
ResumeViewController::ResumeViewController(Resume resume, ResumeSectionEditors* editors, ChangeCallback onChange,
                                           ResumeAvatarLoader* avatars, QObject* parent)
    : QObject(parent)
    , m_editable(editors != nullptr)
    , m_resume(resume)
    , m_editableResume(std::move(resume))
    , m_editors(editors)
    , m_onChange(std::move(onChange))
    , m_avatars(avatars ? avatars : new ResumeAvatarLoader({}, false, this))
{
    // Runs once the members are set, since it reads the shown resume and uses the loader.
    loadAvatar();
}

ResumeViewController::~ResumeViewController() = default;

void ResumeViewController::setResume(const Resume& resume)
{
    // Compares with the last resume given, not with the edited copy, so a caller repeating its old
    // value does not undo the user's edits.
    if (resume == m_resume)
        return;
    m_resume = resume;
    m_editableResume = resume;
    loadAvatar();
    emit changed();
}

const Resume& ResumeViewController::shownResume() const
{
    return m_editable ? m_editableResume : m_resume;
}

void ResumeViewController::updateResume(Resume resume)
{
    m_editableResume = std::move(resume);
    // Comes before the signal so that the view, on reading again, no longer finds the picture of a
    // replaced avatar. A remembered picture is delivered inside this call and emits changed()
    // itself, so listeners may hear it twice for one update.
    loadAvatar();
    emit changed();
    if (m_onChange)
        m_onChange(m_editableResume);
}

void ResumeViewController::editPersonalInfo(ResumeViewLayout::Value layout)
{
    // m_editable is fixed at construction, while m_editors turns null if the editors object is
    // destroyed, so both are tested.
    if (!m_editable || !m_editors)
        return;
    // The merge uses the edited copy as it is when the editor returns, not as it was on opening,
    // so changes made to other sections meanwhile are kept. The QPointer covers an editor that
    // returns after this controller is gone.
    m_editors->editPersonalInfo(layout, m_editableResume.personalInfo, personalInfoTitle(),
                                [self = QPointer(this)](ResumePersonalInfo info) {
                                    if (self)
                                        self->updateResume(withPersonalInfo(self->m_editableResume, std::move(info)));
                                });
}

void ResumeViewController::editExperience(ResumeViewLayout::Value layout)
{
    // An empty list opens no editor, matching sections(), which lists this section under the same
    // condition. Once an edit removes the last entry, neither offers it any more.
    if (!m_editable || !m_editors || !hasEntries(m_editableResume.professionalExperience))
        return;
    m_editors->editExperience(layout, listOf(m_editableResume.professionalExperience), experienceTitle(),
                              [self = QPointer(this)](QList<ResumeExperienceItem> items) {
                                  if (self)
                                      self->updateResume(withExperience(self->m_editableResume, std::move(items)));
                              });
}

void ResumeViewController::editEducation(ResumeViewLayout::Value layout)
{
    if (!m_editable || !m_editors || !hasEntries(m_editableResume.education))
        return;
    m_editors->editEducation(layout, listOf(m_editableResume.education), educationTitle(),
                             [self = QPointer(this)](QList<ResumeEducationItem> items) {
                                 if (self)
                                     self->updateResume(withEducation(self->m_editableResume, std::move(items)));
                             });
}

void ResumeViewController::editProjects(ResumeViewLayout::Value layout)
{
    if (!m_editable || !m_editors || !hasEntries(m_editableResume.projects))
        return;
    m_editors->editProjects(layout, listOf(m_editableResume.projects), projectsTitle(),
                            [self = QPointer(this)](QList<ResumeProjectItem> items) {
                                if (self)
                                    self->updateResume(withProjects(self->m_editableResume, std::move(items)));
                            });
}

void ResumeViewController::addCustomSection(ResumeViewLayout::Value layout)
{
    if (!m_editable || !m_editors)
        return;
    // The flag is true here and false in editCustomSection, and the editor starts from a blank
    // section. If the result holds nothing to add, the merge returns none, and neither changed()
    // nor the caller's callback fires.
    m_editors->editCustomSection(layout, true, ResumeCustomSectionItem{},
                                 [self = QPointer(this)](CustomSectionEditResult result) {
                                     if (!self)
                                         return;
                                     if (auto merged = withNewCustomSection(self->m_editableResume, result))
                                         self->updateResume(std::move(*merged));
                                 });
}

void ResumeViewController::editCustomSection(ResumeViewLayout::Value layout, int index)
{
    if (!m_editable || !m_editors)
        return;
    const QList<ResumeCustomSectionItem> sections = listOf(m_editableResume.customSections);
    // The index may come straight from QML or from a parsed id; with three sections, -1 and 3 both
    // stop here.
    if (index < 0 || index >= sections.size())
        return;
    // The first section equal to the opened one is edited, wherever it is when the editor returns.
    ResumeCustomSectionItem opened = sections.at(index);
    m_editors->editCustomSection(layout, false, opened,
                                 [self = QPointer(this), opened](CustomSectionEditResult result) {
                                     if (!self)
                                         return;
                                     if (auto merged = withEditedCustomSection(self->m_editableResume, opened, result))
                                         self->updateResume(std::move(*merged));
                                 });
}

void ResumeViewController::editSection(ResumeViewLayout::Value layout, const QString& sectionId)
{
    if (sectionId == personalInfoId)
        editPersonalInfo(layout);
    else if (sectionId == experienceId)
        editExperience(layout);
    else if (sectionId == educationId)
        editEducation(layout);
    else if (sectionId == projectsId)
        editProjects(layout);
    else if (sectionId.startsWith(customIdPrefix)) {
        bool isNumber = false;
        const int index = sectionId.sliced(customIdPrefix.size()).toInt(&isNumber);
        // A failed toInt returns 0, so without this test "custom-x" would open the first section.
        // "custom--1" does parse, and editCustomSection turns it away by its range check.
        if (isNumber)
            editCustomSection(layout, index);
    }
}

qreal ResumeViewController::sectionScrollTarget(qreal sectionTop, qreal viewportHeight, qreal contentHeight)
{
    // With a viewport of 800 and content of 3000, a section at 1000 gives 960, one at 2900 gives
    // 2860 and is held to 2200, and one at 10 gives -30 and is held to 0.
    const qreal wanted = sectionTop - viewportHeight * 0.05;
    // The inner max keeps the upper bound from going negative when the content is shorter than the
    // viewport, as std::clamp requires a high bound no lower than the low one.
    return std::clamp(wanted, 0.0, std::max(0.0, contentHeight - viewportHeight));
}

QString ResumeViewController::personalInfoTitle() const
{
    return shownResume().metadata.personalInfoSectionTitle;
}

QString ResumeViewController::experienceTitle() const
{
    return shownResume().metadata.professionalExperienceSectionTitle;
}

QString ResumeViewController::educationTitle() const
{
    return shownResume().metadata.educationSectionTitle;
}

QString ResumeViewController::projectsTitle() const
{
    return shownResume().metadata.projectsSectionTitle;
}

QString ResumeViewController::name() const
{
    return shownResume().personalInfo.name;
}

QString ResumeViewController::expandedName() const
{
    return name().isEmpty() ? noText : name();
}

QString ResumeViewController::phone() const
{
    return shownResume().personalInfo.phone;
}

QString ResumeViewController::email() const
{
    return shownResume().personalInfo.email;
}

QString ResumeViewController::other() const
{
    return shownResume().personalInfo.other;
}

bool ResumeViewController::hasAvatar() const
{
    return !shownResume().personalInfo.avatar.isEmpty();
}

QString ResumeViewController::compactInitial() const
{
    return compactAvatarInitial(name());
}

QString ResumeViewController::expandedInitial() const
{
    return expandedAvatarInitial(name());
}

QVariantList ResumeViewController::experience() const
{
    QVariantList rows;
    for (const ResumeExperienceItem& item : listOf(shownResume().professionalExperience))
        rows.append(entryRow(item.company, item.position, item.duration, item.location, item.description));
    return rows;
}

QVariantList ResumeViewController::education() const
{
    QVariantList rows;
    for (const ResumeEducationItem& item : listOf(shownResume().education))
        rows.append(entryRow(item.institution, item.degreeProgram, item.duration, item.location, item.description));
    return rows;
}

QVariantList ResumeViewController::projects() const
{
    QVariantList rows;
    for (const ResumeProjectItem& item : listOf(shownResume().projects))
        rows.append(entryRow(item.name, item.role, item.duration, item.location, item.description));
    return rows;
}

QVariantList ResumeViewController::customSections() const
{
    QVariantList rows;
    const QList<ResumeCustomSectionItem> sections = listOf(shownResume().customSections);
    for (qsizetype index = 0; index < sections.size(); ++index) {
        // The id and index are positions, not lasting identities: after the first section is
        // deleted, the former "custom-1" becomes "custom-0". A view must take fresh rows after
        // changed() before it passes one back.
        rows.append(QVariantMap{
            {u"sectionId"_qs, QString(customIdPrefix + QString::number(index))},
            {u"index"_qs, static_cast<int>(index)},
            {u"title"_qs, sections.at(index).sectionTitle},
            {u"content"_qs, sections.at(index).sectionContent},
        });
    }
    return rows;
}

QVariantList ResumeViewController::sections() const
{
    const Resume& resume = shownResume();
    // Personal info is listed unconditionally, so the navigator has at least one entry.
    QVariantList entries{navigatorEntry(personalInfoId, u"person"_qs, personalInfoTitle())};
    if (hasEntries(resume.professionalExperience))
        entries.append(navigatorEntry(experienceId, u"work"_qs, experienceTitle()));
    if (hasEntries(resume.education))
        entries.append(navigatorEntry(educationId, u"school"_qs, educationTitle()));
    if (hasEntries(resume.projects))
        entries.append(navigatorEntry(projectsId, u"folder"_qs, projectsTitle()));
    // Reuses the ids from customSections() so that a navigator entry and its document row lead to
    // the same section.
    for (const QVariant& section : customSections()) {
        const QVariantMap row = section.toMap();
        entries.append(
            navigatorEntry(row.value(u"sectionId"_qs).toString(), u"notes"_qs, row.value(u"title"_qs).toString()));
    }
    return entries;
}

void ResumeViewController::loadAvatar()
{
    const QUrl url(shownResume().personalInfo.avatar);
    // An unchanged address keeps its picture, so editing a name or another section loads nothing.
    // A first resume without an avatar also stops here, as m_avatarUrl starts empty.
    if (url == m_avatarUrl)
        return;
    // Must be set before load(), which may answer before it returns; the callback would otherwise
    // see the old address and drop the picture.
    m_avatarUrl = url;
    // Brings the initial back while the new picture loads. Nothing is signalled here, because
    // setResume and updateResume emit changed() right after this method.
    m_avatarImage = {};
    if (url.isEmpty() || !m_avatars)
        return;
    // Passing this as the context makes the loader drop the answer once the controller is gone,
    // which is why the lambda can hold a bare pointer. A failed load brings a null picture, equal
    // to the cleared one, so it emits nothing. Switching from one avatar to another and back can
    // leave two callbacks for the first address; the second finds the same picture and stops.
    m_avatars->load(url, this, [this, url](QImage image) {
        // A later avatar may have replaced this one meanwhile.
        if (url != m_avatarUrl || image == m_avatarImage)
            return;
        m_avatarImage = std::move(image);
        emit changed();
    });
}

} // namespace vantoro
