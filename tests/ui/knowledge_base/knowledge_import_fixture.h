/*
 * Supplies the import tests with sample batches, files and failures, and with a view model whose
 * service, storage, time and request ids are under the test's control. Tests script or answer the
 * repository's calls, drive the model, and then read its change signals or the stored dismissals.
 */
#pragma once

#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/virtual_clock.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "ui/knowledge_base/scripted_knowledge_repository.h"
#include "utils/general_exception.h"

#include <QSignalSpy>

#include <memory>

namespace vantoro::test {

inline KnowledgeImportBatch importBatch(qint64 id, KnowledgeImportBatchStatus status)
{
    return KnowledgeImportBatch{.id = id, .status = status};
}

inline Error importFailure(const char* why)
{
    return Error{makeFailure<GeneralException>(QString::fromUtf8(why))};
}

inline KnowledgeImportFile pdfFile(qsizetype size = 2'000, QString name = u"notes.pdf"_qs)
{
    // The bytes are filler and not a real PDF; a test sets the name and the size.
    return KnowledgeImportFile{.name = std::move(name), .bytes = QByteArray(size, 'p')};
}

// The failure's text form, or "ok".
template<typename T>
QString importOutcome(const Result<T>& result)
{
    return result.ok() ? u"ok"_qs : result.failure()->toString();
}

// One import view model over scripted calls, in-memory preferences and the virtual clock;
// request ids count up from "request-1".
struct KnowledgeImportFixture {
    ScriptedKnowledgeRepository repository;
    MemoryPreferenceStore preferences;
    VirtualClock clock;
    int requestIds = 0;
    // make() uses the members above, so they must stay declared before the model, and the spy
    // after it.
    std::unique_ptr<KnowledgeImportViewModel> model = make();
    QSignalSpy changes{model.get(), &KnowledgeImportViewModel::changed};

    std::unique_ptr<KnowledgeImportViewModel> make()
    {
        // The id callback holds a pointer to this fixture, so a model made here must not outlive
        // it.
        return std::make_unique<KnowledgeImportViewModel>(KnowledgeImportViewModel::Dependencies{
            .repository = repository,
            .preferences = preferences,
            .clock = clock,
            .newRequestId = [this]() -> QString { return u"request-"_qs + QString::number(++requestIds); },
        });
    }

    [[nodiscard]] QStringList storedDismissals()
    {
        const auto stored
            = preferences.get<QStringList>(QString::fromUtf16(KnowledgeImportDismissedIds::kPreferenceKey));
        // Nothing stored gives an empty list, while a failed read gives "unreadable", so a test
        // cannot mistake one for the other.
        return stored.ok() ? stored.value().value_or(QStringList()) : QStringList{u"unreadable"_qs};
    }
};

} // namespace vantoro::test
