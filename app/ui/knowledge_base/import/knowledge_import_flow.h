#pragma once

#include "ui/core/layout/app_layout.h"

#include <QCoroTask>
#include <QPointer>

namespace vantoro {

class Clock;
class DialogPresenter;
class FileChooser;
class KnowledgeBaseViewModel;
class KnowledgeImportViewModel;
class NotificationManager;
class PageNavigator;

// What the import flows use of the screen they run for. `screen` is the screen itself: once
// it is gone a flow stops at its next step without a word.
struct KnowledgeImportFlowContext {
    QPointer<QObject> screen;
    FileChooser& files;
    NotificationManager& notifications;
    DialogPresenter& dialogs;
    PageNavigator& navigator;
    Clock& clock;
    AppLayoutData layout;
};

// Picks a PDF and starts its import; says how it went in a toast, and nothing when the user
// picked nothing or cancelled the upload. The picked file is checked by the knowledge PDF
// rule, then again by the reader on the opened file, so one that changed since is refused
// unread.
QCoro::Task<void> pickAndStartKnowledgeImport(KnowledgeImportFlowContext context,
                                              QPointer<KnowledgeImportViewModel> imports);

// Loads the batch and reviews it, as a dialog on expanded layouts and a page otherwise; a
// saved review hides the batch and reloads the knowledge items.
QCoro::Task<void> openKnowledgeImportBatchReview(qint64 batchId, KnowledgeImportFlowContext context,
                                                 QPointer<KnowledgeImportViewModel> imports,
                                                 QPointer<KnowledgeBaseViewModel> knowledge);

} // namespace vantoro
