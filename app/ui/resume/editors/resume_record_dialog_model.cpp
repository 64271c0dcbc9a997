/*
 * Collects the typed texts and one outcome, then asks the dialog to close; whoever opened it reads
 * both afterwards.
 */
#include "ui/resume/editors/resume_record_dialog_model.h"

namespace vantoro {

// m_initialTexts copies from m_record, so m_record must stay declared before it.
ResumeRecordDialogModel::ResumeRecordDialogModel(Record record, QObject* parent)
    : QObject(parent)
    , m_record(std::move(record))
    , m_initialTexts(m_record.texts)
{
}

void ResumeRecordDialogModel::setText(int field, const QString& text)
{
    if (field >= 0 && field < m_record.texts.size())
        m_record.texts[field] = text;
}

void ResumeRecordDialogModel::save()
{
    end(Outcome::saved);
}

void ResumeRecordDialogModel::remove()
{
    if (m_record.canDelete)
        end(Outcome::deleted);
}

// The first outcome wins: a delete after a save changes nothing and emits no second signal.
void ResumeRecordDialogModel::end(Outcome outcome)
{
    if (m_outcome != Outcome::none)
        return;
    m_outcome = outcome;
    emit closeRequested();
}

} // namespace vantoro
