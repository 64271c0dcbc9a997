/*
 * Checks the type first and the size second, and returns at the first rule broken, so a wrong type
 * hides a wrong size.
 */
#include "data/services/api/model/knowledge/knowledge_import_file_check.h"

#include "domain/models/file_intake/file_intake_rule.h"
#include "data/services/api/model/knowledge/knowledge_import_api_models.h"
#include "utils/format_error.h"

namespace vantoro {

Result<void> validateKnowledgeImportFile(const KnowledgeImportFileApiModel& file)
{
    const FileIntakeRule& rule = FileIntakeRule::knowledgePdf();
    const QString pdfOnly = u"Knowledge import currently supports PDF files only"_qs;
    const std::optional<QString> contentType = rule.contentTypeOf(file.name);
    // Parameters and case do not count: " Application/PDF; v=1" is compared as "application/pdf".
    if (!contentType || file.contentType.trimmed().toLower().section(u';', 0, 0) != *contentType)
        return formatError(pdfOnly);
    const FileIntake size = rule.checkSize(file.bytes.size());
    if (size == FileIntake::empty)
        return formatError(u"Knowledge import PDF must not be empty"_qs);
    // The 8 MiB in this text is written out by hand while the limit itself comes from `rule`, so
    // the two must change together.
    if (size == FileIntake::tooLarge)
        return formatError(u"Knowledge import PDF must be at most 8 MiB ("_qs + QString::number(file.bytes.size())
                           + u" bytes provided)"_qs);
    return Ok{};
}

} // namespace vantoro
