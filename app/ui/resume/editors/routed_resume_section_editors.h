#pragma once

#include "ui/resume/editors/resume_record_dialog_model.h"
#include "ui/resume/editors/resume_section_editors.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariantMap>

namespace vantoro {

class DialogPresenter;
class PageNavigator;
class ResumeSectionEditSink;

// The section editors as the app shows them: on compact layouts a page pushed through the
// editor routes with the section in the route's map, whose "onSave" (and "onDelete") sinks
// lead back to `onSave`; on expanded layouts a dialog whose value, if any, goes to `onSave`.
// Each call returns at once. A dialog that ends after these editors are gone is dropped.
class RoutedResumeSectionEditors final : public ResumeSectionEditors {
    Q_OBJECT

public:
    // Both outlive these editors.
    RoutedResumeSectionEditors(PageNavigator& navigator, DialogPresenter& dialogs, QObject* parent = nullptr);

    void editPersonalInfo(ResumeViewLayout::Value layout, ResumePersonalInfo info, QString sectionTitle,
                          SaveAction<ResumePersonalInfo> onSave) override;
    void editExperience(ResumeViewLayout::Value layout, QList<ResumeExperienceItem> items, QString sectionTitle,
                        SaveAction<QList<ResumeExperienceItem>> onSave) override;
    void editEducation(ResumeViewLayout::Value layout, QList<ResumeEducationItem> items, QString sectionTitle,
                       SaveAction<QList<ResumeEducationItem>> onSave) override;
    void editProjects(ResumeViewLayout::Value layout, QList<ResumeProjectItem> items, QString sectionTitle,
                      SaveAction<QList<ResumeProjectItem>> onSave) override;
    void editCustomSection(ResumeViewLayout::Value layout, bool isNew, ResumeCustomSectionItem section,
                           SaveAction<CustomSectionEditResult> onSave) override;

private:
    template<typename Item>
    void editList(ResumeViewLayout::Value layout, const QString& location, const QString& key, QList<Item> items,
                  QString sectionTitle, SaveAction<QList<Item>> onSave);
    template<typename Item>
    [[nodiscard]] QCoro::Task<void> editListInDialog(QList<Item> items, QString sectionTitle,
                                                     SaveAction<QList<Item>> onSave);
    [[nodiscard]] QCoro::Task<void> editRecordInDialog(ResumeRecordDialogModel::Record record,
                                                       std::function<void(const ResumeRecordDialogModel&)> onEnd);
    // Pushes the page; the sinks live until the page is gone.
    void pushEditor(const QString& location, QVariantMap extra, ResumeSectionEditSink* onSave,
                    ResumeSectionEditSink* onDelete = nullptr);
    [[nodiscard]] QCoro::Task<void> showPage(QString location, QVariantMap extra,
                                             QList<QPointer<ResumeSectionEditSink>> sinks);

    PageNavigator& m_navigator;
    DialogPresenter& m_dialogs;
};

} // namespace vantoro
