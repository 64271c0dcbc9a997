/*
 * Forwards each edit of the cards to the items model and marks the page changed when the list
 * really changed; on save, the base class asks value() for the result.
 */
#include "ui/resume/editors/resume_list_page_model.h"

namespace vantoro {

// The title is copied, not moved, into the base because the items model needs it too.
ResumeListPageModel::ResumeListPageModel(Services services, const ResumeEditorKind& kind, QString sectionTitle,
                                         QList<QStringList> items, ValueOf valueOf, ResumeSectionEditSink* onSave,
                                         QObject* parent)
    : ResumeEditorPageModel(services, sectionTitle, editorFieldsForQml(kind, ResumeEditorForm::page), onSave, parent)
    , m_items(new ResumeEditorItemsModel(
          kind, sectionTitle,
          ResumeWorkingList(std::move(items), kind.fields.size(), ResumeWorkingList::Emptiness::allowed), this))
    , m_valueOf(std::move(valueOf))
{
}

void ResumeListPageModel::add()
{
    m_items->append();
    markChanged();
    emit added();
}

// A row the items model refuses leaves the page unchanged, so going back does not ask.
void ResumeListPageModel::remove(int row)
{
    if (m_items->remove(row))
        markChanged();
}

void ResumeListPageModel::setText(int row, int field, const QString& text)
{
    if (m_items->setText(row, field, text))
        markChanged();
}

QVariant ResumeListPageModel::value() const
{
    return m_valueOf ? m_valueOf(m_items->items()) : QVariant();
}

} // namespace vantoro
