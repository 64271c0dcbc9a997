#include "utils/bounded_json.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace vantoro {

namespace {

using Members = Json::object_t;

// Builds the document from the parser's events (nlohmann's SAX parser does not recurse), one
// open container per level. Objects are appended to directly: `ordered_json`'s own insert
// looks every key up linearly, which makes wide objects quadratic. A wide object's keys are
// found through an index instead.
class BoundedJsonBuilder {
public:
    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return add(Json(value)); }
    bool string(Json::string_t& value) { return add(Json(std::move(value))); }
    // JSON text holds no binary values.
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(Json::object()); }
    bool key(Json::string_t& key)
    {
        m_open.back().key = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& /*error*/)
    {
        return false;
    }

    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }
    [[nodiscard]] Json takeDocument() { return std::move(m_document); }

private:
    // Below this many members a linear search is cheaper than keeping an index.
    static constexpr std::size_t kIndexedWidth = 16;

    struct OpenContainer {
        Json value;
        std::string key; // of the member whose value comes next
        std::unordered_map<std::string, std::size_t> index; // key → place, once the object is wide
    };

    bool open(Json container)
    {
        if (m_open.size() == kMaxJsonDepth) {
            m_tooDeep = true;
            return false;
        }
        m_open.push_back(OpenContainer{.value = std::move(container), .key = {}, .index = {}});
        return true;
    }

    bool close()
    {
        Json done = std::move(m_open.back().value);
        m_open.pop_back();
        return add(std::move(done));
    }

    bool add(Json value)
    {
        if (m_open.empty())
            m_document = std::move(value);
        else if (OpenContainer& parent = m_open.back(); parent.value.is_array())
            parent.value.get_ref<Json::array_t&>().push_back(std::move(value));
        else
            addMember(parent, std::move(value));
        return true;
    }

    static void addMember(OpenContainer& object, Json value)
    {
        auto& members = static_cast<Members::Container&>(object.value.get_ref<Members&>());
        if (const auto place = placeOf(object, members)) {
            members[*place].second = std::move(value);
            return;
        }
        if (!object.index.empty())
            object.index.emplace(object.key, members.size());
        members.emplace_back(std::move(object.key), std::move(value));
    }

    // The place of a key the object already holds.
    static std::optional<std::size_t> placeOf(OpenContainer& object, const Members::Container& members)
    {
        if (members.size() < kIndexedWidth) {
            for (std::size_t at = 0; at < members.size(); ++at) {
                if (members[at].first == object.key)
                    return at;
            }
            return std::nullopt;
        }
        if (object.index.empty()) {
            for (std::size_t at = 0; at < members.size(); ++at)
                object.index.emplace(members[at].first, at);
        }
        const auto found = object.index.find(object.key);
        return found == object.index.end() ? std::nullopt : std::optional(found->second);
    }

    std::vector<OpenContainer> m_open;
    Json m_document;
    bool m_tooDeep = false;
};

Error formatError(const QString& message, QStringView source = {})
{
    return Error{makeFailure<FormatException>(message, source.toString())};
}

QString oversizedMessage(QStringView subject)
{
    return subject.toString() + u" is larger than "_qs + QString::number(kMaxInputBytes / (1024 * 1024)) + u" MiB"_qs;
}

} // namespace

Result<Json> parseBoundedJson(QByteArrayView utf8, QStringView subject, QStringView source)
{
    if (utf8.size() > kMaxInputBytes)
        return formatError(oversizedMessage(subject), source);
    BoundedJsonBuilder builder;
    if (Json::sax_parse(utf8.begin(), utf8.end(), &builder))
        return Ok{builder.takeDocument()};
    if (builder.tooDeep())
        return formatError(subject.toString() + u" nests arrays and objects deeper than "_qs + QString::number(kMaxJsonDepth)
                           + u" levels"_qs,
                           source);
    if (!utf8.isValidUtf8())
        return formatError(subject.toString() + u" is not valid UTF-8"_qs, source);
    return formatError(subject.toString() + u" is not JSON"_qs, source);
}

Error oversizedInput(QStringView subject)
{
    return formatError(oversizedMessage(subject));
}

} // namespace vantoro
