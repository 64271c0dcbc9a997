/*
 * Gives the knowledge import exceptions their text; the two cancellations print fixed sentences,
 * while a failed save prints its code and message.
 */
#include "domain/models/knowledge/knowledge_import_exceptions.h"

namespace vantoro {

QString KnowledgeImportUploadCancelledException::toString() const
{
    return u"Knowledge import upload cancelled"_qs;
}

QString KnowledgeImportCancelledException::toString() const
{
    return u"Knowledge import cancelled"_qs;
}

KnowledgeImportSaveException::KnowledgeImportSaveException(std::optional<QString> code, QString message)
    : m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString KnowledgeImportSaveException::toString() const
{
    // Without a code this reads "KnowledgeImportSaveException(null): " and then the message.
    return u"KnowledgeImportSaveException("_qs + m_code.value_or(u"null"_qs) + u"): "_qs + m_message;
}

} // namespace vantoro
