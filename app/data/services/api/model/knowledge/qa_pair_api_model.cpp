/*
 * Reads and writes pages of question and answer pairs, strictly: the first problem found ends the
 * read with a format failure and no partial page. A page hands each list element to
 * QaPairApiModel::fromJson(), passes on its failure, and then checks its own two totals. The
 * helpers in the unnamed namespace return nullopt for a missing and a wrongly typed member alike,
 * and their callers turn that into the failure text.
 */
#include "data/services/api/model/knowledge/qa_pair_api_model.h"

#include "utils/format_error.h"
#include "utils/json_object_reader.h"

#include <QStringList>

namespace vantoro {

namespace {

const QString kPairType = u"QaPairApiModel"_qs;
const QString kPageType = u"GetQaPairsResponseApiModel"_qs;

std::optional<QString> requiredText(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

std::optional<qint64> requiredNumber(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        return std::nullopt;
    // is_number() lets fractions through as well, hence this conversion instead of a plain integer
    // read.
    return JsonObjectReader::truncatedInteger(*found);
}

} // namespace

Result<QaPairApiModel> QaPairApiModel::fromJson(const Json& json)
{
    if (!json.is_object())
        return formatError(u"Expected a JSON object"_qs, kPairType);
    auto id = requiredText(json, "id");
    auto question = requiredText(json, "q");
    auto answer = requiredText(json, "a");
    // Presence and kind are tested, not content: an empty "a" passes, while an "id" sent as the
    // number 7 fails.
    if (!id || !question || !answer)
        return formatError(u"\"id\", \"q\" and \"a\" must be texts"_qs, kPairType);
    return Ok{QaPairApiModel{.id = std::move(*id), .question = std::move(*question), .answer = std::move(*answer)}};
}

Json QaPairApiModel::toJson() const
{
    return Json{{"id", id.toStdString()}, {"q", question.toStdString()}, {"a", answer.toStdString()}};
}

QString QaPairApiModel::toString() const
{
    return u"QaPairApiModel(id: "_qs + id + u", question: "_qs + question + u", answer: "_qs + answer + u')';
}

Result<GetQaPairsResponseApiModel> GetQaPairsResponseApiModel::fromJson(const Json& json)
{
    if (!json.is_object())
        return formatError(u"Expected a JSON object"_qs, kPageType);
    GetQaPairsResponseApiModel page;
    const auto pairs = json.find("pairs");
    // Missing and null both mean a page without pairs, yet the totals stay required:
    // {"total":0,"total_page":0} is read, {"pairs":[]} fails.
    if (pairs != json.end() && !pairs->is_null()) {
        if (!pairs->is_array())
            return formatError(u"\"pairs\" must be a list"_qs, kPageType);
        page.pairs.reserve(static_cast<qsizetype>(pairs->size()));
        for (const Json& element : *pairs) {
            auto pair = QaPairApiModel::fromJson(element);
            // One bad pair fails the whole page. Its error is passed on as it is, so it was made
            // with the pair's type name and not the page's.
            if (const Error* error = pair.error())
                return *error;
            page.pairs.append(std::move(pair).takeValue());
        }
    }
    const auto total = requiredNumber(json, "total");
    const auto totalPage = requiredNumber(json, "total_page");
    if (!total || !totalPage)
        return formatError(u"\"total\" and \"total_page\" must be numbers"_qs, kPageType);
    page.total = *total;
    page.totalPage = *totalPage;
    return Ok{std::move(page)};
}

Json GetQaPairsResponseApiModel::toJson() const
{
    // Starts as an array because a default Json is null: a page without pairs writes [] here.
    Json items = Json::array();
    for (const QaPairApiModel& pair : pairs)
        items.push_back(pair.toJson());
    return Json{{"pairs", std::move(items)}, {"total", total}, {"total_page", totalPage}};
}

QString GetQaPairsResponseApiModel::toString() const
{
    QStringList items;
    for (const QaPairApiModel& pair : pairs)
        items.append(pair.toString());
    return u"GetQaPairsResponseApiModel(pairs: ["_qs + items.join(u", "_qs) + u"], total: "_qs + QString::number(total)
        + u", totalPage: "_qs + QString::number(totalPage) + u')';
}

} // namespace vantoro
