#include "data/services/api/model/knowledge/knowledge_import_file_check.h"

#include "data/services/api/model/knowledge/knowledge_import_api_models.h"
#include "utils/format_error.h"

namespace vantoro {

Result<void> validateKnowledgeImportFile(const KnowledgeImportFileApiModel& file)
{
    const QString pdfOnly = u"Knowledge import currently supports PDF files only"_qs;
    if (!file.name.trimmed().toLower().endsWith(u".pdf"_qs))
        return formatError(pdfOnly);
    if (file.contentType.trimmed().toLower().section(u';', 0, 0) != u"application/pdf")
        return formatError(pdfOnly);
    if (file.bytes.isEmpty())
        return formatError(u"Knowledge import PDF must not be empty"_qs);
    if (file.bytes.size() > kKnowledgeImportMaxBytes)
        return formatError(u"Knowledge import PDF must be at most 8 MiB ("_qs + QString::number(file.bytes.size())
                           + u" bytes provided)"_qs);
    return Ok{};
}

} // namespace vantoro
