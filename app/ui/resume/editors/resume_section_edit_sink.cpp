/*
 * Passes a page's result to the stored action at most once.
 */
#include "ui/resume/editors/resume_section_edit_sink.h"

#include <utility>

namespace vantoro {

ResumeSectionEditSink::ResumeSectionEditSink(Action action, QObject* parent)
    : QObject(parent)
    , m_action(std::move(action))
{
}

void ResumeSectionEditSink::deliver(const QVariant& value)
{
    // The flag is set before the action runs, so a nested delivery is stopped too.
    if (std::exchange(m_delivered, true) || !m_action)
        return;
    m_action(value);
}

} // namespace vantoro
