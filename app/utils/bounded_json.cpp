#include "utils/bounded_json.h"

#include "utils/format_error.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantoro {

namespace {

// Every key and value costs time to read, and every array and object allocations: this many
// keep any input quick to read and leave room for any legitimate one, whose records take some
// tens of bytes per value.
constexpr std::size_t kMaxJsonItems = 2'000'000;

// Builds the document from the parser's events (nlohmann's SAX parser does not recurse), one
// open container per level. An object's members are gathered first and become its ordered map
// at its end in one go: `ordered_json`'s own insert looks every key up linearly, which makes
// wide objects quadratic. Past a few members, keys are found through a hash index instead.
class BoundedJsonBuilder {
public:
    bool null() { return addScalar(Json()); }
    bool boolean(bool value) { return addScalar(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return addScalar(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return addScalar(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return addScalar(Json(value)); }
    bool string(Json::string_t& value) { return addScalar(Json(std::move(value))); }
    // JSON text holds no binary values.
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(true); }
    bool key(Json::string_t& key)
    {
        if (!count())
            return false;
        m_open.back().members->addKey(std::move(key));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(false); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& /*error*/)
    {
        return false;
    }

    [[nodiscard]] std::optional<QString> refusal() const { return m_refusal; }
    [[nodiscard]] Json takeDocument() { return std::move(m_document); }

private:
    // The members of an object being read, each key once.
    class Members {
    public:
        void addKey(std::string key) { m_entries.emplace_back(std::move(key), Json()); }

        // Sets the last key's value; a key seen before keeps its first place and takes the value.
        void settle(Json value)
        {
            const std::optional<std::size_t> earlier = placeOfLastKey();
            m_entries[earlier.value_or(m_entries.size() - 1)].second = std::move(value);
            if (earlier)
                m_entries.pop_back();
        }

        [[nodiscard]] Json toJson()
        {
            Json object = Json::object();
            auto& map = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
            map.reserve(m_entries.size());
            for (auto& [key, value] : m_entries)
                map.emplace_back(std::move(key), std::move(value));
            return object;
        }

    private:
        // Below this many entries a linear search is cheaper than keeping an index.
        static constexpr std::size_t kIndexedWidth = 16;

        // Where the last key came before; a new key joins the index.
        std::optional<std::size_t> placeOfLastKey()
        {
            const std::size_t last = m_entries.size() - 1;
            const std::string& key = m_entries[last].first;
            if (m_entries.size() <= kIndexedWidth) {
                for (std::size_t at = 0; at < last; ++at) {
                    if (m_entries[at].first == key)
                        return at;
                }
                return std::nullopt;
            }
            if (m_hashes.size() < last) {
                for (std::size_t at = m_hashes.size(); at < last; ++at)
                    m_hashes.push_back(std::hash<std::string_view>()(m_entries[at].first));
            }
            if (2 * m_entries.size() > m_slots.size())
                rebuildSlots();
            const std::size_t hash = std::hash<std::string_view>()(key);
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                if (m_slots[slot] == 0) {
                    m_slots[slot] = static_cast<std::uint32_t>(last + 1);
                    m_hashes.push_back(hash);
                    return std::nullopt;
                }
                const std::size_t at = m_slots[slot] - 1;
                if (m_hashes[at] == hash && m_entries[at].first == key)
                    return at;
            }
        }

        // Open addressing over the entries' places: a power of two of slots, at most half used.
        void rebuildSlots()
        {
            m_slots.assign(std::bit_ceil(4 * m_hashes.size() + 4), 0);
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t at = 0; at < m_hashes.size(); ++at) {
                std::size_t slot = m_hashes[at] & mask;
                while (m_slots[slot] != 0)
                    slot = (slot + 1) & mask;
                m_slots[slot] = static_cast<std::uint32_t>(at + 1);
            }
        }

        std::vector<std::pair<std::string, Json>> m_entries; // the last one's value may be pending
        std::vector<std::size_t> m_hashes; // of the indexed entries' keys, in their order
        std::vector<std::uint32_t> m_slots; // an entry's place plus one (inputs are far below 4 GiB); 0 is free
    };

    struct OpenContainer {
        Json array; // null while an object is open
        std::optional<Members> members; // only while an object is open
    };

    bool open(bool object)
    {
        if (m_open.size() == kMaxJsonDepth)
            return refuse(u"nests arrays and objects deeper than "_qs + QString::number(kMaxJsonDepth) + u" levels"_qs);
        if (!count())
            return false;
        if (object)
            m_open.push_back(OpenContainer{.array = {}, .members = Members()});
        else
            m_open.push_back(OpenContainer{.array = Json::array(), .members = {}});
        return true;
    }

    bool close()
    {
        OpenContainer done = std::move(m_open.back());
        m_open.pop_back();
        return add(done.members ? done.members->toJson() : std::move(done.array));
    }

    bool addScalar(Json value) { return count() && add(std::move(value)); }

    bool count()
    {
        if (++m_items <= kMaxJsonItems)
            return true;
        return refuse(u"holds more than "_qs + QString::number(kMaxJsonItems) + u" keys and values"_qs);
    }

    bool add(Json value)
    {
        if (m_open.empty())
            m_document = std::move(value);
        else if (OpenContainer& parent = m_open.back(); parent.members)
            parent.members->settle(std::move(value));
        else
            parent.array.get_ref<Json::array_t&>().push_back(std::move(value));
        return true;
    }

    bool refuse(QString why)
    {
        m_refusal = std::move(why);
        return false;
    }

    std::vector<OpenContainer> m_open;
    std::size_t m_items = 0;
    Json m_document;
    std::optional<QString> m_refusal;
};

QString oversizedMessage(QStringView subject)
{
    return subject.toString() + u" is larger than "_qs + QString::number(kMaxInputBytes / (1024 * 1024)) + u" MiB"_qs;
}

} // namespace

Result<Json> parseBoundedJson(QByteArrayView utf8, QStringView subject, QStringView source)
{
    if (utf8.size() > kMaxInputBytes)
        return formatError(oversizedMessage(subject), source.toString());
    BoundedJsonBuilder builder;
    if (Json::sax_parse(utf8.begin(), utf8.end(), &builder))
        return Ok{builder.takeDocument()};
    if (const std::optional<QString> refusal = builder.refusal())
        return formatError(subject.toString() + u' ' + *refusal, source.toString());
    if (!utf8.isValidUtf8())
        return formatError(subject.toString() + u" is not valid UTF-8"_qs, source.toString());
    return formatError(subject.toString() + u" is not JSON"_qs, source.toString());
}

Error oversizedInput(QStringView subject)
{
    return formatError(oversizedMessage(subject));
}

} // namespace vantoro
