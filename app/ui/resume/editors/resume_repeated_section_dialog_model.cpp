/*
 * Connects the list of entries to the single form beside it: edits go to the selected item, and
 * formReset makes the form read its texts again. Changes stay in the items model, and the opener
 * takes them only when saved() is true.
 */
#include "ui/resume/editors/resume_repeated_section_dialog_model.h"

namespace vantoro {

ResumeRepeatedSectionDialogModel::ResumeRepeatedSectionDialogModel(const ResumeEditorKind& kind, QString sectionTitle,
                                                                   QList<QStringList> items, QObject* parent)
    : QObject(parent)
    , m_title(sectionTitle)
    , m_iconName(kind.dialogIcon)
    , m_fields(editorFieldsForQml(kind, ResumeEditorForm::dialog))
    , m_items(new ResumeEditorItemsModel(
          kind, std::move(sectionTitle),
          ResumeWorkingList(std::move(items), kind.fields.size(), ResumeWorkingList::Emptiness::keepsOneItem), this))
{
}

// Selecting the current row again gives false, so the form is not redrawn.
void ResumeRepeatedSectionDialogModel::select(int row)
{
    if (m_items->select(row))
        emit formReset();
}

void ResumeRepeatedSectionDialogModel::add()
{
    m_items->append();
    emit formReset();
}

void ResumeRepeatedSectionDialogModel::deleteSelected()
{
    if (m_items->remove(m_items->selectedIndex()))
        emit formReset();
}

// No formReset here, as redrawing the form on each keystroke would disturb the typing.
void ResumeRepeatedSectionDialogModel::setText(int field, const QString& text)
{
    m_items->setText(m_items->selectedIndex(), field, text);
}

// Repeated saves emit closeRequested only once.
void ResumeRepeatedSectionDialogModel::save()
{
    if (std::exchange(m_saved, true))
        return;
    emit closeRequested();
}

} // namespace vantoro
