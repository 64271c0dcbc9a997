#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace vantoro {

class DialogPresenter;
class ResumeViewModel;

// What waits on the save, so the question names it.
enum class ResumeHandoff { interview, leaving };

// Before a screen leaves a resume, switches to another or hands it on: true only once
// everything of that resume is saved. A failed save asks the user to retry or give up;
// giving up, or the screen going away, answers false.
[[nodiscard]] QCoro::Task<bool> ensureResumeSavedBeforeHandoff(QPointer<QObject> screen, QString resumeId,
                                                               QPointer<ResumeViewModel> viewModel,
                                                               DialogPresenter* dialogs, ResumeHandoff handoff);

} // namespace vantoro
