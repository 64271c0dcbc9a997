#pragma once

#include "application/knowledge_base/knowledge_import_batch_monitor.h"
#include "application/knowledge_base/knowledge_import_pdf_importer.h"
#include "support/virtual_clock.h"
#include "ui/knowledge_base/scripted_knowledge_repository.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QObject>

#include <optional>

namespace vantoro::test {

// The batch monitor and the PDF importer over scripted calls and the virtual clock, with
// what they told counted; request ids count up from "request-1".
struct KnowledgeImportEngineFixture {
    ScriptedKnowledgeRepository repository;
    VirtualClock clock;
    QObject context;
    int changes = 0;
    std::optional<QString> shownError;
    int requestIds = 0;
    KnowledgeImportBatchMonitor monitor{repository, clock, &context,
                                        {.changed = [this] { ++changes; },
                                         .showError = [this](std::optional<QString> text) { shownError = text; }}};
    KnowledgeImportPdfImporter importer{
        repository, monitor, [this]() -> QString { return u"request-"_qs + QString::number(++requestIds); },
        {.changed = [this] { ++changes; }, .showError = [this](std::optional<QString> text) { shownError = text; }}};

    // As the screen starts monitoring: a first list at once.
    void startMonitoring()
    {
        if (monitor.start())
            runDetached(&context, monitor.refresh());
    }

    static KnowledgeImportBatch batch(qint64 id, KnowledgeImportBatchStatus status)
    {
        return KnowledgeImportBatch{.id = id, .status = status};
    }

    static Error failure(const char* why) { return Error{makeFailure<GeneralException>(QString::fromUtf8(why))}; }
};

} // namespace vantoro::test
