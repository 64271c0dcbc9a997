/*
 * Runs the leaving of a section editor page: saving hands the value to a sink and closes, and
 * going back asks first if something was changed. Both ways end in close(), which pops the page at
 * most once. The m_closed and m_asking flags turn repeated presses into no-ops.
 */
#include "ui/resume/editors/resume_editor_page_model.h"

#include "ui/core/ui/save_changes_question.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

namespace vantoro {

ResumeEditorPageModel::ResumeEditorPageModel(Services services, QString title, QVariantList fields,
                                             ResumeSectionEditSink* onSave, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_title(std::move(title))
    , m_fields(std::move(fields))
    , m_onSave(onSave)
{
}

void ResumeEditorPageModel::save()
{
    if (m_closed)
        return;
    deliverAndClose(m_onSave, value());
}

void ResumeEditorPageModel::goBack()
{
    // While the question is open, another back press must not open a second one.
    if (m_closed || m_asking)
        return;
    if (!m_hasChanges) {
        close();
        return;
    }
    runDetached(this, askBeforeLeaving());
}

void ResumeEditorPageModel::markChanged()
{
    if (m_hasChanges)
        return;
    m_hasChanges = true;
    emit hasChangesChanged();
}

void ResumeEditorPageModel::deliverAndClose(const QPointer<ResumeSectionEditSink>& sink, const QVariant& value)
{
    if (m_closed)
        return;
    // Delivering runs the receiver's code, which may destroy this model, so close() is called only
    // if it still exists. With the sink gone, the page closes without delivering.
    const QPointer<ResumeEditorPageModel> self(this);
    if (sink)
        sink->deliver(value);
    if (self)
        close();
}

bool ResumeEditorPageModel::close()
{
    if (m_closed)
        return false;
    // Set before pop(), so a call that comes back in during the pop returns early.
    m_closed = true;
    m_services.navigator.pop();
    return true;
}

QCoro::Task<void> ResumeEditorPageModel::askBeforeLeaving()
{
    m_asking = true;
    // The model may be destroyed while the question waits, so no member is touched after the
    // co_await until this pointer is checked.
    const QPointer<ResumeEditorPageModel> self(this);
    const SaveChangesAnswer answer = co_await askToSaveChanges(m_services.dialogs, this);
    if (!self)
        co_return;
    m_asking = false;
    // Any other answer keeps the page open, and with m_asking cleared the next back press asks
    // again.
    if (answer == SaveChangesAnswer::save)
        save();
    else if (answer == SaveChangesAnswer::discard)
        close();
}

} // namespace vantoro
