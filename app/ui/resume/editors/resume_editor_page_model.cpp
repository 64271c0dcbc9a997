#include "ui/resume/editors/resume_editor_page_model.h"

#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QUrl>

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
    m_closed = true;
    m_services.navigator.pop();
    return true;
}

QCoro::Task<void> ResumeEditorPageModel::askBeforeLeaving()
{
    m_asking = true;
    const QPointer<ResumeEditorPageModel> self(this);
    DialogRoute question{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/SaveChangesDialog.qml"_qs), .viewModel = this};
    const QVariant answer = co_await m_services.dialogs.showDialog(std::move(question));
    if (!self)
        co_return;
    m_asking = false;
    if (answer.typeId() == QMetaType::QString && answer.toString() == u"save"_qs)
        save();
    else if (answer.typeId() == QMetaType::Bool && answer.toBool())
        close();
}

} // namespace vantoro
