/*
 * Renders knowledge items as text and as JSON; a page builds both forms by calling the matching
 * method of each pair, in list order.
 */
#include "domain/models/knowledge/qa_pair.h"

#include <QStringList>

namespace vantoro {

QString QaPair::toString() const
{
    return u"QaPair(id: "_qs + id + u", question: "_qs + question + u", answer: "_qs + answer + u')';
}

Json QaPair::toJson() const
{
    return Json{{"id", id.toStdString()}, {"question", question.toStdString()}, {"answer", answer.toStdString()}};
}

QString GetQaPairsResponse::toString() const
{
    QStringList items;
    for (const QaPair& pair : pairs)
        items.append(pair.toString());
    return u"GetQaPairsResponse(pairs: ["_qs + items.join(u", "_qs) + u"], total: "_qs + QString::number(total)
        + u", totalPage: "_qs + QString::number(totalPage) + u')';
}

Json GetQaPairsResponse::toJson() const
{
    // Starting from an explicit array makes an empty page write [] rather than null.
    Json items = Json::array();
    for (const QaPair& pair : pairs)
        items.push_back(pair.toJson());
    // The key is total_page although the field is totalPage.
    return Json{{"pairs", std::move(items)}, {"total", total}, {"total_page", totalPage}};
}

} // namespace vantoro
