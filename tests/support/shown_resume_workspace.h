#pragma once

#include "support/shown_items.h"
#include "ui/resume/view/resume_view_layout.h"
#include "ui/resume/workspace/resume_workspace.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vantoro::test {

// The item of the open resume's workspace, in its wide panel or its display screen; none
// while no resume is open.
[[nodiscard]] inline QQuickItem* shownResumeWorkspaceItem(QQuickWindow& window)
{
    for (const QString& name : {QStringLiteral("resumeDetailWorkspace"), QStringLiteral("resumeDisplayWorkspace")}) {
        if (QQuickItem* item = shownItem(window, name))
            return item;
    }
    return nullptr;
}

[[nodiscard]] inline ResumeWorkspace* shownResumeWorkspace(QQuickWindow& window)
{
    QQuickItem* item = shownResumeWorkspaceItem(window);
    return item ? item->property("workspace").value<ResumeWorkspace*>() : nullptr;
}

// The layout the open resume is shown in.
[[nodiscard]] inline ResumeViewLayout::Value shownResumeLayout(QQuickWindow& window)
{
    QQuickItem* item = shownResumeWorkspaceItem(window);
    return item ? static_cast<ResumeViewLayout::Value>(item->property("layout").toInt()) : ResumeViewLayout::Compact;
}

} // namespace vantoro::test
