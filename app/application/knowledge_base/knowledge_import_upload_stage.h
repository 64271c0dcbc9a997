#pragma once

#include <QObject>

namespace vantoro {

inline namespace knowledge_import_upload_stage_enums {
Q_NAMESPACE

// Where the running PDF import is: no import, asking for the upload target, sending the
// bytes, creating the batch.
enum class KnowledgeImportUploadStage {
    idle,
    preparing,
    uploading,
    submitting,
};
Q_ENUM_NS(KnowledgeImportUploadStage)
} // namespace knowledge_import_upload_stage_enums

} // namespace vantoro
