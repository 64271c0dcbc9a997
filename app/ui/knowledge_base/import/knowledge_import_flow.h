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

// The largest PDF an import takes.
inline constexpr qint64 kKnowledgeImportMaxFileBytes = 8 * 1024 * 1024;

// Picks a PDF and starts its import; says how it went in a toast, and nothing when the user
// picked nothing or cancelled the upload. The picker's size is checked first, then the file's
// own before it is read, so a file that grew since it was picked is refused unread.
QCoro::Task<void> pickAndStartKnowledgeImport(KnowledgeImportFlowContext context,
                                              QPointer<KnowledgeImportViewModel> imports);

// Loads the batch and reviews it, as a dialog on expanded layouts and a page otherwise; a
// saved review hides the batch and reloads the knowledge items.
QCoro::Task<void> openKnowledgeImportBatchReview(qint64 batchId, KnowledgeImportFlowContext context,
                                                 QPointer<KnowledgeImportViewModel> imports,
                                                 QPointer<KnowledgeBaseViewModel> knowledge);

} // namespace vantoro
