#pragma once

#include "resume_workspace.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantoro {

// The full-page screen of one resume record: its workspace, and leaving only once the
// record's latest edits are stored.
class ResumeDisplayScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume list opens it")
    Q_PROPERTY(vantoro::ResumeWorkspace* workspace READ workspace CONSTANT)

public:
    // `thread` names the record in every save; `resume` is its fetched document.
    ResumeDisplayScreenModel(ResumeWorkspace::Dependencies dependencies, Resume resume, Thread thread,
                             std::unique_ptr<ResumeAnalysisViewModel> analysis, ResumeWorkspaceTab::Value initialTab,
                             QObject* parent = nullptr);

    [[nodiscard]] ResumeWorkspace* workspace() const { return m_workspace; }

    // The back arrow and the back keys: pops the screen once the save gate lets it go; a
    // refusal keeps the screen and its edits. Ignored while a leave runs.
    Q_INVOKABLE void leave();

private:
    QCoro::Task<void> runLeave();

    ResumeWorkspace* m_workspace;
    bool m_leaving = false;
};

} // namespace vantoro
