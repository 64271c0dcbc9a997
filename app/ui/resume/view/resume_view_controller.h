#pragma once

#include "domain/models/interview/resume.h"
#include "ui/resume/view/resume_view_layout.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace vantoro {

class ResumeAvatarLoader;
class ResumeSectionEditors;

// The state behind one resume view: the resume the caller gave, the copy the user edits, what
// the view draws of it, and the opening of the section editors. Without editors the view is
// read-only: it offers no edit control and every edit call does nothing.
class ResumeViewController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that shows a resume makes it")
    Q_PROPERTY(bool editable READ editable CONSTANT)
    Q_PROPERTY(QString personalInfoTitle READ personalInfoTitle NOTIFY changed)
    Q_PROPERTY(QString experienceTitle READ experienceTitle NOTIFY changed)
    Q_PROPERTY(QString educationTitle READ educationTitle NOTIFY changed)
    Q_PROPERTY(QString projectsTitle READ projectsTitle NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // The expanded layout's name: "-" when there is none.
    Q_PROPERTY(QString expandedName READ expandedName NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString other READ other NOTIFY changed)
    // Whether the resume names an avatar; until its picture is loaded, or when it cannot be,
    // the initial stands in for it.
    Q_PROPERTY(bool hasAvatar READ hasAvatar NOTIFY changed)
    Q_PROPERTY(bool avatarLoaded READ avatarLoaded NOTIFY changed)
    Q_PROPERTY(QImage avatarImage READ avatarImage NOTIFY changed)
    Q_PROPERTY(QString compactInitial READ compactInitial NOTIFY changed)
    Q_PROPERTY(QString expandedInitial READ expandedInitial NOTIFY changed)
    // Rows of maps: title, expandedTitle ("-" when empty), subtitle, duration, location,
    // description; projects' subtitle is the role.
    Q_PROPERTY(QVariantList experience READ experience NOTIFY changed)
    Q_PROPERTY(QVariantList education READ education NOTIFY changed)
    Q_PROPERTY(QVariantList projects READ projects NOTIFY changed)
    // Rows of maps: sectionId, index, title, content.
    Q_PROPERTY(QVariantList customSections READ customSections NOTIFY changed)
    // The navigator's entries in document order, maps of sectionId, iconName, title.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    using ChangeCallback = std::function<void(const Resume&)>;

    // `editors` may be null (read-only) and must outlive this controller otherwise. Avatars
    // are fetched by `avatars` when given (it must outlive this controller), else by a loader
    // of this controller's own.
    ResumeViewController(Resume resume, ResumeSectionEditors* editors, ChangeCallback onChange,
                         QObject* parent = nullptr);
    ResumeViewController(Resume resume, ResumeSectionEditors* editors, ChangeCallback onChange,
                         ResumeAvatarLoader* avatars, QObject* parent = nullptr);
    ~ResumeViewController() override;

    [[nodiscard]] bool editable() const { return m_editable; }
    // The caller's resume; one unequal to the last given drops the edited copy, an equal one
    // keeps it.
    void setResume(const Resume& resume);
    // The edited copy when editable, else the caller's resume.
    [[nodiscard]] const Resume& shownResume() const;

    Q_INVOKABLE void editPersonalInfo(vantoro::ResumeViewLayout::Value layout);
    Q_INVOKABLE void editExperience(vantoro::ResumeViewLayout::Value layout);
    Q_INVOKABLE void editEducation(vantoro::ResumeViewLayout::Value layout);
    Q_INVOKABLE void editProjects(vantoro::ResumeViewLayout::Value layout);
    Q_INVOKABLE void addCustomSection(vantoro::ResumeViewLayout::Value layout);
    Q_INVOKABLE void editCustomSection(vantoro::ResumeViewLayout::Value layout, int index);
    // The edit operation of a navigator section id; unknown ids do nothing.
    Q_INVOKABLE void editSection(vantoro::ResumeViewLayout::Value layout, const QString& sectionId);

    // Where a scrolling document puts its top so a section's top sits 5 % down the visible
    // height, kept within the document.
    Q_INVOKABLE static qreal sectionScrollTarget(qreal sectionTop, qreal viewportHeight, qreal contentHeight);

    [[nodiscard]] QString personalInfoTitle() const;
    [[nodiscard]] QString experienceTitle() const;
    [[nodiscard]] QString educationTitle() const;
    [[nodiscard]] QString projectsTitle() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString expandedName() const;
    [[nodiscard]] QString phone() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString other() const;
    [[nodiscard]] bool hasAvatar() const;
    [[nodiscard]] bool avatarLoaded() const { return !m_avatarImage.isNull(); }
    [[nodiscard]] QImage avatarImage() const { return m_avatarImage; }
    [[nodiscard]] QString compactInitial() const;
    [[nodiscard]] QString expandedInitial() const;
    [[nodiscard]] QVariantList experience() const;
    [[nodiscard]] QVariantList education() const;
    [[nodiscard]] QVariantList projects() const;
    [[nodiscard]] QVariantList customSections() const;
    [[nodiscard]] QVariantList sections() const;

signals:
    void changed();

private:
    // Replaces the edited copy, then tells the view and the caller.
    void updateResume(Resume resume);
    void loadAvatar();

    bool m_editable = false;
    Resume m_resume;
    Resume m_editableResume;
    QPointer<ResumeSectionEditors> m_editors;
    ChangeCallback m_onChange;
    QPointer<ResumeAvatarLoader> m_avatars;
    QUrl m_avatarUrl;
    QImage m_avatarImage;
};

} // namespace vantoro
