/*
 * Keeps one record's texts as they are typed and converts them with the supplied function when the
 * base class saves.
 */
#include "ui/resume/editors/resume_record_page_model.h"

namespace vantoro {

// m_initialTexts copies the texts before m_texts moves them away, which relies on the order in
// which the two members are declared.
ResumeRecordPageModel::ResumeRecordPageModel(Services services, Record record, ResumeSectionEditSink* onSave,
                                             ResumeSectionEditSink* onDelete, QObject* parent)
    : ResumeEditorPageModel(services, std::move(record.title), std::move(record.fields), onSave, parent)
    , m_initialTexts(record.texts)
    , m_texts(std::move(record.texts))
    , m_valueOf(std::move(record.valueOf))
    , m_onDelete(onDelete)
{
}

void ResumeRecordPageModel::setText(int field, const QString& text)
{
    if (field < 0 || field >= m_texts.size())
        return;
    m_texts[field] = text;
    markChanged();
}

// Does nothing without a sink; the empty value means deletion.
void ResumeRecordPageModel::remove()
{
    if (m_onDelete)
        deliverAndClose(m_onDelete, {});
}

QVariant ResumeRecordPageModel::value() const
{
    return m_valueOf ? m_valueOf(m_texts) : QVariant();
}

} // namespace vantoro
